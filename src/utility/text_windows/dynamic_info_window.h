// WINDYNAMICINFO: a diagnostic list of the program's live dynamic objects,
// one line each, and a button that opens the database information window.
// The runtime has no collector to dump, so the list shows the window and
// control objects the GUI layer holds (dynamic_info_lines.h).
#pragma once

#include "platform/gui/dialog_window.h"
#include "platform/gui/lists/list_box.h"

namespace brinsolate {

class WINDYNAMICINFO : public DIALOGWINDOW {
    DECLARE_CLASS(WINDYNAMICINFO, DIALOGWINDOW)
    static constexpr int kIdList = 100;
    static constexpr int kIdDbInfo = 101;

    // Creates the modal dialog, hidden, with its list filled; FALSE when
    // Windows refuses it.
    bool INIT(WINDOW* oOwner);
    void POSTINIT() override;
    // Opens what Ctrl+Shift+F12 opens.
    void BUTTONDBINFO();

private:
    LISTBOX* list_ = nullptr;
};

}  // namespace brinsolate
