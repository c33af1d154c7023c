// The non-client area: the frame, edges and caption around the client area,
// in the metrics of the default theme.
#include "windowrecord.h"

namespace {

const LONG kCaptionHeight = 19;  // SM_CYCAPTION: the caption and its line below
const LONG kDialogFrame = 2;     // outer part of a dialog or sizing frame
const LONG kSizingBorder = 1;    // what a sizing frame adds to a dialog frame
const LONG kClientEdge = 2;      // SM_CXEDGE

bool HasDialogFrame(DWORD style, DWORD exStyle) {
  return (exStyle & WS_EX_DLGMODALFRAME) || (style & (WS_THICKFRAME | WS_DLGFRAME));
}

}  // namespace

// A static edge takes the place of the outer frame, except of a modal one.
RECT NonClientInsets(DWORD style, DWORD exStyle) {
  bool staticEdge = (exStyle & (WS_EX_STATICEDGE | WS_EX_DLGMODALFRAME)) == WS_EX_STATICEDGE;
  LONG frame = staticEdge ? 1 : HasDialogFrame(style, exStyle) ? kDialogFrame : 0;
  if (style & WS_THICKFRAME) frame += kSizingBorder;
  if ((style & (WS_BORDER | WS_DLGFRAME)) || (exStyle & WS_EX_DLGMODALFRAME)) frame += 1;
  if (exStyle & WS_EX_CLIENTEDGE) frame += kClientEdge;
  LONG caption = (style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight : 0;
  return RECT{frame, frame + caption, frame, frame};
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
  if (rect == nullptr) return FALSE;
  RECT insets = NonClientInsets(style, exStyle);
  rect->left -= insets.left;
  rect->top -= insets.top;
  rect->right += insets.right;
  rect->bottom += insets.bottom;
  return TRUE;
}
