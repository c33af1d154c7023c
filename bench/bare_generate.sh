#!/usr/bin/env bash
# The bare baseline of a generation: the bundle's Lua scripts run by lua5.1
# with fixed answers, and the same files copied with cp.
#   bare_generate.sh BUNDLE-DIR OUTPUT-DIR
set -euo pipefail
bundle=$1 out=$2
mkdir -p "$out"

run() {  # SCRIPT: writes OUTPUT-DIR/SCRIPT without .lua
  lua5.1 -e "
    function TARNGetOutputFile() return '$out/${1%.lua}' end
    function TARNGetParamInteger() return 1 end
    function TARNGetParamString() return '' end" "$bundle/gen/$1"
}

run wisp_config.h.lua
run wisp_config.c.lua
cp -a "$bundle/root/middleware/wisp/include" "$out/"
run wisp_core.c.lua
cp -p "$bundle/root/middleware/wisp/lib/libwisp_fl.a" "$bundle/root/middleware/wisp/lib/libwisp_nl.a" "$out/"
