// Control ids of the fixed-text test templates (shared by the .rc and the tests).
#pragma once

#define ID_FRAMED 101
#define ID_PLAIN 102
#define ID_EDIT 103
#define ID_KEY_ONE 104
#define ID_KEY_TWO 105
#define ID_KEY_TEXT 106
#define ID_PICTURE 107
