/*
 * Keeps a lock-guarded list of exit procedures. EndProgram drains that list newest first, taking
 * each procedure out under the lock before calling it. It then hands the exit code to the
 * installed services' EndProcess.
 */
#include "platform/runtime/program_end.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

std::mutex exitLock;
// A function-local static, so the list exists even for a registration made during static start-up.
std::vector<ExitProcedure>& ExitProcedures() {
    static std::vector<ExitProcedure> procedures;
    return procedures;
}

ExitProcedure TakeLastExitProcedure() {
    std::lock_guard guard(exitLock);
    auto& procedures = ExitProcedures();
    // An empty list answers nullptr, which ends EndProgram's loop.
    if (procedures.empty()) return nullptr;
    ExitProcedure last = procedures.back();
    procedures.pop_back();
    return last;
}

}  // namespace

void AddExitProcedure(ExitProcedure procedure) {
    std::lock_guard guard(exitLock);
    auto& procedures = ExitProcedures();
    if (procedure && std::find(procedures.begin(), procedures.end(), procedure) == procedures.end())
        procedures.push_back(procedure);
}

void EndProgram(int exitCode) {
    while (ExitProcedure procedure = TakeLastExitProcedure()) procedure();
    Services().EndProcess(exitCode);
    std::abort();  // EndProcess must not return: never go on after an end of program
}

}  // namespace brinsolate
