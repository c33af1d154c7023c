// The "bit" library of the generation scripts: bitwise operations on 32-bit integers.
#pragma once

struct lua_State;

// Opens the library and leaves its table on the stack: band, bor, bxor, bnot,
// lshift, rshift, arshift, cast and bits (32).
int luaopen_bit(lua_State* L);
