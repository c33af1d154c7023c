// Reading the plug-in definition file with TinyXML.
#include "support/TARNpPluginFile.h"

#include <new>
#include <sstream>

#include <tinyxml.h>

#include "support/Paths.h"
#include "winpath.h"

namespace {

std::string ErrorText(const std::string& path, const TiXmlDocument& document) {
  std::ostringstream text;
  text << "XMLException Error at file \"" << path << "\", line " << document.ErrorRow() << ", column "
       << document.ErrorCol() << "\n   Message: " << document.ErrorDesc();
  return text.str();
}

struct Values {
  std::string className, dllFile, velmFile, compilerDir, kernelPlugin, styleSheet;
};

// The field a child tag sets, or null for tags the file does not define.
std::string* FieldFor(Values& values, const std::string& tag) {
  if (tag == "DllFile") return &values.dllFile;
  if (tag == "VelmFile") return &values.velmFile;
  if (tag == "CompilerDir") return &values.compilerDir;
  if (tag == "KernelPlugin") return &values.kernelPlugin;
  if (tag == "StyleSheet") return &values.styleSheet;
  return nullptr;
}

// A recognised element without text content gives an empty value.
void ReadValues(const TiXmlElement& root, Values& values) {
  if (const char* className = root.Attribute("class")) values.className = className;
  for (const TiXmlElement* child = root.FirstChildElement(); child; child = child->NextSiblingElement()) {
    std::string* field = FieldFor(values, child->ValueStr());
    if (!field) continue;
    const char* text = child->GetText();
    *field = ExpandPathMacros(text ? text : "");
  }
}

}  // namespace

CTARNpPluginFile::CTARNpPluginFile() = default;

CTARNpPluginFile::~CTARNpPluginFile() = default;

bool CTARNpPluginFile::Load(const char* fileName, std::string& message) {
  path = ExpandPathMacros(fileName ? fileName : "");
  TiXmlDocument document;
  if (!document.LoadFile(WinPathToNative(path).c_str(), TIXML_DEFAULT_ENCODING)) {
    message = ErrorText(path, document);
    return false;
  }
  try {
    const TiXmlElement* root = document.RootElement();
    if (!root) {
      message = ErrorText(path, document);
      return false;
    }
    Values values;
    ReadValues(*root, values);
    className = values.className;
    dllFile = values.dllFile;
    velmFile = values.velmFile;
    compilerDir = values.compilerDir;
    kernelPlugin = values.kernelPlugin;
    styleSheet = values.styleSheet;
  } catch (const std::bad_alloc&) {
    message = ErrorText(path, document);
    return false;
  }
  return true;
}
