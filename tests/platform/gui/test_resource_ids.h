// Control and item ids of the test templates (shared by gui_test.rc).
#pragma once

#define ID_NAME 101
#define ID_APPLY 102
#define ID_LIST 103
#define ID_NOTE 104
#define ID_FORM_NAME 201
#define ID_FORM_ADD 202
#define ID_MENU_OPEN 301
#define ID_MENU_EXIT 302
