// Writes DLGTEMPLATEEX bytes, as a resource compiler does for DIALOGEX.
#pragma once

#include <string>
#include <vector>

#include "windows.h"

// Collects a dialog's header fields and controls, then Build writes them out as one little-endian
// byte vector. Add returns the builder so that calls can be chained, and the controls come out in
// the order they were added. Build starts from an empty vector and changes no member, so calling
// it again gives the same bytes until another Add.
class TemplateBuilder {
public:
  struct Item {
    DWORD style;
    short x, y, cx, cy;
    DWORD id;
    WORD classOrdinal;  // 0: className is used
    std::u16string className;
    std::u16string text;
    std::vector<BYTE> extra;
  };

  // DS_SETFONT is forced on because Build writes the font block unconditionally; without the flag
  // a reader would take those bytes for the first control.
  TemplateBuilder(DWORD style, short x, short y, short cx, short cy, std::u16string caption)
      : style_(style | DS_SETFONT), x_(x), y_(y), cx_(cx), cy_(cy), caption_(std::move(caption)) {}

  TemplateBuilder& Add(Item item) {
    items_.push_back(std::move(item));
    return *this;
  }

  std::vector<BYTE> Build() const {
    std::vector<BYTE> out;
    Word(out, 1);
    Word(out, 0xFFFF);
    Dword(out, 0);           // help id
    Dword(out, 0x00000004);  // ex style
    Dword(out, style_);
    Word(out, static_cast<WORD>(items_.size()));
    for (short v : {x_, y_, cx_, cy_}) Word(out, static_cast<WORD>(v));
    Word(out, 0);  // no menu
    Word(out, 0);  // the dialog class
    Text(out, caption_);
    Word(out, 9);         // points
    Word(out, 400);       // weight
    out.push_back(0);     // italic
    out.push_back(0x80);  // charset
    Text(out, u"MS UI Gothic");
    // Each control must start on a DWORD boundary counted from the template's start, hence the
    // zero padding before it.
    for (const Item& item : items_) {
      while (out.size() % 4 != 0) out.push_back(0);
      Dword(out, 0);
      Dword(out, 0);
      Dword(out, item.style);
      for (short v : {item.x, item.y, item.cx, item.cy}) Word(out, static_cast<WORD>(v));
      Dword(out, item.id);
      if (item.classOrdinal != 0) {
        Word(out, 0xFFFF);
        Word(out, item.classOrdinal);
      } else {
        Text(out, item.className);
      }
      Text(out, item.text);
      // The count is in bytes and leaves out its own two.
      Word(out, static_cast<WORD>(item.extra.size()));
      out.insert(out.end(), item.extra.begin(), item.extra.end());
    }
    return out;
  }

private:
  // Low byte first: 0x1234 becomes 34 12.
  static void Word(std::vector<BYTE>& out, WORD value) {
    out.push_back(static_cast<BYTE>(value & 0xFF));
    out.push_back(static_cast<BYTE>(value >> 8));
  }
  static void Dword(std::vector<BYTE>& out, DWORD value) {
    Word(out, static_cast<WORD>(value & 0xFFFF));
    Word(out, static_cast<WORD>(value >> 16));
  }
  // An empty string is still written, as a single zero word.
  static void Text(std::vector<BYTE>& out, const std::u16string& text) {
    for (char16_t unit : text) Word(out, static_cast<WORD>(unit));
    Word(out, 0);
  }

  DWORD style_;
  short x_, y_, cx_, cy_;
  std::u16string caption_;
  std::vector<Item> items_;
};
