// Reading and writing the host's sections of the project file.
#include "oruhost/host/ProjectFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <boost/iostreams/concepts.hpp>
#include <boost/iostreams/stream.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "oruhost/host/DecimalNumber.h"
#include "oruhost/system/FilePath.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/ProjectFileText.h"
#include "oruhost/host/ProjectFileXml.h"
#include "oruhost/system/HostSystem.h"
#include "oruhost/host/XmlDeclaration.h"
#include "xmltexts.h"

namespace io = boost::iostreams;
namespace pt = boost::property_tree;

namespace {

const char kWriteHint[] = "; check that its directory exists and can be written";

const char* FpuText(FpuState fpu) {
  switch (fpu) {
    case FpuState::kAbsent: return "0";
    case FpuState::kPresent: return "1";
    default: return "none";
  }
}

[[noreturn]] void BadFile(const std::string& path, const std::string& what) {
  throw HostError("cannot read the project file '" + path + "': " + what);
}

int32_t ReadInt(const std::string& path, const pt::ptree& node, const char* attribute, const char* element) {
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
  target.cores.clear();
  for (const auto& child : node) {
    if (child.first != "Core") continue;
    target.cores.push_back({ReadInt(path, child.second, "id", "Core"),
                            child.second.get<std::string>("<xmlattr>.name", ""),
                            child.second.get<std::string>("<xmlattr>.dir", "")});
  }
  return target;
}

// Removes the children that `drop` picks, keeping the others in order.
template <typename Drop>
void EraseChildren(pt::ptree& node, Drop drop) {
  for (auto child = node.begin(); child != node.end();) child = drop(*child) ? node.erase(child) : std::next(child);
}

// Loads the objects the host models into `kernel`; the rest of the section
// goes to `section`: a save writes the objects anew from the state.
void ReadKernelObjects(const std::string& path, const pugi::xml_node& node, pt::ptree& section,
                       KernelObjectList& kernel) {
  // One tree takes each object in turn: the objects of a kind have one shape.
  pt::ptree tree;
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) {
      AppendXmlNode(child, section);
      continue;
    }
    AssignXmlElement(child, tree);
    try {
      std::unique_ptr<KernelObject> object = LoadKernelObject(child.name(), tree);
      if (object)
        kernel.Add(std::move(object));
      else
        section.push_back({child.name(), tree});
    } catch (const HostError& error) {
      BadFile(path, error.what());
    }
  }
  CondenseXmlText(section.data());
}

// The root's children into `state`: the host's sections read, the
// plug-in's taken apart, everything else kept in the document.
void ReadRoot(const std::string& path, const pugi::xml_node& element, HostState& state) {
  pt::ptree& root = AppendXmlElement(element, state.document);
  const pugi::xml_node kernel = element.child("KernelObjects");
  const pugi::xml_node plugin = element.child(kPluginSection);
  for (const pugi::xml_node& child : element.children()) {
    if (child == kernel)
      ReadKernelObjects(path, child, AppendXmlElement(child, root), state.kernel);
    else if (child == plugin)
      state.pluginSection = XmlElementTree(child);
    // The plug-in adds its section anew on every save.
    else if (child.type() != pugi::node_element || std::strcmp(child.name(), kPluginSection) != 0)
      AppendXmlNode(child, root);
  }
  CondenseXmlText(root.data());
}

[[noreturn]] void CannotWrite(const std::string& path, const std::string& reason) {
  throw HostError("cannot write the project file '" + path + "': " + reason + kWriteHint);
}

// The document's root element: its first child that is no comment.
pt::ptree::value_type* RootElement(pt::ptree& document) {
  for (auto& child : document)
    if (child.first != kXmlComment) return &child;
  return nullptr;
}

// The root of the project, made for a new one.
pt::ptree& ProjectRoot(pt::ptree& document) {
  pt::ptree::value_type* root = RootElement(document);
  return root ? root->second : document.push_back({kProjectRoot, pt::ptree()})->second;
}

// The first child named `key`, appended when there is none.
pt::ptree& Section(pt::ptree& root, const char* key) {
  const auto found = root.find(key);
  return found != root.not_found() ? root.to_iterator(found)->second : root.push_back({key, pt::ptree()})->second;
}

