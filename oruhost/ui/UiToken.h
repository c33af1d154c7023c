// The server's secret: 128 bits from the system's random source, in hex.
#pragma once

#include <string>

// Throws HostError when the system gives no random bytes.
std::string NewUiToken();
