// Icons and bitmaps from resources.
#include <gtest/gtest.h>

#include <vector>

#include "LoadedLibrary.h"
#include "windows.h"

namespace {

// Loads icons and bitmaps from the test library and compares their size and colour depth with what
// its resources hold. Bitmaps are measured with GetObjectA, and icons through the colour and mask
// bitmaps GetIconInfo returns. Each image loaded belongs to the test, which releases it with the
// call for its kind: DestroyIcon for icons, DeleteObject for bitmaps.
struct Measures {
  LONG width;
  LONG height;
  WORD bits;
};

// GetObjectA returns the number of bytes it filled in, so success is the full size of the
// structure.
Measures BitmapMeasures(HBITMAP bitmap) {
  BITMAP info = {};
  EXPECT_EQ(static_cast<int>(sizeof info), GetObjectA(bitmap, sizeof info, &info));
  return {info.bmWidth, info.bmHeight, info.bmBitsPixel};
}

// The icon's measures, through the bitmaps GetIconInfo hands out.
Measures IconMeasures(HICON icon) {
  ICONINFO info = {};
  EXPECT_TRUE(GetIconInfo(icon, &info));
  Measures measures = BitmapMeasures(info.hbmColor);
  // The mask holds one bit per pixel whatever the icon's colour depth.
  EXPECT_EQ(1, BitmapMeasures(info.hbmMask).bits);
  // The caller owns both bitmaps and must delete them. The icon itself stays valid and is left to
  // the caller.
  EXPECT_TRUE(DeleteObject(info.hbmColor));
  EXPECT_TRUE(DeleteObject(info.hbmMask));
  return measures;
}

TEST(SystemMetrics, IconSides) {
  EXPECT_EQ(16, GetSystemMetrics(SM_CXSMICON));
  EXPECT_EQ(16, GetSystemMetrics(SM_CYSMICON));
  EXPECT_EQ(32, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(32, GetSystemMetrics(SM_CYICON));
}

class TestLibraryImages : public testing::Test {
protected:
  LoadedLibrary library{TEST_LIBRARY};
  // Declared after the library because members are initialised in that order.
  HMODULE module = library.module;
};

// The group holds 16x16 at 8 bits and 32x32 at 32 bits.
struct IconCase {
  int cx;
  int cy;
  UINT flags;
  Measures expected;
};

void CheckIcons(HMODULE module, const std::vector<IconCase>& cases, bool depth) {
  for (const IconCase& c : cases) {
    HICON icon = static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(10), IMAGE_ICON, c.cx, c.cy, c.flags));
    ASSERT_NE(nullptr, icon) << c.cx;
    Measures measures = IconMeasures(icon);
    EXPECT_EQ(c.expected.width, measures.width) << c.cx;
    EXPECT_EQ(c.expected.height, measures.height) << c.cx;
    if (depth) {
      EXPECT_EQ(c.expected.bits, measures.bits) << c.cx;
    }
    EXPECT_TRUE(DestroyIcon(icon));
  }
}

// Sizes on both systems; the depths are the layer's, below.
TEST_F(TestLibraryImages, IconsComeFromTheGroupEntryNearestTheSize) {
  ASSERT_NE(nullptr, module);
  CheckIcons(module,
             {{16, 16, LR_DEFAULTCOLOR, {16, 16, 8}},
              {32, 32, LR_DEFAULTCOLOR, {32, 32, 32}},
              {0, 0, LR_DEFAULTSIZE, {32, 32, 32}},
              {20, 20, LR_DEFAULTCOLOR, {20, 20, 8}}},  // taken from 16x16, at the size asked
             false);
}

#ifndef _WIN32
// The layer keeps an image's depth from its resource; Windows makes bitmaps
// of the display's (32 bits under Wine). Without a size or LR_DEFAULTSIZE
// Windows takes "the resource's size", which for a group the layer reads as
// its largest entry (Wine takes its first).
using TestLibraryImages_layer = TestLibraryImages;
TEST_F(TestLibraryImages_layer, IconsKeepTheirDepth) {
  ASSERT_NE(nullptr, module);
  CheckIcons(module,
             {{16, 16, LR_DEFAULTCOLOR, {16, 16, 8}},
              {32, 32, LR_DEFAULTCOLOR, {32, 32, 32}},
              {0, 0, LR_DEFAULTCOLOR, {32, 32, 32}},
              {20, 20, LR_DEFAULTCOLOR, {20, 20, 8}}},
             true);
}

TEST_F(TestLibraryImages_layer, BitmapsKeepTheirDepth) {
  ASSERT_NE(nullptr, module);
  HBITMAP bitmap = LoadBitmapA(module, MAKEINTRESOURCEA(20));
  ASSERT_NE(nullptr, bitmap);
  BITMAP info = {};
  ASSERT_EQ(static_cast<int>(sizeof info), GetObjectA(bitmap, sizeof info, &info));
  EXPECT_EQ(24, info.bmBitsPixel);
  EXPECT_EQ(48, info.bmWidthBytes);
  EXPECT_TRUE(DeleteObject(bitmap));
}
#endif

TEST_F(TestLibraryImages, BitmapsKeepTheirSize) {
  ASSERT_NE(nullptr, module);
  HBITMAP bitmap = LoadBitmapA(module, MAKEINTRESOURCEA(20));
  ASSERT_NE(nullptr, bitmap);
  BITMAP info = {};
  ASSERT_EQ(static_cast<int>(sizeof info), GetObjectA(bitmap, sizeof info, &info));
  EXPECT_EQ(16, info.bmWidth);
  EXPECT_EQ(16, info.bmHeight);
  EXPECT_EQ(1, info.bmPlanes);
  EXPECT_EQ(static_cast<int>(sizeof info), GetObjectA(bitmap, 0, nullptr));
  EXPECT_EQ(0, GetObjectA(bitmap, sizeof info - 1, &info));
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(TestLibraryImages, HandlesAreCheckedAndDestroyedOnce) {
  ASSERT_NE(nullptr, module);
  HICON icon = static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(10), IMAGE_ICON, 16, 16, 0));
  HBITMAP bitmap = LoadBitmapA(module, "NAMED_BITMAP");
  ASSERT_NE(nullptr, icon);
  ASSERT_NE(nullptr, bitmap);
  BITMAP info;
  // The next three calls pass a handle of the wrong kind. They must fail and leave the object
  // alive, or the proper calls after them would fail.
  EXPECT_EQ(0, GetObjectA(icon, sizeof info, &info));
  EXPECT_FALSE(DeleteObject(icon));
  EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(bitmap)));

  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_TRUE(DeleteObject(bitmap));
  // A destroyed handle is no longer known, so a second call reports failure.
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_FALSE(DeleteObject(bitmap));
}

TEST_F(TestLibraryImages, MissingImagesGiveNull) {
  ASSERT_NE(nullptr, module);
  EXPECT_EQ(nullptr, LoadImageA(module, MAKEINTRESOURCEA(11), IMAGE_ICON, 16, 16, 0));
  EXPECT_EQ(nullptr, LoadImageA(module, MAKEINTRESOURCEA(20), IMAGE_ICON, 16, 16, 0));  // a bitmap, not an icon
  // Id 10 exists, but as an icon: an id is looked up together with its type.
  EXPECT_EQ(nullptr, LoadBitmapA(module, MAKEINTRESOURCEA(10)));
  // Id 20 is in the test library but is not found without a module to look in.
  EXPECT_EQ(nullptr, LoadBitmapA(nullptr, MAKEINTRESOURCEA(20)));
}

}  // namespace
