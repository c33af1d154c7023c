// A console on standard input, as the C runtime sees it.
#include "oruhost/Terminal.h"

#include <io.h>

#include <cstdio>

bool StandardInputIsTerminal() { return _isatty(_fileno(stdin)) != 0; }

// A console ends its input at Ctrl-Z alone on a line.
const char kEndOfInputKeys[] = "Ctrl-Z, then Enter";
