// A spin box programming its controls and fitting typed numbers to its limits.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "afxwin.h"
#include "velm/TARNVelmSpinBox.h"

namespace {

// An edit box and its up-down control in a plain window.
class SpinBoxControlsTest : public ::testing::Test {
protected:
  SpinBoxControlsTest() {
    parent.CreateEx(0, nullptr, "", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr);
    edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_NUMBER, RECT{0, 0, 80, 20}, &parent, 1);
    // Without UDS_SETBUDDYINT the up-down never writes to an edit box, so the text the tests read
    // comes from the spin box code alone.
    upDown.Create(WS_CHILD | WS_VISIBLE, RECT{80, 0, 90, 20}, &parent, 2);
  }

  // Sets the text from the program, which ES_NUMBER does not filter, so signs and letters reach
  // NormalizeEditText. The result is read back from the control, as a user would see it.
  std::string Normalized(const std::string& typed) {
    edit.SetWindowText(typed.c_str());
    spinBox.NormalizeEditText(&edit);
    std::string text;
    edit.GetWindowText(text);
    return text;
  }

  CWnd parent;
  CEdit edit;
  CSpinButtonCtrl upDown;
  VELM::CTARNVelmSpinBox spinBox;
};

TEST_F(SpinBoxControlsTest, ApplyToControlsProgramsBothControls) {
  spinBox.lower = 23;
  spinBox.upper = 247;
  spinBox.pos = 100;
  spinBox.base = 16;
  spinBox.accels = {{0, 1}, {2, 8}};
  // The controls keep the defaults they were created with until this call; each check below reads
  // one setting back from the control itself.
  spinBox.ApplyToControls(upDown, edit);

  int lower = 0, upper = 0;
  upDown.GetRange32(lower, upper);
  EXPECT_EQ(23, lower);
  EXPECT_EQ(247, upper);
  // Room for three steps where two are set, so that a surplus step would show in the returned
  // count.
  UDACCEL accels[3] = {};
  ASSERT_EQ(2u, upDown.GetAccel(3, accels));
  EXPECT_EQ(0u, accels[0].nSec);
  EXPECT_EQ(1u, accels[0].nInc);
  EXPECT_EQ(2u, accels[1].nSec);
  EXPECT_EQ(8u, accels[1].nInc);
  EXPECT_EQ(16u, upDown.GetBase());
  EXPECT_EQ(100, upDown.GetPos32());
  std::string text;
  edit.GetWindowText(text);
  // The text is written in decimal although the base is 16; in hexadecimal it would read 0x0064.
  EXPECT_EQ("100", text);
  EXPECT_EQ(10u, edit.GetLimitText());
  EXPECT_TRUE(upDown.IsWindowEnabled());
  EXPECT_TRUE(edit.IsWindowEnabled());
}

TEST_F(SpinBoxControlsTest, ApplyToControlsWritesNegativePositionsAndDisables) {
  spinBox.lower = -50;
  spinBox.pos = -12;
  // One flag governs both windows: the up-down and its edit box are disabled together.
  spinBox.enable = false;
  spinBox.accels = {{1000, 1}};
  spinBox.ApplyToControls(upDown, edit);

  std::string text;
  edit.GetWindowText(text);
  EXPECT_EQ("-12", text);
  EXPECT_FALSE(upDown.IsWindowEnabled());
  EXPECT_FALSE(edit.IsWindowEnabled());
}

// One typed text with the limits and first step it is fitted to. The limits are signed, so ranges
// below zero can be tried.
struct NormalizeCase {
  int32_t lower;
  int32_t upper;
  UINT step;
  const char* typed;
  const char* expected;
};

// Used by gtest to print a failed parameter and by the test for its own message.
std::ostream& operator<<(std::ostream& out, const NormalizeCase& c) {
  return out << '"' << c.typed << "\" in " << c.lower << ".." << c.upper << " step " << c.step;
}

class NormalizeTest : public SpinBoxControlsTest, public ::testing::WithParamInterface<NormalizeCase> {};

TEST_P(NormalizeTest, FitsTheTypedNumber) {
  const NormalizeCase& c = GetParam();
  spinBox.lower = c.lower;
  spinBox.upper = c.upper;
  // The second step is ten times the first, so rounding by the wrong one shows: with a step of 5
  // and limits 0..100, 7 must become 10, not 50.
  spinBox.accels = {{0, c.step}, {2, c.step * 10}};
  EXPECT_EQ(c.expected, Normalized(c.typed)) << c;
}

// The order is read, clamp, then round up. In 0..251 with step 2, 9999 is clamped to 251, raised
// to 252, which is past the limit, and so falls back to 250. Rounding goes upwards for negative
// numbers too, so -7 gives -5. In 11..14 with step 5 neither 10 nor 15 fits, and 12 stays. Leading
// zeros do not count towards the ten characters: 0000000000012 has thirteen and still gives 12.
INSTANTIATE_TEST_SUITE_P(Cases, NormalizeTest,
                         ::testing::Values(
                             // leading zeros, white space and what follows the digits
                             NormalizeCase{0, 100, 1, "00042", "42"}, NormalizeCase{0, 100, 1, "000", "0"},
                             NormalizeCase{0, 100, 1, "  15  ", "15"}, NormalizeCase{0, 100, 1, "12abc", "12"},
                             NormalizeCase{5, 100, 1, "abc", "5"}, NormalizeCase{5, 100, 1, "", "5"},
                             NormalizeCase{0, 100, 1, "-3", "0"},
                             // more than ten characters, or beyond 32 bits, read as 0 before clamping
                             NormalizeCase{5, 100, 1, "12345678901", "5"},
                             NormalizeCase{-10, 100, 1, "0000000000012", "12"},
                             NormalizeCase{-10, 100, 1, "4294967296", "0"},
                             // clamping
                             NormalizeCase{23, 247, 1, "300", "247"}, NormalizeCase{23, 247, 1, "7", "23"},
                             // raised to the next multiple of the first step
                             NormalizeCase{0, 100, 5, "7", "10"}, NormalizeCase{-20, 100, 5, "-7", "-5"},
                             NormalizeCase{60, 3600, 60, "00512", "540"}, NormalizeCase{0, 100, 5, "35", "35"},
                             // a multiple past upper falls back to the last multiple inside
                             NormalizeCase{0, 251, 2, "251", "250"}, NormalizeCase{0, 251, 2, "9999", "250"},
                             NormalizeCase{-9, -1, 5, "-2", "-5"},
                             // no multiple inside: the clamped number stays
                             NormalizeCase{11, 14, 5, "12", "12"}, NormalizeCase{11, 14, 5, "99", "14"},
                             // a step of 0 rounds nothing
                             NormalizeCase{0, 100, 0, "7", "7"}));

}  // namespace
