// CPropertySheet and CMFCPropertySheet: pages shown one at a time below a
// tab control.
#include <algorithm>
#include <cstring>
#include <vector>

#include "afxmodule.h"
#include "afxpropsheet.h"
#include "dialogresource.h"
#include "dialogtemplate.h"

// Holds a list of page pointers and shows one page window at a time inside the tab control's
// display area. Create reads captions and template sizes first, then makes the sheet, the tabs and
// the start page, sizes them for the largest page and ends in SetActivePage. Other page windows
// are made when first activated, from a template copy restyled as a child. m_nActivePage is -1
// until a page is active, and m_nStartPage carries the choice until then.
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)
IMPLEMENT_DYNAMIC(CMFCPropertySheet, CPropertySheet)

namespace {

// Styles a page's template cannot keep inside a sheet.
const DWORD kPageStylesRemoved = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE;
// DS_CONTROL lets the Tab key move between the sheet's controls and those inside the page.
const DWORD kPageStylesAdded = WS_CHILD | DS_CONTROL;
// 2 + 2 + 4 + 4 bytes come before the style.
const size_t kTemplateStyleOffset = 12;  // dlgVer, signature, helpID, exStyle, then style

const DWORD kModelessSheetStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;

// A copy of the template with the style of a page.
std::vector<BYTE> PageTemplate(const DialogResource& dialog) {
  const BYTE* bytes = static_cast<const BYTE*>(dialog.data);
  std::vector<BYTE> copy(bytes, bytes + dialog.size);
  // The style ends at byte 16; a shorter template is returned unchanged rather than read past its
  // end.
  if (copy.size() < kTemplateStyleOffset + 4) return copy;
  DWORD style;
  std::memcpy(&style, copy.data() + kTemplateStyleOffset, 4);
  style = (style & ~kPageStylesRemoved) | kPageStylesAdded;
  std::memcpy(copy.data() + kTemplateStyleOffset, &style, 4);
  return copy;
}

std::string LoadCaption(UINT id) {
  char text[256];
  int length = LoadStringA(AfxGetResourceHandle(), id, text, sizeof text);
  // A missing string has length 0 and gives an empty caption; one longer than the buffer is cut to
  // 255 characters.
  return std::string(text, static_cast<size_t>(std::max(length, 0)));
}

}  // namespace

CPropertySheet::CPropertySheet() : m_pParentWnd(nullptr), m_nStartPage(0), m_nActivePage(-1) {}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption != nullptr ? caption : ""),
      m_pParentWnd(parent),
      m_nStartPage(selectPage),
      m_nActivePage(-1) {}

// Before Create this only extends the list, and Create makes the tabs later. The sheet keeps the
// pointer, so the page must outlive its use here.
void CPropertySheet::AddPage(CPropertyPage* page) {
  if (page == nullptr) return;
  m_pages.push_back(page);
  SIZE size;
  if (m_tabControl.m_hWnd != nullptr && LoadPage(page, &size))
    m_tabControl.InsertItem(m_tabControl.GetItemCount(), page->m_strCaption.c_str());
}

int CPropertySheet::GetPageCount() const { return static_cast<int>(m_pages.size()); }

// An index outside the list gives null, which is how GetActivePage answers while m_nActivePage is
// -1.
CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(m_nActivePage); }

int CPropertySheet::GetActiveIndex() const {
  return m_nActivePage >= 0 ? m_nActivePage : static_cast<int>(m_nStartPage);
}

CTabCtrl* CPropertySheet::GetTabControl() const { return m_tabControl.m_hWnd != nullptr ? &m_tabControl : nullptr; }

// The page's title, and its size in dialog units from its template.
bool CPropertySheet::LoadPage(CPropertyPage* page, SIZE* units) {
  DialogResource resource;
  DialogTemplate dialog;
  if (!FindDialogResource(page->m_lpszTemplateName, &resource) ||
      !ParseDialogTemplate(resource.data, resource.size, &dialog))
    return false;
  page->m_strCaption = page->m_nIDCaption != 0 ? LoadCaption(page->m_nIDCaption) : DialogTextToAnsi(dialog.caption);
  *units = SIZE{dialog.cx, dialog.cy};
  return true;
}

