// The first program of a restart test: this test program run again, which
// sends one request whose answer is lost (the test switched the faults that
// lose it) and ends as a program ends, or is killed while the request runs,
// once the server has it. The test that starts it is the program that
// starts again, on the same registry key.
#pragma once

#include <string>

#include "link/records/member_record.h"
#include "platform/runtime/services.h"
#include "platform/win32/windows_api.h"

namespace brinsolate::test {

// The exit code of a first program killed while its request ran.
constexpr UINT kKilled = 77;

struct FirstProgramTask {
    const char* mode;     // "close" or "kill"
    const char* request;  // "top-up": 4000 by payment type 2 for the member `what`;
                          // "member": a new member named `what`, its code left to the server
    std::string scope;    // the test's scope on the test server
    std::string what;
    int sent = 0;  // the requests of the request's page served before it
};

// The new member the first program saves under `name`.
DBMEMBER FirstProgramMember(const std::string& name);

// Runs the first program; answers its exit code.
DWORD RunFirstProgram(const FirstProgramTask& task);

// This computer's clock now, which the first program read as it sent: the
// program started again reads it too, so the test's services answer it.
LocalTime ComputerClockNow();

}  // namespace brinsolate::test
