// Loaded modules: shared objects with the resources embedded in them.
#pragma once
#include "exportsbegin.h"

#include <cstdarg>

#include "wintypes.h"

// Where a module is asked for, null is the main program.
HMODULE LoadLibraryA(const char* fileName);
BOOL FreeLibrary(HMODULE module);
// Only the main program (a null name) is supported.
HMODULE GetModuleHandleA(const char* moduleName);
void* GetProcAddress(HMODULE module, const char* name);
DWORD GetModuleFileNameA(HMODULE module, char* fileName, DWORD size);  // Windows form

#define GET_MODULE_HANDLE_EX_FLAG_PIN 0x00000001u
#define GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT 0x00000002u
#define GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS 0x00000004u
// Only the FROM_ADDRESS form is supported.
BOOL GetModuleHandleExA(DWORD flags, const char* addressOrName, HMODULE* module);

DWORD GetCurrentThreadId();

DWORD GetLastError();
void SetLastError(DWORD error);

// Only FROM_SYSTEM into the caller's buffer, inserts ignored: the system's
// text of the calling thread's last error, where the layer has one (the
// loader's reason a LoadLibraryA failed); 0 for any other error.
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u
DWORD FormatMessageA(DWORD flags, const void* source, DWORD messageId, DWORD languageId, char* buffer, DWORD size,
                     va_list* arguments);
#define ERROR_SUCCESS 0u
#define ERROR_FILE_NOT_FOUND 2u
#define ERROR_PATH_NOT_FOUND 3u
#define ERROR_ACCESS_DENIED 5u
#define ERROR_INVALID_HANDLE 6u
#define ERROR_NOT_ENOUGH_MEMORY 8u
#define ERROR_INVALID_PARAMETER 87u
#define ERROR_INSUFFICIENT_BUFFER 122u
#define ERROR_MOD_NOT_FOUND 126u
#define ERROR_PROC_NOT_FOUND 127u
#define ERROR_BAD_EXE_FORMAT 193u
#define ERROR_MR_MID_NOT_FOUND 317u
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812u
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813u
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814u
#define ERROR_RESOURCE_LANG_NOT_FOUND 1815u
#include "exportsend.h"
