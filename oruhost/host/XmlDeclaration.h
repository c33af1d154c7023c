// The encoding an XML file declares.
#pragma once

#include <string>

// The encoding named by the declaration at the start of `text`, as spelt
// there; "utf-8" when there is none or it names UTF-8 in any case.
std::string DeclaredEncoding(const std::string& text);
