// Control ids of the button tests' templates (shared by buttons_test.rc).
#pragma once

#define ID_EDIT 101
#define ID_FIRST 102
#define ID_SECOND 103
#define ID_OK_BUTTON 104
#define ID_CLOSE_BUTTON 105
#define ID_PLACED 200
