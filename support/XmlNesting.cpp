// The nesting guard of the XML readers: a scan of the markup's tags.
#include "support/XmlNesting.h"

#include <algorithm>

namespace {

bool StartsWith(const std::string& text, std::size_t at, const char* prefix) {
  return text.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The position after the terminator searched from `from`, or the end.
std::size_t After(const std::string& text, std::size_t from, const char* terminator) {
  std::size_t found = text.find(terminator, from);
  return found == std::string::npos ? text.size() : found + std::char_traits<char>::length(terminator);
}

// The index of the '>' that ends the tag begun at `at`, quoted values
// skipped; the text's size when there is none.
std::size_t TagEnd(const std::string& text, std::size_t at) {
  char quote = 0;
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    char c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i;
    }
  }
  return text.size();
}

TextPosition PositionOf(const std::string& text, std::size_t offset) {
  auto at = text.begin() + static_cast<std::ptrdiff_t>(offset);
  long line = 1 + static_cast<long>(std::count(text.begin(), at, '\n'));
  std::size_t newline = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
  std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
  return {line, static_cast<long>(offset - lineStart) + 1};
}

}  // namespace

bool FindDeepNesting(const std::string& text, int maxNesting, TextPosition& position) {
  int depth = 0;
  std::size_t i = text.find('<');
  while (i != std::string::npos && i < text.size()) {
    std::size_t next;
    if (StartsWith(text, i, "<!--")) {
      next = After(text, i + 4, "-->");
    } else if (StartsWith(text, i, "<![CDATA[")) {
      next = After(text, i + 9, "]]>");
    } else if (StartsWith(text, i, "<?")) {
      next = After(text, i + 2, "?>");
    } else if (StartsWith(text, i, "<!")) {
      // A declaration ends at its first '>', as the plainer parser reads it;
      // anything it hides from the other parser is only counted too often.
      next = After(text, i + 2, ">");
    } else if (StartsWith(text, i, "</")) {
      if (depth > 0) --depth;
      next = After(text, i + 2, ">");
    } else {
      std::size_t end = TagEnd(text, i);
      if (end < text.size() && text[end - 1] != '/' && ++depth > maxNesting) {
        position = PositionOf(text, i);
        return true;
      }
      next = end + 1;
    }
    i = text.find('<', next);
  }
  return false;
}

std::string DeepNestingMessage(int maxNesting) {
  return "elements nested deeper than " + std::to_string(maxNesting) + " levels";
}
