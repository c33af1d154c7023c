// The words of the command line after the program's name.
#pragma once

#include <string>
#include <vector>

// In UTF-8, as the host reads every text: on Linux as the C runtime gives
// them, on Windows the system's UTF-16 command line converted.
std::vector<std::string> ProgramArguments(int argc, char** argv);
