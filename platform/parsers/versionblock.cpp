// The VS_VERSIONINFO block.
#include "versionblock.h"

#include <cstring>

namespace {

// Reads version nodes in place and follows a path of keys down their tree. FindVersionNode parses
// the root at offset 0 and calls FindChild for each path component; FindChild steps through the
// siblings with ParseVersionNode until a key matches. Each node must end within its parent, and
// its offsets count from the start of the block, so they are used with the same block pointer.
constexpr size_t kNodeHeader = 6;  // length, value length, type
constexpr WORD kTextType = 1;

WORD ReadWord(const BYTE* data, size_t pos) {
  WORD value;
  std::memcpy(&value, data + pos, sizeof value);
  return value;
}

size_t Align4(size_t pos) { return (pos + 3) & ~static_cast<size_t>(3); }

char16_t UpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool SameKey(const std::u16string& key, const std::string& component) {
  if (key.size() != component.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    if (UpperAscii(key[i]) != UpperAscii(static_cast<unsigned char>(component[i]))) return false;
  }
  return true;
}

// The child of the node with that key.
bool FindChild(const BYTE* block, const VersionNode& parent, const std::string& key, VersionNode* child) {
  size_t pos = parent.childrenOffset;
  // A sibling that does not parse ends the search. The length of at least 6 that a node must have
  // moves pos forward each time.
  while (pos < parent.end && ParseVersionNode(block, parent.end, pos, child, &pos)) {
    if (SameKey(child->key, key)) return true;
  }
  return false;
}

}  // namespace

bool ParseVersionNode(const BYTE* block, size_t end, size_t pos, VersionNode* node, size_t* next) {
  if (pos > end || end - pos < kNodeHeader) return false;
  size_t length = ReadWord(block, pos);
  size_t valueLength = ReadWord(block, pos + 2);
  if (length < kNodeHeader || length > end - pos) return false;
  node->end = pos + length;
  node->text = ReadWord(block, pos + 4) == kTextType;
  node->key.clear();
  size_t at = pos + kNodeHeader;
  for (;; at += 2) {
    if (node->end - at < 2) return false;  // no terminator
    WORD unit = ReadWord(block, at);
    if (unit == 0) break;
    node->key.push_back(static_cast<char16_t>(unit));
  }
  node->valueOffset = Align4(at + 2);
  // Text values count UTF-16 units, binary ones bytes.
  node->valueSize = node->text ? valueLength * 2 : valueLength;
  // The length may leave out the padding after the key: a node at 0 with the key "A" and no value
  // can end at 10, while alignment gives 12.
  if (node->valueOffset > node->end) node->valueOffset = node->end;
  if (node->valueSize > node->end - node->valueOffset) return false;
  node->childrenOffset = Align4(node->valueOffset + node->valueSize);
  *next = Align4(node->end);
  return true;
}

bool FindVersionNode(const BYTE* block, size_t size, const char* path, VersionNode* node) {
  size_t next;
  if (!ParseVersionNode(block, size, 0, node, &next)) return false;
  std::string rest(path);
  size_t start = 0;
  while (start < rest.size()) {
    size_t stop = rest.find('\\', start);
    if (stop == std::string::npos) stop = rest.size();
    // Empty components are skipped, so a leading backslash does no harm and "\" alone yields the
    // root.
    if (stop > start) {
      VersionNode child;
      if (!FindChild(block, *node, rest.substr(start, stop - start), &child)) return false;
      *node = child;
    }
    start = stop + 1;
  }
  return true;
}
