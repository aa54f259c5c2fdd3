// Control ids of the form the window-base tests build their windows from.
#pragma once

#define ID_INFO 301
#define ID_BAR 302
#define ID_CANCEL 303
#define ID_ROWS 304
#define ID_CODE 305
