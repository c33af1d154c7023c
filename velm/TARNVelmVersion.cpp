// A middleware version.
#include "velm/TARNVelmVersion.h"

#include <algorithm>

#include "kernel/KernelValueReaders.h"
#include "support/Paths.h"
#include "velm/FileLists.h"
#include "windows.h"

namespace VELM {

namespace {

// Loads a middleware version's file lists, semaphores and child elements, and finds out from the
// disk whether it is installed. Load sorts the child nodes by tag, and IsInstalled later runs
// Exists over the Install list.
bool Exists(const std::string& file) {
  std::string path = ExpandPathMacros(file);
  // An empty path counts as missing; a directory passes as well as a file.
  return !path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

CTARNVelmVersion::~CTARNVelmVersion() = default;

void CTARNVelmVersion::ClearChildren() {
  installFiles.clear();
  copyFiles.clear();
  scriptFiles.clear();
  semaphores.clear();
  CTARNVelmElement::ClearChildren();
}

void CTARNVelmVersion::Load(const PropertyNode& node, CTARNVelmElement* parent) {
  LoadName(node, parent);
  for (const PropertyNode& child : node.second) {
    const std::string& tag = child.first;
    if (tag == "Install") {
      ReadFileList(child, installFiles);
    } else if (tag == "CopyFiles") {
      ReadFileList(child, copyFiles);
    } else if (tag == "ScriptFiles") {
      ReadFileList(child, scriptFiles);
    } else if (tag == "Semaphore") {
      Kernel::Brevo::CTARNSemaphore semaphore;
      semaphore.Load(child.second, false);
      semaphores.push_back(semaphore);
    } else {
      // Any other tag goes to the element factory.
      LoadChildElement(child);
    }
  }
}

// Read from the name at each call, so it follows the name.
uint32_t CTARNVelmVersion::GetVersionNumber() const { return Kernel::ReadHexOrDecimal(name); }

bool CTARNVelmVersion::IsInstalled() const {
  // The empty test is needed because all_of is true for an empty range.
  return !installFiles.empty() && std::all_of(installFiles.begin(), installFiles.end(), Exists);
}

}  // namespace VELM