// The host's target updated where it is: attributes, comments and elements
// the host does not model stay.
void UpdateTarget(const HostState& state, pt::ptree& root) {
  pt::ptree& target = Section(root, "Target");
  target.put("<xmlattr>.cpuid", std::to_string(state.target.cpuId));
  target.put("<xmlattr>.fpu", FpuText(state.target.fpu));
  EraseChildren(target, [](const pt::ptree::value_type& child) { return child.first == "Core"; });
  for (const CoreDescription& core : state.target.cores) {
    pt::ptree& node = target.push_back({"Core", pt::ptree()})->second;
    node.put("<xmlattr>.id", std::to_string(core.id));
    node.put("<xmlattr>.name", core.name);
    node.put("<xmlattr>.dir", core.directory);
  }
}

// The host's kernel objects appended to their section for as long as the
// document is written: as read, it holds none of them.
class AppendedObjects {
public:
  AppendedObjects(const KernelObjectList& objects, pt::ptree& section) : section_(section), kept_(section.size()) {
    for (const KernelObject* object : objects.All()) object->Save(section);
  }
  AppendedObjects(const AppendedObjects&) = delete;
  AppendedObjects& operator=(const AppendedObjects&) = delete;
  ~AppendedObjects() {
    while (section_.size() > kept_) section_.pop_back();
  }

private:
  pt::ptree& section_;
  size_t kept_;
};

// The written text into the replacement's new file as it comes: no copy of
// the whole. The replacement keeps the first failure; what follows is dropped.
class ReplacementSink : public io::sink {
public:
  explicit ReplacementSink(FileReplacement& file) : file_(&file) {}
  std::streamsize write(const char* data, std::streamsize size) {
    file_->Write(data, static_cast<std::size_t>(size));
    return size;
  }

private:
  FileReplacement* file_;
};

}  // namespace

HostState ReadProjectFile(const std::string& path, const Target& target) {
  const std::filesystem::path file = FilePath(path);
  // Before opening: Windows opens no directory as a file, Linux does.
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) BadFile(path, "it is a directory; give the project file in it");
  std::string text, reason;
  if (!ReadProjectText(path, kMaxProjectBytes + 1, text, reason)) BadFile(path, reason + "; check the path");
  if (text.size() > kMaxProjectBytes)
    BadFile(path, "it is larger than " + std::to_string(kMaxProjectBytes >> 20) + " MiB, the most the host reads");
  HostState state;
  state.encoding = DeclaredEncoding(text);
  pugi::xml_document xml;
  const std::string fault = ParseProjectXml(text, xml);
  if (!fault.empty()) BadFile(path, fault);
  pugi::xml_node element = xml.first_child();
  while (element && element.type() != pugi::node_element) element = element.next_sibling();
  if (!element || std::strcmp(element.name(), kProjectRoot) != 0)
    BadFile(path, "its root element is not OruProject; is it a project file?");
  state.target = target;
  if (const pugi::xml_node node = element.child("Target")) state.target = ReadTarget(path, XmlElementTree(node));
  for (const pugi::xml_node& child : xml.children()) {
    if (child == element)
      ReadRoot(path, child, state);
    else
      AppendXmlNode(child, state.document);
  }
  return state;
}

std::unique_ptr<FileReplacement> WriteProjectPart(HostState& state, const std::string& path) {
  const std::string systemPath = SystemPath(path);
  if (IsReadOnlyFile(FollowLinks(systemPath)))
    throw HostError("the project file '" + path + "' is read-only; make it writable or save it under another name");
  auto file = std::make_unique<FileReplacement>(systemPath, FileReplacement::kLocked);
  if (!file->IsOpen()) CannotWrite(path, ReplacementReason(*file));
  pt::ptree& root = ProjectRoot(state.document);
  UpdateTarget(state, root);
  {
    const AppendedObjects objects(state.kernel, Section(root, "KernelObjects"));
    io::stream<ReplacementSink> text(ReplacementSink(*file), 1 << 16);
    pt::write_xml(text, state.document, pt::xml_writer_make_settings<std::string>(' ', 2, state.encoding));
  }
  // Close answers the first failure of the writes as well.
  if (!file->Close()) CannotWrite(path, ReplacementReason(*file));
  return file;
}
