// The picture on Linux: an SVG drawn from the window tree, each control as
// the classic Windows theme draws it.
#include "oruhost/system/WindowPicture.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "oruhost/host/TextFormat.h"
#include "oruhost/host/WindowTree.h"
#include "oruhost/system/FilePath.h"
#include "commctrl.h"
#include "fontmetrics.h"

namespace {

// The classic theme's system colours.
const char kFace[] = "#D4D0C8";        // COLOR_BTNFACE, COLOR_3DLIGHT
const char kHighlight[] = "#FFFFFF";   // COLOR_BTNHIGHLIGHT
const char kShadow[] = "#808080";      // COLOR_BTNSHADOW, COLOR_GRAYTEXT
const char kDarkShadow[] = "#404040";  // COLOR_3DDKSHADOW
const char kWindow[] = "#FFFFFF";      // COLOR_WINDOW
const char kText[] = "#000000";        // COLOR_WINDOWTEXT, COLOR_WINDOWFRAME
const char kSelection[] = "#0A246A";   // COLOR_HIGHLIGHT (COLOR_HIGHLIGHTTEXT is white)

const int kCheckBoxSize = 13;
const int kTextGap = 4;

// The system font's height when a window has no font of its own.
const int kSystemFontPixels = 16;
const int kEditMargin = 2;  // between an edit box's edge and its text

// The top left of the cell of one line of text.
struct TextBox {
  LONG x, top;
};

class SvgPicture {
public:
  explicit SvgPicture(HWND root) : root_(root) {}

  std::string Draw() {
    // Positions are in the root's client area; its edge lies outside it.
    RECT rect = WindowRectIn(root_, root_);
    LONG width = rect.right - rect.left, height = rect.bottom - rect.top;
    out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height << "\" viewBox=\""
         << rect.left << " " << rect.top << " " << width << " " << height << "\">\n";
    DrawWindow(root_);
    out_ << "</svg>\n";
    return out_.str();
  }

private:
  void Fill(LONG x, LONG y, LONG width, LONG height, const char* colour) {
    if (width <= 0 || height <= 0) return;
    out_ << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << width << "\" height=\"" << height << "\" fill=\""
         << colour << "\"/>\n";
  }

  // One pixel line on each side: top and left in one colour, bottom and
  // right in the other, as DrawEdge draws them.
  void Bevel(const RECT& r, const char* topLeft, const char* bottomRight) {
    LONG width = r.right - r.left, height = r.bottom - r.top;
    Fill(r.left, r.top, width, 1, topLeft);
    Fill(r.left, r.top, 1, height, topLeft);
    Fill(r.left, r.bottom - 1, width, 1, bottomRight);
    Fill(r.right - 1, r.top, 1, height, bottomRight);
  }

  static RECT Inset(const RECT& r, LONG by) { return RECT{r.left + by, r.top + by, r.right - by, r.bottom - by}; }

  // EDGE_SUNKEN and EDGE_RAISED.
  void Sunken(const RECT& r) {
    Bevel(r, kShadow, kHighlight);
    Bevel(Inset(r, 1), kDarkShadow, kFace);
  }
  void Raised(const RECT& r) {
    Bevel(r, kFace, kDarkShadow);
    Bevel(Inset(r, 1), kHighlight, kShadow);
  }

  // The window's font, measured.
  const FontMetrics& FontOf(HWND window) {
    LOGFONTA logical{};
    auto font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    std::string face = "MS UI Gothic";
    int pixels = kSystemFontPixels;
    if (font != nullptr && GetObjectA(font, sizeof logical, &logical) != 0) {
      face = logical.lfFaceName;
      if (logical.lfHeight != 0) pixels = logical.lfHeight < 0 ? -logical.lfHeight : logical.lfHeight;
    }
    return CachedFontMetrics(face, pixels);
  }

  // The UTF-8 text's width in the window's font.
  LONG TextWidth(HWND window, const std::string& utf8) { return FontOf(window).Width(utf8); }

  // What follows is drawn only inside r, until EndClip.
  void BeginClip(const RECT& r) {
    const int id = ++clips_;
    out_ << "<clipPath id=\"clip" << id << "\"><rect x=\"" << r.left << "\" y=\"" << r.top << "\" width=\""
         << r.right - r.left << "\" height=\"" << r.bottom - r.top << "\"/></clipPath>\n<g clip-path=\"url(#clip" << id
         << ")\">\n";
  }
  void EndClip() { out_ << "</g>\n"; }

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

