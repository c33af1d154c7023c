// The shell's file operations: only the copy.
#pragma once
#include "exportsbegin.h"

#include "wintypes.h"

#define FO_COPY 0x0002u

#define FOF_MULTIDESTFILES 0x0001u
#define FOF_SILENT 0x0004u
#define FOF_NOCONFIRMATION 0x0010u
#define FOF_NOCONFIRMMKDIR 0x0200u
#define FOF_NOERRORUI 0x0400u

typedef WORD FILEOP_FLAGS;

struct SHFILEOPSTRUCTA {
  HWND hwnd;                      // owner of any user interface (none is shown)
  UINT wFunc;                     // FO_COPY
  const char* pFrom;              // source paths, each zero-terminated, the list ends with a second zero
  const char* pTo;                // destination paths, likewise
  FILEOP_FLAGS fFlags;            // FOF_*
  BOOL fAnyOperationsAborted;     // out
  void* hNameMappings;            // unused
  const char* lpszProgressTitle;  // unused
};

// FO_COPY copies the first source (a file, or a directory with everything in
// it) to the first destination, creating the destination's directories and
// keeping file times. 0 on success; nonzero when the source is missing or a
// copy fails, which sets fAnyOperationsAborted (no error is shown); 0x71 when
// the destination is the source, 0x76 when it lies inside the source tree,
// before anything is copied. The nonzero result is also the last error, whose
// text FormatMessageA gives.
int SHFileOperationA(SHFILEOPSTRUCTA* operation);
#include "exportsend.h"
