-- Prints the benchmark's table from its results: per case and size the
-- medians of one interleaved run.
--   lua5.1 summarise.lua RESULTS "CASE ..." "SIZE ..."
-- A result line: case size round, then for the baseline and the case each
-- start end peak-KiB status.
local path, case_list, size_list = arg[1], arg[2], arg[3]

local function words(text)
  local list = {}
  for word in text:gmatch("%S+") do list[#list + 1] = word end
  return list
end

local function median(values)
  local sorted = {}
  for i, v in ipairs(values) do sorted[i] = v end
  table.sort(sorted)
  local n = #sorted
  if n == 0 then return nil end
  if n % 2 == 1 then return sorted[(n + 1) / 2] end
  return (sorted[n / 2] + sorted[n / 2 + 1]) / 2
end

-- runs[case][size][round] = {base = seconds, time = seconds, baseKib, kib, failed}
local runs = {}
for line in io.lines(path) do
  local f = words(line)
  local case, size, round = f[1], tonumber(f[2]), tonumber(f[3])
  runs[case] = runs[case] or {}
  runs[case][size] = runs[case][size] or {}
  runs[case][size][round] = {
    base = f[5] - f[4], baseKib = tonumber(f[6]),
    time = f[9] - f[8], kib = tonumber(f[10]),
    failed = f[7] ~= "0" or f[11] ~= "0",
  }
end

-- The median over the rounds of what `pick` makes of one round (and the
-- same round of the size ten times smaller, when there is one).
local function over_rounds(rounds, smaller, pick)
  local values = {}
  for round, run in pairs(rounds) do
    local before = smaller and smaller[round]
    local value = pick(run, before)
    if value then values[#values + 1] = value end
  end
  return median(values)
end

local function show(value, format)
  return value and string.format(format, value) or "–"
end

print("| Case | Objects | Time, ms | Baseline, ms | × baseline | × for 10× objects | Peak, MiB | × baseline's peak |")
print("|---|---:|---:|---:|---:|---:|---:|---:|")
local failures = 0
for _, case in ipairs(words(case_list)) do
  for _, size in ipairs(words(size_list)) do
    size = tonumber(size)
    local rounds = runs[case] and runs[case][size]
    if rounds then
      local smaller = runs[case][size / 10]
      local failed = over_rounds(rounds, nil, function(run) return run.failed and 1 or nil end)
      if failed then failures = failures + 1 end
      print(string.format("| %s%s | %d | %s | %s | %s | %s | %s | %s |", case, failed and " (failed)" or "", size,
        show(over_rounds(rounds, nil, function(run) return run.time * 1000 end), "%.1f"),
        show(over_rounds(rounds, nil, function(run) return run.base * 1000 end), "%.1f"),
        show(over_rounds(rounds, nil, function(run) return run.time / run.base end), "%.2f"),
        show(smaller and over_rounds(rounds, smaller, function(run, before)
          return before and run.time / before.time
        end), "%.1f"),
        show(over_rounds(rounds, nil, function(run) return run.kib / 1024 end), "%.1f"),
        show(over_rounds(rounds, nil, function(run) return run.kib / run.baseKib end), "%.2f")))
    end
  end
end
if failures > 0 then
  print(string.format("\n%d rows had a run that exited other than 0: their figures time a failure.", failures))
end
