// The readers' rule for element texts: the quick test of a text that needs
// no condensing agrees with the condensing itself.
#include "xmltexts.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlTexts, ATextIsCondensedExactlyWhenCondensingKeepsIt) {
  const char* const texts[] = {"",     "a",    "a b c", "CFG_WISP_USE", " a", "a ",    " ",
                               "a  b", "a\tb", "a\nb",  "a\r\nb",       "\n", "a \tb", "a b\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_EQ(CondensedXmlText(text) == text, IsCondensedXmlText(text));
  }
}

}  // namespace
