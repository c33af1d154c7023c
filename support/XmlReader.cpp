// The XML reader: whole file, comments dropped, white space trimmed.
#include "support/XmlReader.h"

#include <istream>

#include <boost/property_tree/xml_parser.hpp>

#include "support/FileBytes.h"
#include "support/SpentTextBuffer.h"
#include "windows.h"
#include "xmlcheck.h"
#include "xmltexts.h"

namespace {

namespace xml = boost::property_tree::xml_parser;

// Reader flags: no comment nodes, element text trimmed and condensed (6).
const int kReadFlags = xml::no_comments | xml::trim_whitespace;

// The file's text, refused when the parser would take it for what it is not
// or recurse too deeply in it.
std::string ReadWholeFile(const std::string& fileName) {
  std::string bytes;
  switch (ReadFileBytes(fileName, bytes)) {
    case FileReadResult::cannotOpen: throw xml::xml_parser_error("cannot open file", fileName, 0);
    case FileReadResult::notRegular: throw xml::xml_parser_error("cannot open file: not a regular file", fileName, 0);
    case FileReadResult::readError: throw xml::xml_parser_error("read error", fileName, 0);
    case FileReadResult::ok: break;
  }
  const XmlFault fault = FindXmlFault(bytes, kMaxXmlNesting);
  if (fault.kind != XmlFaultKind::kNone)
    throw xml::xml_parser_error(fault.message, fileName, static_cast<unsigned long>(fault.line));
  return bytes;
}

std::string ErrorText(const std::string& fileName, const xml::xml_parser_error& error) {
  return "XMLException Error at file \"" + fileName + "\", line " + std::to_string(error.line()) +
         "\n  Message: " + error.message();
}

}  // namespace

CKVXXmlReader::CKVXXmlReader(const char* fileName) : fileName(fileName) {}

CKVXXmlReader::~CKVXXmlReader() = default;

bool CKVXXmlReader::Read(std::string& message, bool keepComments) {
  try {
    // The parser copies the text whole; the buffer then frees its own.
    SpentTextBuffer text(ReadWholeFile(fileName));
    std::istream bytes(&text);
    boost::property_tree::ptree fresh;
    xml::read_xml(bytes, fresh, keepComments ? xml::trim_whitespace : kReadFlags);
    CondenseXmlTexts(fresh);
    tree.swap(fresh);
    return true;
  } catch (const xml::xml_parser_error& error) {
    message = ErrorText(fileName, error);
  }
  MessageBoxA(nullptr, message.c_str(), nullptr, MB_ICONERROR);
  return false;
}
