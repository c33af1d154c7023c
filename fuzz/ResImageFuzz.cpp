// The .res image: its entries, then each entry's data through the parser of
// its type, as the layer reads icons, bitmaps, dialogs and versions.
#include <vector>

#include "FuzzSupport.h"
#include "dialogtemplate.h"
#include "imageformat.h"
#include "resimage.h"
#include "versionblock.h"
#include "windows.h"

namespace {

// Every node of a version block, breadth first, each within its parent.
void VisitVersionNodes(const BYTE* block, size_t size) {
  struct Range {
    size_t pos, end;
  };
  std::vector<Range> pending = {{0, size}};
  while (!pending.empty()) {
    Range range = pending.back();
    pending.pop_back();
    VersionNode node;
    size_t next = 0;
    while (range.pos < range.end && ParseVersionNode(block, range.end, range.pos, &node, &next)) {
      FUZZ_CHECK(node.end <= range.end && node.valueOffset + node.valueSize <= node.end && next > range.pos);
      pending.push_back({node.childrenOffset, node.end});
      range.pos = next;
    }
  }
  VersionNode found;
  for (const char* path : {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\041104b0\\ProductName",
                           "\\StringFileInfo\\040904b0\\FileVersion"})
    if (FindVersionNode(block, size, path, &found)) FUZZ_CHECK(found.valueOffset + found.valueSize <= size);
}

void ParseEntryData(const ResEntry& entry, const BYTE* data) {
  if (entry.type.id == 0) return;
  ImageInfo image;
  std::vector<GroupIconEntry> icons;
  DialogTemplate dialog;
  switch (entry.type.id) {
    case 2: ParseDib(data, entry.size, &image); break;
    case 3: ParseIconImage(data, entry.size, &image); break;
    case 5: ParseDialogTemplate(data, entry.size, &dialog); break;
    case 14: ParseGroupIcon(data, entry.size, &icons); break;
    case 16: VisitVersionNodes(data, entry.size); break;
    default: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResImage image;
  image.bytes.assign(data, data + size);
  image.entries = ParseResImage(image.bytes.data(), image.bytes.size());
  for (const ResEntry& entry : image.entries) {
    FUZZ_CHECK(entry.offset <= size && entry.size <= size - entry.offset);
    // Each entry's data in a buffer of its own, so that a read past it is seen.
    const std::vector<BYTE> bytes(image.bytes.begin() + entry.offset, image.bytes.begin() + entry.offset + entry.size);
    ParseEntryData(entry, bytes.data());
  }
  for (const char* type : {RT_DIALOG, RT_STRING, RT_VERSION, RT_GROUP_ICON})
    for (const char* name : {MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(1000), "#1001", "WISP"})
      if (const ResEntry* entry = FindResEntry(image, ResNameFromA(type), ResNameFromA(name), 1041))
        FUZZ_CHECK(SameResName(entry->type, ResNameFromA(type)));
  return 0;
}
