// A Simple MAPI library in the test process: it records what the program
// hands the mail client and answers from its settings, so no mail leaves.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/mail/mapi_library.h"

namespace brinsolate::testing {

struct SentMail {
    ULONG_PTR uiParam = 0;
    FLAGS flags = 0;
    std::string subject, text;
    bool hasRecipientArray = false, hasFileArray = false;
    std::vector<std::string> recipients;  // "class:name:address"
    std::vector<std::string> files;       // "position:path", file name and type must be none
};

// Installs itself as the library's source for its lifetime.
class FakeMapi {
public:
    FakeMapi();
    ~FakeMapi();
    FakeMapi(const FakeMapi&) = delete;
    FakeMapi& operator=(const FakeMapi&) = delete;

    // Settings.
    bool loadFails = false;
    std::set<std::string> missingEntryPoints;
    ULONG logonResult = SUCCESS_SUCCESS;
    ULONG sendResult = SUCCESS_SUCCESS;

    // Records.
    int loads = 0, unloads = 0;
    std::vector<std::string> lookedUp;
    std::vector<FLAGS> logonFlags;
    std::vector<SentMail> sent;
    std::vector<LHANDLE> loggedOff;
};

}  // namespace brinsolate::testing
