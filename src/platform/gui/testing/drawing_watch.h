// Watches, on this thread, the rows list controls take (list views, list
// boxes, combo boxes) and their redraw switches: a held fill adds none of
// its rows while the control draws, and leaves it drawing. One watch at a
// time.
#pragma once

#include <map>

#include "platform/win32/windows_api.h"

namespace brinsolate::testing {

class DrawingWatch {
public:
    DrawingWatch();
    ~DrawingWatch();
    DrawingWatch(const DrawingWatch&) = delete;
    DrawingWatch& operator=(const DrawingWatch&) = delete;

    // Over every control watched.
    int RowsAdded() const;
    int RowsAddedWhileDrawing() const;
    // TRUE when every control is drawing again (as the last switch left it).
    bool AllDrawing() const;

private:
    struct Control {
        bool drawing = true;
        int added = 0;
        int addedWhileDrawing = 0;
    };
    static LRESULT CALLBACK Seen(int code, WPARAM wParam, LPARAM lParam);
    void Note(const CWPSTRUCT& message);

    HHOOK hook_;
    std::map<HWND, Control> controls_;
};

}  // namespace brinsolate::testing
