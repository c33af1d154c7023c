// The element factory.
#include "velm/ElementFactory.h"

#include "support/Cp932Text.h"
#include "velm/TARNVelmCategory.h"
#include "velm/TARNVelmCheckBox.h"
#include "velm/TARNVelmComboBox.h"
#include "velm/TARNVelmFixedMemPool.h"
#include "velm/TARNVelmOther.h"
#include "velm/TARNVelmParameter.h"
#include "velm/TARNVelmRadioButton.h"
#include "velm/TARNVelmRange.h"
#include "velm/TARNVelmSpinBox.h"
#include "velm/TARNVelmTextBox.h"

namespace VELM {

namespace {

// Bytes of 0x80 and above, and anything else outside A to Z, come back unchanged, whatever the
// locale.
unsigned char ToLowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Gives every element class the same function signature, so that one table can hold them all.
template <class Element>
std::unique_ptr<CTARNVelmElement> Make() {
  return std::make_unique<Element>();
}

struct FactoryEntry {
  const char* tag;
  std::unique_ptr<CTARNVelmElement> (*make)();
};

// In order of comparison.
const FactoryEntry kFactory[] = {
    {"Category", Make<CTARNVelmCategory>},
    {"SubCategory", Make<CTARNVelmCategory>},
    {"Parameter", Make<CTARNVelmParameter>},
    {"SpinBox", Make<CTARNVelmSpinBox>},
    {"TextBox", Make<CTARNVelmTextBox>},
    {"RadioButton", Make<CTARNVelmRadioButton>},
    {"CheckBox", Make<CTARNVelmCheckBox>},
    {"ComboBox", Make<CTARNVelmComboBox>},
    {"Other", Make<CTARNVelmOther>},
    {"Range", Make<CTARNVelmRange>},
    {"FixedMemPool", Make<CTARNVelmFixedMemPool>},
};

}  // namespace

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  // With equal sizes, every index that is valid in `a` is valid in `b` too, so the loop only has
  // to check one bound.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); i = NextCp932Character(a, i)) {
    // A trail byte can have the value of an ASCII letter: 0x83 0x41 and 0x83 0x61 are different
    // characters, but folding their second bytes would make them equal. Measuring `a` alone is
    // enough, because everything before `i` has already matched.
    if (Cp932CharacterLength(a, i) == 2) {
      if (a.compare(i, 2, b, i, 2) != 0) return false;
    } else if (ToLowerAscii(static_cast<unsigned char>(a[i])) != ToLowerAscii(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// An exception while making the element, such as failed allocation, also ends in null, so a caller
// can't tell it from an unknown tag.
std::unique_ptr<CTARNVelmElement> CreateElement(const std::string& tag) {
  try {
    for (const FactoryEntry& entry : kFactory)
      if (EqualsIgnoringCase(tag, entry.tag)) return entry.make();
  } catch (...) {
  }
  return nullptr;
}

}  // namespace VELM
