// MFC exceptions: reported in a message box, deleted unless static.
#include <gtest/gtest.h>

#include <string>

#include "afxwin.h"
#include "messageboxhandler.h"

namespace {

// Replaces the message box handler with a recorder, so the tests can check what an exception would
// show without opening a box. The fixture installs the recorder before each test and puts the
// previous handler back afterwards. The recorded text and type are globals that nothing resets
// between tests.
std::string boxText;
UINT boxType = 0xFFFF;
int RecordBox(HWND, const char* text, const char*, UINT type) {
  boxText = text;
  boxType = type;
  // ReportError hands this value back to its caller, which the first test checks.
  return IDOK;
}

class ExceptionTest : public testing::Test {
protected:
  void SetUp() override { previous = SetMessageBoxHandler(RecordBox); }
  void TearDown() override { SetMessageBoxHandler(previous); }
  MessageBoxHandler previous = nullptr;
};

TEST_F(ExceptionTest, AThrownResourceExceptionReportsItselfAndIsDeleted) {
  try {
    AfxThrowResourceException();
  } catch (CException* failure) {
    EXPECT_TRUE(failure->IsKindOf(RUNTIME_CLASS(CResourceException)));
    EXPECT_EQ(IDOK, failure->ReportError());
    failure->Delete();  // the sanitizer build would report a leak otherwise
  }
  EXPECT_EQ("A required resource was unavailable.", boxText);
  EXPECT_EQ(MB_OK, boxType & MB_TYPEMASK);
}

TEST_F(ExceptionTest, TheMemoryExceptionIsStaticAndSurvivesDelete) {
  // The second round throws and reports again after Delete, which works only if Delete left the
  // object alive.
  for (int i = 0; i < 2; ++i) {
    try {
      AfxThrowMemoryException();
    } catch (CException* failure) {
      EXPECT_TRUE(failure->IsKindOf(RUNTIME_CLASS(CMemoryException)));
      failure->ReportError(MB_OK | MB_ICONERROR);
      failure->Delete();
    }
  }
  EXPECT_EQ("Out of memory.", boxText);
  EXPECT_EQ(MB_OK | MB_ICONERROR, boxType);
}

TEST_F(ExceptionTest, AnExceptionWithoutAMessageSaysSo) {
  // FALSE turns automatic deletion off, as this object lives on the stack.
  CUserException quiet(FALSE);
  // Filled beforehand, so the empty string below shows that the call cleared the buffer.
  char message[16] = "unchanged";
  EXPECT_FALSE(quiet.GetErrorMessage(message, sizeof message));
  EXPECT_STREQ("", message);
  quiet.ReportError();
  EXPECT_EQ("No error message is available.", boxText);
}

}  // namespace
