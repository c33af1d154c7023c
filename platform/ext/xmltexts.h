// Layer extension: the texts of a property tree read from XML, as the
// readers' rule has them: every element's text trimmed at both ends with
// each inner run of white space one blank. The parser condenses plain text
// only; a CDATA section or a character reference keeps its line breaks,
// which a file written from the tree then holds as plain text.
#pragma once

#include <string>

inline bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline std::string CondensedXmlText(const std::string& text) {
  std::string condensed;
  bool space = false;
  for (char c : text) {
    if (IsXmlSpace(c)) {
      space = !condensed.empty();
      continue;
    }
    if (space) condensed += ' ';
    condensed += c;
    space = false;
  }
  return condensed;
}

// Whether CondensedXmlText would give the text back as it is.
inline bool IsCondensedXmlText(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsXmlSpace(text[i]) && (text[i] != ' ' || i == 0 || i + 1 == text.size() || text[i + 1] == ' ')) return false;
  }
  return true;
}

// One element's text condensed in place.
inline void CondenseXmlText(std::string& text) {
  if (!IsCondensedXmlText(text)) text = CondensedXmlText(text);
}

// Attribute values and comments stay as read.
template <class Tree>
void CondenseXmlTexts(Tree& tree) {
  CondenseXmlText(tree.data());
  for (auto& child : tree)
    if (child.first != "<xmlattr>" && child.first != "<xmlcomment>") CondenseXmlTexts(child.second);
}
