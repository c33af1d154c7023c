// The counted pattern matching against the interpreter's own: the same
// calls in a state with the string library as it comes and in one where it
// is bounded must give the same results and the same errors.
#include "script/StringMatching.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <lua5.1/lua.hpp>

namespace {

// Runs `chunk` and answers what it returns (a string), or the error.
std::string RunChunk(bool bounded, const std::string& chunk) {
  // A new state for each call, so nothing one chunk leaves behind, such as a seed it has moved on,
  // reaches the next run.
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  // Comes after luaL_openlibs, which fills the string table. In the other order the library's own
  // functions would be written there last.
  if (bounded) BoundStringMatching(L);
  std::string result;
  // A chunk that does not compile is never called, because the || stops at the load error. Either
  // failure leaves its message on top of the stack, where index -1 finds it. On success the one
  // result asked for is there instead, and it has to be a string or a number, since lua_tostring
  // gives null for other types.
  if (luaL_loadstring(L, chunk.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0)
    result = std::string("error: ") + lua_tostring(L, -1);
  else
    result = lua_tostring(L, -1);
  // The text behind lua_tostring belongs to the state, so the state may be closed only now that
  // `result` holds a copy.
  lua_close(L);
  return result;
}

// Empty text gives no lines, and a line end at the very end adds no empty one. The harness quotes
// strings with %q, which keeps a line end inside a string as a backslash and a real line end. A
// call whose argument holds one, such as 'a\t\n', therefore takes more than one entry here.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One line per call: the call, then its results or its error.
const char kHarness[] = R"(
local out = {}
local function show(v)
  if type(v) == 'string' then return string.format('%q', v) end
  if type(v) == 'table' or type(v) == 'function' then return type(v) end
  return tostring(v)
end
local function call(name, ...)
  local f = string[name]
  local results = {pcall(f, ...)}
  if name == 'gmatch' and results[1] then  -- the matches, at most 20
    local iterate, found = results[2], {}
    for i = 1, 20 do
      local r = {pcall(iterate)}
      if not r[1] or r[2] == nil then found[#found + 1] = show(r[2]) break end
      for j = 2, #r do found[#found + 1] = show(r[j]) end
      found[#found + 1] = '|'
    end
    results = {true, table.concat(found, ' ')}
  end
  local args, parts = {...}, {}
  for i = 1, select('#', ...) do parts[#parts + 1] = show(args[i]) end
  local shown = {}
  for i = 1, #results do shown[#shown + 1] = show(results[i]) end
  out[#out + 1] = name .. '(' .. table.concat(parts, ', ') .. ') = ' .. table.concat(shown, ' ')
end
)";

// The raw string hands escapes such as \0 and \255 to Lua as written. It ends at the first closing
// parenthesis followed by a double quote, so no case may contain that pair. Several cases sit on
// both sides of an edge: for 'abc' and 'b', a start of -2 is the 'b' itself and finds it, while -1
// starts at 'c' and finds nothing. Likewise 32 captures are the most that Lua allows, and 33 are
// an error.
const char kFixedCases[] = R"(
call('find', 'hello world', 'o w')
call('find', 'hello', 'l+')
call('find', 'hello', '^h')
call('find', 'hello', '^e')
call('find', 'hello', 'o$')
call('find', 'a$b', '$b')
call('find', 'a.b', '.', 1, true)
call('find', 'a+b', '+', 1, true)
call('find', 'abc', 'b', -1)
call('find', 'abc', 'b', -2)
call('find', 'abc', '', 10)
call('find', 'abc', '', 4)
call('find', 'abc', '', -10)
call('find', 'abc', 'c', 0)
call('find', 'abc', 'abcd', 1, true)
call('find', 'x\0y', '%z')
call('find', 'x\0y', '\0')
call('find', 'x\0y', 'y\0', 1, true)
call('find', '[]', '[]]')
call('find', 'a-z', '[a%-]+')
call('find', 'm', '[a-z]')
call('find', 'M', '[^a-z]')
call('find', 'abc', '[^a]')
call('find', 'f(a(b)c)', '%b()')
call('find', 'f(a(b)c', '%b()')
call('find', 'THE (quick) fox', '%f[%a]%a+')
call('find', 'THE (quick) fox', '%f[%A]')
call('find', 'hello', '(l)(l)')
call('find', 'hello', '()ll()')
call('find', 'abab', '(ab)%1')
call('find', 'a1 B2_.;', '%w%d%s%u%p%l%x')
call('find', 'a\t\n', '%c')
call('find', '\255\128', '[\128-\255]+')
call('find', 123, 2)
call('find', nil, 'x')
call('find', 'x', {})
call('find', 'a', '%')
call('find', 'a', '[a')
call('find', 'a', '[^')
call('find', 'a', '(()')
call('find', 'a', '%1')
call('find', 'aa', '(a)%2')
call('find', 'a', 'a)')
call('find', 'a', '%b')
call('find', 'a', '%ba')
call('find', 'a', '%f')
call('find', 'a', '%fa')
call('find', 'a', string.rep('()', 33))
call('find', 'a', string.rep('()', 32))
call('match', 'key = value', '(%w+)%s*=%s*(%w+)')
call('match', '2024-01-02', '(%d+)-(%d+)-(%d+)')
call('match', '  trim me  ', '^%s*(.-)%s*$')
call('match', '@/path/to/file.lua', '^@?(.-)[^/\\]*$')
call('match', 'x', '()')
call('match', 'abc', 'b', 3)
call('match', 'abc', '.-b')
call('match', 'aaab', 'a-b')
call('match', 'aaa', 'a-$')
call('match', 'ab', 'a?b?c?')
call('match', 'hello', '(h)(e)(l)(l)(o)')
call('match', 'hello', '(h(e(l)))')
call('gsub', 'hello world', 'o', '0')
call('gsub', 'hello', '', '-')
call('gsub', 'hello world', '(%w+)', '<%1>')
call('gsub', 'hello world', '%w+', '%0 %0', 1)
call('gsub', 'abc', '%w', '%0%0')
call('gsub', 'abc', 'b', '%')
call('gsub', 'abc', 'b', '%x%%')
call('gsub', 'abc', '%w', {a = '1', c = 3})
call('gsub', 'abc', '%w', {b = true})
call('gsub', 'abc', '%w', {b = false})
call('gsub', 'abc', '(%w)', string.upper)
call('gsub', 'abc', '%w', function() return nil end)
call('gsub', 'abc', '%w', function() return {} end)
call('gsub', 'abc', '%w', 'x', 2)
call('gsub', 'abc', '%w', 'x', 0)
call('gsub', 'abc', '%w', 'x', -1)
call('gsub', 'abc', '^a', 'x')
call('gsub', 'aaa', '^a', 'x')
call('gsub', 'abc', '(b)', '%2')
call('gsub', 'abc', 'b', 5)
call('gsub', 'abc', 'b', false)
call('gsub', 'abc', 'b')
call('gsub', 'a.b', '%.', '%%')
call('gsub', 'x = 1, y = 2', '(%w+) = (%w+)', '%2 = %1')
call('gsub', 'abc', '()', '%1')
call('gsub', '"a"\n\200', '[%c"\\\128-\255]', function(c) return string.format('\\%03o', c:byte()) end)
call('gmatch', 'one two  three', '%a+')
call('gmatch', 'abc', '')
call('gmatch', 'k=v, a=b', '(%w+)=(%w+)')
call('gmatch', 'aaa', '^a')
call('gmatch', 'abc', '()')
call('gmatch', 'abc', '%')
call('gmatch', 12321, 2)
)";

// Random patterns from pieces, over subjects from a small alphabet; the same
// generator runs in both states.
const char kRandomCases[] = R"(
local seed = 12345
local function random(n)
  seed = (seed * 1103515245 + 12345) % 2147483648
  return seed % n + 1
end
local pieces = {'a', 'b', '.', '%a', '%d', '%s', '[ab]', '[^a]', '[%d(]', '*', '+', '-', '?', '(', ')', '^',
                '$', '%1', '%b()', '%f[a]', '()', '%', '[', ']'}
local letters = {'a', 'b', '(', ')', '1', ' ', 'aa', 'ab'}
for n = 1, 4000 do
  local p, s = {}, {}
  for i = 1, random(6) do p[i] = pieces[random(#pieces)] end
  for i = 1, random(9) - 1 do s[i] = letters[random(#letters)] end
  local pattern, subject = table.concat(p), table.concat(s)
  local kind = random(4)
  if kind == 1 then call('find', subject, pattern, random(5) - 2)
  elseif kind == 2 then call('match', subject, pattern)
  elseif kind == 3 then call('gmatch', subject, pattern)
  else call('gsub', subject, pattern, '<%0>', random(4)) end
end
)";

// Joins harness, cases and a closing return into one chunk, so that `call` and `out` are in scope
// for the cases, and runs it once in each kind of state. The doubled backslash leaves \n for Lua
// to read as the separator.
void ExpectSameAsTheInterpreter(const std::string& cases) {
  const std::string chunk = std::string(kHarness) + cases + "return table.concat(out, '\\n')";
  const std::vector<std::string> expected = Lines(RunChunk(false, chunk)), actual = Lines(RunChunk(true, chunk));
  // When a chunk as a whole fails, its result is a single error text and the counts differ. The
  // first expected line is shown because it is that error if the plain state was the one that
  // failed.
  ASSERT_EQ(expected.size(), actual.size()) << (expected.empty() ? "" : expected[0]);
  // If the chunk failed in the same way in both states, the two error texts would be equal and the
  // comparison below would pass. Asking for more than 90 lines rules that out.
  ASSERT_GT(expected.size(), 90u);
  int differences = 0;
  // Stops after ten differences, so that one broken rule does not report thousands of lines from
  // the random cases.
  for (size_t i = 0; i < expected.size() && differences < 10; ++i)
    if (expected[i] != actual[i]) {
      ++differences;
      ADD_FAILURE() << "expected " << expected[i] << "\n     got " << actual[i];
    }
}

TEST(StringMatching, GivesTheInterpretersResultsAndErrors) { ExpectSameAsTheInterpreter(kFixedCases); }

// The seed is set inside the chunk, so both states build the same 4000 calls and a failure comes
// back on the next run. A pattern joins 1 to 6 pieces and a subject 0 to 8 letters. Single pieces
// such as '%', '[' or '(' often make a malformed pattern, so error texts are compared as well as
// results.
TEST(StringMatching, GivesTheInterpretersResultsForRandomPatterns) { ExpectSameAsTheInterpreter(kRandomCases); }

TEST(StringMatching, APatternNestedTooDeeplyFailsInsteadOfOverflowingTheStack) {
  // The pcall turns the error into a value and select(2, ...) drops the leading false, which
  // leaves the bare message. Without them RunChunk would put "error: " before it.
  EXPECT_EQ(RunChunk(true, "return select(2, pcall(string.find, string.rep('a', 300), string.rep('a?', 100000)))"),
            "pattern too complex");
  // The other side of the limit: 150 optional items over 150 letters must still match. string.find
  // returns 1 and 150 here, and tostring takes just the first.
  EXPECT_EQ(RunChunk(true, "return tostring(string.find(string.rep('a', 150), string.rep('a?', 150)))"), "1");
}

}  // namespace
