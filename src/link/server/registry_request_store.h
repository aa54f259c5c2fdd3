// The requests sent once, kept in the user's registry key of the program
// ("SentRequests", one subkey a request, named by the time it went): what a
// restart or a kill between a request and its answer must not forget.
// Nothing secret is kept: no card serial, no code of the session.
//
// Every value is a text the registry reads back whole (the reader takes
// 2048 bytes), with a check of them all written last: a subkey without it
// holds a request that never went and is removed; one whose values do not
// match their check (cut, or a write that never ended) is not whole.
#pragma once

#include "link/server/sent_requests.h"

namespace brinsolate {

class RegistryRequestStore : public SentRequestStore {
public:
    std::vector<SentRequest> Load() override;
    void Write(SentRequest& record) override;
    void WriteState(const SentRequest& record) override;
    void Remove(const SentRequest& record) override;
};

}  // namespace brinsolate
