// Frames and views: a frame whose WindowProc answers messages, a form view
// created from a template as a child of the frame, the active view and the
// layout, data exchange, and views deleting themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDialogs.h"
#include "afxwin.h"

namespace {

// Drives the frame and view classes through real window messages and checks what comes back:
// return values, styles, sizes and recorded strings. The fixture makes one host frame for each of
// its tests and destroys it afterwards, and CreateForm builds forms through their runtime class as
// children of that frame. The host frame keeps the flags of position changes, while a form logs
// commands and activations as strings and counts its data exchanges. A form's destructor can set a
// flag that belongs to the test, which shows who deletes a view and when.
class CHostFrame : public CFrameWnd {
public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Answered without the base class, so 21 comes back as 42 only if messages sent to the window
    // reach this override.
    if (message == WM_APP + 1) return static_cast<LRESULT>(wParam) * 2;
    // lParam points to the sender's WINDOWPOS, so the flags are copied while the message is being
    // handled.
    if (message == WM_WINDOWPOSCHANGING) positionFlags.push_back(reinterpret_cast<WINDOWPOS*>(lParam)->flags);
    return CFrameWnd::WindowProc(message, wParam, lParam);
  }
  // The base version deletes the frame, as the FrameLifetime test relies on. This frame is a
  // member of the fixture and did not come from new, so it must not be deleted.
  void PostNcDestroy() override {}  // the test owns it

  std::vector<UINT> positionFlags;
};

class CTestForm : public CFormView {
  DECLARE_DYNCREATE(CTestForm)

public:
  // Creation by runtime class needs a constructor without arguments; the other one lets a test
  // name a template that does not exist.
  CTestForm() : CFormView(IDD_TEST_FORM) {}
  explicit CTestForm(UINT templateId) : CFormView(templateId) {}
  ~CTestForm() override {
    // Written while the view dies, so the flag must outlive the view. It stays null where a test
    // does not watch the deletion.
    if (deleted != nullptr) *deleted = true;
  }
  void DoDataExchange(CDataExchange* dx) override {
    ++exchanges;
    DDX_Control(dx, IDC_TEST_CHECK, use);
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // The low word is the control id and the high word the notification code, so a click on the
    // box gives "command 1004 0 checked 1". The state is read before the base class runs, which
    // shows that the box had toggled by the time its parent was told.
    events.push_back("command " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)) + " checked " +
                     std::to_string(use.GetCheck()));
    return CFormView::OnCommand(wParam, lParam);
  }
  void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override {
    // The words are the direction, the activated view and the deactivated view, seen from this
    // one: "deactivate other self" means that another view takes over from it.
    events.push_back(std::string(activate ? "activate" : "deactivate") + (activated == this ? " self" : " other") +
                     (deactivated == this ? " self"
                      : deactivated       ? " other"
                                          : " none"));
    CFormView::OnActivateView(activate, activated, deactivated);
  }

  CButton use;
  int exchanges = 0;
  std::vector<std::string> events;
  bool* deleted = nullptr;
};
IMPLEMENT_DYNCREATE(CTestForm, CFormView)

class FrameViewTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(frame.Create(nullptr, "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 640, 480}));
  }
  void TearDown() override { frame.DestroyWindow(); }

  // As the plug-in makes its forms: created by runtime class, hidden child.
  CTestForm* CreateForm(UINT id) {
    CTestForm* view = DYNAMIC_DOWNCAST(CTestForm, RUNTIME_CLASS(CTestForm)->CreateObject());
    if (view == nullptr) return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CTestForm);
    context.m_pCurrentFrame = &frame;
    // The style asks for WS_BORDER, and the form test expects it gone with a client edge in its
    // place; without the request that check would prove nothing.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0}, &frame, id, &context)) {
      // A failed Create leaves the view to its creator. After a successful one the view deletes
      // itself with its window, so callers must not delete what they get from here.
      delete view;
      return nullptr;
    }
    return view;
  }

  // The pane fills the frame's client area with its window (edges and all).
  std::vector<LONG> FrameClientSize() const {
    RECT client;
    frame.GetClientRect(&client);
    // A client rectangle starts at 0,0, so right and bottom already are its width and height.
    // WindowSize must subtract, because a window rectangle is in screen coordinates.
    return {client.right, client.bottom};
  }
  static std::vector<LONG> WindowSize(const CWnd& window) {
    RECT rect;
    window.GetWindowRect(&rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
  }

  CHostFrame frame;
};

