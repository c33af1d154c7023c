// The C library writes a line feed as it is.
#include "oruhost/LineEnds.h"

void WriteLineFeedsAsTheyAre() {}
