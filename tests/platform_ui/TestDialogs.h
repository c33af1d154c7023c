// Identifiers of the test dialogs (shared by TestDialogs.rc and the tests).
#define IDD_TEST_FORM 2000
#define IDD_TEST_PAGE 2001
#define IDD_SECOND_PAGE 2002
#define IDC_TEST_CHECK 1004
#define IDC_TEST_FRAME 1015
#define IDC_TEST_EDIT 1005
#define IDC_TEST_SPIN 1006
#define IDC_SECOND_EDIT 1007
