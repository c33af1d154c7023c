// The string library's pattern matching under the script's time limit.
#pragma once

struct lua_State;

// Replaces string.find, string.match, string.gmatch and string.gsub by
// matchers with the same results that look at the script's clock as they
// step: a backtracking pattern can keep one call busy for longer than the
// universe has existed, and the count hook never runs inside a C call.
// A pattern nested deeper than the C stack should go fails as "pattern too
// complex". The string table must be open.
void BoundStringMatching(lua_State* L);
