#include "utility/busy_windows/install_busy_windows.h"

#include <memory>
#include <optional>
#include <string>

#include "core/files/file_erase.h"
#include "platform/gui/app.h"
#include "platform/gui/input_held.h"
#include "table_functions/index_progress_ui.h"
#include "utility/busy_windows/message_show_window.h"
#include "utility/busy_windows/process_window.h"

namespace brinsolate {
namespace {

// The retried delete's message window, ended when the delete is done.
class RetryMessage : public RetryMessageWindow {
public:
    explicit RetryMessage(WINDOW* owner) {
        if (window_.INIT(owner)) window_.SHOW();
    }
    ~RetryMessage() override { window_.ENDDIALOG(); }
    void SetMessage(const std::string& cText) override {
        if (window_.ODCMESSAGE) window_.ODCMESSAGE->VALUE(Value(cText));
    }

private:
    WINMESSAGESHOW window_;
};

// The index builder's own progress window, ended when the build is done.
// The build lets the queue through at each step, so the owner takes no
// input meanwhile: its statement must not start again under the build.
class IndexBuildWindow : public IndexProgressWindow {
public:
    explicit IndexBuildWindow(WINDOW* owner) : ownerHeld_(std::in_place, owner) {
        if (window_.INIT(owner)) window_.SHOW();
    }
    ~IndexBuildWindow() override {
        // The owner first, so that it takes the activation back when the window goes.
        ownerHeld_.reset();
        window_.ENDDIALOG();
    }
    void SetCaption(const std::string& text) override { window_.CAPTION(text); }
    VOBJECT* Info1() override { return window_.ODCINFO1; }
    VOBJECT* Info2() override { return window_.ODCINFO2; }
    VOBJECT* ProgressBar() override { return window_.ODCPROGRESSBAR; }
    VOBJECT* Window() override { return &window_; }

private:
    std::optional<InputHeld> ownerHeld_;
    WINPROCESS window_;
};

class IndexBuildProgress : public IndexProgressUi {
public:
    void SetCaption(VOBJECT* control, const std::string& text) override {
        if (auto* shown = dynamic_cast<CONTROL*>(control)) shown->CAPTION(text);
    }
    void SetPosition(VOBJECT* progressBar, int position) override {
        if (auto* bar = dynamic_cast<PROGRESSBAR*>(progressBar)) bar->POSITION(position);
    }
    std::unique_ptr<IndexProgressWindow> OpenProgressWindow(VOBJECT* owner) override {
        return std::make_unique<IndexBuildWindow>(dynamic_cast<WINDOW*>(owner));
    }
    void ProcessQueuedMessages() override { ApplicationExec(1); }
};

}  // namespace

void InstallBusyWindows() {
    SetRetryMessageWindowFactory(
        [](VOBJECT* oOwner) { return std::make_unique<RetryMessage>(dynamic_cast<WINDOW*>(oOwner)); });
    static IndexBuildProgress progress;
    InstallProgressUi(&progress);
}

}  // namespace brinsolate
