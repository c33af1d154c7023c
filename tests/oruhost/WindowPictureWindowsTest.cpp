// The picture of a real window: copied from where the window is on the
// screen, with its size, read back from the PNG.
#include <gtest/gtest.h>

#include <windows.h>

#include <gdiplus.h>

#include <string>

#include "oruhost/system/CodePages.h"
#include "oruhost/system/WindowPicture.h"

namespace {

// Left half red, right half blue.
LRESULT CALLBACK PaintHalves(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT rect;
  GetClientRect(window, &rect);
  RECT left = rect;
  left.right = rect.right / 2;
  RECT right = rect;
  right.left = left.right;
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &left, red);
  FillRect(dc, &right, blue);
  DeleteObject(red);
  DeleteObject(blue);
  EndPaint(window, &paint);
  return 0;
}

class WindowPictureTest : public testing::Test {
protected:
  void SetUp() override {
    WNDCLASSA halves = {};
    halves.lpfnWndProc = PaintHalves;
    halves.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    halves.lpszClassName = "PictureTestHalves";
    RegisterClassA(&halves);
    WCHAR directory[MAX_PATH];
    GetTempPathW(MAX_PATH, directory);
    // The host's paths are UTF-8; the name holds what the ANSI code page may not.
    path = FromWide(directory, CP_UTF8) + "wisp-picture-写真.png";
    widePath = ToWide(path, CP_UTF8);
    Gdiplus::GdiplusStartup(&gdiplus, &input, nullptr);
  }
  void TearDown() override {
    if (top) DestroyWindow(top);
    DeleteFileW(widePath.c_str());
    Gdiplus::GdiplusShutdown(gdiplus);
  }

  // A hidden top-level window with the halves as its child.
  HWND Child(int topWidth, int x, int y, int width, int height) {
    top = CreateWindowExA(0, "PictureTestHalves", "", WS_POPUP, 300, 200, topWidth, 300, nullptr, nullptr, nullptr,
                          nullptr);
    return CreateWindowExA(0, "PictureTestHalves", "", WS_CHILD | WS_VISIBLE, x, y, width, height, top, nullptr,
                           nullptr, nullptr);
  }

  // The colour of a pixel of the PNG (0xRRGGBB); the size through width and height.
  unsigned PixelOfPng(int x, int y, unsigned& width, unsigned& height) {
    Gdiplus::GpBitmap* bitmap = nullptr;
    if (Gdiplus::DllExports::GdipCreateBitmapFromFile(widePath.c_str(), &bitmap) != Gdiplus::Ok) return 0xFFFFFFFF;
    Gdiplus::DllExports::GdipGetImageWidth(bitmap, &width);
    Gdiplus::DllExports::GdipGetImageHeight(bitmap, &height);
    Gdiplus::ARGB colour = 0;
    Gdiplus::DllExports::GdipBitmapGetPixel(bitmap, x, y, &colour);
    Gdiplus::DllExports::GdipDisposeImage(bitmap);
    return colour & 0xFFFFFF;
  }

  HWND top = nullptr;
  std::string path;
  std::wstring widePath;
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR gdiplus = 0;
};

TEST_F(WindowPictureTest, ThePngHoldsTheWindowsOwnPixels) {
  const HWND child = Child(400, 30, 20, 120, 60);
  std::string error;
  ASSERT_TRUE(WriteWindowPicture(child, path, error)) << error;
  unsigned width = 0, height = 0;
  EXPECT_EQ(PixelOfPng(5, 30, width, height), 0xFF0000u);
  EXPECT_EQ(width, 120u);
  EXPECT_EQ(height, 60u);
  EXPECT_EQ(PixelOfPng(115, 30, width, height), 0x0000FFu);
}

TEST_F(WindowPictureTest, AWindowBeyondTheScreenIsRefused) {
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  const HWND child = Child(screen + 400, screen + 100, 20, 120, 60);
  std::string error;
  EXPECT_FALSE(WriteWindowPicture(child, path, error));
  EXPECT_EQ(error, "the window is hidden or does not fit on the screen");
  EXPECT_EQ(GetFileAttributesW(widePath.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
