// Control ids of the form the data-window tests build their windows from.
#pragma once

#define ID_CODE 201
#define ID_NAME 202
#define ID_ADD 203
#define ID_HIDDEN 204
#define ID_ROWS 205
