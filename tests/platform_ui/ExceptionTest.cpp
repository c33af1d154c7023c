// MFC exceptions: reported in a message box, deleted unless static.
#include <gtest/gtest.h>

#include "BoxRecorder.h"
#include "afxwin.h"

namespace {

// Reports MFC exceptions, thrown or built on the stack, and checks the text and type of the
// message boxes that the fixture's recorder caught. The recorder is built with IDOK, which
// ReportError then returns as the answer.
class ExceptionTest : public testing::Test {
protected:
  BoxRecorder boxes{IDOK};
};

TEST_F(ExceptionTest, AThrownResourceExceptionReportsItselfAndIsDeleted) {
  try {
    AfxThrowResourceException();
  } catch (CException* failure) {
    EXPECT_TRUE(failure->IsKindOf(RUNTIME_CLASS(CResourceException)));
    EXPECT_EQ(IDOK, failure->ReportError());
    failure->Delete();  // the sanitizer build would report a leak otherwise
  }
  ASSERT_EQ(1u, boxes.boxes().size());
  EXPECT_EQ("A required resource was unavailable.", boxes.boxes()[0].text);
  // Compares the button bits alone, so an icon in the type does not matter here.
  EXPECT_EQ(MB_OK, boxes.boxes()[0].type & MB_TYPEMASK);
}

TEST_F(ExceptionTest, TheMemoryExceptionIsStaticAndSurvivesDelete) {
  // The second round reports after the first has called Delete, so boxes()[1] shows that the
  // exception still works.
  for (int i = 0; i < 2; ++i) {
    try {
      AfxThrowMemoryException();
    } catch (CException* failure) {
      EXPECT_TRUE(failure->IsKindOf(RUNTIME_CLASS(CMemoryException)));
      failure->ReportError(MB_OK | MB_ICONERROR);
      failure->Delete();
    }
  }
  ASSERT_EQ(2u, boxes.boxes().size());
  EXPECT_EQ("Out of memory.", boxes.boxes()[1].text);
  EXPECT_EQ(MB_OK | MB_ICONERROR, boxes.boxes()[1].type);
}

TEST_F(ExceptionTest, AnExceptionWithoutAMessageSaysSo) {
  // FALSE turns off auto-delete, because an object on the stack must not be freed by Delete.
  CUserException quiet(FALSE);
  char message[16] = "unchanged";
  EXPECT_FALSE(quiet.GetErrorMessage(message, sizeof message));
  EXPECT_STREQ("", message);
  quiet.ReportError();
  ASSERT_EQ(1u, boxes.boxes().size());
  EXPECT_EQ("No error message is available.", boxes.boxes()[0].text);
}

}  // namespace