TEST_F(FrameViewTest, TheFramesWindowProcAnswersMessages) {
  EXPECT_EQ(42, SendMessageA(frame.GetSafeHwnd(), WM_APP + 1, 21, 0));
  EXPECT_EQ(&frame, CWnd::FromHandlePermanent(frame.GetSafeHwnd()));
  EXPECT_TRUE(frame.GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_EQ(nullptr, ::GetParent(frame.GetSafeHwnd()));
}

TEST_F(FrameViewTest, AFormViewIsAChildDialogOfTheFrameWithAClientEdge) {
  CTestForm* view = CreateForm(AFX_IDW_PANE_FIRST);
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(frame.GetSafeHwnd(), ::GetParent(view->GetSafeHwnd()));
  EXPECT_EQ(AFX_IDW_PANE_FIRST, view->GetDlgCtrlID());
  EXPECT_TRUE(view->GetStyle() & WS_CHILD);
  EXPECT_FALSE(view->GetStyle() & WS_BORDER);
  EXPECT_TRUE(view->GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_TRUE(view->IsWindowVisible());
  char text[16];
  ASSERT_NE(nullptr, view->GetDlgItem(IDC_TEST_CHECK));
  view->GetDlgItem(IDC_TEST_CHECK)->GetWindowText(text, sizeof text);
  EXPECT_STREQ("\x8e\x67\x82\xa4", text);  // the template's UTF-16 text in code page 932
  // Drops what creation and earlier steps recorded, so that the count of one below belongs to the
  // style change alone.
  frame.positionFlags.clear();
  // A nonzero last argument makes ModifyStyleEx call SetWindowPos with those flags, and that call
  // reaches WindowProc as WM_WINDOWPOSCHANGING.
  EXPECT_TRUE(frame.ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED));
  EXPECT_FALSE(frame.GetExStyle() & WS_EX_CLIENTEDGE);
  ASSERT_EQ(1u, frame.positionFlags.size());
  EXPECT_TRUE(frame.positionFlags[0] & SWP_FRAMECHANGED);
  EXPECT_FALSE(frame.ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED));  // nothing left to change
}

TEST_F(FrameViewTest, InitialUpdateBindsTheControlsOnceAndCommandsReachTheView) {
  CTestForm* view = CreateForm(AFX_IDW_PANE_FIRST);
  ASSERT_NE(nullptr, view);
  // Creating the view does not bind its controls yet; the first exchange, run by the initial
  // update, does.
  EXPECT_EQ(nullptr, view->use.GetSafeHwnd());
  view->OnInitialUpdate();
  HWND check = ::GetDlgItem(view->GetSafeHwnd(), IDC_TEST_CHECK);
  EXPECT_EQ(check, view->use.GetSafeHwnd());
  EXPECT_EQ(&view->use, CWnd::FromHandlePermanent(check));
  // The exchange runs a second time, but the box is already bound and must keep the same binding
  // instead of being subclassed twice.
  view->OnInitialUpdate();
  EXPECT_EQ(2, view->exchanges);
  EXPECT_EQ(check, view->use.GetSafeHwnd());
  view->use.SendMessage(BM_CLICK);  // the subclassed box still toggles itself
  EXPECT_EQ((std::vector<std::string>{"command 1004 0 checked 1"}), view->events);
}

TEST_F(FrameViewTest, TheActiveViewIsToldAndTheLayoutFillsTheClientArea) {
  // Neither form starts with the pane's id, so the layout has nothing to place until one of them
  // is given it.
  CTestForm* first = CreateForm(AFX_IDW_PANE_FIRST + 1);
  CTestForm* second = CreateForm(AFX_IDW_PANE_FIRST + 2);
  ASSERT_TRUE(first && second);
  first->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
  frame.SetActiveView(first);
  frame.RecalcLayout();
  EXPECT_EQ(first, frame.GetActiveView());
  EXPECT_EQ(FrameClientSize(), WindowSize(*first));
  EXPECT_EQ((std::vector<LONG>{0, 0}), WindowSize(*second));  // not the pane, not laid out

  // The old pane gives up the id before the new one takes it, so that two children never carry it
  // at once.
  first->SetDlgCtrlID(AFX_IDW_PANE_FIRST + 1);
  second->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
  frame.SetActiveView(second);
  // Both views hear of the switch with the same pair: second as activated, first as deactivated.
  // That reads "deactivate other self" in first and "activate self other" in second.
  EXPECT_EQ((std::vector<std::string>{"activate self none", "deactivate other self"}), first->events);
  EXPECT_EQ((std::vector<std::string>{"activate self other"}), second->events);
  // FALSE changes the active view without telling the views, so first still has its two entries.
  frame.SetActiveView(first, FALSE);
  EXPECT_EQ(2u, first->events.size());

  // By now first is the active view but second holds the pane's id, and second is the one resized:
  // the layout goes by the id, not by activation.
  frame.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);  // resizing lays out again
  EXPECT_EQ(FrameClientSize(), WindowSize(*second));
}

