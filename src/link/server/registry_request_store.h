// The requests sent once, kept in the user's registry key of the program
// ("SentRequests", one subkey a request, named by the time it went and the
// process that sent it), as text_request_store.h writes them.
#pragma once

#include "link/server/text_request_store.h"

namespace brinsolate {

class RegistryRequestStore : public TextRequestStore {
public:
    RegistryRequestStore();
};

}  // namespace brinsolate
