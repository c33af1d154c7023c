-- Writes wisp_config.c: the stack's configuration and the memory it works in,
-- sized by wisp_config.h.
local common = dofile(debug.getinfo(1, "S").source:match("^@?(.-)[^/\\]*$") .. "wisp_common.lua")

local output = TARNGetOutputFile()

common.write_if_changed(output, {
  common.banner(output),
  "#include \"wisp_config.h\"",
  "#include \"wisp.h\"",
  "",
  "static wisp_conn_storage_t wisp_conn_pool[WISP_CFG_MAX_CONNECTED_DEVICES];",
  "static wisp_attr_storage_t wisp_attr_table[WISP_CFG_MAX_GATT_ATTRIBUTES];",
  "static uint8_t wisp_acl_buffers[WISP_CFG_ACL_BUFFER_COUNT * WISP_CFG_ATT_BUFFER_SIZE];",
  "",
  "const wisp_config_t wisp_config = {",
  "    .max_connected_devices = WISP_CFG_MAX_CONNECTED_DEVICES,",
  "    .max_gatt_attributes = WISP_CFG_MAX_GATT_ATTRIBUTES,",
  "    .att_mtu = WISP_CFG_ATT_MTU,",
  "    .rpa_interval_ms = WISP_CFG_RPA_INTERVAL_MS,",
  "    .ctl_task_priority = WISP_CFG_CTL_TASK_PRIORITY,",
  "    .conn_pool = wisp_conn_pool,",
  "    .attr_table = wisp_attr_table,",
  "    .acl_buffers = wisp_acl_buffers,",
  "    .acl_buffer_count = WISP_CFG_ACL_BUFFER_COUNT,",
  "    .acl_buffer_size = WISP_CFG_ATT_BUFFER_SIZE,",
  "};",
})
