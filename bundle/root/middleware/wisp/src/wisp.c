/*
 * wisp.c - the stack of the example installation, a stand-in.
 *
 * It keeps the stack's bookkeeping (the configuration, the registered
 * attributes, the advertising state) and checks its arguments, but has no
 * controller behind it: no peer ever connects, so no callback is called.
 */
#include <string.h>

#include "wisp.h"

#ifdef __ARM_PCS_VFP
#define WISP_FLOAT_ABI "hard-float"
#else
#define WISP_FLOAT_ABI "soft-float"
#endif

#define WISP_ATT_MTU_MIN 23u
#define WISP_ATT_MTU_MAX 247u
#define WISP_ATT_HEADER_SIZE 3u
#define WISP_ADV_DATA_MAX 31u
/* Advertising intervals the controller takes, 0x20 to 0x4000 units of 0.625 ms. */
#define WISP_ADV_INTERVAL_MIN_MS 20u
#define WISP_ADV_INTERVAL_MAX_MS 10240u

static struct {
    const wisp_config_t *config;  /* null until wisp_init() */
    uint16_t attr_count;          /* handles 1 to attr_count are given out */
    uint16_t adv_interval;        /* in 0.625 ms units; 0 when not advertising */
} stack;

static int config_is_valid(const wisp_config_t *config)
{
    return config->max_connected_devices >= 1 && config->max_gatt_attributes >= 1 &&
           config->att_mtu >= WISP_ATT_MTU_MIN && config->att_mtu <= WISP_ATT_MTU_MAX &&
           config->conn_pool && config->attr_table && config->acl_buffers &&
           config->acl_buffer_count >= 1 && config->acl_buffer_size >= config->att_mtu;
}

wisp_status_t wisp_init(const wisp_config_t *config, const wisp_conn_callbacks_t *callbacks)
{
    if (stack.config)
        return WISP_E_STATE;
    if (!config || !callbacks || !config_is_valid(config))
        return WISP_E_PARAM;
    memset(config->conn_pool, 0, config->max_connected_devices * sizeof *config->conn_pool);
    memset(config->attr_table, 0, config->max_gatt_attributes * sizeof *config->attr_table);
    stack.config = config;
    return WISP_OK;
}

/* The attribute's slot of the table keeps a pointer to it. */
static const wisp_gatt_attr_t *attribute(wisp_attr_handle_t handle)
{
    const wisp_gatt_attr_t *attr;
    memcpy(&attr, stack.config->attr_table[handle - 1].bytes, sizeof attr);
    return attr;
}

static int attribute_is_valid(const wisp_gatt_attr_t *attr)
{
    return (attr->uuid.size == 2 || attr->uuid.size == 16) && attr->length <= attr->max_length &&
           (attr->max_length == 0 || attr->value);
}

wisp_status_t wisp_gatt_register_service(const wisp_gatt_service_t *service, wisp_attr_handle_t *first_handle)
{
    if (!stack.config)
        return WISP_E_STATE;
    if (!service || !first_handle || !service->attrs || service->attr_count == 0)
        return WISP_E_PARAM;
    for (uint16_t i = 0; i < service->attr_count; ++i) {
        if (!attribute_is_valid(&service->attrs[i]))
            return WISP_E_PARAM;
    }
    if (service->attr_count > stack.config->max_gatt_attributes - stack.attr_count)
        return WISP_E_NO_MEMORY;
    for (uint16_t i = 0; i < service->attr_count; ++i) {
        const wisp_gatt_attr_t *attr = &service->attrs[i];
        memcpy(stack.config->attr_table[stack.attr_count + i].bytes, &attr, sizeof attr);
    }
    *first_handle = (wisp_attr_handle_t)(stack.attr_count + 1);
    stack.attr_count = (uint16_t)(stack.attr_count + service->attr_count);
    return WISP_OK;
}

wisp_status_t wisp_gatt_notify(wisp_conn_handle_t conn, wisp_attr_handle_t attr, const void *data, uint16_t length)
{
    if (!stack.config)
        return WISP_E_STATE;
    if (conn == WISP_CONN_HANDLE_INVALID || (length && !data))
        return WISP_E_PARAM;
    if (attr == 0 || attr > stack.attr_count)
        return WISP_E_NOT_FOUND;
    if (!(attribute(attr)->permissions & WISP_ATTR_NOTIFY) || length > stack.config->att_mtu - WISP_ATT_HEADER_SIZE)
        return WISP_E_PARAM;
    return WISP_E_NOT_FOUND;  /* no peer is connected */
}

wisp_status_t wisp_adv_start(const uint8_t *data, uint8_t length, uint16_t interval_ms)
{
    if (!stack.config || stack.adv_interval)
        return WISP_E_STATE;
    if ((length && !data) || length > WISP_ADV_DATA_MAX || interval_ms < WISP_ADV_INTERVAL_MIN_MS ||
        interval_ms > WISP_ADV_INTERVAL_MAX_MS)
        return WISP_E_PARAM;
    stack.adv_interval = (uint16_t)(interval_ms * 8u / 5u);
    return WISP_OK;
}

wisp_status_t wisp_adv_stop(void)
{
    if (!stack.config || !stack.adv_interval)
        return WISP_E_STATE;
    stack.adv_interval = 0;
    return WISP_OK;
}

wisp_status_t wisp_disconnect(wisp_conn_handle_t conn, uint8_t reason)
{
    (void)reason;
    if (!stack.config)
        return WISP_E_STATE;
    if (conn == WISP_CONN_HANDLE_INVALID)
        return WISP_E_PARAM;
    return WISP_E_NOT_FOUND;  /* no peer is connected */
}

const char *wisp_version_string(void)
{
    return WISP_VERSION_STRING " " WISP_FLOAT_ABI;
}

/* Without a controller the tasks have nothing to serve: each returns, which ends it. */
void wisp_ctl_task(intptr_t exinf)
{
    (void)exinf;
}

void wisp_sdio_task(intptr_t exinf)
{
    (void)exinf;
}

void wisp_sm_task(intptr_t exinf)
{
    (void)exinf;
}
