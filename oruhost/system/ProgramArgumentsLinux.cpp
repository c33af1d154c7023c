// The arguments as the C runtime gives them.
#include "oruhost/system/ProgramArguments.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }
