// A spin box programming its up-down control and edit box, and fitting what
// the user typed to its limits.
#include "velm/TARNVelmSpinBox.h"

#include <cstdio>

#include "afxctrls.h"
#include "support/LeadingNumber.h"

namespace VELM {

namespace {

const char* const kWhiteSpace = " \t\r\n\v\f";
const size_t kMaxDigits = 10;

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// The typed text as the number it stands for: leading zeros dropped, more
// than ten characters taken as 0.
int32_t TypedNumber(const std::string& typed) {
  std::string text = Trimmed(typed);
  text.erase(0, text.find_first_not_of('0'));
  if (text.size() > kMaxDigits) return 0;
  return LeadingNumber(text);
}

int64_t FloorToMultiple(int64_t number, int64_t step) {
  int64_t remainder = number % step;
  return remainder < 0 ? number - remainder - step : number - remainder;
}

int64_t CeilToMultiple(int64_t number, int64_t step) {
  int64_t remainder = number % step;
  return remainder > 0 ? number - remainder + step : number - remainder;
}

void SetNumberText(CEdit& edit, long number) {
  char text[24];
  std::snprintf(text, sizeof text, "%ld", number);
  edit.SetWindowText(text);
}

}  // namespace

void CTARNVelmSpinBox::ApplyToControls(CSpinButtonCtrl& upDown, CEdit& edit) const {
  std::vector<UDACCEL> steps(accels);
  upDown.SetRange32(lower, upper);
  upDown.SetAccel(static_cast<int>(steps.size()), steps.data());
  upDown.SetBase(base);
  upDown.SetPos32(pos);
  upDown.EnableWindow(enable);
  SetNumberText(edit, pos);
  edit.SetLimitText(kMaxDigits);
  edit.EnableWindow(enable);
}

// Clamped to [lower, upper], then raised to the next multiple of the first
// step; a multiple past upper falls back to the last one inside, and with no
// multiple inside the clamped number stays.
void CTARNVelmSpinBox::NormalizeEditText(CEdit* edit) const {
  if (edit == nullptr || edit->GetSafeHwnd() == nullptr || !IsWindow(edit->GetSafeHwnd())) return;
  std::string typed;
  edit->GetWindowText(typed);
  int64_t number = TypedNumber(typed);
  if (number < lower)
    number = lower;
  else if (number > upper)
    number = upper;

  int64_t step = accels.empty() ? 0 : std::llabs(static_cast<int32_t>(accels.front().nInc));
  if (step != 0) {
    int64_t rounded = CeilToMultiple(number, step);
    if (rounded > upper) rounded = FloorToMultiple(upper, step);
    if (rounded >= lower) number = rounded;
  }
  SetNumberText(*edit, static_cast<long>(number));
}

}  // namespace VELM
