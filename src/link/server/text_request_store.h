// The requests sent once kept as named texts, one section a request (the
// user's registry key keeps them so: registry_request_store.h): what a
// restart or a kill between a request and its answer must not forget.
// Nothing secret is kept: no card serial, no code of the session.
//
// Every value is a text the registry reads back whole (its reader takes 2048
// bytes), with a check of them all written last: a section without it holds
// a request that never went and is removed, unless its state was written
// past "sending" (its check lost since); one whose values do not match their
// check (cut, or a write that never ended) does not read whole.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "link/server/sent_requests.h"

namespace brinsolate {

// Where the sections of named texts are kept.
class TextSections {
public:
    virtual ~TextSections() = default;
    // The names of every section kept.
    virtual std::vector<std::string> Names() = 0;
    // A value of section `name`; "" when it has none.
    virtual std::string Text(const std::string& name, const char* value) = 0;
    virtual void Write(const std::string& name, const char* value, const std::string& text) = 0;
    virtual void Remove(const std::string& name) = 0;
    // A name for the section of a request sent at `sentAt` (LocalSeconds)
    // that no other section of this or another program takes, beginning
    // with `sentAt` and "-".
    virtual std::string NewName(std::int64_t sentAt) = 0;
};

class TextRequestStore : public SentRequestStore {
public:
    explicit TextRequestStore(std::unique_ptr<TextSections> sections);

    std::vector<SentRequest> Load() override;
    void Write(SentRequest& record) override;
    void WriteState(const SentRequest& record) override;
    void Remove(const SentRequest& record) override;

private:
    void WriteCheck(const SentRequest& record);

    std::unique_ptr<TextSections> sections_;
};

}  // namespace brinsolate
