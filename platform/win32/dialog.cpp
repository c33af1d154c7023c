// Dialog boxes: the dialog class, its default procedure and creation from
// templates.
#include <strings.h>

#include <limits>
#include <string>
#include <unordered_map>

#include "dialogcreation.h"
#include "dialogfromtemplate.h"
#include "fontrecord.h"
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

// As MulDiv: a 64-bit product rounded to the nearest pixel, halves away from
// zero, and -1 when the result does not fit.
LONG DialogUnitsToPixel(LONG units, LONG baseUnit, LONG divisor) {
  const long long product = static_cast<long long>(units) * baseUnit;
  const long long pixels = product >= 0 ? (product + divisor / 2) / divisor : -((-product + divisor / 2) / divisor);
  const bool fits = pixels >= std::numeric_limits<LONG>::min() && pixels <= std::numeric_limits<LONG>::max();
  return fits ? static_cast<LONG>(pixels) : -1;
}

// Position and size are each converted, as the dialog manager does.
RECT DialogUnitsToPixels(short x, short y, short cx, short cy, SIZE base) {
  LONG left = DialogUnitsToPixel(x, base.cx, 4);
  LONG top = DialogUnitsToPixel(y, base.cy, 8);
  return RECT{left, top, left + DialogUnitsToPixel(cx, base.cx, 4), top + DialogUnitsToPixel(cy, base.cy, 8)};
}

// The font a DS_SETFONT template names, at 96 pixels per inch; null without.
HFONT CreateTemplateFont(const DialogTemplate& dialog) {
  if (!(dialog.style & DS_SETFONT)) return nullptr;
  LOGFONTA font{};
  font.lfHeight = -DialogUnitsToPixel(dialog.pointSize, 96, 72);
  font.lfWeight = dialog.weight;
  font.lfItalic = dialog.italic;
  font.lfCharSet = dialog.charset;
  std::string face = DialogTextToAnsi(dialog.typeface);
  face.copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectA(&font);
}

HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate& dialog, HWND parent, SIZE base) {
  DWORD style = dialog.style & ~WS_VISIBLE;
  DWORD exStyle = dialog.exStyle;
  if (dialog.style & DS_CONTROL) {
    style &= ~(WS_CAPTION | WS_SYSMENU);
    exStyle |= WS_EX_CONTROLPARENT;
  }
  if (style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
  std::string className = dialog.windowClass.name.empty() ? std::string() : DialogTextToAnsi(dialog.windowClass.name);
  const char* windowClass = dialog.windowClass.isOrdinal ? MAKEINTATOM(dialog.windowClass.ordinal)
                            : className.empty()          ? WC_DIALOG
                                                         : className.c_str();
  // The template gives the client area.
  RECT rect = DialogUnitsToPixels(dialog.x, dialog.y, dialog.cx, dialog.cy, base);
  AdjustWindowRectEx(&rect, style, FALSE, exStyle);
  return CreateWindowExA(exStyle, windowClass, DialogTextToAnsi(dialog.caption).c_str(), style, rect.left, rect.top,
                         rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, instance, nullptr);
}

// Each control hears the dialog's font as soon as it exists.
bool CreateDialogItem(HINSTANCE instance, const DialogItemTemplate& item, HWND dialog, SIZE base, HFONT font) {
  std::string className = ItemClassName(item.windowClass);
  if (className.empty()) return false;
  std::string text = item.text.isOrdinal ? std::string() : DialogTextToAnsi(item.text.name);
  RECT rect = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy, base);
  void* creationData = item.creationData.empty() ? nullptr : const_cast<BYTE*>(item.creationData.data());
  HMENU id = reinterpret_cast<HMENU>(static_cast<uintptr_t>(item.id));
  DWORD style = item.style | WS_CHILD;
  DWORD exStyle = item.exStyle | WS_EX_NOPARENTNOTIFY;
  // An edit box's border is drawn as a client edge.
  if (strcasecmp(className.c_str(), WC_EDITA) == 0 && (style & WS_BORDER)) {
    style &= ~WS_BORDER;
    exStyle |= WS_EX_CLIENTEDGE;
  }
  HWND control = CreateWindowExA(exStyle, className.c_str(), text.c_str(), style, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, dialog, id, instance, creationData);
  if (control != nullptr && font != nullptr) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control != nullptr;
}

// Messages whose answer is the dialog procedure's own return value.
bool AnswersDirectly(UINT message) { return message == WM_INITDIALOG; }

// What the dialog manager keeps of each dialog.
struct DialogInfo {
  HWND focus = nullptr;     // the focus saved as the dialog was deactivated or hidden, to give it back
  HFONT font = nullptr;     // WM_SETFONT's, or null for the system font
  HFONT ownFont = nullptr;  // the template's font, deleted with the dialog
  SIZE baseUnits = {DIALOG_BASE_UNIT_X, DIALOG_BASE_UNIT_Y};  // of the template's font, for MapDialogRect
};

std::unordered_map<HWND, DialogInfo>& Dialogs() {
  static auto* dialogs = new std::unordered_map<HWND, DialogInfo>;  // outlives windows destroyed at exit
  return *dialogs;
}

bool CanTakeFocus(HWND dialog, HWND control) {
  return control != nullptr && IsChild(dialog, control) && IsWindowVisible(control) && IsWindowEnabled(control);
}

