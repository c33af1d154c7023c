// Image resources: device-independent bitmaps, icon images and icon groups.
#pragma once

#include <cstddef>
#include <vector>

#include "wintypes.h"

struct ImageInfo {
  LONG width;
  LONG height;
  WORD bitCount;
};

// An RT_BITMAP resource: a BITMAPINFOHEADER or BITMAPCOREHEADER, its colour
// table and its pixels. False when the data is shorter than all that.
bool ParseDib(const BYTE* data, size_t size, ImageInfo* info);

// An RT_ICON resource: a DIB of twice the icon's height (colour and mask
// rows), or a PNG image. The info holds the icon's own height.
bool ParseIconImage(const BYTE* data, size_t size, ImageInfo* info);

struct GroupIconEntry {
  ImageInfo image;
  WORD iconId;  // of the RT_ICON resource
};

// An RT_GROUP_ICON resource: the directory of the sizes of one icon.
bool ParseGroupIcon(const BYTE* data, size_t size, std::vector<GroupIconEntry>* entries);
