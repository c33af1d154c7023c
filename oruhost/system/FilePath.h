// The host's paths are UTF-8 on every system: std::filesystem and the
// streams take them through FilePath, and give them back by u8string().
#pragma once

#include <filesystem>
#include <string>

// The path a UTF-8 name names; HostError when the name is not UTF-8 or
// holds a NUL character.
std::filesystem::path FilePath(const std::string& name);
