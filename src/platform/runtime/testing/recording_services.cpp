/*
 * Each call appends its request to a public log. For boxes and dialogs, Play then takes the front
 * step of the matching script, or gives a fixed answer when the script is empty. Construction
 * installs the double and keeps what it replaced, and destruction reinstalls that, so nested
 * doubles unwind in order. EndProcess records the code and throws ProgramEnded instead of ending
 * the process.
 */
#include "platform/runtime/testing/recording_services.h"

#include "platform/runtime/message_box_buttons.h"

namespace brinsolate {
namespace {

// Runs the front step of `script` on `request`, or answers `unscripted`.
template <class Step, class Request, class Answer>
Answer Play(std::deque<Step>& script, Request& request, Answer unscripted) {
    if (script.empty()) return unscripted;
    // The step is taken out before it runs, so a step that opens another box or dialog reaches the
    // next step rather than itself.
    Step step = std::move(script.front());
    script.pop_front();
    return step(request);
}

}  // namespace

RecordingServices::RecordingServices() : previous_(InstallServices(this)) {}
RecordingServices::~RecordingServices() { InstallServices(previous_); }

void RecordingServices::AnswerMessageBoxes(std::initializer_list<int> buttons) {
    for (int button : buttons) messageBoxScript.push_back([button](const MessageBoxRequest&) { return button; });
}

void RecordingServices::ChooseFile(std::string path) {
    fileDialogScript.push_back([path](FileDialogRequest& request) {
        request.chosen = {path};
        return true;
    });
}

int RecordingServices::ShowMessageBox(const MessageBoxRequest& request) {
    messageBoxes.push_back(request);
    return Play(messageBoxScript, request, DefaultButtonOf(request.style));
}

std::int64_t RecordingServices::UtcSeconds() {
    // Counts the local moment from 1970-01-01, with an empty date as day 0, then subtracts
    // utcOffset. For example, 10:20:30 with an offset of 3600 gives the day's seconds plus 37230
    // minus 3600.
    const std::int64_t days = now.date.IsEmpty() ? 0 : now.date.DaysSince(Date::FromYMD(1970, 1, 1));
    return days * 86400 + now.hour * 3600 + now.minute * 60 + now.second - utcOffset;
}

void RecordingServices::SoundBeep(uint32_t type) { beeps.push_back(type); }

bool RecordingServices::ShowOpenDialog(FileDialogRequest& request) {
    // The script runs before the request is logged, so the recorded copy holds whatever the step
    // wrote into it, such as the chosen files.
    const bool accepted = Play(fileDialogScript, request, false);
    openDialogs.push_back(request);
    return accepted;
}

bool RecordingServices::ShowSaveDialog(FileDialogRequest& request) {
    const bool accepted = Play(fileDialogScript, request, false);
    saveDialogs.push_back(request);
    return accepted;
}

bool RecordingServices::ShowColorDialog(ColorDialogRequest& request) {
    const bool accepted = Play(colorDialogScript, request, false);
    colorDialogs.push_back(request);
    return accepted;
}

bool RecordingServices::ShowFontDialog(FontDialogRequest& request) {
    const bool accepted = Play(fontDialogScript, request, false);
    fontDialogs.push_back(request);
    return accepted;
}

bool RecordingServices::ShowPrintDialog(PrintDialogRequest& request) {
    const bool accepted = Play(printDialogScript, request, false);
    printDialogs.push_back(request);
    return accepted;
}

intptr_t RecordingServices::ShellOpen(const ShellOpenRequest& request) {
    shellOpens.push_back(request);
    return shellOpenResult;
}

void RecordingServices::EndProcess(int exitCode) {
    exitCodes.push_back(exitCode);
    throw ProgramEnded(exitCode);
}

}  // namespace brinsolate
