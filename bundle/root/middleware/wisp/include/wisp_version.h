/*
 * wisp_version.h - version of the Wisp BLE protocol stack.
 *
 * WISP_VERSION is 0xMMmmpp00: major, minor and patch level, one byte each.
 */
#ifndef WISP_VERSION_H
#define WISP_VERSION_H

#define WISP_VERSION 0x01020000
#define WISP_VERSION_MAJOR 1
#define WISP_VERSION_MINOR 2
#define WISP_VERSION_PATCH 0
#define WISP_VERSION_STRING "1.2.0"

#endif /* WISP_VERSION_H */
