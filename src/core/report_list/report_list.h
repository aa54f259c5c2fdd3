// The few list-view operations the core's report dialogs need on a list view
// of their template (report view): columns, rows with an image, full-row
// selection, colours and small images. A thin layer over the list view's
// messages until the dialogs move to the control classes of the GUI layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/control.h"

namespace brinsolate {

class IMAGELIST;

class ReportList {
public:
    // Works on `list`, a list view in report view (nullptr until it is bound).
    explicit ReportList(CONTROL* list = nullptr) : list_(list) {}

    // A column `widthChars` average characters wide.
    void AddColumn(const std::string& caption, int widthChars);
    // A row with one text per column; `image` is a 1-based position in the
    // small images, 0 for none. Answers the row's 1-based number.
    int AddRow(const std::vector<std::string>& texts, int image = 0);
    int ItemCount() const;
    std::string Text(int row, int column) const;
    int Image(int row) const;

    void FullRowSelect();
    void Colors(COLORREF background, COLORREF textBackground);
    // The small images, given as icon resources shown 16 by 16; the list
    // keeps the image list alive.
    void SmallImages(const std::vector<const char*>& iconResources);

private:
    CONTROL* list_;
    std::shared_ptr<IMAGELIST> images_;
};

}  // namespace brinsolate
