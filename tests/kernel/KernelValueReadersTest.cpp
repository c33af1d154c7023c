// The description value readers read numbers as Boost's stream translator
// would, without a sign; flags are only 1, true, 0 and false.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <boost/property_tree/ptree.hpp>

#include "kernel/KernelValueReaders.h"

namespace {

using boost::property_tree::ptree;

const char* const kTexts[] = {
    "",
    " ",
    "0",
    "1",
    "00",
    "01",
    "007",
    "2",
    "10",
    "+1",
    "-0",
    "-1",
    "+",
    "-",
    "+-1",
    "++1",
    " 1 ",
    "\t1\n",
    "\v1\f",
    "1\r\n",
    "1 x",
    "1x",
    "x1",
    "1 1",
    "1.5",
    "1e3",
    "0x1",
    "512",
    " 512 ",
    "0x100",
    "512k",
    "4294967295",
    "4294967296",
    "+4294967295",
    "99999999999999999999",
    "true",
    " true ",
    "True",
    "TRUE",
    "tru",
    "truex",
    "true1",
    "true true",
    "false",
    "fals",
    "falsetrue",
    "+true",
    "-false",
    "1true",
    "0false",
    "2true",
    " +  true",
    "t",
    "f",
    "\xa0\x31",
    "\xef\xbc\x91",  // a full-width 1
};

TEST(KernelValueReaders, NumbersAsTheStreamReadsThem) {
  for (const char* text : kTexts) {
    ptree node(text);
    const std::string value = text;
    const std::size_t first = value.find_first_not_of(" \t\r\n\f\v");
    // The one rule of our own: an unsigned number has no sign.
    const bool sign = first != std::string::npos && (value[first] == '-' || value[first] == '+');
    const uint32_t expected = sign ? 77u : node.get_value<uint32_t>(77u);
    EXPECT_EQ(Kernel::ReadNumber(node, 77u), expected) << "'" << text << "'";
  }
}

// The four words as the stream reads them; "01", "+1", "-0" and the like,
// which the stream also takes, give the fall-back.
TEST(KernelValueReaders, FlagsAreOneZeroTrueFalseOnly) {
  const std::set<std::string> flags = {"0", "1", "true", "false"};
  for (const char* text : kTexts) {
    const std::string value = text;
    const std::size_t first = value.find_first_not_of(" \t\r\n\f\v");
    const std::string word =
        first == std::string::npos ? "" : value.substr(first, value.find_last_not_of(" \t\r\n\f\v") + 1 - first);
    for (bool fallback : {false, true}) {
      ptree node(text);
      const bool expected = flags.count(word) ? node.get_value<bool>(fallback) : fallback;
      EXPECT_EQ(Kernel::ReadFlag(node, fallback), expected) << "'" << text << "', fall-back " << fallback;
    }
  }
}

}  // namespace
