// Thread ids.
#include <unistd.h>

#include "winmodule.h"

// Gives the kernel's thread id, which in the main thread equals the process id.
DWORD GetCurrentThreadId() { return static_cast<DWORD>(gettid()); }
