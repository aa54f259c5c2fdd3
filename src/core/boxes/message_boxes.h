// The four boxes through which every routine tells the operator about a
// failure, a result or a question. All are modal and stay above every window.
//
// Owner rule: an owner that is no window (no instance of WINDOW) is dropped
// and the box is shown without owner.
#pragma once

#include <cstdint>
#include <string_view>

namespace brinsolate {

class VOBJECT;
class WINDOW;

// Replies of BOXASKEX (and of BOXERROR / BOXINFO).
namespace box_reply {
inline constexpr std::uint16_t kAbort = 0;  // also any answer outside the standard seven
inline constexpr std::uint16_t kCancel = 1;
inline constexpr std::uint16_t kIgnore = 2;
inline constexpr std::uint16_t kNo = 3;
inline constexpr std::uint16_t kOkay = 4;
inline constexpr std::uint16_t kRetry = 5;
inline constexpr std::uint16_t kYes = 6;
}  // namespace box_reply

// The window handle of an owner, 0 for none or for an object that is no window.
std::uintptr_t WindowHandleOf(VOBJECT* owner);

// A window that leaves the screen before the next box: the please-wait
// window, which has no caption and would stand behind the box that reports
// the result as if the work still ran. The next box ends it first, and a
// box it would own is owned by its owner. A window forgets this by itself
// only when it ends through a box: ForgetBeforeNextBox before it goes.
void CloseBeforeNextBox(WINDOW& window);
void ForgetBeforeNextBox(WINDOW& window);

// Button sets of BOXASKEX: kYesNoCancel, anything else Yes and No.
inline constexpr int kBoxYesNoCancel = 3;

// An error box.
std::uint16_t BOXERROR(VOBJECT* owner, std::string_view text);
// An information box with a caption.
std::uint16_t BOXINFO(VOBJECT* owner, std::string_view caption, std::string_view text);
// A yes/no question captioned with the application name; TRUE only for Yes.
// defaultButton 2 makes No the default, anything else Yes.
bool BOXASK(VOBJECT* owner, std::string_view text, std::uint16_t defaultButton);
// A yes/no (or yes/no/cancel) question; answers a box_reply code. Without
// owner the box is task-modal.
std::uint16_t BOXASKEX(VOBJECT* owner, std::string_view caption, std::string_view text, int buttons,
                       std::uint16_t defaultButton);

}  // namespace brinsolate
