// Dialog boxes: the dialog class, its default procedure and creation from
// templates.
#include <string>

#include "dlgtemplate.h"
#include "winmodule.h"
#include "winresource.h"
#include "windowrecord.h"

namespace {

// The window class of a template item: a predefined ordinal or a name.
std::string ItemClassName(const DialogNameOrOrdinal& windowClass) {
  if (!windowClass.isOrdinal) return DialogTextToAnsi(windowClass.name);
  switch (windowClass.ordinal) {
    case 0x0080: return WC_BUTTONA;
    case 0x0081: return WC_EDITA;
    case 0x0082: return WC_STATICA;
    default: return std::string();
  }
}

// Rounded to the nearest pixel, halves away from zero, as MulDiv does.
LONG DialogUnitsToPixel(LONG units, LONG baseUnit, LONG divisor) {
  LONG product = units * baseUnit;
  return product >= 0 ? (product + divisor / 2) / divisor : -((-product + divisor / 2) / divisor);
}

RECT DialogUnitsToPixels(short x, short y, short cx, short cy) {
  RECT rect{x, y, x + cx, y + cy};
  MapDialogRect(nullptr, &rect);
  return rect;
}

HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate& dialog, HWND parent) {
  DWORD style = dialog.style & ~WS_VISIBLE;
  DWORD exStyle = dialog.exStyle;
  if (dialog.style & DS_CONTROL) {
    style &= ~(WS_CAPTION | WS_SYSMENU);
    exStyle |= WS_EX_CONTROLPARENT;
  }
  std::string className = dialog.windowClass.name.empty() ? std::string() : DialogTextToAnsi(dialog.windowClass.name);
  const char* windowClass = dialog.windowClass.isOrdinal ? MAKEINTATOM(dialog.windowClass.ordinal)
                            : className.empty()          ? WC_DIALOG
                                                         : className.c_str();
  RECT rect = DialogUnitsToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy);
  return CreateWindowExA(exStyle, windowClass, DialogTextToAnsi(dialog.caption).c_str(), style, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, instance, nullptr);
}

bool CreateDialogItem(HINSTANCE instance, const DialogItemTemplate& item, HWND dialog) {
  std::string className = ItemClassName(item.windowClass);
  if (className.empty()) return false;
  std::string text = item.text.isOrdinal ? std::string() : DialogTextToAnsi(item.text.name);
  RECT rect = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
  void* creationData = item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data());
  HMENU id = reinterpret_cast<HMENU>(static_cast<uintptr_t>(item.id));
  return CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, className.c_str(), text.c_str(), item.style | WS_CHILD,
                         rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog, id, instance,
                         creationData) != nullptr;
}

// Messages whose answer is the dialog procedure's own return value.
bool AnswersDirectly(UINT message) { return message == WM_INITDIALOG; }

}  // namespace

void RegisterDialogClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefDlgProcA;
  windowClass.cbWndExtra = DLGWINDOWEXTRA;
  windowClass.lpszClassName = "#32770";
  RegisterSystemClass(windowClass, static_cast<ATOM>(reinterpret_cast<uintptr_t>(WC_DIALOG)));
}

LONG GetDialogBaseUnits() { return MAKELONG(DIALOG_BASE_UNIT_X, DIALOG_BASE_UNIT_Y); }

BOOL MapDialogRect(HWND, RECT* rect) {
  if (rect == nullptr) return FALSE;
  rect->left = DialogUnitsToPixel(rect->left, DIALOG_BASE_UNIT_X, 4);
  rect->right = DialogUnitsToPixel(rect->right, DIALOG_BASE_UNIT_X, 4);
  rect->top = DialogUnitsToPixel(rect->top, DIALOG_BASE_UNIT_Y, 8);
  rect->bottom = DialogUnitsToPixel(rect->bottom, DIALOG_BASE_UNIT_Y, 8);
  return TRUE;
}

// The dialog procedure sees each message first; a message it leaves
// (answers FALSE) gets the default window handling.
LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
  if (proc != nullptr) {
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
    INT_PTR handled = proc(dialog, message, wParam, lParam);
    if (handled) return AnswersDirectly(message) || !IsWindow(dialog) ? handled : GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
  }
  return DefWindowProcA(dialog, message, wParam, lParam);
}

// The focus is left where it is: a dialog does not take it on creation here.
HWND CreateDialogIndirectSized(HINSTANCE instance, const void* dialogTemplate, size_t size, HWND parent,
                               DLGPROC proc, LPARAM param) {
  DialogTemplate dialog;
  if (!ParseDialogTemplate(dialogTemplate, size, &dialog)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HWND window = CreateDialogWindow(instance, dialog, parent);
  if (window == nullptr) return nullptr;
  SetWindowLongPtrA(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
  for (const DialogItemTemplate& item : dialog.items) {
    if (!CreateDialogItem(instance, item, window)) {
      DestroyWindow(window);
      return nullptr;
    }
  }
  SendMessageA(window, WM_INITDIALOG, reinterpret_cast<WPARAM>(GetNextDlgTabItem(window, nullptr, FALSE)), param);
  if ((dialog.style & WS_VISIBLE) && IsWindow(window)) ShowWindow(window, SW_SHOWNORMAL);
  return IsWindow(window) ? window : nullptr;
}

HWND CreateDialogParamA(HINSTANCE instance, const char* templateName, HWND parent, DLGPROC proc, LPARAM param) {
  HRSRC resource = FindResourceA(instance, templateName, RT_DIALOG);
  HGLOBAL loaded = resource != nullptr ? LoadResource(instance, resource) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return CreateDialogIndirectSized(instance, data, SizeofResource(instance, resource), parent, proc, param);
}
