// Creating, showing and destroying the forms in the host's frame.
#include "gui/TARNpFormManager.h"

#include "gui/TARNpFormView.h"

namespace GUI {

namespace {

// The shown form holds the pane identifier that the frame's layout stretches over the free client
// area. Hidden form n holds kHiddenFormId + n, so form 0 waits at AFX_IDW_PANE_FIRST + 1.
const UINT kShownFormId = AFX_IDW_PANE_FIRST;
const UINT kHiddenFormId = AFX_IDW_PANE_FIRST + 1;
const DWORD kFormStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

CTARNpFormView* CreateFormObject(CRuntimeClass* viewClass) {
  CObject* object = viewClass != nullptr ? viewClass->CreateObject() : nullptr;
  // The downcast gives null for a class that is no form view, and the object made is then deleted
  // here.
  auto* view = DYNAMIC_DOWNCAST(CTARNpFormView, object);
  if (view == nullptr) delete object;
  return view;
}

}  // namespace

CTARNpFormManager::CTARNpFormManager() : current(0), frame(nullptr) {}

// Forms that outlive the list must not report back to it.
CTARNpFormManager::~CTARNpFormManager() {
  for (TARNpFormEntry& entry : forms)
    if (entry.view != nullptr) entry.view->owner = nullptr;
}

// The frame is borrowed and not deleted here; while it is null, CreateForm returns null and
// ShowForm does nothing.
void CTARNpFormManager::SetFrame(CFrameWnd* frame) { this->frame = frame; }

CFrameWnd* CTARNpFormManager::GetFrame() const { return frame; }

CTARNpFormView* CTARNpFormManager::CreateForm(CRuntimeClass* viewClass, const TARNpFormContext& context,
                                              const std::string& name) {
  CTARNpFormView* view = CreateFormObject(viewClass);
  if (view == nullptr) return nullptr;
  CCreateContext creation;
  creation.m_pNewViewClass = viewClass;
  creation.m_pCurrentFrame = frame;
  // A view that has no window yet still belongs to us.
  if (frame == nullptr ||
      !view->Create(nullptr, nullptr, kFormStyle, RECT{0, 0, 0, 0}, frame, kShownFormId, &creation)) {
    delete view;
    return nullptr;
  }
  if (view->GetExStyle() & WS_EX_CLIENTEDGE) frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  view->owner = this;
  // The context goes in before the initial update, because a form may build from it the pages that
  // the update fills.
  view->SetContext(context);
  view->OnInitialUpdate();
  view->ShowWindow(SW_HIDE);
  forms.push_back({view, name, {0, 0, -1}});
  // The size already counts the new form, so the first one gets kShownFormId + 1, equal to
  // kHiddenFormId + 0.
  view->SetDlgCtrlID(static_cast<int>(kShownFormId + forms.size()));
  return view;
}

void CTARNpFormManager::ShowForm(uint32_t n) {
  if (n >= forms.size() || frame == nullptr) return;
  CView* active = frame->GetActiveView();
  if (active != nullptr) {
    // Gives up the pane identifier before the next form takes it, so that two windows do not share
    // it during the layout.
    active->SetDlgCtrlID(static_cast<int>(kHiddenFormId + current));
    active->ShowWindow(SW_HIDE);
  }
  CTARNpFormView* view = forms[n].view;
  if (view == nullptr) return;
  view->SetDlgCtrlID(static_cast<int>(kShownFormId));
  view->ShowWindow(SW_SHOW);
  view->OnInitialUpdate();
  frame->SetActiveView(view, TRUE);
  frame->RecalcLayout(TRUE);
  current = n;
}

// An entry whose window is gone or would not go is dropped here, so the
// loop always ends.
void CTARNpFormManager::DestroyForms() {
  while (!forms.empty()) {
    // A view that leaves the list during DestroyWindow shortens it, say from 3 to 2; erasing again
    // would drop the next form with its window still open.
    size_t before = forms.size();
    CTARNpFormView* view = forms.front().view;
    if (view != nullptr && view->GetSafeHwnd() != nullptr) view->DestroyWindow();
    if (forms.size() == before) forms.erase(forms.begin());
  }
}

void CTARNpFormManager::RemoveForm(CTARNpFormView* view) {
  for (auto it = forms.begin(); it != forms.end(); ++it) {
    if (it->view == view) {
      forms.erase(it);
      return;
    }
  }
}

size_t CTARNpFormManager::GetFormCount() const { return forms.size(); }

// The pointer goes into the vector, so it holds only until a form is added or removed.
const TARNpFormEntry* CTARNpFormManager::GetForm(size_t n) const { return n < forms.size() ? &forms[n] : nullptr; }

uint32_t CTARNpFormManager::GetCurrent() const { return current; }

}  // namespace GUI
