// The token from getrandom.
#include "oruhost/ui/UiToken.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "oruhost/host/HostError.h"

// Fills 16 bytes from getrandom, asking again after a short read or an interrupting signal, and
// writes them as 32 hex digits.
std::string NewUiToken() {
  unsigned char bytes[16];
  size_t have = 0;
  while (have < sizeof bytes) {
    const ssize_t got = getrandom(bytes + have, sizeof bytes - have, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw HostError(std::string("cannot make the page's token: ") + std::strerror(errno));
    have += static_cast<size_t>(got);
  }
  static const char kHex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char byte : bytes) {
    // High half first: a byte of 0xA7 gives 'a', then '7'.
    token += kHex[byte >> 4];
    token += kHex[byte & 15];
  }
  return token;
}
