// MFC exceptions and their messages.
#include <cstdio>

#include "afxexception.h"
#include "afxmodule.h"

// Supplies the exceptions' texts and the functions that throw them by pointer. ReportError takes
// its text from the virtual GetErrorMessage, then from the caller's string resource, then from a
// general sentence.
IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)

namespace {

// Cuts a long text to fit and still terminates it: with errorMax 5, "Out of memory." becomes "Out
// " and the terminator. FALSE means nothing was written.
BOOL CopyMessage(const char* message, char* error, UINT errorMax) {
  if (error == nullptr || errorMax == 0) return FALSE;
  std::snprintf(error, errorMax, "%s", message);
  return TRUE;
}

// Out of memory there may be none to allocate an exception from.
CMemoryException memoryException(FALSE);

}  // namespace

CException::CException(BOOL autoDelete) : m_bAutoDelete(autoDelete) {}

void CException::Delete() {
  // The object may be gone after this, so the caller must not touch it again.
  if (m_bAutoDelete > 0) delete this;
}

BOOL CException::GetErrorMessage(char* error, UINT errorMax, UINT* helpContext) const {
  if (helpContext != nullptr) *helpContext = 0;
  if (error != nullptr && errorMax > 0) error[0] = '\0';
  // FALSE tells ReportError to use its fallback texts.
  return FALSE;
}

int CException::ReportError(UINT type, UINT messageId) {
  char message[512];
  if (!GetErrorMessage(message, sizeof message)) {
    if (messageId == 0 || LoadStringA(AfxGetResourceHandle(), messageId, message, sizeof message) <= 0)
      CopyMessage("No error message is available.", message, sizeof message);
  }
  return AfxMessageBox(message, type);
}

BOOL CMemoryException::GetErrorMessage(char* error, UINT errorMax, UINT* helpContext) const {
  if (helpContext != nullptr) *helpContext = 0;
  return CopyMessage("Out of memory.", error, errorMax);
}

BOOL CResourceException::GetErrorMessage(char* error, UINT errorMax, UINT* helpContext) const {
  if (helpContext != nullptr) *helpContext = 0;
  return CopyMessage("A required resource was unavailable.", error, errorMax);
}

// Throws the address of the one static object, so no allocation is needed; Delete leaves it in
// place.
void AfxThrowMemoryException() { throw &memoryException; }

// Allocated with auto-delete on, so whoever catches it ends it with Delete.
void AfxThrowResourceException() { throw new CResourceException; }

void AfxThrowUserException() { throw new CUserException; }
