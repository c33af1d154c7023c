-- Writes wisp_core.c for the core this directory is named for.
local here = debug.getinfo(1, "S").source:match("^@?(.-)[^/\\]*$")
dofile(here .. "../wisp_core.lua")(here:match("([^/\\]+)[/\\]$"))
