// The base of the plug-in's settings forms: a form view in the host's frame.
#pragma once

#include "afxwin.h"
#include "gui/TARNpFormContext.h"

namespace GUI {

class CTARNpFormManager;

class CTARNpFormView : public CFormView {
  DECLARE_DYNAMIC(CTARNpFormView)

public:
  // Stores the record's first field as the context.
  virtual void SetContext(const TARNpFormContext& record);
  // The controls into the configuration values.
  virtual void SaveData();
  // The controls from the configuration values.
  virtual void LoadData();
  // The controls' limits, enable states and defaults from the definition.
  virtual void InitControls();
  // Enables or disables controls from the current control states.
  virtual void UpdateControls();

  void* context;             // the first field of the form context record
  CTARNpFormManager* owner;  // the form list that created the view

protected:
  explicit CTARNpFormView(UINT templateId);

  // The form leaves its list before MFC deletes the view.
  void PostNcDestroy() override;
};

}  // namespace GUI