bool CPropertySheet::LoadPages(SIZE* largest) {
  *largest = SIZE{0, 0};
  for (CPropertyPage* page : m_pages) {
    SIZE units;
    if (!LoadPage(page, &units)) return false;
    // Width and height are taken separately: pages of 200x100 and 150x180 give 200x180.
    largest->cx = std::max(largest->cx, units.cx);
    largest->cy = std::max(largest->cy, units.cy);
  }
  return true;
}

RECT CPropertySheet::PageArea() const {
  RECT area;
  m_tabControl.GetClientRect(&area);
  // The tab control sits at 0,0 of the sheet, so its client coordinates also serve as the sheet's
  // when a page is placed.
  m_tabControl.AdjustRect(FALSE, &area);
  return area;
}

bool CPropertySheet::CreatePageWindow(CPropertyPage* page) {
  DialogResource resource;
  if (!FindDialogResource(page->m_lpszTemplateName, &resource)) return false;
  // The resource itself is read-only, so the style is changed in a copy, which need only last
  // until the page window is created.
  std::vector<BYTE> pageTemplate = PageTemplate(resource);
  return page->CreateDlgIndirect(pageTemplate.data(), pageTemplate.size(), this, resource.instance) != FALSE;
}

// Dialog units are converted by a created page: Windows converts them only
// for a dialog, by its font.
BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle) {
  SIZE largest;
  if (m_hWnd != nullptr || m_pages.empty() || !LoadPages(&largest)) return FALSE;
  if (parent != nullptr) m_pParentWnd = parent;
  if (style == static_cast<DWORD>(-1)) style = kModelessSheetStyle;
  m_nActivePage = -1;
  HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
  if (!CreateEx(exStyle, WC_DIALOG, m_strCaption.c_str(), style, 0, 0, 0, 0, owner, nullptr)) return FALSE;
  UINT start = m_nStartPage < m_pages.size() ? m_nStartPage : 0;
  CPropertyPage* startPage = m_pages[start];
  // The tab control first takes the page size, then grows to hold the pages.
  if (!m_tabControl.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{0, 0, 0, 0}, this, AFX_IDC_TAB_CONTROL)) {
    DestroyWindow();
    return FALSE;
  }
  for (CPropertyPage* page : m_pages) m_tabControl.InsertItem(m_tabControl.GetItemCount(), page->m_strCaption.c_str());
  RECT tab{0, 0, largest.cx, largest.cy};
  if (!CreatePageWindow(startPage) || !MapDialogRect(startPage->m_hWnd, &tab)) {
    DestroyWindow();
    return FALSE;
  }
  // The tabs speak the pages' font, which also sets the height of their row.
  m_tabControl.SendMessage(WM_SETFONT, static_cast<WPARAM>(startPage->SendMessage(WM_GETFONT)), FALSE);
  m_tabControl.SetWindowPos(nullptr, 0, 0, tab.right, tab.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_tabControl.AdjustRect(TRUE, &tab);
  LONG width = tab.right - tab.left;
  LONG height = tab.bottom - tab.top;
  m_tabControl.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (!SetActivePage(static_cast<int>(start))) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

// The new page is created when first shown and hears OnSetActive before it
// is shown; the old one must agree to OnKillActive.
BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  // Without a window only the choice is stored, for Create to use.
  if (m_hWnd == nullptr) {
    m_nStartPage = static_cast<UINT>(index);
    return TRUE;
  }
  if (index == m_nActivePage) return TRUE;
  CPropertyPage* previous = GetActivePage();
  // Asked before anything changes, so a refusal leaves the old page active and visible.
  if (previous != nullptr && previous->m_hWnd != nullptr && !previous->OnKillActive()) return FALSE;
  CPropertyPage* page = m_pages[static_cast<size_t>(index)];
  if (page->m_hWnd == nullptr && !CreatePageWindow(page)) return FALSE;
  RECT area = PageArea();
  page->SetWindowPos(nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
  // Set before OnSetActive, so a page that asks the sheet for its active page there finds itself.
  m_nActivePage = index;
  m_tabControl.SetCurSel(index);
  page->OnSetActive();
  page->ShowWindow(SW_SHOW);
  // Hidden only after the new page is shown, so the area is not left empty in between.
  if (previous != nullptr && previous != page && previous->m_hWnd != nullptr) previous->ShowWindow(SW_HIDE);
  return TRUE;
}
