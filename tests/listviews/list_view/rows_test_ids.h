/*
 * Control identifiers of the rows test dialog; ID_ROWS is its list view.
 */
#pragma once

#define ID_ROWS 101
#define ID_NOTE 102
