-- Writes a definition markup file scaled for the benchmark: the bundle's
-- definition with N more kernel objects (the six kinds in turn) and N more
-- parameters in its General category.
--   lua5.1 make_definition.lua BUNDLE-DEFINITION N OUTPUT
local source, count, output = arg[1], tonumber(arg[2]), arg[3]
if not (source and count and output) then
  io.stderr:write("usage: lua5.1 make_definition.lua BUNDLE-DEFINITION N OUTPUT\n")
  os.exit(2)
end

-- One kernel object of each kind in key form; %d is its number.
local kinds = {
  '<Task CFG_TSKID="ID_APP_TSK_%d" name="application task %d"><CFG_TASK>app_task</CFG_TASK>'
    .. '<CFG_ITSKPRI>8</CFG_ITSKPRI><CFG_STKSZ>512</CFG_STKSZ><CFG_TSKATR>2</CFG_TSKATR></Task>',
  '<Semaphore CFG_SEMID="ID_APP_SEM_%d" name="application semaphore %d"><CFG_ISEMCNT>1</CFG_ISEMCNT>'
    .. '<CFG_MAXSEM>1</CFG_MAXSEM></Semaphore>',
  '<EventFlag CFG_FLGID="ID_APP_FLG_%d" name="application events %d"><CFG_FLGATR>2</CFG_FLGATR>'
    .. '<CFG_IFLGPTN>0x00000000</CFG_IFLGPTN></EventFlag>',
  '<Mailbox CFG_MBXID="ID_APP_MBX_%d" name="application mailbox %d"><CFG_MBXATR>0</CFG_MBXATR></Mailbox>',
  '<FixedMemPool CFG_MPFID="ID_APP_MPF_%d" name="application pool %d"><CFG_MPFDIRECT>1</CFG_MPFDIRECT>'
    .. '<CFG_BLKSZ>64</CFG_BLKSZ><CFG_BLKCNT>4</CFG_BLKCNT></FixedMemPool>',
  '<CyclicHandler CFG_CYCID="ID_APP_CYC_%d" name="application tick %d"><CFG_CYCHDR>app_tick</CFG_CYCHDR>'
    .. '<CFG_CYCTIM>100</CFG_CYCTIM></CyclicHandler>',
}
local parameter = '<Parameter symbol="CFG_WISP_BENCH_%d"><SpinBox name="IDC_ED_BENCH_%d" enable="true" '
  .. 'lower="0" upper="100" pos="1"><Accel sec="0" inc="1"/></SpinBox></Parameter>'

local lines = {}
for i = 1, count do
  lines[#lines + 1] = "      " .. kinds[(i - 1) % #kinds + 1]:format(i, i)
end
lines[#lines + 1] = '      <SubCategory name="Bench">'
for i = 1, count do
  lines[#lines + 1] = "        " .. parameter:format(i, i)
end
lines[#lines + 1] = "      </SubCategory>"

local input = assert(io.open(source, "rb"))
local text = input:read("*a")
input:close()
local anchor = '<Category name="General">\n'
local at = assert(text:find(anchor, 1, true), "no General category in " .. source)
local scaled = text:sub(1, at + #anchor - 1) .. table.concat(lines, "\n") .. "\n" .. text:sub(at + #anchor)
local out = assert(io.open(output, "wb"))
assert(out:write(scaled))
assert(out:close())
