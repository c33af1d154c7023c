// MFC exceptions: thrown as pointers, reported in a message box, deleted.
#pragma once
#include "exportsbegin.h"

#include "afxobject.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)

public:
  explicit CException(BOOL autoDelete = TRUE);

  // Deletes an exception that was allocated to be thrown; a static one stays.
  void Delete();
  virtual BOOL GetErrorMessage(char* error, UINT errorMax, UINT* helpContext = nullptr) const;
  // Shows the error message (or string messageId, or a general text) in a
  // message box; answers the box's answer.
  virtual int ReportError(UINT type = MB_OK, UINT messageId = 0);

protected:
  BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)

public:
  explicit CMemoryException(BOOL autoDelete = TRUE) : CException(autoDelete) {}
  BOOL GetErrorMessage(char* error, UINT errorMax, UINT* helpContext = nullptr) const override;
};

class CResourceException : public CException {
  DECLARE_DYNAMIC(CResourceException)

public:
  explicit CResourceException(BOOL autoDelete = TRUE) : CException(autoDelete) {}
  BOOL GetErrorMessage(char* error, UINT errorMax, UINT* helpContext = nullptr) const override;
};

// Thrown to stop a data exchange that has already told the user why.
class CUserException : public CException {
  DECLARE_DYNAMIC(CUserException)

public:
  explicit CUserException(BOOL autoDelete = TRUE) : CException(autoDelete) {}
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
#include "exportsend.h"
