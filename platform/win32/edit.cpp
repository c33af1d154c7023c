// The single-line edit control: text, selection, typing limit and digits-only.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "windowrecord.h"

namespace {

struct EditState {
  size_t limit;   // characters the user may type; WM_SETTEXT is not limited
  size_t anchor;  // the selection runs from here to the caret, either way
  size_t caret;
  HFONT font;  // WM_SETFONT's; null for the system font
};

const size_t kDefaultLimit = 32767;
const size_t kNoLimit = 0x7FFFFFFE;

// The stored text itself, not a copy, so changes through the reference change the window's text.
// The record is used unchecked: edit must have one.
std::string& EditText(HWND edit) { return FindWindowRecord(edit)->text; }

size_t Edit_SelectionStart(const EditState* state) { return std::min(state->anchor, state->caret); }
size_t Edit_SelectionEnd(const EditState* state) { return std::max(state->anchor, state->caret); }
void Edit_PlaceCaret(EditState* state, size_t at) { state->anchor = state->caret = at; }

// A change of the text is told twice: before it is shown and after.
void Edit_NotifyChange(HWND edit) {
  NotifyParent(edit, EN_UPDATE);
  NotifyParent(edit, EN_CHANGE);
}

// Replaces the selection by as much of insert as the limit lets in; answers
// whether all of it went in.
bool Edit_ReplaceSelection(HWND edit, EditState* state, const std::string& insert) {
  std::string& text = EditText(edit);
  size_t start = std::min(Edit_SelectionStart(state), text.size());
  size_t end = std::min(Edit_SelectionEnd(state), text.size());
  size_t kept = text.size() - (end - start);
  size_t room = kept < state->limit ? state->limit - kept : 0;
  size_t taken = std::min(room, insert.size());
  if (taken == 0 && end == start) return insert.empty();
  text.replace(start, end - start, insert, 0, taken);
  Edit_PlaceCaret(state, start + taken);
  Edit_NotifyChange(edit);
  return taken == insert.size();
}

LRESULT Edit_Char(HWND edit, EditState* state, WPARAM character) {
  DWORD style = static_cast<DWORD>(GetWindowLongPtrA(edit, GWL_STYLE));
  if (style & ES_READONLY) return 0;
  if (character == '\b') {
    if (state->anchor == state->caret && state->caret > 0) --state->anchor;
    Edit_ReplaceSelection(edit, state, "");
    return 0;
  }
  if (character < 0x20 || character > 0xFF) return 0;
  if ((style & ES_NUMBER) && !std::isdigit(static_cast<int>(character))) return 0;
  if (!Edit_ReplaceSelection(edit, state, std::string(1, static_cast<char>(character)))) NotifyParent(edit, EN_MAXTEXT);
  return 0;
}

// Home, End and the arrows move the caret and drop the selection; an arrow
// moves one character from the caret, wherever the selection began. Delete
// removes the selection or the character after the caret.
LRESULT Edit_KeyDown(HWND edit, EditState* state, WPARAM key) {
  size_t length = EditText(edit).size();
  size_t caret = std::min(state->caret, length);
  switch (key) {
    case VK_HOME: Edit_PlaceCaret(state, 0); return 0;
    case VK_END: Edit_PlaceCaret(state, length); return 0;
    case VK_LEFT: Edit_PlaceCaret(state, caret > 0 ? caret - 1 : 0); return 0;
    case VK_RIGHT: Edit_PlaceCaret(state, std::min(caret + 1, length)); return 0;
    case VK_DELETE:
      if (GetWindowLongPtrA(edit, GWL_STYLE) & ES_READONLY) return 0;
      if (state->anchor == state->caret && caret < length) state->caret = caret + 1;
      Edit_ReplaceSelection(edit, state, "");
      return 0;
    default: return 0;
  }
}

// Start -1 drops the selection; end -1 means the end of the text. The caret
// goes to end, which may lie before start.
LRESULT Edit_SetSelection(HWND edit, EditState* state, WPARAM start, LPARAM end) {
  size_t length = EditText(edit).size();
  if (static_cast<int>(start) == -1) {
    Edit_PlaceCaret(state, std::min(state->caret, length));
    return 0;
  }
  state->anchor = std::min(static_cast<size_t>(static_cast<DWORD>(start)), length);
  state->caret = end == -1 ? length : std::min(static_cast<size_t>(static_cast<DWORD>(end)), length);
  return 0;
}

LRESULT Edit_GetSelection(const EditState* state, WPARAM start, LPARAM end) {
  size_t from = Edit_SelectionStart(state), to = Edit_SelectionEnd(state);
  if (start != 0) *reinterpret_cast<DWORD*>(start) = static_cast<DWORD>(from);
  if (end != 0) *reinterpret_cast<DWORD*>(end) = static_cast<DWORD>(to);
  if (from > 0xFFFF || to > 0xFFFF) return -1;
  return MAKELONG(from, to);
}

LRESULT Edit_SetText(HWND edit, EditState* state, LPARAM text) {
  DefWindowProcA(edit, WM_SETTEXT, 0, text);
  Edit_PlaceCaret(state, 0);
  Edit_NotifyChange(edit);
  return TRUE;
}

LRESULT CALLBACK EditWndProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  EditState* state = GetControlState<EditState>(edit);
  switch (message) {
    case WM_NCCREATE:
      SetControlState(edit, new EditState{kDefaultLimit, 0, 0, nullptr});
      return DefWindowProcA(edit, message, wParam, lParam);
    case WM_NCDESTROY:
      delete state;
      SetControlState<EditState>(edit, nullptr);
      return 0;
    default: break;
  }
  if (state == nullptr) return DefWindowProcA(edit, message, wParam, lParam);
  switch (message) {
    case WM_SETTEXT: return Edit_SetText(edit, state, lParam);
    case WM_CHAR: return Edit_Char(edit, state, wParam);
    case WM_KEYDOWN: return Edit_KeyDown(edit, state, wParam);
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFONT: state->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
    case EM_SETSEL: return Edit_SetSelection(edit, state, wParam, lParam);
    case EM_GETSEL: return Edit_GetSelection(state, wParam, lParam);
    case EM_REPLACESEL:
      Edit_ReplaceSelection(edit, state, lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
      return 0;
    case EM_LIMITTEXT:
      state->limit = wParam == 0 ? kNoLimit : std::min(static_cast<size_t>(wParam), kNoLimit);
      return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(state->limit);
    case WM_SETFOCUS: NotifyParent(edit, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: NotifyParent(edit, EN_KILLFOCUS); return 0;
    default: return DefWindowProcA(edit, message, wParam, lParam);
  }
}

}  // namespace

void RegisterEditClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = EditWndProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.lpszClassName = WC_EDITA;
  RegisterSystemClass(windowClass, 0);
}
