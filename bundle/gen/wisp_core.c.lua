-- Writes wisp_core.c for a target that describes no cores: no core name.
dofile(debug.getinfo(1, "S").source:match("^@?(.-)[^/\\]*$") .. "wisp_core.lua")(nil)
