// Control ids of the typed edits' test dialog.
#pragma once

#define ID_PHONE 101
#define ID_ASTERISKS 102
#define ID_PERCENT 103
#define ID_HEX 104
#define ID_DEPEND 105
#define ID_DEPEND_CHILD 106
#define ID_DEPEND_PHONE 107
#define ID_PHONE_CHILD 108
#define ID_ID 109
#define ID_OK 110
