// The page's JSON.
#include "oruhost/ui/UiJson.h"

#include <cstdio>

#include "oruhost/ui/UiBridge.h"

namespace {

// The length of the UTF-8 sequence at text[at], 0 when none starts there.
size_t Utf8Length(const std::string& text, size_t at) {
  // A lead byte gives the length and the smallest code point that needs it; the continuation bytes
  // then fill in the code, which is checked last. The caller must pass an at below text.size().
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  size_t length = 0;
  unsigned min = 0;
  // ASCII, the zero byte included, is a sequence of one, so control characters count as valid here
  // and JsonString has to escape them itself.
  if (lead < 0x80) return 1;
  // The ranges leave out 80 to BF, which only continue a sequence, C0 and C1, which could only
  // start an overlong form, and F5 upwards, which would pass 10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2, min = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3, min = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4, min = 0x10000;
  else
    return 0;
  // A sequence cut off by the end of the text counts as none, which also keeps the loop below from
  // reading past the end.
  if (at + length > text.size()) return 0;
  // The shift leaves the lead's payload bits: 1F for two bytes, 0F for three, 07 for four. For E3
  // 81 82 the code starts as 3, becomes C1 and ends as 3042, so the result is 3.
  unsigned code = lead & (0x3F >> (length - 1));
  for (size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // The lead alone does not rule out every bad form: E0 80 80 gives 0, below its min of 800, ED A0
  // 80 gives the surrogate D800, and F4 90 80 80 gives 110000. Each of them returns 0.
  return code >= min && code <= 0x10FFFF && !surrogate ? length : 0;
}

// Write turns one item into finished JSON and must return a std::string, since the separator added
// in front of it is a plain char pointer. No items give [].
template <class Item, class Write>
std::string JsonArray(const std::vector<Item>& items, Write write) {
  std::string json = "[";
  for (size_t i = 0; i < items.size(); ++i) json += (i ? "," : "") + write(items[i]);
  return json + "]";
}

std::string BoxJson(const UiBox& box) {
  // The script's showBox takes null as the sign to close the dialog it has open.
  if (!box.shown) return "null";
  return "{\"serial\":" + std::to_string(box.serial) + ",\"text\":" + JsonString(box.text) +
         ",\"icon\":" + JsonString(box.icon) + ",\"buttons\":" +
         JsonArray(box.buttons,
                   [](const UiBoxButton& button) {
                     // The id is what the page sends back with /answer; the name is only the
                     // button's label.
                     return "{\"id\":" + std::to_string(button.id) + ",\"name\":" + JsonString(button.name) + "}";
                   }) +
         "}";
}

// Fields that cannot be set are written too; the script leaves them out of the table's inputs by
// the settable flag.
std::string KernelJson(const UiKernelObject& object) {
  return "{\"kind\":" + std::to_string(object.kind) + ",\"core\":" + std::to_string(object.core) +
         ",\"id\":" + JsonString(object.id) + ",\"fields\":" +
         JsonArray(object.fields,
                   [](const UiKernelField& field) {
                     return "{\"name\":" + JsonString(field.name) + ",\"value\":" + JsonString(field.value) +
                            ",\"settable\":" + (field.settable ? "true" : "false") + "}";
                   }) +
         "}";
}

}  // namespace

// Walks the text one sequence at a time, so a multi-byte character is either copied whole or
// handled byte by byte. The quotes are part of the result, and empty text gives "".
std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (size_t at = 0; at < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    const size_t length = Utf8Length(text, at);
    char escaped[8];
    if (length == 0) {
      // The backslash is doubled for JSON, so the parsed string holds a single one: byte 82 is
      // written as \\x82 and the page shows \x82.
      std::snprintf(escaped, sizeof escaped, "\\\\x%02X", byte);
      json += escaped;
      // Only one byte is skipped, so a valid character right after a stray byte is still found: 82
      // 41 becomes \\x82 followed by A.
      ++at;
      continue;
    }
    if (byte == '"' || byte == '\\') {
      json += '\\';
      json += text[at];
    } else if (byte < 0x20 || byte == 0x7F) {
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      json += escaped;
    } else {
      json.append(text, at, length);
    }
    at += length;
  }
  return json + "\"";
}

// The keys are the ones the script's refresh reads, so a rename has to be made in both places. The
// version matters most there: a state whose version is not above the last one drawn is dropped
// whole.
std::string StateJson(const UiView& view) {
  return "{\"version\":" + std::to_string(view.version) + ",\"form\":" + JsonString(view.form) +
         ",\"output\":" + JsonArray(view.output, JsonString) + ",\"kernel\":" + JsonArray(view.kernel, KernelJson) +
         ",\"upDowns\":" + JsonArray(view.upDowns, [](int id) { return std::to_string(id); }) +
         ",\"project\":" + JsonString(view.project) + ",\"modified\":" + (view.modified ? "true" : "false") +
         ",\"ended\":" + (view.ended ? "true" : "false") + ",\"box\":" + BoxJson(view.box) + "}";
}

// The script adds ../ itself, for any directory but /, and uses the trailing slash of a name to
// tell entering a directory from choosing a file.
std::string ListingJson(const std::string& directory, const std::vector<std::string>& names) {
  return "{\"directory\":" + JsonString(directory) + ",\"names\":" + JsonArray(names, JsonString) + "}";
}
