// Control ids of the dialog tests' templates (shared by dialog_test.rc).
#pragma once

#define ID_EDIT_A 101
#define ID_EDIT_B 102
#define ID_BUTTON_A 103
#define ID_BUTTON_B 104
#define ID_CHECK 105
#define ID_TEXT 106
