// Control ids of the edit tests' dialog and form.
#pragma once

#define ID_FIRST 101
#define ID_SECOND 102
#define ID_THIRD 103
#define ID_PASSWORD 104
#define ID_OK 105
