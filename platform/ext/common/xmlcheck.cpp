// The checks of an XML text made before it is parsed: one scan of its markup.
#include "xmlcheck.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "xmltexts.h"

namespace {

// The characters a name ends at, as the parser reads it: white space, a NUL
// and the stops given. A table: the scan looks at every character of a name.
class NameStops {
public:
  constexpr explicit NameStops(const char* stops) : stop_() {
    for (const char* c = " \t\n\r"; *c; ++c) stop_[static_cast<unsigned char>(*c)] = true;
    stop_[0] = true;
    for (; *stops; ++stops) stop_[static_cast<unsigned char>(*stops)] = true;
  }
  constexpr bool Ends(char c) const { return stop_[static_cast<unsigned char>(c)]; }

private:
  bool stop_[256];
};

// The names as the parser reads them: an element's, an attribute's, and an
// entity's as a message quotes it.
constexpr NameStops kElementStops("/>?");
constexpr NameStops kAttributeStops("/<>=?!");
constexpr NameStops kEntityStops("&<");

// The value of a digit of the base, or -1.
int DigitValue(char c, int base) {
  int value = c >= '0' && c <= '9'   ? c - '0'
              : c >= 'a' && c <= 'f' ? c - 'a' + 10
              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                     : -1;
  return value < base ? value : -1;
}

class XmlScan {
public:
  XmlScan(const std::string& text, int maxNesting, bool strict)
      : text_(text), maxNesting_(maxNesting), strict_(strict) {}

  XmlFault Run() {
    std::size_t at = 0;
    while (at < text_.size() && fault_.kind == XmlFaultKind::kNone) {
      const std::size_t open = std::min(text_.find('<', at), text_.size());
      CheckReferences(at, open);
      at = open < text_.size() ? Markup(open) : open;
    }
    if (fault_.kind == XmlFaultKind::kNone && open_.empty()) fault_ = mismatch_;
    return fault_;
  }

private:
  bool StartsWith(std::size_t at, const char* prefix) const {
    return text_.compare(at, std::char_traits<char>::length(prefix), prefix) == 0;
  }

  // The first `c` in [from, to), or `to`: a search to the text's end for
  // each run of text would make the scan quadratic.
  std::size_t Find(char c, std::size_t from, std::size_t to) const {
    if (from >= to) return to;
    const void* found = std::memchr(text_.data() + from, c, to - from);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : to;
  }

  // The position after the terminator searched from `from`, or the end.
  std::size_t After(std::size_t from, const char* terminator) const {
    const std::size_t found = text_.find(terminator, from);
    return found == std::string::npos ? text_.size() : found + std::char_traits<char>::length(terminator);
  }

  // A document type declaration may hold an internal subset in [...].
  std::size_t DeclarationEnd(std::size_t from) const {
    int brackets = 0;
    for (std::size_t i = from; i < text_.size(); ++i) {
      if (text_[i] == '[')
        ++brackets;
      else if (text_[i] == ']')
        --brackets;
      else if (text_[i] == '>' && brackets <= 0)
        return i + 1;
    }
    return text_.size();
  }

  // The text in [from, to), not copied: the names the scan keeps.
  std::string_view Part(std::size_t from, std::size_t to) const {
    return std::string_view(text_).substr(from, to - from);
  }

  std::size_t NameEnd(std::size_t from, const NameStops& stops) const {
    std::size_t i = from;
    while (i < text_.size() && !stops.Ends(text_[i])) ++i;
    return i;
  }

  XmlFault FaultAt(XmlFaultKind kind, std::size_t offset, const std::string& message) const {
    const auto at = text_.begin() + static_cast<std::ptrdiff_t>(offset);
    const std::size_t newline = offset == 0 ? std::string::npos : text_.rfind('\n', offset - 1);
    const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
    return {kind, 1 + static_cast<long>(std::count(text_.begin(), at, '\n')), static_cast<long>(offset - lineStart) + 1,
            message};
  }

  // The scan ends at the first fault; an end tag of another element before
  // it is the earlier fault.
  void Fail(XmlFaultKind kind, std::size_t offset, const std::string& message) {
    fault_ = mismatch_.kind != XmlFaultKind::kNone ? mismatch_ : FaultAt(kind, offset, message);
  }

  // The markup begun at `at`; the position after it.
  std::size_t Markup(std::size_t at) {
    const char next = at + 1 < text_.size() ? text_[at + 1] : '\0';
    if (next == '/') return EndTag(at);
    if (next != '!' && next != '?') return StartTag(at);
    if (StartsWith(at, "<!--")) return After(at + 4, "-->");
    if (StartsWith(at, "<![CDATA[")) return After(at + 9, "]]>");
    if (StartsWith(at, "<?")) return After(at + 2, "?>");
    if (strict_ && StartsWith(at, "<!DOCTYPE") && at + 9 < text_.size() && IsXmlSpace(text_[at + 9]))
      return DeclarationEnd(at + 9);
    return After(at + 2, ">");
  }

  std::size_t EndTag(std::size_t at) {
    const std::size_t nameEnd = NameEnd(at + 2, kElementStops);
    const std::string_view name = Part(at + 2, nameEnd);
    if (strict_ && open_.empty())
      Fail(XmlFaultKind::kMalformed, at, "end tag </" + std::string(name) + "> closes no element");
    else if (strict_ && open_.back() != name && mismatch_.kind == XmlFaultKind::kNone)
      mismatch_ = FaultAt(XmlFaultKind::kMalformed, at,
                          "end tag </" + std::string(name) + "> does not close <" + std::string(open_.back()) + ">");
    if (!open_.empty()) open_.pop_back();
    return After(at + 2, ">");
  }

