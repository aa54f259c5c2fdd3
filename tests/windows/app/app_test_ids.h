// Control ids of the templates the application tests build their windows from.
#pragma once

#define ID_FIRST_EDIT 101
#define ID_APPLY 102
#define ID_WANT_ENTER_EDIT 103
#define ID_PLAIN_MULTILINE_EDIT 104
#define ID_LIST 105
#define ID_COMBO 106
#define ID_EMPTY_LISTVIEW 107
#define ID_FILLED_LISTVIEW 108
#define ID_LAST_EDIT 109
#define ID_GRID 110
#define ID_GRID_CELL 111
