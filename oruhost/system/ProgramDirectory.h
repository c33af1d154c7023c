// Where the running host program lives: the bundle's files are beside it.
#pragma once

#include <string>

// The directory of the program file; "." when the system does not say.
std::string ProgramDirectory();
