// The picture on Windows: the real window copied from the screen, written
// as PNG by GDI+.
#include "oruhost/system/WindowPicture.h"

#include <windows.h>

#include <gdiplus.h>

#include "oruhost/system/CodePages.h"

namespace {

// GDI+'s PNG encoder.
const CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

// The window's top-level window shown at the screen's top left, above the
// others, and the window painted with its children.
void ShowOnScreen(HWND window) {
  SetWindowPos(GetAncestor(window, GA_ROOT), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// The window's pixels as they are on the screen.
HBITMAP CopyFromScreen(const RECT& rect) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, rect.right - rect.left, rect.bottom - rect.top);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, rect.right - rect.left, rect.bottom - rect.top, screen, rect.left, rect.top, SRCCOPY);
  SelectObject(memory, previous);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

Gdiplus::Status SavePng(HBITMAP bitmap, const std::string& path) {
  Gdiplus::GpBitmap* image = nullptr;
  Gdiplus::Status status = Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image);
  if (status != Gdiplus::Ok) return status;
  status = Gdiplus::DllExports::GdipSaveImageToFile(image, ToWide(path, CP_UTF8).c_str(), &kPngEncoder, nullptr);
  Gdiplus::DllExports::GdipDisposeImage(image);
  return status;
}

}  // namespace

bool WriteWindowPicture(HWND window, const std::string& path, std::string& error) {
  ShowOnScreen(window);
  RECT rect;
  const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (!IsWindowVisible(window) || !GetWindowRect(window, &rect) || IsRectEmpty(&rect) || rect.left < screen.left ||
      rect.top < screen.top || rect.right > screen.right || rect.bottom > screen.bottom) {
    error = "the window is hidden or does not fit on the screen";
    return false;
  }
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) {
    error = "GDI+ does not start";
    return false;
  }
  HBITMAP bitmap = CopyFromScreen(rect);
  const Gdiplus::Status status = bitmap ? SavePng(bitmap, path) : Gdiplus::OutOfMemory;
  if (bitmap) DeleteObject(bitmap);
  Gdiplus::GdiplusShutdown(token);
  if (status != Gdiplus::Ok) {
    error = "cannot write the picture (GDI+ status " + std::to_string(status) + "); check the path";
    return false;
  }
  return true;
}
