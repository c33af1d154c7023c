// The C library writes a line feed as it is.
#include "oruhost/system/LineEnds.h"

void WriteLineFeedsAsTheyAre() {}
