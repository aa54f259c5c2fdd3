/*
 * Control identifiers of the commands dialog: list view, list box, grouping box.
 */
#pragma once

#define ID_LIST 101
#define ID_BOX 102
#define ID_GROUPS 103
