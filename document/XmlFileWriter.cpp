// Replacing an XML file atomically.
#include "document/XmlFileWriter.h"

#include <sstream>

#include <boost/algorithm/string/predicate.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <boost/regex.hpp>

#include "filereplace.h"
#include "support/FileBytes.h"
#include "windows.h"
#include "winpath.h"

namespace {

// Serialises the tree in memory, then puts it in place of the old file through FileReplacement.
// The old file is read first, because the encoding it declares goes into the new declaration.
// Failure returns false with a text in `message`, which success leaves untouched.
const char kCannotOpen[] = "cannot open file";
const char kWriteError[] = "write error";

const char kUtf8[] = "utf-8";

// The tree keeps the file's bytes: the file's own declared encoding still
// names them, unless it is none or UTF-8.
std::string DeclaredEncoding(const std::string& path) {
  static const boost::regex declaration(R"re(<\?xml\s+version\s*=\s*(?:"[^"]*"|'[^']*')\s+encoding\s*=\s*)re"
                                        R"re((?:"([A-Za-z][A-Za-z0-9._-]*)"|'([A-Za-z][A-Za-z0-9._-]*)'))re");
  std::string bytes;
  boost::smatch found;
  // match_continuous ties the match to the first byte, so a blank or byte order mark before the
  // declaration gives utf-8, as an unreadable file does.
  if (ReadFileBytes(path, bytes) != FileReadResult::ok ||
      !boost::regex_search(bytes, found, declaration, boost::match_continuous))
    return kUtf8;
  // The first group holds a double-quoted name, the second a single-quoted one.
  const std::string encoding = found[1].matched ? found[1].str() : found[2].str();
  return boost::iequals(encoding, kUtf8) ? kUtf8 : encoding;
}

// Two blanks per level.
std::string Serialize(const boost::property_tree::ptree& tree, const std::string& encoding) {
  std::ostringstream text;
  boost::property_tree::xml_parser::write_xml(
      text, tree, boost::property_tree::xml_parser::xml_writer_make_settings<std::string>(' ', 2, encoding));
  return text.str();
}

}  // namespace

bool WriteXmlFileReplacing(const std::string& path, const boost::property_tree::ptree& tree, std::string& message) {
  const std::string bytes = Serialize(tree, DeclaredEncoding(path));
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
  // A failed Write skips Commit, so incomplete text never replaces the old file.
  if (file.Write(bytes.data(), bytes.size()) && file.Commit()) return true;
  message = std::string(kWriteError) + ": " + file.Reason();
  return false;
}
