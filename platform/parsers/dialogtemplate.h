// DLGTEMPLATEEX, the dialog template form of DIALOGEX resources, read into a
// plain record.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "windows.h"

// A name or an ordinal: menus, window classes and item texts are either.
struct DialogNameOrOrdinal {
  bool isOrdinal = false;
  WORD ordinal = 0;
  std::u16string name;  // empty and no ordinal: none given
};

struct DialogItemTemplate {
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DWORD id = 0;
  DialogNameOrOrdinal windowClass;  // ordinal 0x80 button, 0x81 edit, 0x82 static, ...
  DialogNameOrOrdinal text;
  std::vector<BYTE> creationData;
};

struct DialogTemplate {
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  DialogNameOrOrdinal menu;
  DialogNameOrOrdinal windowClass;
  std::u16string caption;
  WORD pointSize = 0;  // font fields only with DS_SETFONT
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 0;
  std::u16string typeface;
  std::vector<DialogItemTemplate> items;
};

// Reads the template in data[0, size); false when it is not a DLGTEMPLATEEX
// or any part of it lies outside the range.
bool ParseDialogTemplate(const void* data, size_t size, DialogTemplate* dialog);

// A template text in the ANSI code page.
std::string DialogTextToAnsi(const std::u16string& text);
