// Up-down controls: range, position, base and acceleration; the buddy's text
// written with UDS_SETBUDDYINT and read back by UDM_GETPOS32; the automatic
// buddy and its alignment; steps by arrow clicks and arrow keys.
#include <gtest/gtest.h>

#include "MessageLog.h"
#include "commctrl.h"

namespace {

// Drives up-down controls by messages and checks what they answer, what their buddy shows and what
// their parent hears. The fixture makes a logging parent window; Pair puts an edit box and then an
// up-down control on it, and the tests read the outcome through Pos, TextOf and the log.
// UpDownStepTest builds on this with Programmed, which sets range, increments and position and
// then empties the log, so that a later Take holds just the messages of the step under test.
// Tables of cases destroy their controls after each round, and TearDown destroys the parent with
// whatever children are left.
std::string TextOf(HWND window) {
  char text[64] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// MapWindowPoints takes the rectangle as two points, its corners, and so turns screen coordinates
// into the parent's client coordinates, the ones Child is given.
RECT InParent(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

class UpDownTest : public testing::Test {
protected:
  void SetUp() override { parent = log.Create("page", WS_VISIBLE); }
  void TearDown() override { DestroyWindow(parent); }

  // The rectangle holds edges, while CreateWindowExA wants a width and a height. For a child
  // window the menu parameter carries the control's id.
  HWND Child(const char* className, DWORD style, int id, RECT rect) {
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr,
                           nullptr);
  }
  // An edit box and, right after it, an up-down control taking it as buddy.
  HWND Pair(DWORD upDownStyle) {
    // The edit box has to come first: UDS_AUTOBUDDY picks the window just before the control in Z
    // order. The member buddy then names the newest edit box, so a caller that wants an earlier
    // one must keep its handle.
    buddy = Child(WC_EDITA, ES_NUMBER, 1009, RECT{100, 10, 200, 30});
    return Child(UPDOWN_CLASSA, UDS_AUTOBUDDY | upDownStyle, 1010, RECT{210, 10, 225, 30});
  }
  // The position is the return value; whether it could be read is told through error, which may be
  // left out.
  static int Pos(HWND upDown, BOOL* error = nullptr) {
    return static_cast<int>(SendMessageA(upDown, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
  }

  // Filters for the messages by which a step reaches the parent. The horizontal one is included so
  // that a step reported as the wrong kind of scroll shows up in the log.
  MessageLog log{{WM_NOTIFY, WM_VSCROLL, WM_HSCROLL}};
  HWND parent = nullptr;
  HWND buddy = nullptr;
};

using UpDownTest_layer = UpDownTest;

TEST_F(UpDownTest, StartsWithTheDocumentedDefaults) {
  HWND upDown = Child(UPDOWN_CLASSA, 0, 1, RECT{0, 0, 10, 10});
  int lower = 0, upper = 0;
  SendMessageA(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
  // The default range is reversed, lower above upper, so an up arrow would count down.
  EXPECT_EQ(100, lower);
  EXPECT_EQ(0, upper);
  EXPECT_EQ(10, SendMessageA(upDown, UDM_GETBASE, 0, 0));
  BOOL error = FALSE;
  EXPECT_EQ(0, Pos(upDown, &error));
  EXPECT_TRUE(error);  // no buddy
}

TEST_F(UpDownTest, PositionsAreKeptWithinTheRange) {
  struct Case {
    int lower, upper, set, pos;
  };
  // Values beyond an end stop at that end, also in a reversed range: with 100..0, setting 150
  // gives 100 while 50 stays.
  const Case cases[] = {
      {23, 247, 100, 100}, {23, 247, 300, 247}, {23, 247, -5, 23},
      {100, 0, 150, 100},  {100, 0, 50, 50},    {-10, 10, -11, -10},
  };
  HWND upDown = Child(UPDOWN_CLASSA, 0, 1, RECT{0, 0, 10, 10});
  for (const Case& c : cases) {
    SendMessageA(upDown, UDM_SETRANGE32, static_cast<WPARAM>(c.lower), c.upper);
    // Read after the range is set, so that it is the position the control has under the new range,
    // which UDM_SETPOS32 must then answer as the previous one.
    int previous = Pos(upDown);
    EXPECT_EQ(previous, SendMessageA(upDown, UDM_SETPOS32, 0, c.set));
    EXPECT_EQ(c.pos, Pos(upDown)) << c.lower << ".." << c.upper << " set " << c.set;
  }
}

TEST_F(UpDownTest, TheBuddyShowsThePositionInTheBase) {
  struct Case {
    DWORD style;
    WPARAM base;
    int pos;
    const char* text;
  };
  // Thousands are grouped in base 10 unless UDS_NOTHOUSANDS is given, and the minus sign does not
  // count as a digit. Base 16 pads to four digits: 1234 is 0x04D2. The last row lacks
  // UDS_SETBUDDYINT, so the edit box stays empty.
  const Case cases[] = {
      {UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 10, 12345, "12345"},
      {UDS_SETBUDDYINT, 10, 1234567, "1,234,567"},
      {UDS_SETBUDDYINT, 10, -1234, "-1,234"},
      {UDS_SETBUDDYINT, 10, 123, "123"},
      {UDS_SETBUDDYINT, 16, 1234, "0x04D2"},
      {0, 10, 42, ""},
  };
  for (const Case& c : cases) {
    HWND upDown = Pair(c.style);
    // Wide enough that no position in the table is clamped; the default range would turn 1234567
    // into 100.
    SendMessageA(upDown, UDM_SETRANGE32, static_cast<WPARAM>(-2000000), 2000000);
    SendMessageA(upDown, UDM_SETBASE, c.base, 0);
    SendMessageA(upDown, UDM_SETPOS32, 0, c.pos);
    EXPECT_EQ(c.text, TextOf(buddy)) << c.pos << " in base " << c.base;
    DestroyWindow(upDown);
    DestroyWindow(buddy);
  }
}

TEST_F(UpDownTest, GetPosReadsTheBuddysTextBack) {
  struct Case {
    const char* text;
    WPARAM base;
    int pos;
    BOOL error;
  };
  // Text that is no number, or one outside 0..2000, yields the stored position 7 and sets the
  // error. A trailing letter or space is enough to spoil a number, and 99999999999 does not even
  // fit an int. Empty text is the exception: it reads as 0 without an error.
  const Case cases[] = {
      {"42", 10, 42, FALSE}, {"1,000", 10, 1000, FALSE}, {"0x1F", 16, 31, FALSE}, {"5000", 10, 7, TRUE},
      {"", 10, 0, FALSE},    {"12a", 10, 7, TRUE},       {"42 ", 10, 7, TRUE},    {"99999999999", 10, 7, TRUE},
  };
  for (const Case& c : cases) {
    HWND upDown = Pair(UDS_SETBUDDYINT);
    SendMessageA(upDown, UDM_SETRANGE32, 0, 2000);
    SendMessageA(upDown, UDM_SETBASE, c.base, 0);
    // The position is stored before the text is replaced, since UDM_SETPOS32 writes the buddy's
    // text itself.
    SendMessageA(upDown, UDM_SETPOS32, 0, 7);
    SetWindowTextA(buddy, c.text);
    // Starts as the opposite of the expected value, so a control that leaves the flag untouched
    // fails the test.
    BOOL error = !c.error;
    EXPECT_EQ(c.pos, Pos(upDown, &error)) << '"' << c.text << '"';
    EXPECT_EQ(c.error, error) << '"' << c.text << '"';
    DestroyWindow(upDown);
    DestroyWindow(buddy);
  }
}

TEST_F(UpDownTest, AccelerationAndBase) {
  HWND upDown = Child(UPDOWN_CLASSA, 0, 1, RECT{0, 0, 10, 10});
  // Each entry is the seconds an arrow has been held and the increment from then on.
  UDACCEL set[2] = {{0, 5}, {2, 20}};
  EXPECT_TRUE(SendMessageA(upDown, UDM_SETACCEL, 2, reinterpret_cast<LPARAM>(set)));
  // The nines mark entries the control has not written.
  UDACCEL got[2] = {{9, 9}, {9, 9}};
  EXPECT_EQ(1, SendMessageA(upDown, UDM_GETACCEL, 1, reinterpret_cast<LPARAM>(got))) << "the steps copied";
  EXPECT_EQ(5u, got[0].nInc);
  EXPECT_EQ(9u, got[1].nInc);  // only as many as asked for
  EXPECT_EQ(2, SendMessageA(upDown, UDM_GETACCEL, 0, 0)) << "the steps set";
  // UDM_SETBASE answers the previous base. It accepts only 10 and 16: base 8 gets 0 and leaves 16
  // in force.
  EXPECT_EQ(10, SendMessageA(upDown, UDM_SETBASE, 16, 0));
  EXPECT_EQ(0, SendMessageA(upDown, UDM_SETBASE, 8, 0));
  EXPECT_EQ(16, SendMessageA(upDown, UDM_GETBASE, 0, 0));
}

#ifndef _WIN32
// The layer's own acceleration: three steps before any are set (0 s: 1,
// 2 s: 5, 5 s: 20), and a list of none refused, so that a step always has
// an increment. Win32 documents neither; Wine starts with none set and
// takes an empty list.
TEST_F(UpDownTest_layer, AlwaysHasAnAccelerationStep) {
  HWND upDown = Child(UPDOWN_CLASSA, 0, 1, RECT{0, 0, 10, 10});
  UDACCEL got[3] = {};
  EXPECT_EQ(3, SendMessageA(upDown, UDM_GETACCEL, 3, reinterpret_cast<LPARAM>(got)));
  EXPECT_EQ(20u, got[2].nInc);
  // A valid pointer with a count of 0, so that the refusal can only come from the count. The three
  // default steps must survive it.
  UDACCEL none[1] = {{0, 7}};
  EXPECT_FALSE(SendMessageA(upDown, UDM_SETACCEL, 0, reinterpret_cast<LPARAM>(none)));
  EXPECT_EQ(3, SendMessageA(upDown, UDM_GETACCEL, 0, 0));
}
#endif

TEST_F(UpDownTest, TheAutomaticBuddyIsThePreviousControl) {
  HWND upDown = Pair(0);
  EXPECT_EQ(buddy, reinterpret_cast<HWND>(SendMessageA(upDown, UDM_GETBUDDY, 0, 0)));
  // Other windows precede this one, but without UDS_AUTOBUDDY it must not adopt any of them.
  HWND alone = Child(UPDOWN_CLASSA, 0, 2, RECT{0, 0, 10, 10});
  EXPECT_EQ(nullptr, reinterpret_cast<HWND>(SendMessageA(alone, UDM_GETBUDDY, 0, 0)));
}

// The control is 16 wide whatever width it was created with; aligned, it
// takes those 16 off its buddy's side, as tall as the buddy, and lies 2 over
// an edit box. The numbers are Wine's, for a buddy at 200..352 and an up-down
// created at 352, 30x40.
TEST_F(UpDownTest, AnAlignedControlTakesItsWidthOffTheBuddysSide) {
  struct Case {
    const char* buddyClass;
    DWORD buddyExStyle;
    DWORD align;
    bool late;  // UDM_SETBUDDY after creation, not UDS_AUTOBUDDY
    LONG buddyLeft, buddyRight, left, right, bottom;
  };
  // Aligned right, the buddy shrinks from 200..352 to 200..336. A static leaves the arrows at
  // 336..352, while an edit box has them shifted 2 left, to 334..350. Aligned left, the buddy
  // starts at 216 and the arrows over an edit box widen to 200..218. Their bottom is 100 + 21 =
  // 121, the buddy's; unaligned, they keep their own height and end at 140.
  const Case cases[] = {
      {WC_EDITA, 0, UDS_ALIGNRIGHT, false, 200, 336, 334, 350, 121},
      {WC_EDITA, WS_EX_CLIENTEDGE, UDS_ALIGNRIGHT, true, 200, 336, 334, 350, 121},
      {WC_EDITA, WS_EX_CLIENTEDGE, UDS_ALIGNLEFT, false, 216, 352, 200, 218, 121},
      {WC_STATICA, 0, UDS_ALIGNRIGHT, false, 200, 336, 336, 352, 121},
      {WC_STATICA, 0, UDS_ALIGNLEFT, true, 216, 352, 200, 216, 121},
      {WC_EDITA, 0, 0, false, 200, 352, 352, 368, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.buddyClass << " align " << c.align << " late " << c.late);
    HWND edit = CreateWindowExA(c.buddyExStyle, c.buddyClass, "", WS_CHILD | WS_VISIBLE, 200, 100, 152, 21, parent,
                                nullptr, nullptr, nullptr);
    // The late cases leave UDS_AUTOBUDDY out, so that UDM_SETBUDDY alone makes the pair and has to
    // do the aligning.
    HWND upDown = Child(UPDOWN_CLASSA, c.align | (c.late ? 0 : UDS_AUTOBUDDY), 6, RECT{352, 100, 382, 140});
    if (c.late) SendMessageA(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    RECT buddyRect = InParent(edit), arrows = InParent(upDown);
    EXPECT_EQ(c.buddyLeft, buddyRect.left);
    EXPECT_EQ(c.buddyRight, buddyRect.right);
    EXPECT_EQ(c.left, arrows.left);
    EXPECT_EQ(c.right, arrows.right);
    EXPECT_EQ(100, arrows.top);
    EXPECT_EQ(c.bottom, arrows.bottom);
    DestroyWindow(upDown);
    DestroyWindow(edit);
  }
}

// A click on the upper or lower half of the arrows, as the mouse makes it.
void ClickArrow(HWND upDown, bool up) {
  RECT rect;
  GetClientRect(upDown, &rect);
  // One pixel from the top or bottom edge, well within the half that is meant.
  LPARAM point = MAKELPARAM(rect.right / 2, up ? 1 : rect.bottom - 1);
  // Both messages are sent directly and no message loop runs between them, so no repeat timer is
  // delivered: one click is one step.
  SendMessageA(upDown, WM_LBUTTONDOWN, 0, point);
  SendMessageA(upDown, WM_LBUTTONUP, 0, point);
}

void PressInBuddy(HWND buddy, WPARAM key) {
  SendMessageA(buddy, WM_KEYDOWN, key, 0);
  SendMessageA(buddy, WM_KEYUP, key, 0);
}

class UpDownStepTest : public UpDownTest {
protected:
  // The range goes in before the position, which would otherwise be clamped to the default 100..0.
  // The second increment is ten times the first, so a step that wrongly used the two-second entry
  // would stand out: 50 instead of 5. For 0x80000000 the unsigned product wraps to 0, which does
  // no harm as that entry is not reached.
  HWND Programmed(DWORD style, int lower, int upper, int pos, UINT firstStep) {
    HWND upDown = Pair(UDS_SETBUDDYINT | UDS_NOTHOUSANDS | style);
    SendMessageA(upDown, UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
    UDACCEL accels[2] = {{0, firstStep}, {2, firstStep * 10}};
    SendMessageA(upDown, UDM_SETACCEL, 2, reinterpret_cast<LPARAM>(accels));
    SendMessageA(upDown, UDM_SETPOS32, 0, pos);
    log.Take();
    return upDown;
  }
};

TEST_F(UpDownStepTest, AClickTellsTheParentThenMovesAndShowsThePosition) {
  HWND upDown = Programmed(0, 23, 247, 100, 5);
  ClickArrow(upDown, true);
  // The notification carries the old position and the proposed change, the scroll message the new
  // position 100 + 5. SB_ENDSCROLL comes from releasing the button.
  EXPECT_TRUE(SameSequence({"page WM_NOTIFY 1010 UDN_DELTAPOS pos 100 delta 5", "page WM_VSCROLL SB_THUMBPOSITION 105",
                            "page WM_VSCROLL SB_ENDSCROLL"},
                           log.Take()));
  EXPECT_EQ("105", TextOf(buddy));
  EXPECT_EQ(buddy, GetFocus()) << "the click puts the caret in the buddy";
  // Takes the focus off the buddy before TearDown destroys it.
  SetFocus(nullptr);
}

TEST_F(UpDownStepTest, StepsKeepToTheRangeOrWrapAndFollowItsDirection) {
  struct Case {
    const char* name;
    DWORD style;
    int lower, upper, pos;
    UINT step;
    bool up;
    const char* typed;  // the buddy's text before the step, null to keep it
    const char* text;
  };
  // A step that would pass an end stops there: 245 + 5 gives 247. With UDS_WRAP a step from one
  // end lands on the other. A valid typed number replaces the stored position first, so 150
  // becomes 151. In the last two rows the typed number is out of range and the stored position is
  // already at its end; nothing moves, and the text is not rewritten.
  const Case cases[] = {
      {"up", 0, 23, 247, 100, 1, true, nullptr, "101"},
      {"down", 0, 23, 247, 100, 1, false, nullptr, "99"},
      {"first acceleration step", 0, 60, 3600, 900, 60, true, nullptr, "960"},
      {"stops at the top", 0, 23, 247, 245, 5, true, nullptr, "247"},
      {"stops at the bottom", 0, 23, 247, 23, 1, false, nullptr, "23"},
      {"wraps past the top", UDS_WRAP, 23, 247, 247, 1, true, nullptr, "23"},
      {"wraps past the bottom", UDS_WRAP, 23, 247, 23, 1, false, nullptr, "247"},
      {"reversed range: up goes down", 0, 100, 0, 50, 1, true, nullptr, "49"},
      {"from the typed number", 0, 23, 247, 100, 1, true, "150", "151"},
      {"typed text no number: from the position", 0, 23, 247, 100, 1, true, "", "101"},
      {"at the top a typed number out of range stays", 0, 23, 247, 247, 1, true, "249", "249"},
      {"at the bottom likewise", 0, 23, 247, 23, 1, false, "5", "5"},
  };
  for (const Case& c : cases) {
    HWND upDown = Programmed(c.style, c.lower, c.upper, c.pos, c.step);
    // Comes after Programmed, whose UDM_SETPOS32 has just written the stored position into the
    // buddy.
    if (c.typed != nullptr) SetWindowTextA(buddy, c.typed);
    ClickArrow(upDown, c.up);
    EXPECT_EQ(c.text, TextOf(buddy)) << c.name;
    DestroyWindow(upDown);
    DestroyWindow(buddy);
  }
  SetFocus(nullptr);
}

// Typing after a click replaces the number: releasing the arrow selected it.
TEST_F(UpDownStepTest, ReleasingAnArrowSelectsTheBuddysNumber) {
  HWND upDown = Programmed(0, 60, 3600, 900, 60);
  ClickArrow(upDown, true);
  // Neither 9 can be a right answer: the click makes the text 960, so the selection must run from
  // 0 to 3.
  DWORD start = 9, end = 9;
  SendMessageA(buddy, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(0u, start);
  EXPECT_EQ(3u, end);
  for (char digit : std::string("600")) SendMessageA(buddy, WM_CHAR, static_cast<WPARAM>(digit), 0);
  EXPECT_EQ("600", TextOf(buddy));
  SetFocus(nullptr);
}

// An increment of 0x80000000 is the int -2147483648 both ways, as the
// control's int arithmetic makes it; the position stops at the range.
TEST_F(UpDownStepTest, TheLargestIncrementStepsWithoutOverflow) {
  HWND upDown = Programmed(0, -10, 10, 0, 0x80000000u);
  // A down step from 0 by that increment is far below the range, so the position ends at -10.
  ClickArrow(upDown, false);
  EXPECT_TRUE(SameSequence({"page WM_NOTIFY 1010 UDN_DELTAPOS pos 0 delta -2147483648",
                            "page WM_VSCROLL SB_THUMBPOSITION -10", "page WM_VSCROLL SB_ENDSCROLL"},
                           log.Take()));
  EXPECT_EQ("-10", TextOf(buddy));
  SetFocus(nullptr);
}

TEST_F(UpDownStepTest, TheParentMayRefuseOrChangeTheStep) {
  HWND upDown = Programmed(0, 0, 100, 50, 1);
  // A nonzero answer cancels the step; the position stays 50, and the next click starts from
  // there.
  log.deltaPos = [](NMUPDOWN*) -> LRESULT { return TRUE; };
  ClickArrow(upDown, true);
  EXPECT_EQ("50", TextOf(buddy)) << "refused";
  // A zero answer lets the step go on with the changed iDelta, 10 in place of 1.
  log.deltaPos = [](NMUPDOWN* change) -> LRESULT {
    change->iDelta = 10;
    return FALSE;
  };
  ClickArrow(upDown, true);
  EXPECT_EQ("60", TextOf(buddy)) << "changed";
  SetFocus(nullptr);
}

TEST_F(UpDownStepTest, ArrowKeysInTheBuddyStepOnlyWithArrowKeysStyle) {
  HWND upDown = Programmed(UDS_ARROWKEYS, 0, 100, 50, 2);
  PressInBuddy(buddy, VK_UP);
  // A key, unlike a released arrow, ends no scroll.
  EXPECT_TRUE(SameSequence({"page WM_NOTIFY 1010 UDN_DELTAPOS pos 50 delta 2", "page WM_VSCROLL SB_THUMBPOSITION 52"},
                           log.Take()));
  // Up and down again: 52, 54, 52.
  PressInBuddy(buddy, VK_UP);
  PressInBuddy(buddy, VK_DOWN);
  EXPECT_EQ("52", TextOf(buddy));
  // Only the up-down control goes; the edit box lives on and must no longer act on arrow keys
  // through it.
  DestroyWindow(upDown);
  PressInBuddy(buddy, VK_UP);
  EXPECT_EQ("52", TextOf(buddy)) << "the up-down control is gone";
  DestroyWindow(buddy);

  // The handle is not needed, as TearDown destroys the control with its parent. Pair has set buddy
  // to the new edit box, which the next key goes to.
  Programmed(0, 0, 100, 50, 2);
  PressInBuddy(buddy, VK_UP);
  EXPECT_EQ("50", TextOf(buddy)) << "without UDS_ARROWKEYS";
}

}  // namespace
