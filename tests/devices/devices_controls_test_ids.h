// The items of the device controls' test window.
#pragma once

#define ID_PORT_BUTTON 100
#define ID_ENTRY_FIRST 101
#define ID_ENTRY_SECOND 102
#define ID_CODE_LIST 103
