// Runtime classes: type queries, downcasts and dynamic creation.
#include <gtest/gtest.h>

#include "afxwin.h"

namespace {

// Checks the runtime class records that the macros attach to classes: creation from a record,
// walking the base chain, and checked downcasts. The small hierarchy has a base that can be
// queried but not created, and two creatable siblings, so a test can ask for a class itself, its
// bases and a class beside it.
class CShape : public CObject {
  DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
  DECLARE_DYNCREATE(CCircle)

public:
  int radius = 3;
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CSquare : public CShape {
  DECLARE_DYNCREATE(CSquare)
};
IMPLEMENT_DYNCREATE(CSquare, CShape)

TEST(RuntimeClass, CreatesObjectsOfCreatableClassesOnly) {
  CObject* object = RUNTIME_CLASS(CCircle)->CreateObject();
  ASSERT_NE(nullptr, object);
  EXPECT_EQ(RUNTIME_CLASS(CCircle), object->GetRuntimeClass());
  // The value 3 shows that the constructor ran and the memory wasn't merely allocated.
  EXPECT_EQ(3, static_cast<CCircle*>(object)->radius);
  // The caller owns what CreateObject returns.
  delete object;
  // CShape is declared with DECLARE_DYNAMIC, which gives a record without a way to create objects.
  EXPECT_EQ(nullptr, RUNTIME_CLASS(CShape)->CreateObject());
  EXPECT_STREQ("CCircle", RUNTIME_CLASS(CCircle)->m_lpszClassName);
}

TEST(RuntimeClass, KindsFollowTheBaseChain) {
  CCircle circle;
  struct Case {
    CRuntimeClass* runtimeClass;
    BOOL kind;
  };
  const Case cases[] = {
      {RUNTIME_CLASS(CCircle), TRUE},  {RUNTIME_CLASS(CShape), TRUE}, {RUNTIME_CLASS(CObject), TRUE},
      {RUNTIME_CLASS(CSquare), FALSE}, {RUNTIME_CLASS(CWnd), FALSE},
  };
  for (const Case& c : cases) EXPECT_EQ(c.kind, circle.IsKindOf(c.runtimeClass)) << c.runtimeClass->m_lpszClassName;
  EXPECT_EQ(&circle, DYNAMIC_DOWNCAST(CShape, &circle));
  EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CSquare, &circle));
  // A null pointer gives null and is not dereferenced.
  EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(CShape, static_cast<CObject*>(nullptr)));
}

TEST(RuntimeClass, TheFrameworkClassesHaveTheirPlaceInTheChain) {
  EXPECT_TRUE(RUNTIME_CLASS(CFormView)->IsDerivedFrom(RUNTIME_CLASS(CView)));
  EXPECT_TRUE(RUNTIME_CLASS(CMFCPropertyPage)->IsDerivedFrom(RUNTIME_CLASS(CDialog)));
  EXPECT_TRUE(RUNTIME_CLASS(CMFCPropertySheet)->IsDerivedFrom(RUNTIME_CLASS(CWnd)));
  EXPECT_TRUE(RUNTIME_CLASS(CFrameWnd)->IsDerivedFrom(RUNTIME_CLASS(CCmdTarget)));
  EXPECT_FALSE(RUNTIME_CLASS(CView)->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)));
}

}  // namespace
