// How the host shows texts: code page 932 to UTF-8, control characters
// escaped, values quoted when they would not read back as one word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windows.h"

// The code page of the plug-in's texts.
constexpr UINT kPluginCodePage = 932;

// The bytes of a plug-in text converted from code page 932 to UTF-8 (a
// byte that starts no 932 character shows as U+30FB), or unchanged when
// raw is set.
std::string ShowPluginText(const std::string& text, bool raw);

// Tab, line feed and carriage return as \t, \n and \r.
std::string EscapeControls(const std::string& text);

// A value as one word: unchanged when it is one, else quoted as QuoteText.
std::string QuoteValue(const std::string& value);
// The text in double quotes with \" \\ \t \n \r escaped.
std::string QuoteText(const std::string& text);

// Names as a list in a sentence: "a", "a and b", "a, b and c".
std::string NameList(const std::vector<std::string>& names);

// A UTF-8 text in code page 932, as the plug-in takes texts; false when a
// character has no 932 form (or the text is not UTF-8).
bool PluginTextFromUtf8(const std::string& utf8, std::string& text);

// A text handed over in a fixed buffer: up to its first zero byte, never
// past size bytes.
std::string BoundedText(const char* text, size_t size);

// Message box styles as the output lines name them.
const char* BoxIconName(UINT type);
const char* BoxButtonsName(UINT type);
const char* BoxAnswerName(int answer);
