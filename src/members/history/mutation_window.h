// WINMUTATION: one member's transaction history in a grid under the member
// and the current balance. Rows may be ticked (Space, a click on the tick
// column, the context menu); Print hands the ticked rows, or all, to the
// statement window. The window never asks the server itself.
//
//   WINMUTATION history;
//   if (history.INIT(this, member, table)) history.SHOW();
#pragma once

#include <memory>

#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _BBROWSER;
class _RADIOBUTTON;
class _SINGLELINEEDIT;
class _SLEPHONE;
class BASMUTATION;
class DBMEMBER;
class FIXEDTEXT;
class MULTILINEEDIT;

class WINMUTATION : public _DIALOGWINDOW {
    DECLARE_CLASS(WINMUTATION, _DIALOGWINDOW)
    static constexpr int kIdSaldo = 108;
    static constexpr int kIdKode = 109;
    static constexpr int kIdNama = 110;
    static constexpr int kIdGrid = 117;
    static constexpr int kIdPrint = 118;
    static constexpr int kIdClose = 119;

    WINMUTATION();
    ~WINMUTATION() override;

    // Creates the modal window, hidden, from the template "WinMutation" and
    // fills it with the member and the history (which it shares).
    bool INIT(const WindowOwner& oOwner, std::shared_ptr<DBMEMBER> oMember, std::shared_ptr<BASMUTATION> oHistory);
    // uArg: the pair {member, history}. The member, the last row's balance,
    // the grid with its tick column; the focus in the grid.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uArg) override;
    // The statement of the ticked rows, or of all rows when none is ticked.
    void BUTTONCETAK();

    _BBROWSER* Grid() const { return grid_; }

private:
    void ShowMember();
    void SetUpGrid();
    void FitColumnsThroughBranch();

    std::shared_ptr<DBMEMBER> member_;
    std::shared_ptr<BASMUTATION> history_;
    FIXEDTEXT* infoText_ = nullptr;
    FIXEDTEXT* saldo_ = nullptr;
    _SINGLELINEEDIT* kode_ = nullptr;
    _SINGLELINEEDIT* nama_ = nullptr;
    MULTILINEEDIT* alamat_ = nullptr;
    _SLEPHONE* telepon_ = nullptr;
    _SINGLELINEEDIT* noKtp_ = nullptr;
    _RADIOBUTTON* pria_ = nullptr;
    _RADIOBUTTON* wanita_ = nullptr;
    _SINGLELINEEDIT* nonAktif_ = nullptr;
    _BBROWSER* grid_ = nullptr;
};

}  // namespace brinsolate
