// The C runtime's text mode would write a line feed as CR LF: binary mode.
#include "oruhost/system/LineEnds.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>

void WriteLineFeedsAsTheyAre() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}
