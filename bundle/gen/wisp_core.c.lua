-- Writes wisp_core.c: binds the stack to the CPU core it was generated for,
-- the core whose directory the output goes to.
local common = dofile(debug.getinfo(1, "S").source:match("^@?(.-)[^/\\]*$") .. "wisp_common.lua")

local output = TARNGetOutputFile()

common.write_if_changed(output, {
  common.banner(output),
  "#include \"wisp_config.h\"",
  "#include \"wisp.h\"",
  "",
  "const wisp_core_binding_t wisp_core_binding = {",
  "    .core_name = " .. common.c_string(common.directory_name(output)) .. ",",
  "    .config = &wisp_config,",
  "};",
})
