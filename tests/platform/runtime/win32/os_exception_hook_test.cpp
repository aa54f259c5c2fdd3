#include <gtest/gtest.h>

#include <cstdio>

#include "platform/runtime/error.h"
#include "platform/runtime/program_end.h"
#include "platform/runtime/win32/os_exception_hook.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

void ReportExitProcedure() { std::fputs("exit procedure ran\n", stderr); }

// An unhandled exception reaches the error block as a runtime error, and
// the program then ends with its exit procedures.
void FaultWithHookInstalled(DWORD code) {
    InstallErrorBlock([](ERROR& e) {
        std::fprintf(stderr, "block: %s gencode %u oscode %08X\n", e.DESCRIPTION.c_str(),
                     static_cast<unsigned>(e.GENCODE), static_cast<unsigned>(e.OSCODE));
    });
    AddExitProcedure(ReportExitProcedure);
    InstallOsExceptionHook();
    ::RaiseException(code, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

TEST(OsExceptionHookDeathTest, InPageErrorBecomesARuntimeError) {
    EXPECT_EXIT(FaultWithHookInstalled(EXCEPTION_IN_PAGE_ERROR), ::testing::ExitedWithCode(1),
                "block: In page error gencode 40 oscode C0000006\nexit procedure ran");
}

}  // namespace
}  // namespace brinsolate
