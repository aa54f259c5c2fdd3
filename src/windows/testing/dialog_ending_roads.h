// The roads that end a dialog: a click sent straight to its Close button,
// as an automation or accessibility tool sends one while the dialog holds
// its input (a person's mouse and keys cannot reach it then), ENDDIALOG,
// Esc, Alt+F4 or the system menu's Close, a WM_CLOSE. The dialog's tests and
// the tests of the program's dialogs that keep their work from being cut
// short take the same roads.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace brinsolate {
class _DIALOGWINDOW;
}

namespace brinsolate::testing {

struct DialogEndingRoad {
    const char* name;
    // Takes the road to `dialog`, whose Close button has the id `closeButton`.
    void (*take)(_DIALOGWINDOW& dialog, int closeButton);
};

// Every road, the click on Close first.
std::span<const DialogEndingRoad> DialogEndingRoads();

// Takes every road in turn, while `dialog` is at `moment`; answers
// "<moment>: <road>" for the road after which it was gone (the roads after
// it find nothing to end), nothing when it stood them all or was gone before.
std::vector<std::string> RoadsThatEnded(_DIALOGWINDOW& dialog, int closeButton, const std::string& moment);

}  // namespace brinsolate::testing
