// The host's words for what the layer's XML pre-pass finds.
#include "oruhost/host/XmlFaultReason.h"

#include "xmlcheck.h"

// Has FindXmlFault check the text against the kMaxXmlNesting limit and words the fault by its
// kind, with the line number for malformed text and NUL references.
std::string XmlFaultReason(const std::string& text) {
  const XmlFault fault = FindXmlFault(text, kMaxXmlNesting);
  switch (fault.kind) {
    case XmlFaultKind::kTooDeep:
      return "its elements nest more than " + std::to_string(kMaxXmlNesting) + " levels deep";
    case XmlFaultKind::kMalformed:
      return "it is not well-formed XML: " + fault.message + " (line " + std::to_string(fault.line) + ")";
    case XmlFaultKind::kNul:
      return "it holds a character reference to U+0000, which XML does not allow (line " + std::to_string(fault.line) +
             ")";
    // Leads to the empty text that callers take as a pass.
    case XmlFaultKind::kNone: break;
  }
  return "";
}