// As the dialog manager moves the focus: an edit box that takes a selection
// gets all of its text selected.
void Dialog_SetFocus(HWND control) {
  if (control == nullptr) return;
  SetFocus(control);
  if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(control, EM_SETSEL, 0, -1);
}

// wParam the control when lParam is set; else 0 for the next tab stop after
// the focus, nonzero for the one before it.
void Dialog_NextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
  HWND control = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
  if (lParam && !CanTakeFocus(dialog, control)) return;
  Dialog_SetFocus(control);
}

// The focus given to the dialog goes on to the control saved, else to the
// first tab stop.
void Dialog_TakeFocus(HWND dialog) {
  HWND control = Dialogs()[dialog].focus;
  if (!CanTakeFocus(dialog, control)) control = GetNextDlgTabItem(dialog, nullptr, FALSE);
  Dialog_SetFocus(control);
}

void Dialog_SaveFocus(HWND dialog) {
  HWND focus = GetFocus();
  if (focus != nullptr && IsChild(dialog, focus)) Dialogs()[dialog].focus = focus;
}

LRESULT Dialog_DefaultMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NEXTDLGCTL: Dialog_NextControl(dialog, wParam, lParam); return 0;
    case WM_SETFOCUS: Dialog_TakeFocus(dialog); return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE)
        Dialog_SaveFocus(dialog);
      else
        Dialog_TakeFocus(dialog);
      return 0;
    case WM_SHOWWINDOW:
      if (!wParam) Dialog_SaveFocus(dialog);
      return DefWindowProcA(dialog, message, wParam, lParam);
    case WM_SETFONT: Dialogs()[dialog].font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(Dialogs()[dialog].font);
    case WM_NCDESTROY:
      DeleteObject(Dialogs()[dialog].ownFont);
      Dialogs().erase(dialog);
      return DefWindowProcA(dialog, message, wParam, lParam);
    default: return DefWindowProcA(dialog, message, wParam, lParam);
  }
}

}  // namespace

void RegisterDialogClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefDlgProcA;
  windowClass.cbWndExtra = DLGWINDOWEXTRA;
  windowClass.lpszClassName = "#32770";
  RegisterSystemClass(windowClass, static_cast<ATOM>(reinterpret_cast<uintptr_t>(WC_DIALOG)));
}

LONG GetDialogBaseUnits() { return MAKELONG(DIALOG_BASE_UNIT_X, DIALOG_BASE_UNIT_Y); }

// With the base units of the dialog's template font.
// Windows converts only for a window; there are no units without one.
BOOL MapDialogRect(HWND dialog, RECT* rect) {
  if (!IsWindow(dialog)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (rect == nullptr) return FALSE;
  auto found = Dialogs().find(dialog);
  SIZE base = found != Dialogs().end() ? found->second.baseUnits : DialogInfo{}.baseUnits;
  rect->left = DialogUnitsToPixel(rect->left, base.cx, 4);
  rect->right = DialogUnitsToPixel(rect->right, base.cx, 4);
  rect->top = DialogUnitsToPixel(rect->top, base.cy, 8);
  rect->bottom = DialogUnitsToPixel(rect->bottom, base.cy, 8);
  return TRUE;
}

// The dialog procedure sees each message first; a message it leaves
// (answers FALSE) gets the default window handling.
LRESULT CALLBACK DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(dialog, DWLP_DLGPROC));
  if (proc != nullptr) {
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, 0);
    INT_PTR handled = proc(dialog, message, wParam, lParam);
    if (handled)
      return AnswersDirectly(message) || !IsWindow(dialog) ? handled : GetWindowLongPtrA(dialog, DWLP_MSGRESULT);
  }
  return Dialog_DefaultMessage(dialog, message, wParam, lParam);
}

// A DS_SETFONT template's font goes to the dialog (WM_SETFONT) before its
// controls exist, and to each control as it is created; WM_INITDIALOG
// answering TRUE asks for the focus on the first tab stop.
HWND CreateDialogOfTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND parent, DLGPROC proc, LPARAM param) {
  HFONT font = CreateTemplateFont(dialog);
  SIZE base = FontBaseUnits(font);
  HWND window = CreateDialogWindow(instance, dialog, parent, base);
  if (window == nullptr) {
    DeleteObject(font);
    return nullptr;
  }
  DialogInfo& info = Dialogs()[window];
  info.ownFont = font;
  info.baseUnits = base;
  SetWindowLongPtrA(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
  if (font != nullptr) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (const DialogItemTemplate& item : dialog.items) {
    if (!IsWindow(window)) return nullptr;
    if (!CreateDialogItem(instance, item, window, base, font)) {
      DestroyWindow(window);
      return nullptr;
    }
  }
  // As on Windows, a dialog without a dialog procedure is not told
  // WM_INITDIALOG and leaves the focus where it is.
  if (proc != nullptr) {
    BOOL defaultFocus = static_cast<BOOL>(SendMessageA(
        window, WM_INITDIALOG, reinterpret_cast<WPARAM>(GetNextDlgTabItem(window, nullptr, FALSE)), param));
    if (!IsWindow(window)) return nullptr;
    // A nested dialog created hidden leaves the focus to the dialog around it.
    if (defaultFocus && (!(dialog.style & DS_CONTROL) || (dialog.style & WS_VISIBLE)))
      Dialog_SetFocus(GetNextDlgTabItem(window, nullptr, FALSE));
  }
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
  return CreateDialogFromTemplate(instance, data, SizeofResource(instance, resource), parent, proc, param);
}
