// Lua 5.1's pattern matching, counted. The matcher backtracks as the
// interpreter's does, so every match, capture and error is the same; every
// few thousand steps it looks at the script's clock. Errors are raised with
// longjmp from inside the matcher: nothing here holds an object with a
// destructor.
#include "script/StringMatching.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <lua5.1/lua.hpp>

#include "script/ScriptBound.h"

namespace {

const char kEscape = '%';
const char kSpecials[] = "^$*+?.([%-";  // a find without any of them is a plain find
const int kUnfinished = -1;             // capture length while its ')' is not reached
const int kPosition = -2;               // capture length of a position capture "()"
const int kMostDepth = 200;             // nested pattern items, as later Lua versions allow
const int kStepsPerClockLook = 4096;

struct Capture {
  const char* start;
  ptrdiff_t length;  // or kUnfinished, kPosition
};

struct Match {
  const char* subject;     // the whole subject
  const char* subjectEnd;  // one past its last byte (a zero byte is there)
  lua_State* L;
  int level;  // captures opened so far
  int depth;  // nested calls of MatchHere
  int steps;  // since the clock was last looked at
  Capture captures[LUA_MAXCAPTURES];
};

void Begin(Match& m, lua_State* L, const char* subject, size_t length) {
  m.subject = subject;
  m.subjectEnd = subject + length;
  m.L = L;
  m.level = 0;
  m.depth = 0;
  m.steps = 0;
}

void Step(Match& m, int cost) {
  m.steps += cost;
  if (m.steps < kStepsPerClockLook) return;
  m.steps = 0;
  // Level 1 is the Lua code that called the string function.
  if (ScriptClockRanOut()) RaiseScriptTimeout(m.L, 1);
}

// A step over `bytes` bytes of the subject.
void StepOver(Match& m, ptrdiff_t bytes) {
  Step(m, 1 + static_cast<int>(std::min<ptrdiff_t>(bytes >> 6, kStepsPerClockLook)));
}

bool InClass(int c, int letter) {
  bool in;
  switch (std::tolower(letter)) {
    case 'a': in = std::isalpha(c); break;
    case 'c': in = std::iscntrl(c); break;
    case 'd': in = std::isdigit(c); break;
    case 'l': in = std::islower(c); break;
    case 'p': in = std::ispunct(c); break;
    case 's': in = std::isspace(c); break;
    case 'u': in = std::isupper(c); break;
    case 'w': in = std::isalnum(c); break;
    case 'x': in = std::isxdigit(c); break;
    case 'z': in = c == 0; break;
    default: return letter == c;
  }
  return std::isupper(letter) ? !in : in;
}

// The end of the single-character class at p.
const char* ClassEnd(Match& m, const char* p) {
  const char c = *p++;
  if (c == kEscape) {
    if (*p == '\0') luaL_error(m.L, "malformed pattern (ends with '%%')");
    return p + 1;
  }
  if (c == '[') {
    if (*p == '^') ++p;
    do {  // the first character, even ']', belongs to the set
      if (*p == '\0') luaL_error(m.L, "malformed pattern (missing ']')");
      if (*p++ == kEscape && *p != '\0') ++p;
    } while (*p != ']');
    return p + 1;
  }
  return p;
}

// Whether c is in the set from '[' at `open` to ']' at `close`.
bool InSet(int c, const char* open, const char* close) {
  const char* p = open + 1;
  const bool negated = *p == '^';
  if (negated) ++p;
  for (; p < close; ++p) {
    if (*p == kEscape) {
      ++p;
      if (InClass(c, static_cast<unsigned char>(*p))) return !negated;
    } else if (p[1] == '-' && p + 2 < close) {
      if (static_cast<unsigned char>(p[0]) <= c && c <= static_cast<unsigned char>(p[2])) return !negated;
      p += 2;
    } else if (static_cast<unsigned char>(*p) == c) {
      return !negated;
    }
  }
  return negated;
}

// Whether the byte at s matches the class from p to classEnd.
bool MatchesOne(const char* s, const char* p, const char* classEnd) {
  const int c = static_cast<unsigned char>(*s);
  switch (*p) {
    case '.': return true;
    case kEscape: return InClass(c, static_cast<unsigned char>(p[1]));
    case '[': return InSet(c, p, classEnd - 1);
    default: return static_cast<unsigned char>(*p) == c;
  }
}

const char* MatchHere(Match& m, const char* s, const char* p);

const char* Greedy(Match& m, const char* s, const char* p, const char* classEnd) {
  ptrdiff_t count = 0;
  while (s + count < m.subjectEnd && MatchesOne(s + count, p, classEnd)) ++count;
  StepOver(m, count);
  for (; count >= 0; --count) {
    Step(m, 1);
    if (const char* end = MatchHere(m, s + count, classEnd + 1)) return end;
  }
  return nullptr;
}

const char* Lazy(Match& m, const char* s, const char* p, const char* classEnd) {
  for (;;) {
    Step(m, 1);
    if (const char* end = MatchHere(m, s, classEnd + 1)) return end;
    if (s < m.subjectEnd && MatchesOne(s, p, classEnd))
      ++s;
    else
      return nullptr;
  }
}

const char* OpenCapture(Match& m, const char* s, const char* p, ptrdiff_t what) {
  if (m.level >= LUA_MAXCAPTURES) luaL_error(m.L, "too many captures");
  m.captures[m.level] = {s, what};
  ++m.level;
  const char* end = MatchHere(m, s, p);
  if (!end) --m.level;
  return end;
}

const char* CloseCapture(Match& m, const char* s, const char* p) {
  int open = m.level - 1;
  while (open >= 0 && m.captures[open].length != kUnfinished) --open;
  if (open < 0) luaL_error(m.L, "invalid pattern capture");
  m.captures[open].length = s - m.captures[open].start;
  const char* end = MatchHere(m, s, p);
  if (!end) m.captures[open].length = kUnfinished;
  return end;
}

// %b: a balanced run from the opening character p[0] to its closing p[1].
const char* Balanced(Match& m, const char* s, const char* p) {
  if (p[0] == '\0' || p[1] == '\0') luaL_error(m.L, "unbalanced pattern");
  if (*s != p[0]) return nullptr;
  const char* const from = s;
  int open = 1;
  while (++s < m.subjectEnd) {
    if (*s == p[1]) {
      if (--open == 0) break;
    } else if (*s == p[0]) {
      ++open;
    }
  }
  StepOver(m, s - from);
  return open == 0 ? s + 1 : nullptr;
}

int CheckCapture(Match& m, int digit) {
  const int index = digit - '1';
  if (index < 0 || index >= m.level || m.captures[index].length == kUnfinished)
    return luaL_error(m.L, "invalid capture index");
  return index;
}

// %1 to %9: the text of an earlier capture again.
const char* SameAsCapture(Match& m, const char* s, int digit) {
  const Capture& capture = m.captures[CheckCapture(m, digit)];
  const size_t length = static_cast<size_t>(capture.length);
  if (capture.length > 0) StepOver(m, capture.length);
  if (static_cast<size_t>(m.subjectEnd - s) >= length && std::memcmp(capture.start, s, length) == 0) return s + length;
  return nullptr;
}

// %f[set]: where the byte before is not in the set and the byte at s is.
const char* Frontier(Match& m, const char* s, const char* p) {
  if (*p != '[') luaL_error(m.L, "missing '[' after '%%f' in pattern");
  const char* classEnd = ClassEnd(m, p);
  const int before = s == m.subject ? 0 : static_cast<unsigned char>(s[-1]);
  if (!InSet(before, p, classEnd - 1) && InSet(static_cast<unsigned char>(*s), p, classEnd - 1)) return classEnd;
  return nullptr;
}

// The pattern ends at its first zero byte, as in the interpreter.
const char* MatchItems(Match& m, const char* s, const char* p) {
  for (;;) {
    Step(m, 1);
    switch (*p) {
      case '(': return p[1] == ')' ? OpenCapture(m, s, p + 2, kPosition) : OpenCapture(m, s, p + 1, kUnfinished);
      case ')': return CloseCapture(m, s, p + 1);
      case '\0': return s;
      case '$':
        if (p[1] == '\0') return s == m.subjectEnd ? s : nullptr;
        break;
      case kEscape:
        if (p[1] == 'b') {
          s = Balanced(m, s, p + 2);
          if (!s) return nullptr;
          p += 4;
          continue;
        }
        if (p[1] == 'f') {
          p = Frontier(m, s, p + 2);
          if (!p) return nullptr;
          continue;
        }
        if (std::isdigit(static_cast<unsigned char>(p[1]))) {
          s = SameAsCapture(m, s, static_cast<unsigned char>(p[1]));
          if (!s) return nullptr;
          p += 2;
          continue;
        }
        break;
      default: break;
    }
    const char* classEnd = ClassEnd(m, p);
    const bool matches = s < m.subjectEnd && MatchesOne(s, p, classEnd);
    switch (*classEnd) {
      case '?':
        if (matches) {
          if (const char* end = MatchHere(m, s + 1, classEnd + 1)) return end;
        }
        p = classEnd + 1;
        continue;
      case '*': return Greedy(m, s, p, classEnd);
      case '+': return matches ? Greedy(m, s + 1, p, classEnd) : nullptr;
      case '-': return Lazy(m, s, p, classEnd);
      default:
        if (!matches) return nullptr;
        ++s;
        p = classEnd;
    }
  }
}

// The end of a match of p at s, or null.
const char* MatchHere(Match& m, const char* s, const char* p) {
  if (++m.depth > kMostDepth) luaL_error(m.L, "pattern too complex");
  const char* end = MatchItems(m, s, p);
  --m.depth;
  return end;
}

const char* MatchFrom(Match& m, const char* s, const char* p) {
  m.level = 0;
  m.depth = 0;
  return MatchHere(m, s, p);
}

void PushCapture(Match& m, int index, const char* s, const char* end) {
  if (index >= m.level) {
    if (index != 0) luaL_error(m.L, "invalid capture index");
    lua_pushlstring(m.L, s, static_cast<size_t>(end - s));  // the whole match
    return;
  }
  const Capture& capture = m.captures[index];
  if (capture.length == kUnfinished) luaL_error(m.L, "unfinished capture");
  if (capture.length == kPosition)
    lua_pushinteger(m.L, capture.start - m.subject + 1);
  else
    lua_pushlstring(m.L, capture.start, static_cast<size_t>(capture.length));
}

// The captures, or the whole match when there are none and s is given.
int PushCaptures(Match& m, const char* s, const char* end) {
  const int count = m.level == 0 && s ? 1 : m.level;
  luaL_checkstack(m.L, count, "too many captures");
  for (int i = 0; i < count; ++i) PushCapture(m, i, s, end);
  return count;
}

// A negative position counts from the end; before the start is the start.
ptrdiff_t Position(ptrdiff_t position, size_t length) {
  if (position < 0) position += static_cast<ptrdiff_t>(length) + 1;
  return position >= 0 ? position : 0;
}

const char* FindPlain(Match& m, const char* s, size_t length, const char* text, size_t textLength) {
  if (textLength == 0) return s;
  if (textLength > length) return nullptr;
  const char* last = s + (length - textLength);  // the last place the text can start
  while (s <= last) {
    const char* at = static_cast<const char*>(std::memchr(s, text[0], static_cast<size_t>(last - s) + 1));
    if (!at) return nullptr;
    StepOver(m, static_cast<ptrdiff_t>(textLength));
    if (std::memcmp(at + 1, text + 1, textLength - 1) == 0) return at;
    s = at + 1;
  }
  return nullptr;
}

int FindOrMatch(lua_State* L, bool find) {
  size_t length = 0, patternLength = 0;
  const char* s = luaL_checklstring(L, 1, &length);
  const char* p = luaL_checklstring(L, 2, &patternLength);
  ptrdiff_t start = Position(luaL_optinteger(L, 3, 1), length) - 1;
  if (start < 0)
    start = 0;
  else if (static_cast<size_t>(start) > length)
    start = static_cast<ptrdiff_t>(length);
  Match m;
  Begin(m, L, s, length);
  if (find && (lua_toboolean(L, 4) || std::strpbrk(p, kSpecials) == nullptr)) {
    if (const char* at = FindPlain(m, s + start, length - static_cast<size_t>(start), p, patternLength)) {
      lua_pushinteger(L, at - s + 1);
      lua_pushinteger(L, at - s + static_cast<ptrdiff_t>(patternLength));
      return 2;
    }
  } else {
    const bool anchored = *p == '^';
    if (anchored) ++p;
    const char* from = s + start;
    do {
      if (const char* end = MatchFrom(m, from, p)) {
        if (!find) return PushCaptures(m, from, end);
        lua_pushinteger(L, from - s + 1);
        lua_pushinteger(L, end - s);
        return PushCaptures(m, nullptr, nullptr) + 2;
      }
    } while (from++ < m.subjectEnd && !anchored);
  }
  lua_pushnil(L);
  return 1;
}

int Find(lua_State* L) { return FindOrMatch(L, true); }

int MatchText(lua_State* L) { return FindOrMatch(L, false); }

// The iterator of gmatch; its upvalues are the subject, the pattern and where to go on.
int NextMatch(lua_State* L) {
  size_t length = 0;
  const char* s = lua_tolstring(L, lua_upvalueindex(1), &length);
  const char* p = lua_tostring(L, lua_upvalueindex(2));
  Match m;
  Begin(m, L, s, length);
  for (const char* from = s + lua_tointeger(L, lua_upvalueindex(3)); from <= m.subjectEnd; ++from) {
    if (const char* end = MatchFrom(m, from, p)) {
      // An empty match moves on by one, or the next call would find it again.
      lua_pushinteger(L, end - s + (end == from ? 1 : 0));
      lua_replace(L, lua_upvalueindex(3));
      return PushCaptures(m, from, end);
    }
  }
  return 0;
}

int MatchEach(lua_State* L) {
  luaL_checkstring(L, 1);
  luaL_checkstring(L, 2);
  lua_settop(L, 2);
  lua_pushinteger(L, 0);
  lua_pushcclosure(L, NextMatch, 3);
  return 1;
}

// A replacement text: %0 the whole match, %1 to %9 a capture, % and any other
// character that character.
void AddReplacementText(Match& m, luaL_Buffer& buffer, const char* s, const char* end) {
  size_t length = 0;
  const char* text = lua_tolstring(m.L, 3, &length);
  for (size_t i = 0; i < length; ++i) {
    if (text[i] != kEscape) {
      luaL_addchar(&buffer, text[i]);
      continue;
    }
    ++i;  // a lone % at the end takes the terminating zero, as in the interpreter
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      luaL_addchar(&buffer, text[i]);
    } else if (text[i] == '0') {
      luaL_addlstring(&buffer, s, static_cast<size_t>(end - s));
    } else {
      PushCapture(m, text[i] - '1', s, end);
      luaL_addvalue(&buffer);
    }
  }
}

