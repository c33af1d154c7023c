// The minimisation: ddmin's complement steps, one chunk at a time.
#include "SessionMinimiser.h"

#include <algorithm>

// Each pass tries the session without one chunk after another and keeps a cut that still fails.
// The chunk halves only after a pass that cut nothing, and the search ends when a pass of single
// commands cuts nothing, so no command left can go alone.
Session MinimisedSession(const Session& session, const std::function<bool(const Session&)>& fails) {
  Session shortest = session;
  size_t chunk = std::max<size_t>(1, shortest.commands.size() / 2);
  for (;;) {
    bool dropped = false;
    for (size_t at = 0; at < shortest.commands.size();) {
      Session candidate = shortest;
      const auto first = candidate.commands.begin() + static_cast<std::ptrdiff_t>(at);
      const size_t length = std::min(chunk, shortest.commands.size() - at);
      candidate.commands.erase(first, first + static_cast<std::ptrdiff_t>(length));
      if (!candidate.commands.empty() && fails(candidate)) {
        shortest = candidate;
        dropped = true;
      } else {
        // After a successful cut `at` stays, since the next commands have moved into its place.
        at += chunk;
      }
    }
    if (chunk == 1 && !dropped) break;
    if (!dropped) chunk = std::max<size_t>(1, chunk / 2);
  }
  // The options go too when the failure stays without them.
  Session bare = shortest;
  bare.options.clear();
  return !shortest.options.empty() && fails(bare) ? bare : shortest;
}
