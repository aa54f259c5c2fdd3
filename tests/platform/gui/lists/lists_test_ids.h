// Control ids of the list controls' test template (shared by lists_test.rc).
#pragma once

#define ID_PICK 101
#define ID_PICKMANY 102
#define ID_SORTED 103
#define ID_CHOICE 104
#define ID_TYPED 105
#define ID_ROWS 106
#define ID_TREE 107
