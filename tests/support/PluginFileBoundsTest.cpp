// The definition file's reader keeps TinyXML inside the text it hands over.
// While a read is guarded, every allocation of this program ends where a
// page that cannot be read begins, so a read past a buffer stops the program
// (TinyXML is the system's library, which no sanitizer sees into).
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "FakePluginServices.h"
#include "TempDir.h"
#include "support/TARNpPluginFile.h"

namespace {

struct Mapping {
  void* base;
  std::size_t length;
};

bool guarding = false;
Mapping mappings[4096];
std::size_t mappingCount = 0;

// The block ends at an unreadable page, but for what keeps it 16-aligned.
void* GuardedBlock(std::size_t size) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t block = (size + 15) / 16 * 16;
  const std::size_t length = (block + page - 1) / page * page + page;
  void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED || mappingCount == sizeof mappings / sizeof mappings[0]) std::abort();
  char* guard = static_cast<char*>(base) + length - page;
  if (mprotect(guard, page, PROT_NONE) != 0) std::abort();
  mappings[mappingCount++] = {base, length};
  return guard - block;
}

bool FreedGuarded(void* pointer) {
  for (std::size_t i = 0; i < mappingCount; ++i) {
    char* base = static_cast<char*>(mappings[i].base);
    if (pointer < base || pointer >= base + mappings[i].length) continue;
    munmap(base, mappings[i].length);
    mappings[i] = mappings[--mappingCount];
    return true;
  }
  return false;
}

class Guarded {
public:
  Guarded() { guarding = true; }
  ~Guarded() { guarding = false; }
};

}  // namespace

void* operator new(std::size_t size) {
  if (guarding) return GuardedBlock(size);
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

void operator delete(void* pointer) noexcept {
  if (!FreedGuarded(pointer)) std::free(pointer);
}

void operator delete(void* pointer, std::size_t) noexcept { operator delete(pointer); }

namespace {

// A file that ends inside a multi-byte UTF-8 character: TinyXML steps over
// the whole character. The blanks move the end across the 16 places of a
// block's last granule.
TEST(PluginFileBounds, AFileEndingInsideACharacterIsReadWithinItsText) {
  FakePluginServices services;
  TempDir dir;
  for (const char* cut : {"\xc3", "\xe6", "\xe6\xbc", "\xf0", "\xf0\x9f\x98"}) {
    for (int blanks = 0; blanks < 16; ++blanks) {
      SCOPED_TRACE(std::to_string(blanks) + " blanks");
      dir.Write("cut.xml", "<?xml version=\"1.0\"?>\n<WispPlugin>\n<VelmFile>" + std::string(blanks, ' ') + "v" + cut);
      CTARNpPluginFile file;
      file.velmFile = "kept";
      std::string message;
      bool loaded;
      {
        Guarded guarded;
        loaded = file.Load(dir.Win("cut.xml").c_str(), message);
      }
      EXPECT_FALSE(loaded);
      EXPECT_NE(std::string::npos, message.find("\n   Message: Error reading Element value.")) << message;
      EXPECT_EQ("kept", file.velmFile);
    }
  }
}

}  // namespace
