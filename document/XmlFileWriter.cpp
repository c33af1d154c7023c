// Replacing an XML file atomically.
#include "document/XmlFileWriter.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include <boost/property_tree/xml_parser.hpp>

#include "windows.h"

namespace {

namespace fs = std::filesystem;

const char kCannotOpen[] = "cannot open file";
const char kWriteError[] = "write error";

// Declaration naming utf-8, two blanks per level.
std::string Serialize(const boost::property_tree::ptree& tree) {
  std::ostringstream text;
  boost::property_tree::xml_parser::write_xml(
      text, tree, boost::property_tree::xml_parser::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
  return text.str();
}

// Creates a file beside `native` that did not exist before; null when none can be made.
std::FILE* CreateSibling(const std::string& native, std::string& sibling) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    sibling = native + ".~" + std::to_string(attempt);
    std::FILE* file = std::fopen(sibling.c_str(), "wbx");
    if (file || errno != EEXIST) return file;
  }
  return nullptr;
}

bool WriteAll(std::FILE* file, const std::string& bytes) {
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

bool WriteXmlFileReplacing(const std::string& path, const boost::property_tree::ptree& tree, std::string& message) {
  std::string bytes = Serialize(tree);
  std::string native = WinPathToNative(path);
  std::string sibling;
  std::FILE* file = native.empty() ? nullptr : CreateSibling(native, sibling);
  if (!file) {
    message = kCannotOpen;
    return false;
  }
  std::error_code error;
  fs::file_status old = fs::status(native, error);
  if (!error) fs::permissions(sibling, old.permissions(), error);
  if (WriteAll(file, bytes)) {
    fs::rename(sibling, native, error);
    if (!error) return true;
  }
  fs::remove(sibling, error);
  message = kWriteError;
  return false;
}