// As the plug-in leaves its form and shows it again: the frame's active view
// does not change, so nothing sets the focus; the control keeps it.
TEST_F(FrameViewTest, AFormHiddenAndShownAgainKeepsTheFocusOnItsControl) {
  CTestForm* view = CreateForm(AFX_IDW_PANE_FIRST);
  ASSERT_NE(nullptr, view);
  frame.SetActiveView(view);
  HWND check = ::GetDlgItem(view->GetSafeHwnd(), IDC_TEST_CHECK);
  ::SetFocus(check);
  view->ShowWindow(SW_HIDE);
  EXPECT_EQ(check, ::GetFocus());
  view->ShowWindow(SW_SHOW);
  // The view is already the active one, so no second activation is logged.
  frame.SetActiveView(view);
  EXPECT_EQ(check, ::GetFocus());
  EXPECT_EQ(1u, view->events.size());
}

TEST_F(FrameViewTest, ADestroyedViewDeletesItselfAndStopsBeingActive) {
  bool deleted = false;
  CTestForm* view = CreateForm(AFX_IDW_PANE_FIRST);
  ASSERT_NE(nullptr, view);
  view->deleted = &deleted;
  frame.SetActiveView(view, FALSE);
  // Saved beforehand, because the view no longer exists after DestroyWindow; from then on only the
  // handle and the local flag may be used.
  HWND window = view->GetSafeHwnd();
  EXPECT_TRUE(view->DestroyWindow());
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(nullptr, frame.GetActiveView());
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(window));
}

TEST_F(FrameViewTest, AFailedCreateLeavesTheViewToItsCreator) {
  bool deleted = false;
  auto* view = new CTestForm(9999);  // no such template
  view->deleted = &deleted;
  EXPECT_FALSE(view->Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 0, 0}, &frame, AFX_IDW_PANE_FIRST));
  EXPECT_FALSE(deleted);
  // The failed attempt must not leave a child window behind in the frame.
  EXPECT_EQ(nullptr, frame.GetWindow(GW_CHILD));
  delete view;
  EXPECT_TRUE(deleted);
}

TEST_F(FrameViewTest, DataExchangeFailsForAMissingControl) {
  struct CMissing : CWnd {
    // The window has no child 4321, so the exchange fails here and UpdateData reports it as FALSE.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 4321, control); }
    CWnd control;
  } missing;
  ASSERT_TRUE(missing.Create(nullptr, "child", WS_CHILD, RECT{0, 0, 10, 10}, &frame, 7));
  EXPECT_FALSE(missing.UpdateData(FALSE));
  EXPECT_EQ(nullptr, missing.control.GetSafeHwnd());
}

TEST(FrameLifetime, AFrameOnTheHeapDeletesItselfWithItsWindow) {
  struct CCountedFrame : CFrameWnd {
    ~CCountedFrame() override { *deleted = true; }
    bool* deleted = nullptr;
  };
  bool deleted = false;
  auto* frame = new CCountedFrame;
  // Set before the window is made, since the destructor writes through this pointer without
  // testing it.
  frame->deleted = &deleted;
  ASSERT_TRUE(frame->Create(nullptr, "Heap"));
  ::DestroyWindow(frame->GetSafeHwnd());
  EXPECT_TRUE(deleted);
}

TEST(TemporaryWindows, AWindowWithoutAnObjectGetsATemporaryOne) {
  HWND plain = CreateWindowExA(0, WC_STATICA, "plain", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(plain));
  // FromHandle wraps a handle that has no permanent object in a temporary one owned by the
  // library, so the test must not delete it. Asking again gives the same object.
  CWnd* temporary = CWnd::FromHandle(plain);
  ASSERT_NE(nullptr, temporary);
  EXPECT_EQ(plain, temporary->GetSafeHwnd());
  EXPECT_EQ(temporary, CWnd::FromHandle(plain));
  DestroyWindow(plain);
  EXPECT_FALSE(IsWindow(plain));
  EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
}

}  // namespace
