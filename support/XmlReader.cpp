// The XML reader: whole file, comments dropped, white space trimmed.
#include "support/XmlReader.h"

#include <fstream>
#include <sstream>

#include <boost/property_tree/xml_parser.hpp>

#include "windows.h"

namespace {

namespace xml = boost::property_tree::xml_parser;

// Reader flags: no comment nodes, element text trimmed and condensed (6).
const int kReadFlags = xml::no_comments | xml::trim_whitespace;

std::string ReadWholeFile(const std::string& fileName) {
  std::ifstream file(WinPathToNative(fileName), std::ios::binary);
  if (!file.is_open()) throw xml::xml_parser_error("cannot open file", fileName, 0);
  std::string bytes;
  char chunk[4096];
  for (;;) {
    file.read(chunk, sizeof chunk);
    bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
    if (!file) break;
  }
  // A directory, for one, opens but cannot be read.
  if (file.bad()) throw xml::xml_parser_error("read error", fileName, 0);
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
    std::istringstream bytes(ReadWholeFile(fileName));
    boost::property_tree::ptree fresh;
    xml::read_xml(bytes, fresh, keepComments ? xml::trim_whitespace : kReadFlags);
    tree.swap(fresh);
    return true;
  } catch (const xml::xml_parser_error& error) {
    message = ErrorText(fileName, error);
  }
  MessageBoxA(nullptr, message.c_str(), nullptr, MB_ICONERROR);
  return false;
}
