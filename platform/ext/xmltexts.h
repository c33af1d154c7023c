// Layer extension: the texts of a property tree read from XML, as the
// readers check them once the tree is built.
#pragma once

#include <string>

// A character reference to U+0000 (`&#0;`, `&#x;`) parses as a NUL, which no
// XML document may hold: a file written from such a tree reads no more.
template <class Tree>
bool HoldsXmlNul(const Tree& tree) {
  if (tree.data().find('\0') != std::string::npos) return true;
  for (const auto& child : tree)
    if (HoldsXmlNul(child.second)) return true;
  return false;
}
