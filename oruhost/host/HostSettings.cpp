// Settings changed by the definition's parameter names, through the form as
// a user changes them. The form's controls carry ids, not parameter names:
// a spin box is told by the range and steps the definition gives it, a
// switch by being the form's check box, and controls alike by the value
// they show.
#include "oruhost/host/Host.h"

#include <algorithm>

#include "oruhost/host/DecimalNumber.h"
#include "oruhost/host/HostError.h"
#include "oruhost/host/NearestName.h"
#include "oruhost/host/PluginDefinition.h"
#include "oruhost/host/TextFormat.h"
#include "oruhost/host/WindowTree.h"

namespace {

using Control = DefinitionParameter::Control;

// The type bits hold one number, not separate flags, so they are masked and compared whole. Radio
// buttons and three-state boxes do not count.
bool IsCheckBox(HWND button) {
  const LONG_PTR type = GetWindowLongPtrA(button, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

// The range and the whole step table must agree, pair by pair and in order. Two parameters defined
// alike fit the same boxes, which ParameterControl then tells apart by value.
bool FitsSpinBox(HWND upDown, const DefinitionParameter& parameter) {
  const UpDownState state = ReadUpDown(upDown);
  if (state.lower != parameter.lower || state.upper != parameter.upper ||
      state.accels.size() != parameter.accels.size())
    return false;
  for (size_t i = 0; i < state.accels.size(); ++i) {
    if (state.accels[i].nSec != parameter.accels[i].first || state.accels[i].nInc != parameter.accels[i].second)
      return false;
  }
  return true;
}

// For a spin box `control` is the up-down control, not the edit box beside it. For a switch any
// value but 0 means checked.
bool ShowsValue(HWND control, Control kind, int32_t value) {
  if (kind == Control::kSpinBox) return ReadUpDown(control).pos == value;
  return (SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED) == (value != 0);
}

// The number a switch's value stands for.
bool SwitchValue(const std::string& text, int32_t& value) {
  // The spelling must match exactly, so "True" or "yes" is refused and `value` keeps what it had.
  if (text != "true" && text != "false" && text != "1" && text != "0") return false;
  value = text == "true" || text == "1";
  return true;
}

std::vector<std::string> EditableNames(const PluginDefinition& definition) {
  std::vector<std::string> names;
  for (const DefinitionParameter& parameter : definition.parameters) {
    if (parameter.control != Control::kNone) names.push_back(parameter.symbol);
  }
  return names;
}

// `parameter` points into the definition that SetValues holds, so a Change must not outlive it.
struct Change {
  const DefinitionParameter* parameter;
  std::string value;  // as given
  int32_t wanted;     // its number
  bool number;        // whether it is one
};

}  // namespace

// `value` counts as an answer when the result is true; the plug-in writes it through the pointer
// in the request.
bool Host::AskInteger(const std::string& key, int32_t& value) {
  ParamRequest request = {key.c_str(), kParamInteger, 0, 0, &value, nullptr};
  return Execute(kCmdGetValue, kMiddlewareKind, &request) != 0;
}

// The search narrows by class, then by range and steps, then by the value shown. With two boxes of
// range 0 to 10 showing 3 and 7, an answer of 7 picks the second; if both show 7, two remain and
// the call fails.
HWND Host::ParameterControl(const DefinitionParameter& parameter) {
  const bool spin = parameter.control == Control::kSpinBox;
  std::vector<HWND> all = FindControlsOfClass(ShownForm(), spin ? UPDOWN_CLASSA : WC_BUTTONA);
  if (!spin)
    all.erase(std::remove_if(all.begin(), all.end(), [](HWND button) { return !IsCheckBox(button); }), all.end());
  std::vector<HWND> candidates;
  for (HWND control : all) {
    if (!spin || FitsSpinBox(control, parameter)) candidates.push_back(control);
  }
  if (candidates.size() != 1) {
    // When no box fits the definition, every one of the class is compared by value instead.
    const std::vector<HWND> alike = candidates.empty() ? all : candidates;
    candidates.clear();
    int32_t value = 0;
    if (AskInteger(parameter.symbol, value)) {
      for (HWND control : alike) {
        if (ShowsValue(control, parameter.control, value)) candidates.push_back(control);
      }
    }
  }
  if (candidates.size() != 1)
    throw HostError("cannot tell which " + std::string(spin ? "box" : "switch") + " of the form edits " +
                    parameter.symbol + ": " + std::to_string(candidates.size()) +
                    " controls fit it; use 'type ID VALUE' or 'click ID' with the id 'dump' shows");
  // For a spin box the caller gets the edit box to type into, not the arrows that were matched.
  const HWND control = spin ? reinterpret_cast<HWND>(SendMessageA(candidates[0], UDM_GETBUDDY, 0, 0)) : candidates[0];
  if (!control) throw HostError("the up-down control of " + parameter.symbol + " has no box beside it");
  return control;
}

// All names and switch values are checked before the form is touched, so a mistake in the last
// setting leaves the earlier ones unapplied.
void Host::SetValues(const std::vector<std::pair<std::string, std::string>>& settings) {
  const PluginDefinition definition = Definition();
  const std::vector<std::string> editable = EditableNames(definition);
  std::vector<Change> changes;
  for (const auto& setting : settings) {
    const std::string& key = setting.first;
    const DefinitionParameter* parameter = definition.FindParameter(key);
    if (!parameter || parameter->control == Control::kNone)
      throw HostError("the form edits no parameter '" + key + "'" +
                      DidYouMean(key, editable, "it edits " + NameList(editable)));
    for (const Change& earlier : changes) {
      if (earlier.parameter == parameter) throw HostError("'" + key + "' is given twice");
    }
    Change change = {parameter, setting.second, 0, false};
    if (parameter->control == Control::kCheckBox) {
      if (!SwitchValue(change.value, change.wanted))
        throw HostError(key + " is a switch: give true or false, not '" + change.value + "'");
      change.number = true;
    } else {
      // A text that is no number is not refused here: it is typed as given, and what the form made
      // of it is reported after the commit.
      change.number = ParseInt32(change.value, change.wanted);
    }
    changes.push_back(change);
  }
  // The switch first: it enables the boxes.
  std::stable_partition(changes.begin(), changes.end(),
                        [](const Change& change) { return change.parameter->control == Control::kCheckBox; });
  // A form already shown is kept; form 0 is the choice when there is none.
  if (!shownForm_ || !IsWindow(shownForm_)) ShowForm(0);
  for (const Change& change : changes) {
    // Each control is looked up just before its own change, when the switches, sorted to the
    // front, have been set.
    const HWND control = ParameterControl(*change.parameter);
    const int id = GetDlgCtrlID(control);
    try {
      if (change.parameter->control == Control::kSpinBox) {
        std::string typed;
        TypeIntoBox(id, change.value, typed);
      } else if (!ShowsValue(control, Control::kCheckBox, change.wanted)) {
        // A click toggles the check box, so one that already shows the wanted state is left alone.
        ClickControl(id);
      }
    } catch (const HostError& error) {
      // The parameter's name is put before the error, which speaks of control ids. CommitForm is
      // not reached then.
      throw HostError("cannot set " + change.parameter->symbol + ": " + error.what());
    }
  }
  // The commit comes before the questions below, which ask the plug-in for its values and not the
  // controls.
  CommitForm();
  for (const Change& change : changes) {
    int32_t value = 0;
    // If 500 was typed and the plug-in answers 100, the note says so; if it answers 500, nothing
    // is printed. A text that was no number is noted whatever the answer.
    if (AskInteger(change.parameter->symbol, value) && (!change.number || value != change.wanted))
      Note(change.parameter->symbol + ": the form fitted " + change.value + " to " + std::to_string(value));
  }
}
