// One named section of an ELF file.
#include "elfsection.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// Pulls the bytes of one named section out of a little-endian 32-bit or 64-bit ELF file.
// ReadElfSection opens the file, accepts only a regular one and wraps the descriptor in a
// FileBytes. The ident bytes then choose the header types for FindSection, which goes from the
// file header to the section table, the name table and at last the contents. File contents are
// read through FileBytes, which tests the range against the size from fstat, so an offset taken
// from the file cannot lead past its end. A step that fails ends the search with false.
bool FitsIn(uint64_t offset, uint64_t size, uint64_t total) { return offset <= total && size <= total - offset; }

// Bytes of an open file by offset; nothing is read past its end.
class FileBytes {
public:
  FileBytes(int fd, uint64_t size) : fd_(fd), size_(size) {}

  uint64_t Size() const { return size_; }

  bool Read(uint64_t offset, uint64_t size, std::vector<BYTE>* bytes) const {
    if (!FitsIn(offset, size, size_)) return false;
    bytes->resize(static_cast<size_t>(size));
    size_t done = 0;
    while (done < bytes->size()) {
      // pread may return fewer bytes than asked for, so the loop goes on from done. A result of 0
      // or -1 fails the whole read and leaves the vector resized but only partly filled.
      ssize_t got = pread(fd_, bytes->data() + done, bytes->size() - done, static_cast<off_t>(offset + done));
      if (got <= 0) return false;
      done += static_cast<size_t>(got);
    }
    return true;
  }

private:
  int fd_;
  uint64_t size_;
};

// The name at offset in the section-name table; empty when it does not fit.
std::string NameAt(const std::vector<BYTE>& names, uint64_t offset) {
  if (offset >= names.size()) return {};
  const char* start = reinterpret_cast<const char*>(names.data()) + offset;
  const void* end = std::memchr(start, '\0', names.size() - offset);
  return end ? std::string(start, static_cast<const char*>(end)) : std::string();
}

template <class Header, class Section>
bool FindSection(const FileBytes& file, const std::string& name, std::vector<BYTE>* contents) {
  std::vector<BYTE> bytes;
  if (!file.Read(0, sizeof(Header), &bytes)) return false;
  Header header;
  std::memcpy(&header, bytes.data(), sizeof header);
  uint64_t count = header.e_shnum;
  uint64_t entrySize = header.e_shentsize;
  // Extended numbering (the count or the names index kept in section 0) is not supported.
  if (count == 0 || entrySize < sizeof(Section) || header.e_shstrndx >= count) return false;
  // Refuses a table larger than the whole file before memory is taken for it: with 64-byte
  // entries, a file of 6400 bytes passes for at most 100 sections.
  if (count > file.Size() / entrySize) return false;
  std::vector<BYTE> table;
  if (!file.Read(header.e_shoff, count * entrySize, &table)) return false;
  auto sectionAt = [&](uint64_t index) {
    Section section;
    // The step is the file's own entry size, which may be larger than Section; the copy also
    // avoids reading a struct at an unaligned address.
    std::memcpy(&section, table.data() + index * entrySize, sizeof section);
    return section;
  };
  Section namesSection = sectionAt(header.e_shstrndx);
  std::vector<BYTE> names;
  if (namesSection.sh_type != SHT_STRTAB || !file.Read(namesSection.sh_offset, namesSection.sh_size, &names)) {
    return false;
  }
  for (uint64_t i = 0; i < count; ++i) {
    Section section = sectionAt(i);
    // An SHT_NOBITS section occupies no bytes in the file, so there is nothing to read for it. The
    // first match decides, even when its read fails.
    if (section.sh_type != SHT_NOBITS && NameAt(names, section.sh_name) == name) {
      return file.Read(section.sh_offset, section.sh_size, contents);
    }
  }
  return false;
}

bool FindSectionInFile(const FileBytes& file, const std::string& name, std::vector<BYTE>* contents) {
  std::vector<BYTE> ident;
  if (!file.Read(0, EI_NIDENT, &ident) || std::memcmp(ident.data(), ELFMAG, SELFMAG) != 0) return false;
  // The layer runs on little-endian machines and reads the fields as they lie.
  if (ident[EI_DATA] != ELFDATA2LSB) return false;
  switch (ident[EI_CLASS]) {
    case ELFCLASS32: return FindSection<Elf32_Ehdr, Elf32_Shdr>(file, name, contents);
    case ELFCLASS64: return FindSection<Elf64_Ehdr, Elf64_Shdr>(file, name, contents);
    default: return false;
  }
}

}  // namespace

bool ReadElfSection(const std::string& nativePath, const std::string& name, std::vector<BYTE>* contents) {
  int fd = open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status {};
  bool found = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
               FindSectionInFile(FileBytes(fd, static_cast<uint64_t>(status.st_size)), name, contents);
  close(fd);
  return found;
}
