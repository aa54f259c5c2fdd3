// Control ids of the controls test template (shared by controls_test.rc).
#pragma once

#define ID_PUSH 101
#define ID_CHECK 102
#define ID_GROUP 103
#define ID_RADIO_CASH 104
#define ID_RADIO_CARD 105
#define ID_TABS 106
#define ID_SPIN 107
#define ID_SPIN_EDIT 108
#define ID_CALENDAR 109
#define ID_PROGRESS 110
#define ID_FRAME 111
