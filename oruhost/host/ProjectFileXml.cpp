// The project file's XML: pugixml reads the markup, the texts are taken as
// the property-tree reader takes them.
#include "oruhost/host/ProjectFileXml.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "oruhost/host/ProjectFile.h"
#include "oruhost/host/XmlFaultReason.h"
#include "xmltexts.h"

namespace pt = boost::property_tree;

namespace {

// Entities only; texts are decoded here, where the reader's rules are kept.
const unsigned kParseOptions = pugi::parse_cdata | pugi::parse_comments | pugi::parse_fragment;

long LineAt(const std::string& text, std::ptrdiff_t offset) {
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<long>(std::count(text.begin(), end, '\n'));
}

void AppendUtf8(uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The reference at `at` appended decoded; returns what follows it. The
// pre-pass has refused every other reference: anything else is copied.
const char* AppendReference(const char* at, std::string& out) {
  static const struct {
    const char* name;
    char value;
  } kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& entity : kEntities) {
    const std::size_t length = std::strlen(entity.name);
    if (std::strncmp(at, entity.name, length) == 0) {
      out += entity.value;
      return at + length;
    }
  }
  if (at[1] == '#') {
    const bool hex = at[2] == 'x';
    const char* digit = at + (hex ? 3 : 2);
    uint32_t code = 0;
    for (;; ++digit) {
      const char c = *digit;
      if (c >= '0' && c <= '9')
        code = code * (hex ? 16 : 10) + static_cast<uint32_t>(c - '0');
      else if (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
        code = code * 16 + static_cast<uint32_t>((c | 0x20) - 'a' + 10);
      else
        break;
      if (code > 0x10FFFF) break;
    }
    if (*digit == ';' && code <= 0x10FFFF) {
      AppendUtf8(code, out);
      return digit + 1;
    }
  }
  out += *at;
  return at + 1;
}

// An attribute value into `out`: references decoded, white space kept.
void AssignAttributeText(const char* raw, std::string& out) {
  out.clear();
  for (const char* at = raw; *at;) {
    const char* amp = std::strchr(at, '&');
    if (!amp) {
      out.append(at);
      break;
    }
    out.append(at, amp);
    at = AppendReference(amp, out);
  }
}

// A run of plain text as the reader appends it: leading white space
// skipped, each run of it one blank, references decoded, and one blank at
// the end dropped.
void AppendPlainText(const char* raw, std::string& out) {
  const std::size_t start = out.size();
  const char* at = raw;
  while (IsXmlSpace(*at)) ++at;
  while (*at) {
    if (IsXmlSpace(*at)) {
      out += ' ';
      while (IsXmlSpace(*at)) ++at;
    } else if (*at == '&') {
      at = AppendReference(at, out);
    } else {
      out += *at++;
    }
  }
  if (out.size() > start && out.back() == ' ') out.pop_back();
}

// The child at `next` when it has `key`, else a new one there (the rest, of
// another shape, dropped); `next` then moves past it.
pt::ptree& ChildAt(pt::ptree& tree, pt::ptree::iterator& next, const char* key) {
  if (next == tree.end() || next->first != key) next = tree.insert(tree.erase(next, tree.end()), {key, pt::ptree()});
  return (next++)->second;
}

void AssignAttributes(const pugi::xml_node& element, pt::ptree& tree, pt::ptree::iterator& next) {
  if (!element.first_attribute()) return;
  pt::ptree& attributes = ChildAt(tree, next, kXmlAttributes);
  auto value = attributes.begin();
  for (const pugi::xml_attribute& attribute : element.attributes())
    AssignAttributeText(attribute.value(), ChildAt(attributes, value, attribute.name()).data());
  attributes.erase(value, attributes.end());
}

void AssignXmlChild(const pugi::xml_node& child, pt::ptree& tree, pt::ptree::iterator& next) {
  switch (child.type()) {
    case pugi::node_element: AssignXmlElement(child, ChildAt(tree, next, child.name())); break;
    case pugi::node_pcdata: AppendPlainText(child.value(), tree.data()); break;
    case pugi::node_cdata: tree.data() += child.value(); break;
    case pugi::node_comment: ChildAt(tree, next, kXmlComment).data() = child.value(); break;
    default: break;
  }
}

}  // namespace

std::string ParseProjectXml(std::string& text, pugi::xml_document& document) {
  const std::string fault = XmlFaultReason(text);
  if (!fault.empty()) return fault;
  // With its terminating NUL: a fragment ending in text keeps its last byte.
  const pugi::xml_parse_result result =
      document.load_buffer_inplace(text.data(), text.size() + 1, kParseOptions, pugi::encoding_utf8);
  if (!result)
    return std::string("it is not well-formed XML: ") + result.description() + " (line " +
           std::to_string(LineAt(text, result.offset)) + ")";
  // Text outside the root element, which a fragment keeps.
  for (const pugi::xml_node& node : document.children()) {
    if (node.type() != pugi::node_pcdata) continue;
    const char* value = node.value();
    while (IsXmlSpace(*value)) ++value;
    return "it is not well-formed XML: expected < (line " + std::to_string(LineAt(text, value - text.data())) + ")";
  }
  return "";
}

pt::ptree& AppendXmlElement(const pugi::xml_node& element, pt::ptree& parent) {
  pt::ptree& tree = parent.push_back({element.name(), pt::ptree()})->second;
  auto next = tree.begin();
  AssignAttributes(element, tree, next);
  return tree;
}

void AssignXmlElement(const pugi::xml_node& element, pt::ptree& tree) {
  tree.data().clear();
  auto next = tree.begin();
  AssignAttributes(element, tree, next);
  for (const pugi::xml_node& child : element.children()) AssignXmlChild(child, tree, next);
  tree.erase(next, tree.end());
  CondenseXmlText(tree.data());
}

pt::ptree XmlElementTree(const pugi::xml_node& element) {
  pt::ptree tree;
  AssignXmlElement(element, tree);
  return tree;
}

void AppendXmlNode(const pugi::xml_node& node, pt::ptree& parent) {
  auto end = parent.end();
  AssignXmlChild(node, parent, end);
}