  // A line of UTF-8 text, its cell's top left at the box.
  void Text(HWND window, TextBox at, const std::string& utf8, const char* colour) {
    if (utf8.empty()) return;
    const FontMetrics& font = FontOf(window);
    out_ << "<text x=\"" << at.x << "\" y=\"" << at.top + font.Ascent() << "\" font-family=\"'" << font.Family()
         << "'\" font-size=\"" << font.Pixels() << "\" fill=\"" << colour << "\" xml:space=\"preserve\">"
         << Escaped(utf8) << "</text>\n";
  }

  // Disabled text is grey with a white shadow below and to the right.
  void Label(HWND window, TextBox at, const std::string& utf8, bool enabled) {
    if (enabled) {
      Text(window, at, utf8, kText);
      return;
    }
    Text(window, TextBox{at.x + 1, at.top + 1}, utf8, kHighlight);
    Text(window, at, utf8, kShadow);
  }

  // The mark of the classic check box: a 7 by 7 tick, three pixels thick.
  void CheckMark(LONG x, LONG y, const char* colour) {
    out_ << "<polyline points=\"" << x + 3 << "," << y + 5.5 << " " << x + 5 << "," << y + 7.5 << " " << x + 9 << ","
         << y + 3.5 << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"3\"/>\n";
  }

  // The text sits in the middle of the button, right of the box, cut at
  // the button's edge; the focus rectangle lies one pixel around it.
  void DrawCheckBox(HWND button, const RECT& r, bool enabled) {
    LONG middle = (r.top + r.bottom) / 2;
    RECT box{r.left, middle - kCheckBoxSize / 2, r.left + kCheckBoxSize, middle - kCheckBoxSize / 2 + kCheckBoxSize};
    Fill(box.left, box.top, kCheckBoxSize, kCheckBoxSize, enabled ? kWindow : kFace);
    Sunken(box);
    if (SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) CheckMark(box.left, box.top, enabled ? kText : kShadow);
    const std::string text = ShowPluginText(WindowText(button), false);
    const LONG height = FontOf(button).Height();
    const RECT cell{box.right + kTextGap, middle - height / 2, box.right + kTextGap + TextWidth(button, text),
                    middle - height / 2 + height};
    BeginClip(r);
    Label(button, TextBox{cell.left, cell.top}, text, enabled);
    if (GetFocus() == button) FocusRect(RECT{cell.left - 1, cell.top - 1, cell.right + 1, cell.bottom + 1});
    EndClip();
  }

  // The dotted rectangle around a focused button's text.
  void FocusRect(const RECT& r) {
    out_ << "<rect x=\"" << r.left + 0.5 << "\" y=\"" << r.top + 0.5 << "\" width=\"" << r.right - r.left - 1
         << "\" height=\"" << r.bottom - r.top - 1 << "\" fill=\"none\" stroke=\"" << kText
         << "\" stroke-width=\"1\" stroke-dasharray=\"1,1\"/>\n";
  }

  // The text inside the sunken edge, its selection in the highlight
  // colours; the focused box shows its caret at the selection's end.
  void DrawEdit(HWND edit, const RECT& r, bool enabled) {
    Fill(r.left, r.top, r.right - r.left, r.bottom - r.top, enabled ? kWindow : kFace);
    Sunken(r);
    const std::string text = WindowText(edit);
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const bool focused = GetFocus() == edit;
    if (!focused || start >= end) start = end = 0;
    auto part = [&](size_t from, size_t to) { return ShowPluginText(text.substr(from, to - from), false); };
    const std::string before = part(0, start), selected = part(start, end), after = part(end, text.size());
    const RECT client = Inset(r, 2);
    const TextBox at{client.left + kEditMargin, client.top + 1};
    const LONG selectionLeft = at.x + TextWidth(edit, before);
    const LONG selectionRight = selectionLeft + TextWidth(edit, selected);
    BeginClip(client);
    const char* colour = enabled ? kText : kShadow;
    Text(edit, at, before, colour);
    Fill(selectionLeft, at.top, selectionRight - selectionLeft, FontOf(edit).Height(), kSelection);
    Text(edit, TextBox{selectionLeft, at.top}, selected, kHighlight);
    Text(edit, TextBox{selectionRight, at.top}, after, colour);
    if (focused) Fill(selectionRight, at.top, 1, FontOf(edit).Height(), kText);
    EndClip();
  }

  void Arrow(const RECT& r, bool up, bool enabled) {
    LONG cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    LONG tip = up ? cy - 2 : cy + 2, base = up ? cy + 1 : cy - 1;
    auto triangle = [&](LONG dx, LONG dy, const char* colour) {
      out_ << "<polygon points=\"" << cx - 3 + dx << "," << base + dy << " " << cx + 3 + dx << "," << base + dy << " "
           << cx + dx << "," << tip + dy << "\" fill=\"" << colour << "\"/>\n";
    };
    if (!enabled) triangle(1, 1, kHighlight);
    triangle(0, 0, enabled ? kText : kShadow);
  }

