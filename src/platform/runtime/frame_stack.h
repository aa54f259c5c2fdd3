// The per-thread frame stack behind call-stack texts.
//
// A routine that should appear in call-stack texts opens a frame at entry:
//
//   void VOFERASEEX(...) {
//       BRI_FRAME("VOFERASEEX", "Func  File Directory");
//       ...
//       BRI_LINE();   // optional: report this line from here on
//   }
//
// The frame records the routine's name, its module and the source line it
// is executing (the line of BRI_FRAME until BRI_LINE moves it). Names must
// be string literals or otherwise outlive the frame. A frame costs a few
// stores; it is removed when the scope ends, also by an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brinsolate {

class FrameScope {
public:
    FrameScope(const char* routine, const char* module, uint32_t line);
    ~FrameScope();
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;

    void SetLine(uint32_t line) { line_ = line; }

private:
    friend struct FrameAccess;
    const char* routine_;
    const char* module_;
    uint32_t line_;
    FrameScope* outer_;
};

// One level of the activation query.
struct Activation {
    std::string routine;
    std::string module;
    uint32_t line = 0;  // 0: there is no activation at that level
};

// The activation `level` frames out from the innermost frame of the calling
// thread (0 = the innermost); line 0 when the stack is not that deep.
Activation ActivationAt(std::size_t level);

// The thread's frames as text, innermost first, one per line ended by CRLF:
// module, ": ", routine, " (Line: ", line, ")".
std::string FrameStackText();

}  // namespace brinsolate

#define BRI_FRAME(ROUTINE, MODULE) ::brinsolate::FrameScope bri_frame_(ROUTINE, MODULE, __LINE__)
#define BRI_LINE() bri_frame_.SetLine(__LINE__)
