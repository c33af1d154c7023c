-- Writes wisp_config.h: the stack's settings, what follows from them, and the
-- stack's limits checked at compile time.
local common = dofile(debug.getinfo(1, "S").source:match("^@?(.-)[^/\\]*$") .. "wisp_common.lua")

local define = common.define
local values = common.values()
local output = TARNGetOutputFile()

common.write_if_changed(output, {
  common.banner(output),
  "#ifndef WISP_CONFIG_H",
  "#define WISP_CONFIG_H",
  "",
  "/* Settings */",
  define("WISP_CFG_USE", values.use),
  define("WISP_CFG_MAX_CONNECTED_DEVICES", values.max_connected_devices),
  define("WISP_CFG_MAX_GATT_ATTRIBUTES", values.max_gatt_attributes),
  define("WISP_CFG_ATT_MTU", values.att_mtu),
  define("WISP_CFG_RPA_INTERVAL_S", values.rpa_interval_s),
  define("WISP_CFG_CTL_TASK_PRIORITY", values.ctl_task_priority),
  "",
  "/* Buffers: each connection keeps its own receive and transmit buffers of",
  "   one ATT packet with its L2CAP header. */",
  define("WISP_CFG_L2CAP_HEADER_SIZE", 4),
  define("WISP_CFG_ATT_BUFFER_SIZE", "(WISP_CFG_ATT_MTU + WISP_CFG_L2CAP_HEADER_SIZE)"),
  define("WISP_CFG_RX_BUFFERS_PER_CONN", 2),
  define("WISP_CFG_TX_BUFFERS_PER_CONN", 2),
  define("WISP_CFG_ACL_BUFFER_COUNT",
         "(WISP_CFG_MAX_CONNECTED_DEVICES * (WISP_CFG_RX_BUFFERS_PER_CONN + WISP_CFG_TX_BUFFERS_PER_CONN))"),
  "",
  "/* Resolvable private address renewal */",
  define("WISP_CFG_RPA_INTERVAL_MS", "(WISP_CFG_RPA_INTERVAL_S * 1000UL)"),
  "",
  "/* Limits of the stack */",
  "#if WISP_CFG_ATT_MTU < 23 || WISP_CFG_ATT_MTU > 247",
  "#error \"WISP_CFG_ATT_MTU must lie between 23 and 247 bytes\"",
  "#endif",
  "#if WISP_CFG_MAX_CONNECTED_DEVICES < 1 || WISP_CFG_MAX_CONNECTED_DEVICES > 8",
  "#error \"WISP_CFG_MAX_CONNECTED_DEVICES must lie between 1 and 8\"",
  "#endif",
  "#if WISP_CFG_MAX_GATT_ATTRIBUTES < 1 || WISP_CFG_MAX_GATT_ATTRIBUTES > 65535",
  "#error \"WISP_CFG_MAX_GATT_ATTRIBUTES must lie between 1 and 65535\"",
  "#endif",
  "#if WISP_CFG_RPA_INTERVAL_S < 1 || WISP_CFG_RPA_INTERVAL_S > 41400",
  "#error \"WISP_CFG_RPA_INTERVAL_S must lie between 1 and 41400 seconds\"",
  "#endif",
  "#if WISP_CFG_CTL_TASK_PRIORITY < 1 || WISP_CFG_CTL_TASK_PRIORITY > 255",
  "#error \"WISP_CFG_CTL_TASK_PRIORITY must lie between 1 and 255\"",
  "#endif",
  "",
  "#endif /* WISP_CONFIG_H */",
})