  std::size_t StartTag(std::size_t at) {
    const std::size_t nameEnd = NameEnd(at + 1, kElementStops);
    std::size_t end = 0;
    // A tag the parser cannot read ends the scan: the parser refuses it.
    if (strict_ && nameEnd == at + 1) return text_.size();
    if (!(strict_ ? ReadAttributes(nameEnd, end) : SkipToTagEnd(at, end))) return text_.size();
    if (text_[end - 2] != '/') {
      open_.push_back(Part(at + 1, nameEnd));
      if (open_.size() > static_cast<std::size_t>(maxNesting_))
        Fail(XmlFaultKind::kTooDeep, at, "elements nested deeper than " + std::to_string(maxNesting_) + " levels");
    }
    return end;
  }

  // To the '>' that ends the tag begun at `at`, quoted values skipped, as
  // the plainer parser finds it; `end` is the position after it.
  bool SkipToTagEnd(std::size_t at, std::size_t& end) const {
    char quote = 0;
    for (std::size_t i = at + 1; i < text_.size(); ++i) {
      const char c = text_[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        end = i + 1;
        return true;
      }
    }
    return false;
  }

  std::size_t SkipSpace(std::size_t i) const {
    while (i < text_.size() && IsXmlSpace(text_[i])) ++i;
    return i;
  }

  // The attributes from `from` to the tag's end, read as the parser reads
  // them, and checked; `end` is the position after the tag.
  bool ReadAttributes(std::size_t from, std::size_t& end) {
    names_.clear();
    std::size_t i = SkipSpace(from);
    while (i < text_.size() && !kAttributeStops.Ends(text_[i]) && fault_.kind == XmlFaultKind::kNone) {
      const std::size_t nameEnd = NameEnd(i, kAttributeStops);
      const std::string_view name = Part(i, nameEnd);
      std::size_t quote = SkipSpace(nameEnd);
      if (quote >= text_.size() || text_[quote] != '=') return false;
      quote = SkipSpace(quote + 1);
      if (quote >= text_.size() || (text_[quote] != '"' && text_[quote] != '\'')) return false;
      const std::size_t close = text_.find(text_[quote], quote + 1);
      if (close == std::string::npos) return false;
      const std::size_t less = Find('<', quote + 1, close);
      if (std::find(names_.begin(), names_.end(), name) != names_.end())
        Fail(XmlFaultKind::kMalformed, i, "attribute " + std::string(name) + " given twice");
      else if (less < close)
        Fail(XmlFaultKind::kMalformed, less, "'<' in the value of attribute " + std::string(name));
      else
        CheckReferences(quote + 1, close);
      names_.push_back(name);
      i = SkipSpace(close + 1);
    }
    end = StartsWith(i, ">") ? i + 1 : StartsWith(i, "/>") ? i + 2 : 0;
    return end != 0;
  }

  // The references of the text in [from, to).
  void CheckReferences(std::size_t from, std::size_t to) {
    if (!strict_) return;
    for (std::size_t at = Find('&', from, to); at < to && fault_.kind == XmlFaultKind::kNone;
         at = Find('&', at + 1, to)) {
      long code = -1;
      if (!IsReference(at, to, code)) {
        const std::size_t semicolon = text_.find(';', at);
        const std::size_t end =
            std::min({semicolon == std::string::npos ? to : semicolon + 1, NameEnd(at + 1, kEntityStops), to});
        Fail(XmlFaultKind::kMalformed, at, "bad entity '" + text_.substr(at, std::max<std::size_t>(end - at, 1)) + "'");
      } else if (code == 0) {
        Fail(XmlFaultKind::kNul, at, "a character reference to U+0000");
      }
    }
  }

  // A reference to a character (its `code`), or to an entity XML defines,
  // at `at`. The parser reads a character reference without digits as one
  // to U+0000.
  bool IsReference(std::size_t at, std::size_t to, long& code) const {
    static const char* const kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    for (const char* entity : kEntities)
      if (StartsWith(at, entity) && at + std::char_traits<char>::length(entity) <= to) return true;
    if (!StartsWith(at, "&#")) return false;
    const int base = StartsWith(at, "&#x") ? 16 : 10;
    code = 0;
    std::size_t i = at + (base == 16 ? 3 : 2);
    for (; i < to && DigitValue(text_[i], base) >= 0; ++i) {
      code = code * base + DigitValue(text_[i], base);
      if (code > 0x10FFFF) return false;
    }
    return i < to && text_[i] == ';';
  }

  const std::string& text_;
  const int maxNesting_;
  const bool strict_;
  std::vector<std::string_view> open_;   // names of the elements open, outermost first
  std::vector<std::string_view> names_;  // of the attributes of the tag read
  XmlFault fault_;
  // The parser takes an end tag for that of the element open, whatever its
  // name: the first that names another is a fault, unless the parser finds
  // an element left open at the end and says so itself.
  XmlFault mismatch_;
};

}  // namespace

XmlFault FindDeepNesting(const std::string& text, int maxNesting) { return XmlScan(text, maxNesting, false).Run(); }

XmlFault FindXmlFault(const std::string& text, int maxNesting) { return XmlScan(text, maxNesting, true).Run(); }
