// DLGTEMPLATEEX parsing (every read checked against the template's size) and
// the conversion of its texts.
#include "dialogtemplate.h"

#include "windows.h"

namespace {

// Little-endian reads within [0, size); a read past the end stops all reading.
struct TemplateReader {
  const BYTE* data;
  size_t size;
  size_t pos;
  bool ok;

  bool Has(size_t count) {
    ok = ok && pos <= size && count <= size - pos;
    return ok;
  }
  WORD Word() {
    if (!Has(2)) return 0;
    WORD value = static_cast<WORD>(data[pos] | (data[pos + 1] << 8));
    pos += 2;
    return value;
  }
  DWORD Dword() {
    DWORD low = Word();
    return low | (static_cast<DWORD>(Word()) << 16);
  }
  short Short() { return static_cast<short>(Word()); }
  // A zero-terminated UTF-16 text.
  std::u16string Text() {
    std::u16string text;
    while (ok) {
      WORD unit = Word();
      if (!ok || unit == 0) break;
      text.push_back(static_cast<char16_t>(unit));
    }
    return text;
  }
  // 0x0000: none; 0xFFFF and a WORD: an ordinal; otherwise a text.
  DialogNameOrOrdinal NameOrOrdinal() {
    DialogNameOrOrdinal result;
    if (!Has(2)) return result;
    WORD first = static_cast<WORD>(data[pos] | (data[pos + 1] << 8));
    if (first == 0x0000) {
      pos += 2;
    } else if (first == 0xFFFF) {
      pos += 2;
      result.isOrdinal = true;
      result.ordinal = Word();
    } else {
      result.name = Text();
    }
    return result;
  }
  void AlignToDword() { pos = (pos + 3) & ~static_cast<size_t>(3); }
};

void ReadItem(TemplateReader& reader, DialogItemTemplate* item) {
  reader.AlignToDword();
  item->helpId = reader.Dword();
  item->exStyle = reader.Dword();
  item->style = reader.Dword();
  item->x = reader.Short();
  item->y = reader.Short();
  item->cx = reader.Short();
  item->cy = reader.Short();
  item->id = reader.Dword();
  item->windowClass = reader.NameOrOrdinal();
  item->text = reader.NameOrOrdinal();
  WORD extra = reader.Word();
  if (extra != 0 && reader.Has(extra)) {
    item->creationData.assign(reader.data + reader.pos, reader.data + reader.pos + extra);
    reader.pos += extra;
  }
}

const DWORD kSetFont = 0x0040;  // DS_SETFONT

}  // namespace

bool ParseDialogTemplate(const void* data, size_t size, DialogTemplate* dialog) {
  if (data == nullptr || dialog == nullptr) return false;
  TemplateReader reader{static_cast<const BYTE*>(data), size, 0, true};
  DialogTemplate result;
  WORD version = reader.Word();
  WORD signature = reader.Word();
  if (!reader.ok || version != 1 || signature != 0xFFFF) return false;
  result.helpId = reader.Dword();
  result.exStyle = reader.Dword();
  result.style = reader.Dword();
  WORD itemCount = reader.Word();
  result.x = reader.Short();
  result.y = reader.Short();
  result.cx = reader.Short();
  result.cy = reader.Short();
  result.menu = reader.NameOrOrdinal();
  result.windowClass = reader.NameOrOrdinal();
  result.caption = reader.Text();
  if (result.style & kSetFont) {
    result.pointSize = reader.Word();
    result.weight = reader.Word();
    WORD italicAndCharset = reader.Word();
    result.italic = static_cast<BYTE>(italicAndCharset & 0xFF);
    result.charset = static_cast<BYTE>(italicAndCharset >> 8);
    result.typeface = reader.Text();
  }
  for (WORD i = 0; i < itemCount && reader.ok; ++i) {
    result.items.emplace_back();
    ReadItem(reader, &result.items.back());
  }
  if (!reader.ok) return false;
  *dialog = std::move(result);
  return true;
}

std::string DialogTextToAnsi(const std::u16string& text) {
  if (text.empty()) return std::string();
  // WCHAR is char16_t here and wchar_t (16 bits) on Windows.
  const WCHAR* wide = reinterpret_cast<const WCHAR*>(text.data());
  int length = static_cast<int>(text.size());
  int needed = WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return std::string();
  std::string result(static_cast<size_t>(needed), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide, length, &result[0], needed, nullptr, nullptr);
  return result;
}
