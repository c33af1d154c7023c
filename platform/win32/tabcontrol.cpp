// The tab control: a row of tab texts above a display area.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "commctrl.h"
#include "fontmetrics.h"
#include "fontrecord.h"
#include "windowrecord.h"

namespace {

// Keeps the tabs of a control as plain data and answers the tab messages from it; nothing here
// draws or handles the mouse. Each window has its own state, made at WM_NCCREATE and deleted at
// WM_NCDESTROY, and the window procedure hands it to the helpers. The items and font set by
// earlier messages decide how much height the display area loses to the tab row.
struct TabItem {
  std::string text;
  LPARAM param;
};

struct TabState {
  std::vector<TabItem> items;
  int selected;  // -1: none
  HFONT font;    // WM_SETFONT's; null for the system font
};

LRESULT Tab_InsertItem(TabState* state, WPARAM index, LPARAM item) {
  const auto* source = reinterpret_cast<const TCITEMA*>(item);
  if (source == nullptr) return -1;
  // The text is copied, so the caller may reuse its buffer; parts not named in the mask become
  // empty or 0.
  TabItem added{(source->mask & TCIF_TEXT) && source->pszText != nullptr ? source->pszText : "",
                (source->mask & TCIF_PARAM) ? source->lParam : 0};
  // An index past the end appends.
  size_t at = std::min(static_cast<size_t>(index), state->items.size());
  state->items.insert(state->items.begin() + static_cast<std::ptrdiff_t>(at), added);
  // Keeps the same tab selected when one goes in at or before it: with tab 1 selected, inserting
  // at 1 makes the selection 2. The first tab of an empty control becomes selected.
  if (state->selected >= static_cast<int>(at)) ++state->selected;
  if (state->selected < 0) state->selected = 0;
  return static_cast<LRESULT>(at);
}

LRESULT Tab_GetItem(const TabState* state, WPARAM index, LPARAM item) {
  auto* target = reinterpret_cast<TCITEMA*>(item);
  if (target == nullptr || index >= state->items.size()) return FALSE;
  const TabItem& source = state->items[index];
  if ((target->mask & TCIF_TEXT) && target->pszText != nullptr && target->cchTextMax > 0) {
    // Leaves room for the NUL: a cchTextMax of 4 takes at most 3 bytes of text.
    size_t length = std::min(source.text.size(), static_cast<size_t>(target->cchTextMax - 1));
    std::memcpy(target->pszText, source.text.data(), length);
    target->pszText[length] = '\0';
  }
  if (target->mask & TCIF_PARAM) target->lParam = source.param;
  return TRUE;
}

LRESULT Tab_SetCurSel(TabState* state, WPARAM index) {
  int previous = state->selected;
  // The index is unsigned, so a -1 is refused here too and the selection stays as it was.
  if (index >= state->items.size()) return -1;
  state->selected = static_cast<int>(index);
  return previous;
}

// The row of tabs: the font's cell and five pixels around the text, as
// Wine measures it; the fixed height in the system font.
LONG Tab_StripHeight(const TabState* state) {
  if (state->items.empty()) return 0;
  LOGFONTA font{};
  // The font handle belongs to the sender of WM_SETFONT and may be gone by now, so it is checked
  // at each use.
  if (!IsFont(state->font) || GetFontObject(state->font, sizeof font, &font) == 0 || font.lfHeight == 0)
    return TAB_STRIP_HEIGHT;
  return CachedFontMetrics(font.lfFaceName, font.lfHeight < 0 ? -font.lfHeight : font.lfHeight).Height() + 5;
}

// larger: the window rectangle for a display area; otherwise the reverse.
LRESULT Tab_AdjustRect(const TabState* state, WPARAM larger, LPARAM rect) {
  auto* area = reinterpret_cast<RECT*>(rect);
  if (area == nullptr) return 0;
  // The sign turns one set of steps into both directions: shrinking moves the top down by strip
  // plus border, growing moves it up by as much.
  LONG sign = larger ? -1 : 1;
  LONG strip = Tab_StripHeight(state);
  area->left += sign * TAB_BORDER;
  area->right -= sign * TAB_BORDER;
  area->top += sign * (strip + TAB_BORDER);
  area->bottom -= sign * TAB_BORDER;
  return 0;
}

LRESULT CALLBACK TabWndProc(HWND tab, UINT message, WPARAM wParam, LPARAM lParam) {
  TabState* state = GetControlState<TabState>(tab);
  switch (message) {
    case WM_NCCREATE:
      SetControlState(tab, new TabState{{}, -1, nullptr});
      return DefWindowProcA(tab, message, wParam, lParam);
    case WM_NCDESTROY:
      delete state;
      // Cleared so that a later message finds null and takes the default path below instead of the
      // deleted state.
      SetControlState<TabState>(tab, nullptr);
      return 0;
    default: break;
  }
  if (state == nullptr) return DefWindowProcA(tab, message, wParam, lParam);
  switch (message) {
    case TCM_GETITEMCOUNT: return static_cast<LRESULT>(state->items.size());
    case TCM_INSERTITEMA: return Tab_InsertItem(state, wParam, lParam);
    case TCM_GETITEMA: return Tab_GetItem(state, wParam, lParam);
    case TCM_DELETEALLITEMS:
      state->items.clear();
      // Without this reset, the next insertion would shift a stale index past the end of the list.
      state->selected = -1;
      return TRUE;
    case TCM_GETCURSEL: return state->selected;
    case TCM_SETCURSEL: return Tab_SetCurSel(state, wParam);
    case TCM_ADJUSTRECT: return Tab_AdjustRect(state, wParam, lParam);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT: state->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
    default: return DefWindowProcA(tab, message, wParam, lParam);
  }
}

}  // namespace

void RegisterTabControlClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = TabWndProc;
  windowClass.cbWndExtra = sizeof(LONG_PTR);
  windowClass.lpszClassName = WC_TABCONTROLA;
  RegisterSystemClass(windowClass, 0);
}
