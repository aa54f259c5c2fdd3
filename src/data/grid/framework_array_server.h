// _BARRAYSERVER: the framework's name for the array server; it adds nothing.
#pragma once

#include "platform/grid/array_server.h"

namespace brinsolate {

class _BARRAYSERVER : public BARRAYSERVER {
    DECLARE_CLASS(_BARRAYSERVER, BARRAYSERVER)
    using BARRAYSERVER::BARRAYSERVER;
};

}  // namespace brinsolate
