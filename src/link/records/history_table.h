// BASMUTATION: one member's transaction history in memory, one row per
// booking in the order the server sent them (the last row carries the
// current balance). The statement's work table copies its structure.
#pragma once

#include "platform/grid/array_server.h"

namespace brinsolate {

class BASMUTATION : public BARRAYSERVER {
    DECLARE_CLASS(BASMUTATION, BARRAYSERVER)
    // Empty, with the history's ten fields.
    BASMUTATION();

    // {name, type, length, decimals} of each field, in order.
    static Array Structure();
};

}  // namespace brinsolate
