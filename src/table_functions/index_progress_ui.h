// What the index builder shows while it works, reached through the window
// layer: captions and bar positions of the controls a caller passes, the
// progress window it opens itself (WINPROCESS of the utility windows) and
// the message loop's queue-only pass. The window layer installs the real
// one; without it nothing is shown.
#pragma once

#include <memory>
#include <string>

namespace brinsolate {

class VOBJECT;

// The progress window the builder opens: a caption, two info lines and a bar.
class IndexProgressWindow {
public:
    virtual ~IndexProgressWindow() = default;  // closes the window (ENDDIALOG)
    virtual void SetCaption(const std::string& text) = 0;
    virtual VOBJECT* Info1() = 0;
    virtual VOBJECT* Info2() = 0;
    virtual VOBJECT* ProgressBar() = 0;
    // The window itself, which the per-step progress is given first.
    virtual VOBJECT* Window() = 0;
};

// A caller's own index window (WININDEXES; the program has none): the
// builder shows the time since its STARTTIME ("hh:mm:ss") in its two
// elapsed texts.
class IndexElapsedWindow {
public:
    virtual ~IndexElapsedWindow() = default;
    virtual std::string STARTTIME() const = 0;
    virtual VOBJECT* ODCELAPSEDTIME() const = 0;
    virtual VOBJECT* ODCELAPSEDINFO() const = 0;
};

class IndexProgressUi {
public:
    virtual ~IndexProgressUi() = default;
    virtual void SetCaption(VOBJECT* control, const std::string& text) = 0;
    virtual void SetPosition(VOBJECT* progressBar, int position) = 0;
    // Shown and returned at once; owned by the caller.
    virtual std::unique_ptr<IndexProgressWindow> OpenProgressWindow(VOBJECT* owner) = 0;
    virtual void ProcessQueuedMessages() = 0;
};

// The installed one (one that shows nothing when none is installed).
IndexProgressUi& ProgressUi();
// Installs `ui` (nullptr: back to showing nothing) and answers the one it replaces.
IndexProgressUi* InstallProgressUi(IndexProgressUi* ui);

}  // namespace brinsolate