void AddReplacement(Match& m, luaL_Buffer& buffer, const char* s, const char* end) {
  lua_State* L = m.L;
  switch (lua_type(L, 3)) {
    case LUA_TFUNCTION: {
      lua_pushvalue(L, 3);
      const int count = PushCaptures(m, s, end);
      lua_call(L, count, 1);
      break;
    }
    case LUA_TTABLE:
      PushCapture(m, 0, s, end);
      lua_gettable(L, 3);
      break;
    default: AddReplacementText(m, buffer, s, end); return;
  }
  if (!lua_toboolean(L, -1)) {  // nil or false keeps the match
    lua_pop(L, 1);
    lua_pushlstring(L, s, static_cast<size_t>(end - s));
  } else if (!lua_isstring(L, -1)) {
    luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
  }
  luaL_addvalue(&buffer);
}

int Substitute(lua_State* L) {
  size_t length = 0;
  const char* s = luaL_checklstring(L, 1, &length);
  const char* p = luaL_checkstring(L, 2);
  const int kind = lua_type(L, 3);
  const int most = luaL_optint(L, 4, static_cast<int>(length + 1));
  const bool anchored = *p == '^';
  if (anchored) ++p;
  luaL_argcheck(L, kind == LUA_TNUMBER || kind == LUA_TSTRING || kind == LUA_TFUNCTION || kind == LUA_TTABLE, 3,
                "string/function/table expected");
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  Match m;
  Begin(m, L, s, length);
  int count = 0;
  while (count < most) {
    const char* end = MatchFrom(m, s, p);
    if (end) {
      ++count;
      AddReplacement(m, buffer, s, end);
    }
    if (end && end > s)
      s = end;
    else if (s < m.subjectEnd)
      luaL_addchar(&buffer, *s++);
    else
      break;
    if (anchored) break;
  }
  luaL_addlstring(&buffer, s, static_cast<size_t>(m.subjectEnd - s));
  luaL_pushresult(&buffer);
  lua_pushinteger(L, count);
  return 2;
}

}  // namespace

void BoundStringMatching(lua_State* L) {
  static const luaL_Reg functions[] = {
      {"find", Find}, {"match", MatchText}, {"gmatch", MatchEach}, {"gsub", Substitute}, {nullptr, nullptr},
  };
  lua_getglobal(L, LUA_STRLIBNAME);
  luaL_register(L, nullptr, functions);
  lua_pop(L, 1);
}
