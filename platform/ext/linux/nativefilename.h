// What the Linux file extensions share with the layer's Win32 file calls.
#pragma once

#include <string>

// The native form of a Windows file name; false, with the last error set,
// when it has none.
bool NativeFileName(const char* fileName, std::string* native);

// Sets the last error from errno after a failed system call.
void SetLastErrorFromErrno();
