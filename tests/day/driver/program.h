// The program under test, started from its installed folder as an operator
// starts it, and its windows as they come and go on the screen.
#pragma once

#include <functional>
#include <string>

#include "platform/win32/windows_api.h"

namespace brinsolate::day {

class Program {
public:
    // The folder the program is installed in (BRI_DAY_PROGRAM_FOLDER).
    static std::string Folder();

    // Starts Brinsolate.exe of the folder with `arguments`.
    explicit Program(const std::string& arguments = "");
    // Starts the copy of the program installed in `folder` (a second PC of
    // the counter, such as the balance-check station).
    Program(const std::string& arguments, const std::string& folder);
    // A program still running is ended (and the test was already told).
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return process_ != nullptr; }
    DWORD Id() const { return id_; }
    bool Running() const;
    // Waits for the program to end by itself; TRUE when it did.
    bool WaitForEnd(DWORD milliseconds = 20000);
    // Ends the program at once, as the task manager would.
    void Kill();
    DWORD ExitCode() const;
    // Working set of the program now, in bytes.
    size_t Memory() const;

    // The first visible top-level window of the program that `matches`,
    // brought to the front; waits for it and answers nullptr after
    // `milliseconds`.
    HWND WindowWhere(const std::function<bool(HWND)>& matches, DWORD milliseconds = 20000) const;
    // The visible, enabled top-level window of the program captioned
    // `caption` (the one that takes input) once it holds its controls,
    // brought to the front; waits for it and answers nullptr after
    // `milliseconds`.
    HWND Window(const std::string& caption, DWORD milliseconds = 20000) const;
    // A message box of the program (a dialog with an icon and text, of the
    // system's class) once it is shown and in front; nullptr after the wait.
    HWND Box(DWORD milliseconds = 20000) const;
    // The text of a message box.
    static std::string BoxText(HWND box);
    // Answers the box shown with its button `button` ("OK", "Yes", "No").
    // Answers the box's text, "" when no box came.
    std::string AnswerBox(const std::string& button, DWORD milliseconds = 20000) const;

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

}  // namespace brinsolate::day
