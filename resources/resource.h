// Identifiers of the plug-in's resources.
#pragma once

// Strings.
#define IDS_SHORT_NAME 100
#define IDS_FORM_NAME 101
#define IDS_DEFINITION_FILE_ERROR 102
#define IDS_CLEAR_SETTINGS_QUESTION 103
#define IDS_TASK_PRIORITY_CHECK 104
#define IDS_MEMPOOL_PARAMETER_CHECK 105
#define IDS_SUCCESS 106
#define IDS_FAILURE 107
#define IDS_MEMPOOL_BLOCK_COUNT_CHECK 108

// Dialog templates.
#define IDD_GENERAL_VIEW 1000
#define IDD_OPTION_BASIC 1001

// Controls of the dialog templates.
#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
#define IDC_CHK_USE 1004
#define IDC_ED_MAX_CON_DEV_NUM 1005
#define IDC_SPIN_MAX_CON_DEV_NUM 1006
#define IDC_ED_MAX_GATT_ATTR_NUM 1007
#define IDC_SPIN_MAX_GATT_ATTR_NUM 1008
#define IDC_ED_MTU 1009
#define IDC_SPIN_MTU 1010
#define IDC_ED_RPA_INTERVAL 1011
#define IDC_SPIN_RPA_INTERVAL 1012
#define IDC_SHEET_PLACEHOLDER 1015

// Icon and bitmap.
#define IDI_WISP 1002
#define IDB_WISP 1003

#ifndef VS_VERSION_INFO
#define VS_VERSION_INFO 1
#endif
