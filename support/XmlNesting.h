// The nesting guard of the XML readers: their parsers, and the trees they
// build, recurse once per level of elements.
#pragma once

#include <cstddef>
#include <string>

// Far above any real file.
const int kMaxXmlNesting = 256;

struct TextPosition {
  long line;    // from 1
  long column;  // from 1
};

// Where the first start tag nested deeper than maxNesting begins; false when
// there is none. Comments, CDATA sections, processing instructions and
// declarations are skipped; a malformed file is left for the parser to reject.
bool FindDeepNesting(const std::string& text, int maxNesting, TextPosition& position);

// The message for a file nested too deeply.
std::string DeepNestingMessage(int maxNesting);
