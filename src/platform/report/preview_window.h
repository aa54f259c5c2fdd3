// The report preview: the laid-out pages one at a time, with page
// navigation, zoom and a print button. Shown modally over its owner. Its
// keys work wherever its focus is: Tab and Shift+Tab step through the
// toolbar, Enter clicks the toolbar button with the focus, and Esc closes
// the preview on its release (as the dialogs close), so the release does
// not reach the window below.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/window.h"
#include "platform/report/page_canvas.h"
#include "platform/report/runtime_texts.h"

namespace brinsolate::report {

class PreviewWindow : public WINDOW {
public:
    // Control ids; the buttons are also reached with the keys named.
    enum Id {
        kFirst = 101,  // Home
        kPrevious,     // Page Up
        kNext,         // Page Down
        kLast,         // End
        kZoomOut,      // -
        kZoomIn,       // +
        kPrint,        // Ctrl+P
        kClose,        // Esc, on its release
        kPageText,     // "Page 1 of 3"
        kZoomText,     // "Whole page", "100%"
        kCanvas,
    };
    static constexpr int kZoomSteps[] = {PageCanvas::kWholePage, 50, 75, 100, 150, 200};

    // `print` runs when the operator presses Print, given the preview to
    // show its windows over.
    PreviewWindow(const ReportDocument& document, const RuntimeTexts& texts, std::function<void(WINDOW&)> print);

    // Shows the first page and returns when the operator closes the window.
    // FALSE when the window cannot be made.
    bool Show(WINDOW* owner, const std::string& caption);

    LRESULT DISPATCH(EVENT& e) override;
    void BUTTONCLICK(CONTROLEVENT& e) override;
    // A key for the preview, from the frame or a toolbar button with the
    // focus; TRUE when the preview took it.
    bool TakeKey(UINT message, WPARAM key);

private:
    bool Create(WINDOW* owner, const std::string& caption);
    void Command(int id);
    void GoTo(size_t page);
    void StepZoom(int direction);
    void Arrange();
    void Refresh();
    bool IsToolbarButton(HWND window) const;
    // The focus to the next (or previous) enabled toolbar button, shown.
    void StepFocus(bool backwards);

    PageCanvas canvas_;
    const RuntimeTexts& texts_;
    std::function<void(WINDOW&)> print_;
    size_t zoomStep_ = 0;
    bool escPressed_ = false;   // the Esc being released was pressed here
    HWND focusKept_ = nullptr;  // the toolbar button that had the focus when the preview was left
};

}  // namespace brinsolate::report
