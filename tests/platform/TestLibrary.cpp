// A small library with resources of its own, for the module and resource tests.
#include "windows.h"

namespace {

HMODULE ownModule = nullptr;

// Records its own module while the loader is still opening it, as the plug-in does.
__attribute__((constructor)) void RecordOwnModule() {
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const char*>(&RecordOwnModule), &ownModule);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) HMODULE TestLibraryOwnModule() { return ownModule; }

extern "C" __attribute__((visibility("default"))) int TestLibraryAnswer() { return 42; }
