// The form view base: context, owner and the post-destroy step.
#include "gui/TARNpFormView.h"

#include "gui/TARNpFormManager.h"

namespace GUI {

// Gives forms their context and data hooks that do nothing unless overridden, and unlists a form
// when its window goes.
IMPLEMENT_DYNAMIC(CTARNpFormView, CFormView)

CTARNpFormView::CTARNpFormView(UINT templateId) : CFormView(templateId), context(nullptr), owner(nullptr) {}

void CTARNpFormView::SetContext(const TARNpFormContext& record) { context = record.first; }

void CTARNpFormView::SaveData() {}

void CTARNpFormView::LoadData() {}

void CTARNpFormView::InitControls() {}

void CTARNpFormView::UpdateControls() {}

void CTARNpFormView::PostNcDestroy() {
  // Must come first, because the base call deletes this view.
  if (owner != nullptr) owner->RemoveForm(this);
  CFormView::PostNcDestroy();
}

}  // namespace GUI
