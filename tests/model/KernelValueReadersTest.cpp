// The description value readers read numbers and flags exactly as Boost's
// stream translator would, which is what the definition's rules describe.
#include <gtest/gtest.h>

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "kernel/KernelValueReaders.h"

namespace {

using boost::property_tree::ptree;

const char* const kTexts[] = {
    "", " ", "0", "1", "00", "01", "007", "2", "10", "+1", "-0", "-1", "+", "-", "+-1", "++1",
    " 1 ", "\t1\n", "\v1\f", "1\r\n", "1 x", "1x", "x1", "1 1", "1.5", "1e3", "0x1", "512",
    " 512 ", "0x100", "512k", "4294967295", "4294967296", "+4294967295", "99999999999999999999",
    "true", " true ", "True", "TRUE", "tru", "truex", "true1", "true true", "false", "fals",
    "falsetrue", "+true", "-false", "1true", "0false", "2true", " +  true", "t", "f", "\xa0" "1",
    "\xef\xbc\x91",  // a full-width 1
};

TEST(KernelValueReaders, NumbersAsTheStreamReadsThem) {
  for (const char* text : kTexts) {
    ptree node(text);
    const std::string value = text;
    const std::size_t first = value.find_first_not_of(" \t\r\n\f\v");
    // The one rule of our own: a negative text is no unsigned number.
    const bool negative = first != std::string::npos && value[first] == '-';
    const uint32_t expected = negative ? 77u : node.get_value<uint32_t>(77u);
    EXPECT_EQ(Kernel::ReadNumber(node, 77u), expected) << "'" << text << "'";
  }
}

TEST(KernelValueReaders, FlagsAsTheStreamReadsThem) {
  for (const char* text : kTexts) {
    for (bool fallback : {false, true}) {
      ptree node(text);
      EXPECT_EQ(Kernel::ReadFlag(node, fallback), node.get_value<bool>(fallback))
          << "'" << text << "', fall-back " << fallback;
    }
  }
}

}  // namespace
