/*
 * Keeps one installed IndexProgressUi. The default is NoProgressUi, whose calls do nothing and
 * which opens no window.
 */
#include "table_functions/index_progress_ui.h"

namespace brinsolate {
namespace {

class NoProgressUi final : public IndexProgressUi {
public:
    void SetCaption(VOBJECT*, const std::string&) override {}
    void SetPosition(VOBJECT*, int) override {}
    std::unique_ptr<IndexProgressWindow> OpenProgressWindow(VOBJECT*) override { return nullptr; }
    void ProcessQueuedMessages() override {}
};

NoProgressUi noProgress;
IndexProgressUi* installed = &noProgress;

}  // namespace

IndexProgressUi& ProgressUi() { return *installed; }

IndexProgressUi* InstallProgressUi(IndexProgressUi* ui) {
    IndexProgressUi* previous = installed;
    installed = ui ? ui : &noProgress;
    // The do-nothing default is never handed out: replacing it answers nullptr, the same value
    // that restores it.
    return previous == &noProgress ? nullptr : previous;
}

}  // namespace brinsolate
