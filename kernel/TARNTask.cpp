// A task description and its two XML forms.
#include "boundary/TARNTask.h"

#include "kernel/KernelValueReaders.h"

namespace Kernel {
namespace Brevo {

// Fills a task description from a property tree in key or element form. Load returns false at once
// if the base refuses the node; otherwise it sets the ID and sends each child to the reader for
// its form. Both readers pass the attribute number through SetAttribute, which stores it in two
// parts.
CTARNTask::~CTARNTask() = default;

void CTARNTask::Reset() { *this = CTARNTask(); }

bool CTARNTask::Load(const boost::property_tree::ptree& node, bool elementForm) {
  if (!LoadIdentity(node, elementForm, "CFG_TSKID", "ID_TASK", id)) return false;
  for (const auto& child : node) {
    if (elementForm)
      LoadElement(child.first, child.second);
    else
      LoadKey(child.first, child.second);
  }
  return true;
}

void CTARNTask::CopyFrom(const CTARNTask& other) { *this = other; }

void CTARNTask::LoadKey(const std::string& key, const boost::property_tree::ptree& value) {
  if (key == "CFG_TASK")
    entry = value.data();
  else if (key == "CFG_ITSKPRI")
    priority = ReadNumber(value, 1);
  else if (key == "CFG_TSKEXINF")
    extendedInfo = value.data();
  else if (key == "CFG_STKSZ")
    stackSize = ReadNumber(value, 256);
  else if (key == "CFG_TSKATR")
    SetAttribute(ReadNumber(value, 2));
  else if (key == "CFG_SSTKID")
    sharedStackId = value.data();
  else if (key == "CFG_USESSTK")
    useSharedStack = ReadFlag(value, false);
  else if (key == "CFG_TSK_USEPRIV")
    usePriv = ReadFlag(value, false);
  else if (key == "CFG_TSK_PRIVSEC")
    privSection = value.data();
  else if (key == "CFG_TSKATR_USR")
    userAttribute = ReadNumber(value, 0);
}

void CTARNTask::LoadElement(const std::string& key, const boost::property_tree::ptree& value) {
  if (key == "name")
    entry = value.data();
  else if (key == "priority")
    priority = ReadNumber(value, 1);
  else if (key == "extended_info")
    extendedInfo = value.data();
  else if (key == "local_stack_size")
    stackSize = ReadNumber(value, 256);
  else if (key == "attribute")
    SetAttribute(ReadNumber(value, 2));
  else if (key == "shared_stack") {
    useSharedStack = ReadChildFlag(value, "use", false);
    if (useSharedStack) sharedStackId = value.get<std::string>("id", "");
  }
}

void CTARNTask::SetAttribute(uint32_t attribute) {
  // 7 splits into 1 and 6, 5 into 1 and 4; bits above the third are dropped. The 2 the readers
  // pass along splits into 0 and 2, the initial values of the two fields.
  attrBit0 = attribute & 1;
  attrBits12 = attribute & 6;
}

}  // namespace Brevo
}  // namespace Kernel
