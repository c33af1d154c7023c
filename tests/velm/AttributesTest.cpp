// The number attributes read as the property tree's own conversion reads
// them, for every kind of text.
#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>

#include "velm/VelmAttributes.h"

namespace {

TEST(Attributes, ANumberReadsAsTheTreesConversionReadsIt) {
  // Covers signs, leading zeros, white space around the digits, both ends of the 32-bit range and
  // the first value beyond each, and texts with anything left over after the number.
  const char* const texts[] = {
      "0",          "42",  "-42",        "+42",        "007",         " 12",         "12 ",
      "\t\n12\r\n", "-0",  "2147483647", "2147483648", "-2147483648", "-2147483649", "99999999999999999999",
      "",           " ",   "-",          "+",          "+-1",         "1 2",         "12abc",
      "0x10",       "1e3", "1.5",        "1,000",      "\v7\f"};
  for (const char* text : texts) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    VELM::PropertyNode node("Element", boost::property_tree::ptree());
    node.second.put("<xmlattr>.value", text);
    // The default -7 is the value of none of the texts, so a refused text cannot be mistaken for a
    // converted one.
    EXPECT_EQ(node.second.get<int32_t>("<xmlattr>.value", -7), VELM::ReadNumberAttribute(node, "value", -7));
  }
  // No attribute node at all: the default has to come back here too, without a throw.
  const VELM::PropertyNode bare("Element", boost::property_tree::ptree());
  EXPECT_EQ(VELM::ReadNumberAttribute(bare, "value", -7), -7);
}

}  // namespace
