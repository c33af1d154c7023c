// Layer extension: what the XML readers check of a text before they parse
// it. The parsers recurse once per level of elements, and the property-tree
// parser lets some malformed markup through as if it were well-formed.
#pragma once
#include "exportsbegin.h"

#include <string>

// Far above any real file.
const int kMaxXmlNesting = 256;

// kNul: a character reference to U+0000 (`&#0;`, `&#x;`), which the parser
// reads as a NUL that no XML document may hold.
enum class XmlFaultKind { kNone, kTooDeep, kMalformed, kNul };

struct XmlFault {
  XmlFaultKind kind = XmlFaultKind::kNone;
  long line = 0;    // from 1
  long column = 0;  // from 1
  std::string message;
};

// Where the first start tag nested deeper than maxNesting begins, for a
// parser that checks the markup itself. Comments, CDATA sections,
// processing instructions and declarations (to their first '>', as the
// plainer parser reads them) are skipped; anything malformed is the parser's.
XmlFault FindDeepNesting(const std::string& text, int maxNesting);

// The first fault in document order that the property-tree parser does not
// refuse: nesting deeper than maxNesting, an end tag that closes another
// element or none, an entity reference XML does not define or a '&' that
// starts none, a reference to U+0000, an attribute given twice, '<' in an
// attribute value. What the
// parser refuses itself (a tag left open, a missing '=') is left to it.
XmlFault FindXmlFault(const std::string& text, int maxNesting);
#include "exportsend.h"
