// The part of the preview window that shows one page of a report at a zoom
// level, with scroll bars when the page is larger than the window.
#pragma once

#include "platform/gui/window.h"
#include "platform/report/report_layout.h"

namespace brinsolate::report {

class PageCanvas : public WINDOW {
public:
    static constexpr int kWholePage = 0;  // zoom: the whole page fits the window

    explicit PageCanvas(const ReportDocument& document) : document_(document) {}
    bool Create(WINDOW& frame, int id);

    void ShowPage(size_t index);
    size_t Page() const { return page_; }
    size_t Pages() const { return document_.pages.size(); }
    // Percent of the paper's real size, or kWholePage.
    void Zoom(int percent);
    int Zoom() const { return zoom_; }

    LRESULT DISPATCH(EVENT& e) override;

private:
    double Scale() const;  // device pixels per tenth of a millimetre
    void UpdateScrollBars();
    void Scroll(int bar, int request, int by);
    void Paint();

    const ReportDocument& document_;
    size_t page_ = 0;
    int zoom_ = kWholePage;
    ::POINT scroll_{0, 0};  // pixels of the page scrolled out of view
};

}  // namespace brinsolate::report
