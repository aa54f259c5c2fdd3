/*
 * Keeps, per thread, a linked list of FrameScope objects, each pointing outward to the frame that
 * was innermost when it was built. The constructor pushes and the destructor pops. Queries walk
 * outward from the innermost frame.
 */
#include "platform/runtime/frame_stack.h"

namespace brinsolate {

// Frames link to their outer frame; the thread keeps only the innermost.
struct FrameAccess {
    static thread_local FrameScope* innermost;
    static const FrameScope* Outer(const FrameScope* frame) { return frame->outer_; }
    static Activation Describe(const FrameScope& frame) { return {frame.routine_, frame.module_, frame.line_}; }
};

thread_local FrameScope* FrameAccess::innermost = nullptr;

FrameScope::FrameScope(const char* routine, const char* module, uint32_t line)
    : routine_(routine), module_(module), line_(line), outer_(FrameAccess::innermost) {
    FrameAccess::innermost = this;
}

// Popping back to outer_ holds as long as frames end in reverse order, as scoped locals do.
FrameScope::~FrameScope() { FrameAccess::innermost = outer_; }

Activation ActivationAt(std::size_t level) {
    const FrameScope* frame = FrameAccess::innermost;
    for (; frame && level > 0; --level) frame = FrameAccess::Outer(frame);
    return frame ? FrameAccess::Describe(*frame) : Activation{};
}

std::string FrameStackText() {
    std::string text;
    for (const FrameScope* frame = FrameAccess::innermost; frame; frame = FrameAccess::Outer(frame)) {
        const Activation a = FrameAccess::Describe(*frame);
        text += a.module + ": " + a.routine + " (Line: " + std::to_string(a.line) + ")\r\n";
    }
    return text;
}

}  // namespace brinsolate
