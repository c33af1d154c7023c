// Reading the encoding out of an XML declaration.
#include "oruhost/host/XmlDeclaration.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/regex.hpp>

// Matches the declaration with a regular expression that takes either quote style, one capture
// group for each.
std::string DeclaredEncoding(const std::string& text) {
  static const boost::regex declaration(R"re(<\?xml\s+version\s*=\s*(?:"[^"]*"|'[^']*')\s+encoding\s*=\s*)re"
                                        R"re((?:"([A-Za-z][A-Za-z0-9._-]*)"|'([A-Za-z][A-Za-z0-9._-]*)'))re");
  boost::smatch found;
  // match_continuous ties the match to the first character, so a declaration after a leading blank
  // is not seen.
  if (!boost::regex_search(text, found, declaration, boost::match_continuous)) return "utf-8";
  const std::string encoding = found[1].matched ? found[1].str() : found[2].str();
  return boost::iequals(encoding, "utf-8") ? "utf-8" : encoding;
}
