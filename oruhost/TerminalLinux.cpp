// A terminal on standard input, as the C library sees it.
#include "oruhost/Terminal.h"

#include <unistd.h>

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) != 0; }

const char kEndOfInputKeys[] = "Ctrl-D";
