// The picture on Linux: an SVG drawn from the window tree, each control as
// the classic Windows theme draws it.
#include "oruhost/WindowPicture.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "oruhost/FilePath.h"
#include "oruhost/TextFormat.h"
#include "oruhost/WindowTree.h"
#include "commctrl.h"

namespace {

// The classic theme's system colours.
const char kFace[] = "#D4D0C8";        // COLOR_BTNFACE, COLOR_3DLIGHT
const char kHighlight[] = "#FFFFFF";   // COLOR_BTNHIGHLIGHT
const char kShadow[] = "#808080";      // COLOR_BTNSHADOW, COLOR_GRAYTEXT
const char kDarkShadow[] = "#404040";  // COLOR_3DDKSHADOW
const char kWindow[] = "#FFFFFF";      // COLOR_WINDOW
const char kText[] = "#000000";        // COLOR_WINDOWTEXT, COLOR_WINDOWFRAME

const int kCheckBoxSize = 13;
// Pixels between the box and its label; the focus rectangle is placed by it too.
const int kTextGap = 4;

struct Font {
  std::string family;  // CSS font-family list
  int size;            // pixels
};

// Walks the window tree from the root and appends SVG elements to out_ in painting order: what is
// written later covers what came before. Sizes and positions are pixels in the root's client
// coordinates. An object is good for one Draw, since out_ is not emptied and a second call would
// append a second picture.
class SvgPicture {
public:
  explicit SvgPicture(HWND root) : root_(root) {}

  std::string Draw() {
    // Positions are in the root's client area; its edge lies outside it.
    RECT rect = WindowRectIn(root_, root_);
    // The viewBox starts at the rectangle's own left and top, which are negative when the root has
    // a frame, so the frame is inside the picture.
    LONG width = rect.right - rect.left, height = rect.bottom - rect.top;
    out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
         << "\" viewBox=\"" << rect.left << " " << rect.top << " " << width << " " << height << "\">\n";
    DrawWindow(root_);
    out_ << "</svg>\n";
    return out_.str();
  }

private:
  void Fill(LONG x, LONG y, LONG width, LONG height, const char* colour) {
    // Small controls can give zero or negative sizes after the subtractions in the callers, and
    // SVG does not allow a negative width or height.
    if (width <= 0 || height <= 0) return;
    out_ << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << width << "\" height=\"" << height
         << "\" fill=\"" << colour << "\"/>\n";
  }

  // One pixel line on each side: top and left in one colour, bottom and
  // right in the other, as DrawEdge draws them.
  void Bevel(const RECT& r, const char* topLeft, const char* bottomRight) {
    // RECT's right and bottom lie just outside, hence the -1 below: a box from 0 to 10 has its
    // last line at 9. The bottom and right lines come last and so own the two corners they share
    // with the top and left lines.
    LONG width = r.right - r.left, height = r.bottom - r.top;
    Fill(r.left, r.top, width, 1, topLeft);
    Fill(r.left, r.top, 1, height, topLeft);
    Fill(r.left, r.bottom - 1, width, 1, bottomRight);
    Fill(r.right - 1, r.top, 1, height, bottomRight);
  }

