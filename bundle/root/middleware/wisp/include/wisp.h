/*
 * wisp.h - public API of the Wisp BLE protocol stack.
 *
 * The application fills a wisp_config_t (normally the generated wisp_config.c
 * does), calls wisp_init() once before the stack's tasks start, registers its
 * GATT services and starts advertising. Events arrive through the callbacks
 * given to wisp_init(), on the context of the stack's control task.
 *
 * Define WISP_HAVE_CONFIG_H to take the compile-time limits from the generated
 * wisp_config.h; without it the header uses the smallest values.
 */
#ifndef WISP_H
#define WISP_H

#include <stddef.h>
#include <stdint.h>

#include "wisp_version.h"

#ifdef WISP_HAVE_CONFIG_H
#include "wisp_config.h"
#endif

#ifndef WISP_CFG_ATT_MTU
#define WISP_CFG_ATT_MTU 23
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Largest attribute value a notification carries: the MTU less the ATT header. */
#define WISP_ATT_MAX_NOTIFY_LEN (WISP_CFG_ATT_MTU - 3)

/* Storage the application provides, one slot per connection or attribute. */
#define WISP_CONN_STORAGE_SIZE 96
#define WISP_ATTR_STORAGE_SIZE 16

typedef enum {
    WISP_OK = 0,
    WISP_E_PARAM,       /* an argument is out of range or null */
    WISP_E_STATE,       /* not allowed in the current state */
    WISP_E_NO_MEMORY,   /* a configured pool is exhausted */
    WISP_E_NOT_FOUND,   /* no such connection or attribute */
    WISP_E_TRANSPORT    /* the controller did not answer */
} wisp_status_t;

typedef uint16_t wisp_conn_handle_t;
typedef uint16_t wisp_attr_handle_t;

#define WISP_CONN_HANDLE_INVALID ((wisp_conn_handle_t)0xFFFF)

typedef enum {
    WISP_ADDR_PUBLIC = 0,
    WISP_ADDR_RANDOM_STATIC,
    WISP_ADDR_RANDOM_RESOLVABLE,
    WISP_ADDR_RANDOM_NON_RESOLVABLE
} wisp_addr_type_t;

typedef struct {
    uint8_t type;      /* wisp_addr_type_t */
    uint8_t bytes[6];  /* least significant byte first */
} wisp_addr_t;

/* A 16-bit UUID of the Bluetooth base, or a full 128-bit one. */
typedef struct {
    uint8_t size;  /* 2 or 16 */
    union {
        uint16_t uuid16;
        uint8_t uuid128[16];
    } value;
} wisp_uuid_t;

/* Attribute permissions. */
#define WISP_ATTR_READ          0x01u
#define WISP_ATTR_WRITE         0x02u
#define WISP_ATTR_WRITE_NO_RSP  0x04u
#define WISP_ATTR_NOTIFY        0x10u
#define WISP_ATTR_INDICATE      0x20u
#define WISP_ATTR_ENCRYPTED     0x80u

typedef struct {
    wisp_uuid_t uuid;
    uint8_t permissions;  /* WISP_ATTR_* */
    uint16_t max_length;  /* bytes the value area holds */
    uint16_t length;      /* bytes of the value in use */
    uint8_t *value;
} wisp_gatt_attr_t;

typedef struct {
    wisp_uuid_t uuid;
    wisp_gatt_attr_t *attrs;
    uint16_t attr_count;
} wisp_gatt_service_t;

typedef struct {
    void (*connected)(wisp_conn_handle_t conn, const wisp_addr_t *peer);
    void (*disconnected)(wisp_conn_handle_t conn, uint8_t reason);
    void (*mtu_changed)(wisp_conn_handle_t conn, uint16_t mtu);
    /* A peer wrote an attribute; the new value is already stored. */
    void (*attr_written)(wisp_conn_handle_t conn, wisp_attr_handle_t attr);
} wisp_conn_callbacks_t;

typedef union {
    uint32_t align;
    uint8_t bytes[WISP_CONN_STORAGE_SIZE];
} wisp_conn_storage_t;

typedef union {
    uint32_t align;
    uint8_t bytes[WISP_ATTR_STORAGE_SIZE];
} wisp_attr_storage_t;

/* The stack's configuration; its memory comes from the application. */
typedef struct {
    uint8_t max_connected_devices;
    uint16_t max_gatt_attributes;
    uint16_t att_mtu;
    uint32_t rpa_interval_ms;
    uint8_t ctl_task_priority;
    wisp_conn_storage_t *conn_pool;     /* max_connected_devices slots */
    wisp_attr_storage_t *attr_table;    /* max_gatt_attributes slots */
    uint8_t *acl_buffers;               /* acl_buffer_count * acl_buffer_size bytes */
    uint16_t acl_buffer_count;
    uint16_t acl_buffer_size;
} wisp_config_t;

/* The stack bound to the CPU core it runs on. */
typedef struct {
    const char *core_name;
    const wisp_config_t *config;
} wisp_core_binding_t;

/* Defined by the generated sources. */
extern const wisp_config_t wisp_config;
extern const wisp_core_binding_t wisp_core_binding;

wisp_status_t wisp_init(const wisp_config_t *config, const wisp_conn_callbacks_t *callbacks);
wisp_status_t wisp_gatt_register_service(const wisp_gatt_service_t *service, wisp_attr_handle_t *first_handle);
wisp_status_t wisp_gatt_notify(wisp_conn_handle_t conn, wisp_attr_handle_t attr, const void *data, uint16_t length);
wisp_status_t wisp_adv_start(const uint8_t *data, uint8_t length, uint16_t interval_ms);
wisp_status_t wisp_adv_stop(void);
wisp_status_t wisp_disconnect(wisp_conn_handle_t conn, uint8_t reason);
const char *wisp_version_string(void);

/* Entries of the stack's kernel tasks. */
void wisp_ctl_task(intptr_t exinf);
void wisp_sdio_task(intptr_t exinf);
void wisp_sm_task(intptr_t exinf);

#ifdef __cplusplus
}
#endif

#endif /* WISP_H */
