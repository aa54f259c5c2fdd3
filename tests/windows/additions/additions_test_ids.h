/*
 * Control IDs in the "AdditionsDialog" template, which Open binds to its three control fields.
 */
#pragma once

#define ID_FIRST 101
#define ID_SECOND 102
#define ID_CLOSE 103
