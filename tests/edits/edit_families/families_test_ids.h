// Control ids of the edit-family tests' windows.
#pragma once

// EDITFAMILIES::Create gives each of these ids to a control of the one dialog. They must stay
// distinct, because Windows tells a dialog's children apart by id.
#define ID_DATE 101
#define ID_DATE_READONLY 102
#define ID_TANGGAL 103
#define ID_INFO 104
#define ID_DAY_TEXT 105
#define ID_DATE_TEXT 106
#define ID_TO 107
#define ID_WEEK 108
#define ID_WEEK_LATER 109
#define ID_TIME 110
#define ID_TIME1 111
#define ID_CLOCK 112
#define ID_DAY 113
#define ID_MONTHYEAR 114
#define ID_FLAT 115
#define ID_FLAT_PASSWORD 116
#define ID_FLAT_STARS 117
#define ID_PLAIN 118
#define ID_MULTI 119
#define ID_RICH 120
#define ID_CALENDAR 121
#define ID_OK 122
#define ID_PICK_LIST 130
#define ID_FORM_EDIT 131
