/*
 * Keeps the single installed error block behind a mutex and runs the raise-and-retry protocol.
 * RaiseError copies the block under the lock and calls it outside the lock, so the block may
 * install another block or raise again.
 */
#include "platform/runtime/error.h"

#include <mutex>

#include "platform/runtime/frame_stack.h"
#include "platform/runtime/program_end.h"
#include "platform/runtime/services.h"

namespace brinsolate {
namespace {

std::mutex blockLock;
ErrorBlock& InstalledBlock() {
    static ErrorBlock block;
    return block;
}

// Without an installed block nobody can decide: say what happened and end.
void DefaultErrorBlock(ERROR& error) {
    constexpr uint32_t kStopIconTopmost = 0x10 | 0x40000;  // MB_ICONHAND | MB_TOPMOST
    Services().ShowMessageBox({0, error.DESCRIPTION + "\r\n" + error.STACK, "Runtime error", kStopIconTopmost});
    EndProgram(1);
}

}  // namespace

ErrorBlock InstallErrorBlock(ErrorBlock block) {
    std::lock_guard guard(blockLock);
    // The replaced block is returned so that a caller can put it back.
    ErrorBlock previous = std::move(InstalledBlock());
    InstalledBlock() = std::move(block);
    return previous;
}

bool RaiseError(ERROR& error) {
    // CHOICE is cleared so that a block which sets nothing means no retry. TRIES keeps counting
    // across raises of the same ERROR.
    ++error.TRIES;
    error.CHOICE = 0;
    if (error.STACK.empty()) error.STACK = FrameStackText();
    ErrorBlock block;
    {
        std::lock_guard guard(blockLock);
        block = InstalledBlock();  // a copy: the block may install another one
    }
    if (block) block(error);
    else DefaultErrorBlock(error);
    // A retry request on an error whose CANRETRY is false is ignored.
    return error.CANRETRY && error.CHOICE == ERROR::kRetry;
}

bool RetryUntilDone(ERROR& error, const std::function<bool(ERROR& error)>& attempt) {
    while (!attempt(error))
        if (!RaiseError(error)) return false;
    return true;
}

DEFINE_CLASS(ERROR)

}  // namespace brinsolate
