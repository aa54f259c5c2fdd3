// The roads that end a dialog from outside it, as an automation or
// accessibility tool takes them while the dialog holds its input (a
// person's mouse and keys cannot reach it then): a click sent straight to
// its Close button, Esc, Alt+F4 or the system menu's Close, a WM_CLOSE.
#pragma once

#include <string>
#include <vector>

namespace brinsolate {
class _DIALOGWINDOW;
}

namespace brinsolate::test {

// Takes every road in turn, while `dialog` (whose Close button has the id
// `closeButton`) is at `moment`; answers "<moment>: <road>" for the road
// after which it was gone (the roads after it find nothing to end).
std::vector<std::string> RoadsThatEnded(_DIALOGWINDOW& dialog, int closeButton, const std::string& moment);

}  // namespace brinsolate::test
