// The VS_VERSIONINFO block: a tree of nodes, each with a key, a value and children.
#pragma once

#include <cstddef>
#include <string>

#include "wintypes.h"

struct VersionNode {
  std::u16string key;
  bool text;           // the value is UTF-16 text (else binary)
  size_t valueOffset;  // in the block
  size_t valueSize;    // in bytes
  size_t childrenOffset;
  size_t end;  // of the node
};

// Reads the node at pos, which must end by `end`. False when it does not fit;
// else the node and the position of its next sibling.
bool ParseVersionNode(const BYTE* block, size_t end, size_t pos, VersionNode* node, size_t* next);

// The node that the query path ("\StringFileInfo\041104b0\ProductName", "\"
// for the root) names; keys compare without regard to ASCII case.
bool FindVersionNode(const BYTE* block, size_t size, const char* path, VersionNode* node);
