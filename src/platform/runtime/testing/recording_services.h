// A test double for the runtime services: records every request and answers
// from a script.
//
//   RecordingServices seam;                 // installed until it goes out of scope
//   seam.AnswerMessageBoxes({IDNO});        // the next box is answered No
//   EXPECT_THROW(VOQUIT(), ProgramEnded);   // an end of program is observable
//   EXPECT_EQ(seam.messageBoxes.at(0).text, "Exit ?");
//
// Unscripted boxes take their default button (what Enter would press);
// unscripted dialogs are cancelled; shell open succeeds (answers 42). A
// script step may be a function, which then runs while the "box" is open,
// like a person acting inside a modal loop.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/services.h"

namespace brinsolate {

// Thrown by RecordingServices::EndProcess in place of ending the process.
// An end of program inside a destructor or a noexcept function therefore
// stops the test program (std::terminate) instead of being observed.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(int code) : std::runtime_error("program ended"), exitCode(code) {}
    int exitCode;
};

class RecordingServices final : public RuntimeServices {
public:
    RecordingServices();            // installs itself
    ~RecordingServices() override;  // puts back what was installed before
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    // Scripts: each request takes the front step, if any.
    std::deque<std::function<int(const MessageBoxRequest&)>> messageBoxScript;
    std::deque<std::function<bool(FileDialogRequest&)>> fileDialogScript;  // open and save
    std::deque<std::function<bool(ColorDialogRequest&)>> colorDialogScript;
    std::deque<std::function<bool(FontDialogRequest&)>> fontDialogScript;
    std::deque<std::function<bool(PrintDialogRequest&)>> printDialogScript;
    // Answers the next boxes with these button ids, in order.
    void AnswerMessageBoxes(std::initializer_list<int> buttons);
    // Accepts the next file dialog with `path` as the chosen file.
    void ChooseFile(std::string path);

    // What was asked, in order.
    std::vector<MessageBoxRequest> messageBoxes;
    std::vector<uint32_t> beeps;
    std::vector<FileDialogRequest> openDialogs;  // as they were when accepted or cancelled
    std::vector<FileDialogRequest> saveDialogs;
    std::vector<ColorDialogRequest> colorDialogs;
    std::vector<FontDialogRequest> fontDialogs;
    std::vector<PrintDialogRequest> printDialogs;
    std::vector<ShellOpenRequest> shellOpens;
    std::vector<int> exitCodes;

    // The clock: Now() answers `now`, UtcSeconds() the same moment
    // `utcOffset` seconds earlier (the local clock's lead on UTC); each
    // TickCount() advances `ticks` by `tickStep` first, so waits on the tick
    // count end.
    LocalTime now{Date::FromYMD(2024, 4, 4), 10, 20, 30, 0};
    std::int64_t utcOffset = 0;
    uint32_t ticks = 0;
    uint32_t tickStep = 10;
    uint32_t randomSeed = 12345;
    intptr_t shellOpenResult = 42;

    int ShowMessageBox(const MessageBoxRequest& request) override;
    void SoundBeep(uint32_t type) override;
    bool ShowOpenDialog(FileDialogRequest& request) override;
    bool ShowSaveDialog(FileDialogRequest& request) override;
    bool ShowColorDialog(ColorDialogRequest& request) override;
    bool ShowFontDialog(FontDialogRequest& request) override;
    bool ShowPrintDialog(PrintDialogRequest& request) override;
    intptr_t ShellOpen(const ShellOpenRequest& request) override;
    [[noreturn]] void EndProcess(int exitCode) override;
    LocalTime Now() override { return now; }
    std::int64_t UtcSeconds() override;
    uint32_t TickCount() override { return ticks += tickStep; }
    uint32_t RandomSeed() override { return randomSeed; }

private:
    RuntimeServices* previous_;
};

}  // namespace brinsolate
