-- Writes wisp_core.c: binds the stack to the CPU core it was generated for.
-- Loaded by the wisp_core.c.lua scripts of the generation lists, with the
-- name of the core or, for targets that describe no cores, nil:
--   dofile(<directory of this file> .. "wisp_core.lua")(core_name)
local common = dofile(debug.getinfo(1, "S").source:match("^@?(.-)[^/\\]*$") .. "wisp_common.lua")

return function(core_name)
  local output = TARNGetOutputFile()
  local binding = {"const wisp_core_binding_t wisp_core_binding = {"}
  if core_name then
    binding[#binding + 1] = "    .core_name = " .. common.c_string(core_name) .. ","
  end
  binding[#binding + 1] = "    .config = &wisp_config,"
  binding[#binding + 1] = "};"
  local lines = {
    common.banner(output),
    "#include \"wisp_config.h\"",
    "#include \"wisp.h\"",
    "",
  }
  for _, line in ipairs(binding) do
    lines[#lines + 1] = line
  end
  common.write_if_changed(output, lines)
end
