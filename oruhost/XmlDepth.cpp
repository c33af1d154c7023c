// The nesting depth of an XML text.
#include "oruhost/XmlDepth.h"

namespace {

// The position after `end` from `from`, or the end of the text.
size_t After(const std::string& text, size_t from, const char* end) {
  const size_t found = text.find(end, from);
  return found == std::string::npos ? text.size() : found + std::char_traits<char>::length(end);
}

// The position after the '>' that closes a tag starting at `from`; quoted
// values may hold '>'. `empty` tells whether the tag ends with "/>".
size_t TagEnd(const std::string& text, size_t from, bool& empty) {
  char quote = 0;
  for (size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      quote = c == quote ? 0 : quote;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      empty = text[i - 1] == '/';
      return i + 1;
    }
  }
  empty = true;
  return text.size();
}

// A declaration such as <!DOCTYPE ...> may hold an internal subset in [...].
size_t DeclarationEnd(const std::string& text, size_t from) {
  int brackets = 0;
  for (size_t i = from; i < text.size(); ++i) {
    if (text[i] == '[') ++brackets;
    else if (text[i] == ']') --brackets;
    else if (text[i] == '>' && brackets <= 0) return i + 1;
  }
  return text.size();
}

}  // namespace

bool NestsDeeperThan(const std::string& text, size_t limit) {
  size_t depth = 0;
  size_t i = text.find('<');
  while (i != std::string::npos && i < text.size()) {
    if (text.compare(i, 4, "<!--") == 0) {
      i = After(text, i + 4, "-->");
    } else if (text.compare(i, 9, "<![CDATA[") == 0) {
      i = After(text, i + 9, "]]>");
    } else if (text.compare(i, 2, "<?") == 0) {
      i = After(text, i + 2, "?>");
    } else if (text.compare(i, 2, "<!") == 0) {
      i = DeclarationEnd(text, i + 2);
    } else if (text.compare(i, 2, "</") == 0) {
      depth = depth > 0 ? depth - 1 : 0;
      i = After(text, i + 2, ">");
    } else {
      bool empty = false;
      i = TagEnd(text, i + 1, empty);
      if (depth + 1 > limit) return true;
      if (!empty) ++depth;
    }
    i = text.find('<', i);
  }
  return false;
}
