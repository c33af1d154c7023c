// How deeply the elements of an XML text nest, found before the text is
// parsed: the parser recurses once per level and a deep enough file would
// overflow the stack.
#pragma once

#include <cstddef>
#include <string>

// Whether some element lies more than `limit` levels deep. Comments, CDATA
// sections, processing instructions, declarations and quoted attribute
// values are skipped; a malformed text is left for the parser to refuse.
bool NestsDeeperThan(const std::string& text, std::size_t limit);
