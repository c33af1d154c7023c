// Reading the plug-in definition file with TinyXML.
#include "support/TARNpPluginFile.h"

#include <exception>
#include <sstream>

#include <tinyxml.h>

#include "support/FileBytes.h"
#include "support/Paths.h"
#include "xmlcheck.h"

namespace {

const std::size_t kLongestUtf8Character = 4;

std::string ErrorText(const std::string& path, long line, long column, const std::string& description) {
  std::ostringstream text;
  text << "XMLException Error at file \"" << path << "\", line " << line << ", column " << column
       << "\n   Message: " << description;
  return text.str();
}

std::string ErrorText(const std::string& path, const TiXmlDocument& document) {
  return ErrorText(path, document.ErrorRow(), document.ErrorCol(), document.ErrorDesc());
}

// Line ends as TinyXML's own file loader leaves them: CR LF and CR become LF.
std::string WithLineFeeds(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r')
      text += bytes[i];
    else if (i + 1 == bytes.size() || bytes[i + 1] != '\n')
      text += '\n';
  }
  return text;
}

// Parses the file at `path` as TinyXML's file loader would; false with the
// error text in `message`. A file nested too deeply is not handed to the parser.
bool ParseFile(const std::string& path, TiXmlDocument& document, std::string& message) {
  std::string bytes;
  if (ReadFileBytes(path, bytes) != FileReadResult::ok) {
    document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
    message = ErrorText(path, document);
    return false;
  }
  std::string text = WithLineFeeds(bytes);
  const XmlFault deep = FindDeepNesting(text, kMaxXmlNesting);
  if (deep.kind != XmlFaultKind::kNone) {
    message = ErrorText(path, deep.line, deep.column, deep.message);
    return false;
  }
  // TinyXML steps over a whole UTF-8 character, even one that the end of the
  // text cuts off: zeros after the terminator keep every step inside.
  text.append(kLongestUtf8Character, '\0');
  document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
  if (document.Error()) {
    message = ErrorText(path, document);
    return false;
  }
  if (!document.RootElement()) {
    message = ErrorText(path, 0, 0, "the file holds no element");
    return false;
  }
  return true;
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
  try {
    path = ExpandPathMacros(fileName ? fileName : "");
    TiXmlDocument document;
    if (!ParseFile(path, document, message)) return false;
    Values values;
    ReadValues(*document.RootElement(), values);
    className = values.className;
    dllFile = values.dllFile;
    velmFile = values.velmFile;
    compilerDir = values.compilerDir;
    kernelPlugin = values.kernelPlugin;
    styleSheet = values.styleSheet;
    return true;
  } catch (const std::exception& error) {
    message = ErrorText(path, 0, 0, error.what());
  } catch (...) {
    message = ErrorText(path, 0, 0, "unknown error");
  }
  return false;
}
