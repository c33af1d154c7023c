// The form list: creating, showing and destroying forms in the host frame.
#include <gtest/gtest.h>

#include "GuiFixtures.h"

namespace {

// Checks that the form manager's list stays in step with the windows in the host frame. Forms are
// created hidden through the fixture's CreateGeneralView, and ShowForm then swaps them by
// position: the shown one takes kShownId and becomes the frame's active view, while a hidden one
// carries an id counted up from kHiddenId. The later tests destroy forms or have their creation
// refused, and the list must match the windows that are left.
const int kShownId = 59648;
const int kHiddenId = 59649;

using FormManagerTest = FormTest;

TEST_F(FormManagerTest, NewFormIsHiddenUntilShown) {
  CGeneralView* view = CreateGeneralView("BLE設定");
  ASSERT_NE(nullptr, view);
  ASSERT_EQ(1u, forms.GetFormCount());
  const GUI::TARNpFormEntry* entry = forms.GetForm(0);
  EXPECT_EQ(view, entry->view);
  EXPECT_EQ("BLE設定", entry->name);
  EXPECT_EQ(0, entry->values[0]);
  EXPECT_EQ(0, entry->values[1]);
  EXPECT_EQ(-1, entry->values[2]);
  EXPECT_EQ(kHiddenId, view->GetDlgCtrlID());
  EXPECT_FALSE(view->IsWindowVisible());
  EXPECT_EQ(nullptr, frame->GetActiveView());
  EXPECT_EQ(frame->GetSafeHwnd(), GetParent(view->GetSafeHwnd()));
  // the form draws the edge; the frame no longer does
  EXPECT_TRUE(view->GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(frame->GetExStyle() & WS_EX_CLIENTEDGE);

  forms.ShowForm(0);
  EXPECT_EQ(kShownId, view->GetDlgCtrlID());
  EXPECT_TRUE(view->IsWindowVisible());
  EXPECT_EQ(view, frame->GetActiveView());
  EXPECT_EQ(0u, forms.GetCurrent());
  // the form's window, its edge included, fills the frame's client area
  RECT client, form;
  frame->GetClientRect(&client);
  view->GetWindowRect(&form);
  // GetWindowRect answers in screen coordinates, so the rectangle is moved into the frame's client
  // coordinates, which start at 0, 0, before the comparison.
  frame->ScreenToClient(&form);
  EXPECT_EQ((std::vector<LONG>{0, 0, client.right, client.bottom}),
            (std::vector<LONG>{form.left, form.top, form.right, form.bottom}));
}

TEST_F(FormManagerTest, ShowingAnotherFormHidesTheShownOne) {
  CGeneralView* first = CreateGeneralView();
  CGeneralView* second = CreateGeneralView();
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(kHiddenId, first->GetDlgCtrlID());
  EXPECT_EQ(kHiddenId + 1, second->GetDlgCtrlID());

  forms.ShowForm(0);
  // The first form gives up 59648 and returns to 59649, so the second can take 59648; showing the
  // first again sends the second back to 59650.
  forms.ShowForm(1);
  EXPECT_EQ(kHiddenId, first->GetDlgCtrlID());
  EXPECT_FALSE(first->IsWindowVisible());
  EXPECT_EQ(kShownId, second->GetDlgCtrlID());
  EXPECT_EQ(second, frame->GetActiveView());
  EXPECT_EQ(1u, forms.GetCurrent());

  forms.ShowForm(0);
  EXPECT_EQ(kHiddenId + 1, second->GetDlgCtrlID());
  EXPECT_EQ(kShownId, first->GetDlgCtrlID());
}

TEST_F(FormManagerTest, ShowingANumberOutsideTheListChangesNothing) {
  CGeneralView* view = CreateGeneralView();
  forms.ShowForm(0);
  // With one form listed, 1 is the first number past the end.
  forms.ShowForm(1);
  EXPECT_EQ(view, frame->GetActiveView());
  EXPECT_EQ(kShownId, view->GetDlgCtrlID());
  EXPECT_EQ(0u, forms.GetCurrent());
  EXPECT_EQ(nullptr, forms.GetForm(1));
}

TEST_F(FormManagerTest, DestroyedFormLeavesTheListAndOthersKeepTheirIds) {
  CGeneralView* first = CreateGeneralView("first");
  CGeneralView* second = CreateGeneralView("second");
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);

  // The window is destroyed directly, not through the manager, and its entry must still go. The
  // second form moves to position 0 but keeps 59650, so an id cannot be worked out from the
  // position.
  first->DestroyWindow();
  ASSERT_EQ(1u, forms.GetFormCount());
  EXPECT_EQ(second, forms.GetForm(0)->view);
  EXPECT_EQ("second", forms.GetForm(0)->name);
  EXPECT_EQ(kHiddenId + 1, second->GetDlgCtrlID());
}

TEST_F(FormManagerTest, DestroyFormsDestroysEveryWindow) {
  // Handles are kept instead of view pointers because IsWindow can still be asked about them once
  // the windows are gone.
  HWND first = CreateGeneralView()->GetSafeHwnd();
  HWND second = CreateGeneralView()->GetSafeHwnd();
  forms.ShowForm(1);

  forms.DestroyForms();
  EXPECT_EQ(0u, forms.GetFormCount());
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(IsWindow(second));
  EXPECT_EQ(nullptr, frame->GetActiveView());

  // An empty list must be accepted too: the fixture's destructor calls DestroyForms again after
  // this test.
  forms.DestroyForms();
  EXPECT_EQ(0u, forms.GetFormCount());
}

TEST_F(FormManagerTest, FormThatCannotBeMadeIsNotListed) {
  CTARNpStaticModuleResource guard;
  GUI::TARNpFormContext context{&document, 0};
  EXPECT_EQ(nullptr, forms.CreateForm(nullptr, context, "none"));
  EXPECT_EQ(nullptr, forms.CreateForm(RUNTIME_CLASS(CWnd), context, "not a form"));

  GUI::CTARNpFormManager withoutFrame;
  EXPECT_EQ(nullptr, withoutFrame.CreateForm(RUNTIME_CLASS(CGeneralView), context, "no frame"));
  EXPECT_EQ(0u, withoutFrame.GetFormCount());
  EXPECT_EQ(0u, forms.GetFormCount());
}

TEST_F(FormManagerTest, FormWithoutItsTemplateIsNotListed) {
  services.resourceModule = nullptr;
  EXPECT_EQ(nullptr, CreateGeneralView());
  EXPECT_EQ(0u, forms.GetFormCount());
  // A failed creation must not leave a child window behind in the frame.
  EXPECT_EQ(nullptr, GetWindow(frame->GetSafeHwnd(), GW_CHILD));
}

}  // namespace
