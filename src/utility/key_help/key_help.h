// KEYHELP: the "Key List" dialog: the special keys a control understands,
// each with its description, one row per key ("Key F1", "=", the
// description). A single-line edit opens it on F1 with the keys its owner
// defined for it; a subclass adds its own rows after the caller's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/gui/lists/list_view.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class KEYHELP : public _DIALOGWINDOW {
    DECLARE_CLASS(KEYHELP, _DIALOGWINDOW)
    using KeyList = std::vector<std::pair<std::string, std::string>>;  // {key name, description}
    static constexpr int kIdList = 100;
    static constexpr int kIdClose = 101;

    // Creates the modal dialog, hidden, over oOwner with the keys aKeys (an
    // empty list gives an empty dialog); FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner, KeyList aKeys);
    // The three columns, then a row for each key, in order.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uArg2) override;

protected:
    LISTVIEW* list_ = nullptr;

private:
    KeyList keys_;
};

}  // namespace brinsolate
