// Loaded modules: dlopen'ed shared objects and the main program.
#include "winmodule.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "modulerecord.h"
#include "resfile.h"
#include "winlasterror.h"
#include "winpath.h"

// The record behind a module handle.
struct HINSTANCE__ {
  std::string nativePath;    // absolute; the main program's is its executable
  bool mainProgram = false;  // dlopen(NULL) names it
  bool permanent = false;    // never unloaded (main program, pinned)
  void* dl = nullptr;        // a dlopen handle, once the layer took a reference
  int references = 0;        // dlopen references the layer holds
  std::once_flag resourcesRead;
  ResImage resources;  // read from the file on first use
};

namespace {

// Records by the loader's link map of their object. Never destroyed: library
// destructors may still ask for their module while the process exits.
struct Registry {
  std::mutex lock;
  std::map<const link_map*, std::unique_ptr<HINSTANCE__>> modules;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

std::string ExecutablePath() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  char directory[PATH_MAX];
  return getcwd(directory, sizeof directory) ? std::string(directory) + "/" + path : path;
}

// The record of the object at this link map, created on first sight; the lock is held.
HMODULE RecordFor(Registry& registry, const link_map* map) {
  std::unique_ptr<HINSTANCE__>& slot = registry.modules[map];
  if (!slot) {
    slot = std::make_unique<HINSTANCE__>();
    slot->mainProgram = map->l_name == nullptr || map->l_name[0] == '\0';
    slot->permanent = slot->mainProgram;
    slot->nativePath = slot->mainProgram ? ExecutablePath() : AbsolutePath(map->l_name);
  }
  return slot.get();
}

// The record of a handle the layer handed out, or null; the lock is held.
HMODULE LiveRecord(Registry& registry, HMODULE module) {
  for (const auto& entry : registry.modules) {
    if (entry.second.get() == module) return module;
  }
  return nullptr;
}

// The live record of a handle, the main program for null; the last error set when there is none.
HMODULE CheckedModule(HMODULE module) {
  if (!module) return MainProgramModule();
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  if (LiveRecord(registry, module)) return module;
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

const char* DlopenName(HMODULE module) { return module->mainProgram ? nullptr : module->nativePath.c_str(); }

bool StillLoaded(HMODULE module) {
  void* dl = dlopen(DlopenName(module), RTLD_LAZY | RTLD_NOLOAD);
  if (dl) dlclose(dl);
  return dl != nullptr;
}

DWORD LoadFailure(const std::string& nativePath) {
  struct stat status {};
  bool exists = nativePath.find('/') != std::string::npos && stat(nativePath.c_str(), &status) == 0;
  return exists ? ERROR_BAD_EXE_FORMAT : ERROR_MOD_NOT_FOUND;
}

// The loader's reason, without the file's own path in front (a library the
// file needs keeps its name).
std::string LoaderReason(const std::string& nativePath, const char* reason) {
  std::string text = reason ? reason : "";
  const std::string prefix = nativePath + ": ";
  if (text.compare(0, prefix.size(), prefix) == 0) text.erase(0, prefix.size());
  return text;
}

}  // namespace

HMODULE MainProgramModule() {
  void* dl = dlopen(nullptr, RTLD_LAZY);
  link_map* map = nullptr;
  if (dl) dlinfo(dl, RTLD_DI_LINKMAP, &map);
  if (dl) dlclose(dl);
  if (!map) return nullptr;
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  return RecordFor(registry, map);
}

const ResImage* ModuleResources(HMODULE module) {
  module = CheckedModule(module);
  if (!module) return nullptr;
  std::call_once(module->resourcesRead, [module] { ReadFileResources(module->nativePath, &module->resources); });
  return &module->resources;
}

HMODULE GetModuleHandleA(const char* moduleName) {
  if (moduleName == nullptr) return MainProgramModule();
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

HMODULE LoadLibraryA(const char* fileName) {
  if (!fileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string native = WinPathToNative(fileName);
  // Not under the lock: the object's constructors may ask for their own module.
  void* dl = native.empty() ? nullptr : dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
  const std::string reason = dl || native.empty() ? std::string() : LoaderReason(native, dlerror());
  link_map* map = nullptr;
  if (!dl || dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0 || !map) {
    if (dl) dlclose(dl);
    SetLastErrorWithText(LoadFailure(native), reason);
    return nullptr;
  }
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  HMODULE module = RecordFor(registry, map);
  module->dl = dl;
  ++module->references;
  return module;
}

BOOL FreeLibrary(HMODULE module) {
  Registry& registry = TheRegistry();
  void* dl = nullptr;
  bool last = false;
  {
    std::lock_guard<std::mutex> guard(registry.lock);
    if (!LiveRecord(registry, module) || module->references == 0) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    dl = module->dl;
    last = --module->references == 0 && !module->permanent;
  }
  // Not under the lock: the object's destructors may ask for their module.
  dlclose(dl);
  if (last && !StillLoaded(module)) {
    std::lock_guard<std::mutex> guard(registry.lock);
    for (auto entry = registry.modules.begin(); entry != registry.modules.end(); ++entry) {
      if (entry->second.get() == module && module->references == 0) {
        registry.modules.erase(entry);
        break;
      }
    }
  }
  return TRUE;
}

void* GetProcAddress(HMODULE module, const char* name) {
  module = CheckedModule(module);
  if (!module) return nullptr;
  if (!name || IS_INTRESOURCE(name)) {  // exports have no ordinals here
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  void* dl = dlopen(DlopenName(module), RTLD_LAZY | RTLD_NOLOAD);
  void* address = dl ? dlsym(dl, name) : nullptr;
  if (dl) dlclose(dl);
  if (!address) SetLastError(ERROR_PROC_NOT_FOUND);
  return address;
}

DWORD GetModuleFileNameA(HMODULE module, char* fileName, DWORD size) {
  module = CheckedModule(module);
  if (!module) return 0;
  std::string path = NativePathToWin(module->nativePath);
  if (!fileName || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (path.size() >= size) {
    // Truncated to the buffer, terminated, and the full buffer size answered.
    std::memcpy(fileName, path.data(), size - 1);
    fileName[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(fileName, path.c_str(), path.size() + 1);
  return static_cast<DWORD>(path.size());
}

BOOL GetModuleHandleExA(DWORD flags, const char* addressOrName, HMODULE* module) {
  const DWORD pinOrUnchanged = GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
  if (module) *module = nullptr;
  if (!module || (flags & pinOrUnchanged) == pinOrUnchanged) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Without the flag the text is a module's name.
  if (!(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) {
    *module = GetModuleHandleA(addressOrName);
    return *module != nullptr;
  }
  Dl_info info;
  link_map* map = nullptr;
  if (!dladdr1(addressOrName, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return FALSE;
  }
  Registry& registry = TheRegistry();
  HMODULE found;
  {
    std::lock_guard<std::mutex> guard(registry.lock);
    found = RecordFor(registry, map);
  }
  if (!(flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT)) {
    // Works inside the object's own constructor: the loader already knows it.
    int pin = (flags & GET_MODULE_HANDLE_EX_FLAG_PIN) ? RTLD_NODELETE : 0;
    void* dl = dlopen(DlopenName(found), RTLD_NOW | RTLD_NOLOAD | pin);
    std::lock_guard<std::mutex> guard(registry.lock);
    if (dl) {
      found->dl = dl;
      ++found->references;
    }
    if (pin) found->permanent = true;
  }
  *module = found;
  return TRUE;
}
