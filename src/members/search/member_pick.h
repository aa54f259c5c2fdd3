// WINMEMBERFINDEX: the pick list of a member search with several hits. The
// chosen row is the table's current record when it ends with RESULT 1.
#pragma once

#include <memory>

#include "platform/grid/grid_control.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class BASFINDMEMBER;
class _BBROWSER;

class WINMEMBERFINDEX : public _DIALOGWINDOW, public GridDoubleClickOwner {
    DECLARE_CLASS(WINMEMBERFINDEX, _DIALOGWINDOW)
    static constexpr int kIdGrid = 100;
    static constexpr int kIdSelect = 101;
    static constexpr int kIdClose = 102;

    // Creates the modal window, hidden, from the template "WinMemberFindEx".
    bool INIT(const WindowOwner& oOwner, std::shared_ptr<BASFINDMEMBER> oResult);
    // The grid over the table, its first record current, the focus in it.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& oResult) override;
    void BUTTONPILIH() { ENDDIALOG(1); }
    void BUTTONTUTUP() { ENDDIALOG(0); }
    void CELLDOUBLECLICK() override { BUTTONPILIH(); }

    _BBROWSER* Grid() const { return grid_; }

private:
    std::shared_ptr<BASFINDMEMBER> OFINDRESULT;
    _BBROWSER* grid_ = nullptr;
};

}  // namespace brinsolate
