// The element factory.
#include "velm/ElementFactory.h"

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

// Lead bytes of code page 932. The gap from 0xA0 to 0xDF holds single-byte characters such as
// half-width katakana, which must not swallow the byte after them.
bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

unsigned char ToLowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Gives every element class a function of the same signature, so that the table can hold plain
// function pointers.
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
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(a[i]);
    unsigned char d = static_cast<unsigned char>(b[i]);
    // A trail byte can have the value of an ASCII letter: 0x83 0x41 and 0x83 0x61 are different
    // characters, yet folding the second byte would make them equal. A lead byte at the very end
    // has no partner and is compared as a single byte.
    if (IsLeadByte(c) && i + 1 < a.size()) {
      if (c != d || a[i + 1] != b[i + 1]) return false;
      ++i;
    } else if (ToLowerAscii(c) != ToLowerAscii(d)) {
      return false;
    }
  }
  return true;
}

std::unique_ptr<CTARNVelmElement> CreateElement(const std::string& tag) {
  // An exception while making the element ends in null too, so callers cannot tell it from an
  // unknown tag.
  try {
    for (const FactoryEntry& entry : kFactory)
      if (EqualsIgnoringCase(tag, entry.tag)) return entry.make();
  } catch (...) {
  }
  return nullptr;
}

}  // namespace VELM
