// The list of the plug-in's forms in the host's frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "afxwin.h"
#include "gui/TARNpFormContext.h"

namespace GUI {

class CTARNpFormView;

struct TARNpFormEntry {
  CTARNpFormView* view;  // deletes itself when its window is destroyed
  std::string name;
  int32_t values[3];  // handed to the host as they are: 0, 0, -1
};

// The shown form has the frame's pane identifier; every other form n has
// the pane identifier + 1 + n.
class CTARNpFormManager {
public:
  CTARNpFormManager();
  virtual ~CTARNpFormManager();
  CTARNpFormManager(const CTARNpFormManager&) = delete;
  CTARNpFormManager& operator=(const CTARNpFormManager&) = delete;

  void SetFrame(CFrameWnd* frame);
  CFrameWnd* GetFrame() const;

  // A new hidden form of viewClass in the frame; null when the class cannot
  // make a form view or its window cannot be created.
  CTARNpFormView* CreateForm(CRuntimeClass* viewClass, const TARNpFormContext& context, const std::string& name);
  // Hides the frame's active view and shows form n in its place.
  void ShowForm(uint32_t n);
  // Destroys every form's window; each destroyed form leaves the list.
  void DestroyForms();
  // Drops the first entry of view; the others move up, keeping their identifiers.
  void RemoveForm(CTARNpFormView* view);

  size_t GetFormCount() const;
  // Null outside the list.
  const TARNpFormEntry* GetForm(size_t n) const;
  uint32_t GetCurrent() const;

private:
  std::vector<TARNpFormEntry> forms;
  uint32_t current;
  CFrameWnd* frame;
};

}  // namespace GUI
