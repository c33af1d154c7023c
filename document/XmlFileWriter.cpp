// Replacing an XML file atomically.
#include "document/XmlFileWriter.h"

#include <sstream>

#include <boost/property_tree/xml_parser.hpp>

#include "filereplace.h"
#include "windows.h"
#include "winpath.h"

namespace {

const char kCannotOpen[] = "cannot open file";
const char kWriteError[] = "write error";

// Declaration naming utf-8, two blanks per level.
std::string Serialize(const boost::property_tree::ptree& tree) {
  std::ostringstream text;
  boost::property_tree::xml_parser::write_xml(
      text, tree, boost::property_tree::xml_parser::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
  return text.str();
}

}  // namespace

bool WriteXmlFileReplacing(const std::string& path, const boost::property_tree::ptree& tree, std::string& message) {
  const std::string bytes = Serialize(tree);
  const std::string native = WinPathToNative(path);
  if (native.empty()) {
    message = kCannotOpen;
    return false;
  }
  FileReplacement file(native);
  if (!file.IsOpen()) {
    message = kCannotOpen;
    return false;
  }
  if (file.Write(bytes.data(), bytes.size()) && file.Commit()) return true;
  message = std::string(kWriteError) + ": " + file.Reason();
  return false;
}
