// Path operations and path macros.
#include "support/Paths.h"

#include "support/Cp932Text.h"
#include "support/PluginServices.h"

namespace {

const DWORD kLongestModulePath = 65536;  // beyond the longest path the system knows (32767)

// The replacement of a macro; empty when the text is no macro or the host gave no path.
std::string MacroValue(const std::string& component) {
  PluginServices* services = GetPluginServices();
  if (!services) return {};
  const std::string& root = services->GetRootPath();
  const std::string& config = services->GetConfigPath();
  if (component == "$(ORU_ROOT)") return root;
  // Without a configuration path its subdirectories are no paths either.
  if (config.empty()) return {};
  if (component == "$(ORU_CFG)") return config;
  if (component == "$(ORU_CFG_BRV)") return config + "\\Brevo";
  if (component == "$(ORU_CFG_AMP)") return config + "\\Amplo";
  return {};
}

// Index of the dot that starts the extension of a file name, or npos.
std::string::size_type ExtensionDot(const std::string& name) {
  std::string::size_type dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return std::string::npos;
  return dot;
}

}  // namespace

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> components;
  std::size_t begin = 0;
  for (std::size_t slash : FindCp932Characters(path, '\\')) {
    components.push_back(path.substr(begin, slash - begin));
    begin = slash + 1;
  }
  components.push_back(path.substr(begin));
  return components;
}

std::string JoinPath(const std::vector<std::string>& components) {
  std::string joined;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (i > 0) joined += '\\';
    joined += components[i];
  }
  return joined;
}

std::string ExpandPathMacros(const std::string& path) {
  std::vector<std::string> components = SplitPath(path);
  std::string replacement = MacroValue(components.front());
  if (!replacement.empty()) components.front() = replacement;
  return JoinPath(components);
}

std::string GetModuleFilePath(HMODULE module) {
  // The system answers the buffer's size when the name was cut: try a larger one.
  for (DWORD size = MAX_PATH; size <= kLongestModulePath; size *= 2) {
    std::vector<char> buffer(size);
    DWORD length = GetModuleFileNameA(module, buffer.data(), size);
    if (length == 0) return {};
    if (length < size) return std::string(buffer.data(), length);
  }
  return {};
}

std::string GetModuleDirectory(HMODULE module) {
  std::string file = GetModuleFilePath(module);
  std::string::size_type slash = FindLastCp932Character(file, '\\');
  return slash == std::string::npos ? file : file.substr(0, slash);
}

std::string GetDirectoryPart(const std::string& path) {
  std::vector<std::string> components = SplitPath(path);
  components.pop_back();
  // A leading backslash splits into an empty first component, which the
  // join turns back into the leading backslash.
  return JoinPath(components);
}

std::string GetFileNamePart(const std::string& path) {
  std::string::size_type slash = FindLastCp932Character(path, '\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string GetExtension(const std::string& path) {
  std::string name = GetFileNamePart(path);
  std::string::size_type dot = ExtensionDot(name);
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string RemoveExtension(const std::string& name) {
  std::string::size_type dot = ExtensionDot(name);
  if (dot == std::string::npos || dot + 1 == name.size()) return name;
  return name.substr(0, dot);
}
