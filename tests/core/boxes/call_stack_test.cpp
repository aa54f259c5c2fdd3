// The programmer-information block built from the frame stack.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/boxes/call_stack.h"
#include "core/settings/global_settings.h"
#include "platform/runtime/frame_stack.h"
#include "platform/win32/windows_api.h"

namespace brinsolate {
namespace {

// Thirty-five underscores, the rule above and below the heading.
const std::string kRule(35, '_');
const std::string kHeading = "\r\n\r\n" + kRule + "\r\n\r\n PROGRAMMER INFORMATION :\r\n" + kRule + "\r\n";

// Returns an empty text when the clipboard can't be opened or holds no text.
std::string ClipboardText() {
    std::string text;
    if (!::OpenClipboard(nullptr)) return text;
    if (HANDLE data = ::GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(::GlobalLock(data));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
}

void PutOnClipboard(const std::string& text) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The extra byte carries the terminating zero; once SetClipboardData succeeds, the memory
    // belongs to the clipboard.
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(::GlobalLock(memory), text.c_str(), text.size() + 1);
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_TEXT, memory);
    ::CloseClipboard();
}

class CallStackText : public ::testing::Test {
protected:
    CallStackText() {
        // The name and release make up the text's last line.
        APPLICATIONNAMESET("CALLSTACKTEST");
        APPRELEASESET(" Build 2024.04.04");
    }
};

TEST_F(CallStackText, ListsTheCallerFirstWithPaddedLines) {
    const FrameScope outer("OUTER", "Test Module", 12345);
    const FrameScope routine("R", "Test Module", 7);
    // The innermost routine comes first, and each line number is padded to five digits: 7 becomes
    // 00007.
    EXPECT_EQ(CALLSTACK(1), kHeading + "\r\nLine: 00007   R\r\nLine: 12345   OUTER\r\n\r\n" +
                                "CALLSTACKTEST, Release :  Build 2024.04.04");
    // Called directly, the same count starts one routine further out.
    EXPECT_EQ(CALLSTACKEX(1), kHeading + "\r\nLine: 12345   OUTER\r\n\r\nCALLSTACKTEST, Release :  Build 2024.04.04");
}

TEST_F(CallStackText, ListsAtMostFifteenRoutines) {
    static const char* const kNames[] = {"F0",  "F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",  "F9",
                                         "F10", "F11", "F12", "F13", "F14", "F15", "F16", "F17", "F18", "F19"};
    std::vector<std::unique_ptr<FrameScope>> frames;
    // Routines F0 to F19 get line numbers 1 to 20, so F19 is the innermost.
    for (unsigned i = 0; i < 20; ++i) frames.push_back(std::make_unique<FrameScope>(kNames[i], "Deep", i + 1));

    const std::string text = CALLSTACK(1);
    while (!frames.empty()) frames.pop_back();  // frames end innermost first
    std::size_t lines = 0;
    // Counts the "Line: " markers, one per listed routine.
    for (std::size_t at = text.find("Line: "); at != std::string::npos; at = text.find("Line: ", at + 1)) ++lines;
    EXPECT_EQ(lines, 15u);
    EXPECT_NE(text.find("\r\nLine: 00020   F19\r\n"), std::string::npos);  // the innermost comes first
    EXPECT_NE(text.find("\r\nLine: 00006   F5\r\n\r\nCALLSTACKTEST"), std::string::npos);
    // Only F4 itself could contain "F4"; F14 spells F, 1, 4.
    EXPECT_EQ(text.find("F4"), std::string::npos);
}

TEST_F(CallStackText, OnlyCallStackReplacesTheClipboard) {
    const FrameScope routine("R", "Test Module", 7);
    PutOnClipboard("kept");
    // A count of 0 here starts at R as well, and leaves the clipboard untouched.
    const std::string quiet = CALLSTACKEX(0);
    EXPECT_EQ(ClipboardText(), "kept");
    const std::string copied = CALLSTACK(1);
    EXPECT_EQ(ClipboardText(), copied);
    EXPECT_EQ(quiet, copied);  // both begin with R: CALLSTACK counts its own frame too
}

}  // namespace
}  // namespace brinsolate
