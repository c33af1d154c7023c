// What the page reads as JSON: its state and a directory's listing.
#pragma once

#include <string>
#include <vector>

struct UiView;

// A JSON string of text: UTF-8 kept, a byte that is not part of UTF-8 (the
// plug-in's code page 932 as --raw shows it) written as the four characters
// \xHH, so the page shows the bytes.
std::string JsonString(const std::string& text);

std::string StateJson(const UiView& view);

// {"directory":DIR,"names":[...]}: a directory's name ends in '/'.
std::string ListingJson(const std::string& directory, const std::vector<std::string>& names);
