// Reading the version header.
#include "document/VersionHeader.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include <boost/regex.hpp>

#include "support/FileBytes.h"
#include "windows.h"

namespace {

// Leading white space, an optional 0x, then hexadecimal digits up to the
// first other character; 0 without digits. Saturates as the C library does.
uint32_t ReadHex(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0) at += 2;
  uint64_t value = 0;
  for (; at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at])); ++at) {
    char digit = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
    value = value * 16 + static_cast<uint64_t>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
    if (value > UINT32_MAX) return UINT32_MAX;
  }
  return static_cast<uint32_t>(value);
}

std::string FirstCapture(std::istream& header, const boost::regex& expression) {
  std::string line;
  boost::smatch match;
  while (std::getline(header, line)) {
    // A text-mode read leaves no carriage return at the end of a line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (boost::regex_match(line, match, expression)) return match[1].matched ? match[1].str() : std::string();
  }
  return {};
}

}  // namespace

std::string FindVersionText(const std::string& headerPath, const std::string& pattern) {
  try {
    boost::regex expression(pattern);
    // Read whole: a FIFO's open would wait for a writer, a device's lines never end.
    std::string bytes;
    if (ReadFileBytes(headerPath, bytes) != FileReadResult::ok) return {};
    std::istringstream header(bytes);
    return FirstCapture(header, expression);
  } catch (const std::runtime_error&) {
    // boost::regex_error for a bad pattern; std::runtime_error when matching gives up.
    return {};
  }
}

uint32_t HeaderVersionNumber(const std::string& text) {
  uint32_t d = ReadHex(text);
  return (d >> 24) * 100 + ((d >> 16) & 255) * 10 + ((d >> 8) & 255);
}
