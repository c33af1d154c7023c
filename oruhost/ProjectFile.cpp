// Reading and writing the host's sections of the project file.
#include "oruhost/ProjectFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <boost/property_tree/xml_parser.hpp>

#include "oruhost/DecimalNumber.h"
#include "oruhost/HostError.h"

namespace pt = boost::property_tree;

namespace {

// Converts between a HostState and the XML project file, with a Boost property tree as the middle
// step both ways. Reading checks the file and its root element, then passes the Target and
// KernelObjects nodes to their own readers; BadFile turns problems into a HostError that names the
// path. Writing builds the whole tree first, writes it to a temporary file in the same directory
// and renames that over the project, so a failed write leaves the old file in place. ReadTarget
// and TargetNode must agree on attribute names and on the fpu words.
const char kRoot[] = "OruProject";
const char kWriteHint[] = "; check that its directory exists and can be written";

// The inverse of the fpu cases in ReadTarget: a state other than absent or present becomes "none",
// which is read back as kNotAnswered.
const char* FpuText(FpuState fpu) {
  switch (fpu) {
  case FpuState::kAbsent: return "0";
  case FpuState::kPresent: return "1";
  default: return "none";
  }
}

// Being noreturn, it lets callers go on without a return or an else after a bad value.
[[noreturn]] void BadFile(const std::string& path, const std::string& what) {
  throw HostError("cannot read the project file '" + path + "': " + what);
}

int32_t ReadInt(const std::string& path, const pt::ptree& node, const char* attribute, const char* element) {
  // A missing attribute reads as "0" and so passes as a number; text that ParseInt32 refuses, such
  // as cpuid="abc", ends in BadFile.
  const std::string text = node.get<std::string>(std::string("<xmlattr>.") + attribute, "0");
  int32_t value = 0;
  if (!ParseInt32(text, value))
    BadFile(path, std::string(element) + " " + attribute + " '" + text + "' is not a decimal number");
  return value;
}

Target ReadTarget(const std::string& path, const pt::ptree& node) {
  Target target;
  target.cpuId = ReadInt(path, node, "cpuid", "Target");
  const std::string fpu = node.get<std::string>("<xmlattr>.fpu", "none");
  if (fpu == "1")
    target.fpu = FpuState::kPresent;
  else if (fpu == "0")
    target.fpu = FpuState::kAbsent;
  else if (fpu == "none")
    target.fpu = FpuState::kNotAnswered;
  else
    BadFile(path, "Target fpu '" + fpu + "' is not 0, 1 or none");
  // The list must come from the file alone, whatever cores a fresh Target starts with.
  target.cores.clear();
  for (const auto& child : node) {
    if (child.first != "Core")
      continue;
    target.cores.push_back({ReadInt(path, child.second, "id", "Core"),
                            child.second.get<std::string>("<xmlattr>.name", ""),
                            child.second.get<std::string>("<xmlattr>.dir", "")});
  }
  return target;
}

KernelObjectList ReadKernelObjects(const std::string& path, const pt::ptree& node) {
  KernelObjectList kernel;
  for (const auto& child : node) {
    if (child.first == "<xmlattr>" || child.first == "<xmlcomment>")
      continue;
    // An object's own error knows nothing of the file, so it is caught here and thrown again with
    // the path in front.
    try {
      // A null result adds nothing to the list, and reading goes on with the next element.
      if (auto object = LoadKernelObject(child.first, child.second))
        kernel.Add(std::move(object));
    } catch (const HostError& error) {
      BadFile(path, error.what());
    }
  }
  return kernel;
}

pt::ptree TargetNode(const Target& target) {
  pt::ptree node;
  node.put("<xmlattr>.cpuid", std::to_string(target.cpuId));
  node.put("<xmlattr>.fpu", FpuText(target.fpu));
  for (const CoreDescription& core : target.cores) {
    pt::ptree coreNode;
    coreNode.put("<xmlattr>.id", std::to_string(core.id));
    coreNode.put("<xmlattr>.name", core.name);
    coreNode.put("<xmlattr>.dir", core.directory);
    // add_child appends, so several cores give several Core elements; put_child would replace the
    // one before.
    node.add_child("Core", coreNode);
  }
  return node;
}

// A new file beside `path`, so that the rename stays on one file system.
std::string TemporaryBeside(const std::string& path) {
  std::string temporary = path + ".XXXXXX";
  // mkstemp writes the chosen name over the X's, so it needs the string's own writable buffer.
  const int fd = mkstemp(&temporary[0]);
  if (fd < 0)
    throw HostError("cannot write the project file '" + path + "': " + std::strerror(errno) + kWriteHint);
  // mkstemp gives access to the owner alone; the rename carries this wider mode over to the
  // project file.
  fchmod(fd, 0644);
  close(fd);
  return temporary;
}

}  // namespace

HostState ReadProjectFile(const std::string& path, const Target& target) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    BadFile(path, std::string(std::strerror(errno)) + "; check the path");
  struct stat status;
  // Opening a directory for reading can succeed on Linux, and the failure would then show up as an
  // XML error.
  if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
    BadFile(path, "it is a directory; give the project file in it");
  pt::ptree tree;
  try {
    pt::read_xml(in, tree, pt::xml_parser::no_comments);
  } catch (const pt::xml_parser_error& error) {
    // This throw leaves the whole try statement, so the handler below does not wrap the message
    // again. A line of 0 is left out.
    BadFile(path, "it is not well-formed XML: " + error.message() +
                      (error.line() ? " (line " + std::to_string(error.line()) + ")" : ""));
  } catch (const std::exception& error) {
    BadFile(path, error.what());
  }
  const auto root = tree.get_child_optional(kRoot);
  if (!root)
    BadFile(path, "its root element is not OruProject; is it a project file?");
  HostState state;
  state.target = target;
  // A Target in the file replaces the given one whole; the two are not merged.
  if (const auto node = root->get_child_optional("Target"))
    state.target = ReadTarget(path, *node);
  if (const auto node = root->get_child_optional("KernelObjects"))
    state.kernel = ReadKernelObjects(path, *node);
  return state;
}

void WriteProjectFile(const HostState& state, const std::string& path) {
  pt::ptree project;
  project.add_child("Target", TargetNode(state.target));
  // A reference into project: the objects must be saved through it before project is copied into
  // tree below.
  pt::ptree& kernel = project.add_child("KernelObjects", pt::ptree());
  for (const auto& object : state.kernel.All())
    object->Save(kernel);
  pt::ptree tree;
  tree.add_child(kRoot, project);

  const std::string temporary = TemporaryBeside(path);
  std::string failure;
  try {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    pt::write_xml(out, tree, pt::xml_writer_make_settings<std::string>(' ', 2));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename.
    out.close();
    if (!out)
      failure = "write error";
  } catch (const pt::xml_parser_error& error) {
    failure = error.message();
  }
  if (failure.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
    failure = std::strerror(errno);
  if (!failure.empty()) {
    // On failure the temporary file would otherwise stay beside the project.
    std::remove(temporary.c_str());
    throw HostError("cannot write the project file '" + path + "': " + failure + kWriteHint);
  }
}
