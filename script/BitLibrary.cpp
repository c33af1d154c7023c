// The "bit" library of the generation scripts: bitwise operations on 32-bit integers.
#include "script/BitLibrary.h"

#include <lua5.1/lua.hpp>

#include <cmath>
#include <cstdint>

namespace {

// A number as 32 bits: rounded to the nearest integer (halves to even), then
// taken modulo 2^32. Numbers that are no finite value count as 0.
uint32_t ToBits(lua_Number n) {
  if (!std::isfinite(n)) return 0;
  double wrapped = std::fmod(std::nearbyint(n), 4294967296.0);
  if (wrapped < 0) wrapped += 4294967296.0;
  return static_cast<uint32_t>(wrapped);
}

uint32_t BitsArg(lua_State* L, int index) { return ToBits(luaL_checknumber(L, index)); }

// Results are signed, as scripts compare them with negative literals.
int PushBits(lua_State* L, uint32_t bits) {
  lua_pushnumber(L, static_cast<lua_Number>(static_cast<int32_t>(bits)));
  return 1;
}

int Cast(lua_State* L) { return PushBits(L, BitsArg(L, 1)); }

int Not(lua_State* L) { return PushBits(L, ~BitsArg(L, 1)); }

// band, bor and bxor fold one or more arguments.
template <uint32_t (*Combine)(uint32_t, uint32_t)>
int Fold(lua_State* L) {
  uint32_t bits = BitsArg(L, 1);
  for (int i = 2, top = lua_gettop(L); i <= top; ++i) bits = Combine(bits, BitsArg(L, i));
  return PushBits(L, bits);
}

uint32_t And(uint32_t a, uint32_t b) { return a & b; }
uint32_t Or(uint32_t a, uint32_t b) { return a | b; }
uint32_t Xor(uint32_t a, uint32_t b) { return a ^ b; }

// The shift count is taken modulo 32.
template <uint32_t (*Shift)(uint32_t, unsigned)>
int ShiftBy(lua_State* L) {
  uint32_t bits = BitsArg(L, 1);
  return PushBits(L, Shift(bits, BitsArg(L, 2) & 31));
}

uint32_t Left(uint32_t bits, unsigned count) { return bits << count; }
uint32_t Right(uint32_t bits, unsigned count) { return bits >> count; }
uint32_t RightArithmetic(uint32_t bits, unsigned count) {
  // The sign fills from the left; written without shifting a negative value.
  uint32_t fill = (bits & 0x80000000u) && count ? ~(~0u >> count) : 0;
  return (bits >> count) | fill;
}

}  // namespace

int luaopen_bit(lua_State* L) {
  static const luaL_Reg functions[] = {
      {"band", Fold<And>},
      {"bor", Fold<Or>},
      {"bxor", Fold<Xor>},
      {"bnot", Not},
      {"lshift", ShiftBy<Left>},
      {"rshift", ShiftBy<Right>},
      {"arshift", ShiftBy<RightArithmetic>},
      {"cast", Cast},
      {nullptr, nullptr},
  };
  luaL_register(L, "bit", functions);
  lua_pushinteger(L, 32);
  lua_setfield(L, -2, "bits");
  return 1;
}
