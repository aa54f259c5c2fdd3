/*
 * Control identifiers shared by the test dialog and the tests that reach its controls.
 */
#pragma once

#define ID_CHECK 101
#define ID_CHECK_PLAIN 102
#define ID_RADIO_FIRST 111
#define ID_RADIO_SECOND 112
#define ID_RADIO_THIRD 113
#define ID_LIST 121
#define ID_LIST_MULTI 122
#define ID_LIST_ICON 123
#define ID_COMBO 131
#define ID_COMBO_LIST 132
#define ID_EDIT 141
