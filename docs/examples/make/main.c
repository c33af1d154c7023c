/*
 * A firmware's start of the Wisp stack: the configuration generated for
 * this core, one GATT service, advertising, then the stack's tasks.
 */
#include "wisp.h"

static uint8_t battery_level[1];
static wisp_gatt_attr_t battery_attrs[] = {
    {.uuid = {.size = 2, .value.uuid16 = 0x2A19},
     .permissions = WISP_ATTR_READ | WISP_ATTR_NOTIFY,
     .max_length = sizeof battery_level,
     .length = sizeof battery_level,
     .value = battery_level},
};
static const wisp_gatt_service_t battery_service = {
    .uuid = {.size = 2, .value.uuid16 = 0x180F},
    .attrs = battery_attrs,
    .attr_count = sizeof battery_attrs / sizeof battery_attrs[0],
};
static const wisp_conn_callbacks_t callbacks;

int main(void)
{
    static const uint8_t adv_data[] = {2, 0x01, 0x06};
    wisp_attr_handle_t first_handle;
    if (wisp_init(wisp_core_binding.config, &callbacks) != WISP_OK ||
        wisp_gatt_register_service(&battery_service, &first_handle) != WISP_OK ||
        wisp_adv_start(adv_data, sizeof adv_data, 100) != WISP_OK)
        return 1;
    for (;;) {
        wisp_ctl_task(0);
        wisp_sdio_task(0);
        wisp_sm_task(0);
    }
}