  static RECT Inset(const RECT& r, LONG by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

  // EDGE_SUNKEN and EDGE_RAISED.
  void Sunken(const RECT& r) {
    // Two nested one-pixel bevels make the two-pixel edge; Raised works the same way with other
    // colours.
    Bevel(r, kShadow, kHighlight);
    Bevel(Inset(r, 1), kDarkShadow, kFace);
  }
  void Raised(const RECT& r) {
    Bevel(r, kFace, kDarkShadow);
    Bevel(Inset(r, 1), kHighlight, kShadow);
  }

  Font FontOf(HWND window) const {
    LOGFONTA logical{};
    // A null answer means that the window has no font set, and the fallback of 12 pixels applies.
    auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (font == nullptr || GetObjectA(font, sizeof logical, &logical) == 0) return Font{"sans-serif", 12};
    // A negative lfHeight gives the character height and a positive one the cell height; both are
    // taken by their size, so -12 gives 12. Zero asks for a default and becomes 12 below.
    int size = logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight;
    // The further families give Japanese text a font where the named Windows font is not
    // installed.
    return Font{"'" + std::string(logical.lfFaceName) + "', 'IPAPGothic', 'IPAGothic', sans-serif",
                size > 0 ? size : 12};
  }

  // Goes through the source text once, so the & of an entity just written is not escaped again.
  static std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
      switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
      }
    }
    return escaped;
  }

  // Texts in UTF-8; the baseline sits so that the font's cell is centred on middle.
  void Text(HWND window, LONG x, LONG middle, const std::string& text, const char* colour) {
    // Leaves no empty element behind for a control without text.
    if (text.empty()) return;
    Font font = FontOf(window);
    // In SVG, y is the baseline, so it goes 4/10 of the size below the middle: size 12 gives 4
    // pixels. xml:space keeps leading and repeated blanks.
    out_ << "<text x=\"" << x << "\" y=\"" << middle + font.size * 4 / 10 << "\" font-family=\"" << font.family
         << "\" font-size=\"" << font.size << "\" fill=\"" << colour << "\" xml:space=\"preserve\">"
         << Escaped(ShowPluginText(text, false)) << "</text>\n";
  }

  // Disabled text is grey with a white shadow below and to the right.
  void Label(HWND window, LONG x, LONG middle, const std::string& text, bool enabled) {
    if (enabled) {
      Text(window, x, middle, text, kText);
      return;
    }
    // The white copy must come first, so that the grey one lies on top of it.
    Text(window, x + 1, middle + 1, text, kHighlight);
    Text(window, x, middle, text, kShadow);
  }

  // The mark of the classic check box: a 7 by 7 tick, three pixels thick.
  void CheckMark(LONG x, LONG y, const char* colour) {
    // With the box at 0,0 the line runs from 3,5.5 through 5,7.5 to 9,3.5; the half pixels centre
    // the three-pixel stroke on pixel rows.
    out_ << "<polyline points=\"" << x + 3 << "," << y + 5.5 << " " << x + 5 << "," << y + 7.5 << " " << x + 9
         << "," << y + 3.5 << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"3\"/>\n";
  }

  void DrawCheckBox(HWND button, const RECT& r, bool enabled) {
    LONG middle = (r.top + r.bottom) / 2;
    // Centres the box in the control's height: from 0 to 16 the middle is 8, and the box reaches
    // from 2 to 15. The bottom is worked out from the top, because halving 13 loses a pixel.
    RECT box{r.left, middle - kCheckBoxSize / 2, r.left + kCheckBoxSize, middle - kCheckBoxSize / 2 + kCheckBoxSize};
    Fill(box.left, box.top, kCheckBoxSize, kCheckBoxSize, enabled ? kWindow : kFace);
    Sunken(box);
    // The tick is drawn for BST_CHECKED; other states leave the box empty.
    if (SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) CheckMark(box.left, box.top, enabled ? kText : kShadow);
    const std::string text = WindowText(button);
    Label(button, box.right + kTextGap, middle, text, enabled);
    if (GetFocus() == button) {
      // The rectangle follows the font, not the control: with size 12 and middle 8 it reaches from
      // 1 to 16.
      LONG size = FontOf(button).size;
      FocusRect(RECT{box.right + kTextGap - 1, middle - size / 2 - 1, box.right + kTextGap + TextWidth(button, text) + 1,
                     middle + size / 2 + 2});
    }
  }

  // The dotted rectangle around a focused button's text.
  void FocusRect(const RECT& r) {
    // The half-pixel shift and the size less one put the one-pixel stroke exactly on the
    // rectangle's outermost pixels; without them it would blur over two rows.
    out_ << "<rect x=\"" << r.left + 0.5 << "\" y=\"" << r.top + 0.5 << "\" width=\"" << r.right - r.left - 1
         << "\" height=\"" << r.bottom - r.top - 1 << "\" fill=\"none\" stroke=\"" << kText
         << "\" stroke-width=\"1\" stroke-dasharray=\"1,1\"/>\n";
  }

  // The caret of the focused box, after the selection.
  void Caret(HWND edit, LONG x, const RECT& r) {
    DWORD end = 0;
    // The zero WPARAM says that the selection's start is not wanted; its end comes back through
    // the pointer.
    SendMessageA(edit, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&end));
    // Measures the text before the caret with the same estimate as the focus rectangle, so the
    // place is approximate for a proportional font.
    LONG at = x + TextWidth(edit, WindowText(edit).substr(0, end));
    Fill(at, r.top + 3, 1, r.bottom - r.top - 6, kText);
  }

  void DrawEdit(HWND edit, const RECT& r, bool enabled) {
    Fill(r.left, r.top, r.right - r.left, r.bottom - r.top, enabled ? kWindow : kFace);
    Sunken(r);
    // The inset of 4 must match the one given to Caret, or the caret would stand away from its
    // text.
    Text(edit, r.left + 4, (r.top + r.bottom) / 2, WindowText(edit), enabled ? kText : kShadow);
    if (GetFocus() == edit) Caret(edit, r.left + 4, r);
  }

  void Arrow(const RECT& r, bool up, bool enabled) {
    LONG cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // For a button from 0,0 to 16,10 the centre is 8,5; the up arrow then has its tip at y 3 and
    // its base at y 6, from x 5 to 11.
    LONG tip = up ? cy - 2 : cy + 2, base = up ? cy + 1 : cy - 1;
    auto triangle = [&](LONG dx, LONG dy, const char* colour) {
      out_ << "<polygon points=\"" << cx - 3 + dx << "," << base + dy << " " << cx + 3 + dx << "," << base + dy
           << " " << cx + dx << "," << tip + dy << "\" fill=\"" << colour << "\"/>\n";
    };
    // The white copy, one pixel down and right, goes under the grey arrow, as in Label.
    if (!enabled) triangle(1, 1, kHighlight);
    triangle(0, 0, enabled ? kText : kShadow);
  }

  void DrawUpDown(const RECT& r, bool enabled) {
    // With an odd height the lower button gets the extra pixel: 21 rows split into 10 and 11.
    LONG half = r.top + (r.bottom - r.top) / 2;
    RECT up{r.left, r.top, r.right, half}, down{r.left, half, r.right, r.bottom};
    for (const RECT& button : {up, down}) {
      Fill(button.left, button.top, button.right - button.left, button.bottom - button.top, kFace);
      Raised(button);
    }
    Arrow(up, true, enabled);
    Arrow(down, false, enabled);
  }

  // The display area with a raised edge, and the selected tab above it
  // joining it; the tabs' texts in the control's font.
  void DrawTabControl(HWND tab, const RECT& r, bool enabled) {
    // The strip above the area is for the tabs. The area is painted first, because the selected
    // tab has to cover part of its upper edge.
    RECT area{r.left, r.top + TAB_STRIP_HEIGHT, r.right, r.bottom};
    Fill(area.left, area.top, area.right - area.left, area.bottom - area.top, kFace);
    Bevel(area, kHighlight, kDarkShadow);
    Bevel(Inset(area, 1), kFace, kShadow);
    LONG x = r.left;
    LRESULT count = SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0);
    LRESULT selected = SendMessageA(tab, TCM_GETCURSEL, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
      char title[128] = "";
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = title;
      // The size of the buffer bounds the answer, so a longer title is cut.
      item.cchTextMax = sizeof title;
      SendMessageA(tab, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
      // Six pixels of margin on each side; the label below starts at x + 6 to match.
      LONG width = TextWidth(tab, title) + 12;
      // Tabs that are not selected start two pixels lower, so the selected one stands out.
      LONG top = r.top + (index == selected ? 0 : 2);
      // The selected tab's fill runs two pixels into the area and wipes out both lines of its
      // raised edge there, which joins the tab to its page.
      Fill(x, top, width, area.top - top + (index == selected ? 2 : 0), kFace);
      Fill(x, top + 2, 1, area.top - top - 2 + (index == selected ? 1 : 0), kHighlight);
      Fill(x + 2, top, width - 4, 1, kHighlight);
      Fill(x + 1, top + 1, 1, 1, kHighlight);
      Fill(x + width - 1, top + 2, 1, area.top - top - 2, kDarkShadow);
      Fill(x + width - 2, top + 1, 1, area.top - top - 1, kShadow);
      Label(tab, x + 6, (top + area.top) / 2 + 1, title, enabled);
      x += width;
    }
  }

  // Latin letters half the font's size wide, double-byte characters whole.
  LONG TextWidth(HWND window, const std::string& text) const {
    // An estimate from the font size, with no real font measured. At size 12, one Latin letter and
    // one double-byte character give 6 + 12 = 18.
    LONG size = FontOf(window).size;
    LONG width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      auto byte = static_cast<unsigned char>(text[i]);
      // The lead bytes of code page 932. Those from 0xA0 to 0xDF in between, half-width katakana
      // among them, are single bytes and count as narrow.
      bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
      width += lead ? size : size / 2;
      // Skips the trail byte, which could otherwise be counted as a letter. A lead byte at the
      // very end just ends the loop.
      if (lead) ++i;
    }
    return width;
  }

  void DrawStatic(HWND control, const RECT& r, bool enabled) {
    // The low bits of a static control's style hold one type number, not flags, so they are masked
    // and compared whole.
    DWORD type = static_cast<DWORD>(GetWindowLongPtrA(control, GWL_STYLE)) & SS_TYPEMASK;
    if (type == SS_BLACKFRAME) {
      Bevel(r, kText, kText);
      return;
    }
    // Half the font size below the top is the text's middle, so the label starts at the control's
    // upper edge.
    Label(control, r.left, r.top + FontOf(control).size / 2, WindowText(control), enabled);
  }

  void DrawControl(HWND window, const RECT& r, bool enabled) {
    DWORD style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
    if (IsWindowClass(window, WC_BUTTONA)) {
      DrawCheckBox(window, r, enabled);
    } else if (IsWindowClass(window, WC_EDITA)) {
      DrawEdit(window, r, enabled);
    } else if (IsWindowClass(window, UPDOWN_CLASSA)) {
      DrawUpDown(r, enabled);
    } else if (IsWindowClass(window, WC_TABCONTROLA)) {
      DrawTabControl(window, r, enabled);
    } else if (IsWindowClass(window, WC_STATICA)) {
      DrawStatic(window, r, enabled);
    } else {
      // Windows of other classes, such as a form's own, get a plain face, with a black frame if
      // they have a border.
      Fill(r.left, r.top, r.right - r.left, r.bottom - r.top, kFace);
      if (style & WS_BORDER) Bevel(r, kText, kText);
    }
  }

  // A hidden window hides its children; a disabled one greys them.
  void DrawWindow(HWND window, bool parentEnabled = true) {
    // Tests the window's own style bit. A root without it gives a picture with no content.
    if (!(GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE)) return;
    // IsWindowEnabled looks at the window's own state, so the parents' state has to be handed
    // down.
    bool enabled = parentEnabled && IsWindowEnabled(window);
    // A control's drawing names it, so a click on it can be sent to it.
    bool control = window != root_;
    if (control) out_ << "<g data-control-id=\"" << GetDlgCtrlID(window) << "\">\n";
    DrawControl(window, WindowRectIn(window, root_), enabled);
    // The group is closed before the children are drawn, so groups do not nest and a click on a
    // child finds the child's own id.
    if (control) out_ << "</g>\n";
    // Children follow their parent, and later siblings follow earlier ones, so they paint over
    // them where they overlap.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      DrawWindow(child, enabled);
  }

  HWND root_;
  std::ostringstream out_;
};

}  // namespace

bool WriteWindowPicture(HWND window, const std::string& path, std::string& error) {
  if (!IsWindow(window)) {
    error = "the window is gone";
    return false;
  }
  // Drawn in full before the file is opened, so an existing picture is not emptied until the new
  // one is ready.
  const std::string svg = SvgPicture(window).Draw();
  std::ofstream file(FilePath(path), std::ios::binary | std::ios::trunc);
  if (file)
    file << svg;
  // The flush brings out errors of bytes still buffered, such as a full disk, while they can still
  // be reported.
  if (!file || !file.flush()) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}