  void DrawUpDown(const RECT& r, bool enabled) {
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
    // The row of tabs is what TCM_ADJUSTRECT takes off above the border.
    RECT display{0, 0, r.right - r.left, r.bottom - r.top};
    SendMessageA(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    RECT area{r.left, r.top + display.top - display.left, r.right, r.bottom};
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
      item.cchTextMax = sizeof title;
      SendMessageA(tab, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
      const std::string text = ShowPluginText(title, false);
      LONG width = TextWidth(tab, text) + 12;
      LONG top = r.top + (index == selected ? 0 : 2);
      Fill(x, top, width, area.top - top + (index == selected ? 2 : 0), kFace);
      Fill(x, top + 2, 1, area.top - top - 2 + (index == selected ? 1 : 0), kHighlight);
      Fill(x + 2, top, width - 4, 1, kHighlight);
      Fill(x + 1, top + 1, 1, 1, kHighlight);
      Fill(x + width - 1, top + 2, 1, area.top - top - 2, kDarkShadow);
      Fill(x + width - 2, top + 1, 1, area.top - top - 1, kShadow);
      Label(tab, TextBox{x + 6, (top + area.top - FontOf(tab).Height()) / 2 + 1}, text, enabled);
      x += width;
    }
  }

  // The lines a text static shows: broken after the last blank that
  // fits, or inside a word too long for the width, as DT_WORDBREAK breaks
  // them; one line when the static does not wrap.
  std::vector<std::string> StaticLines(HWND control, const std::string& utf8, LONG width, bool wraps) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (wraps && start < utf8.size()) {
      size_t end = start, blank = std::string::npos;
      while (end < utf8.size()) {
        size_t next = end + 1;
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
        if (next > start + 1 && TextWidth(control, utf8.substr(start, next - start)) > width) break;
        if (utf8[end] == ' ') blank = end;
        end = next;
      }
      if (end < utf8.size() && blank != std::string::npos && blank > start) end = blank;
      lines.push_back(utf8.substr(start, end - start));
      start = end;
      while (start < utf8.size() && utf8[start] == ' ') ++start;
    }
    if (!wraps) lines.push_back(utf8);
    return lines;
  }

  // A text static writes its lines from its top, aligned as its style
  // says, and shows only what falls inside it.
  void DrawStatic(HWND control, const RECT& r, bool enabled) {
    DWORD type = static_cast<DWORD>(GetWindowLongPtrA(control, GWL_STYLE)) & SS_TYPEMASK;
    if (type == SS_BLACKFRAME) {
      Bevel(r, kText, kText);
      return;
    }
    const LONG width = r.right - r.left;
    const LONG height = FontOf(control).Height();
    LONG top = r.top;
    BeginClip(r);
    for (const std::string& line :
         StaticLines(control, ShowPluginText(WindowText(control), false), width, type != SS_LEFTNOWORDWRAP)) {
      const LONG room = width - TextWidth(control, line);
      const LONG x = type == SS_CENTER ? r.left + room / 2 : type == SS_RIGHT ? r.left + room : r.left;
      Label(control, TextBox{x, top}, line, enabled);
      top += height;
    }
    EndClip();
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
      Fill(r.left, r.top, r.right - r.left, r.bottom - r.top, kFace);
      if (style & WS_BORDER) Bevel(r, kText, kText);
    }
  }

  // A hidden window hides its children; a disabled one greys them.
  void DrawWindow(HWND window, bool parentEnabled = true) {
    if (!(GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE)) return;
    bool enabled = parentEnabled && IsWindowEnabled(window);
    // A control's drawing names it, so a click on it can be sent to it.
    bool control = window != root_;
    if (control) out_ << "<g data-control-id=\"" << GetDlgCtrlID(window) << "\">\n";
    DrawControl(window, WindowRectIn(window, root_), enabled);
    if (control) out_ << "</g>\n";
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      DrawWindow(child, enabled);
  }

  HWND root_;
  std::ostringstream out_;
  int clips_ = 0;
};

}  // namespace

bool WriteWindowPicture(HWND window, const std::string& path, std::string& error) {
  if (!IsWindow(window)) {
    error = "the window is gone";
    return false;
  }
  const std::string svg = SvgPicture(window).Draw();
  std::ofstream file(FilePath(path), std::ios::binary | std::ios::trunc);
  if (file) file << svg;
  if (!file || !file.flush()) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}
