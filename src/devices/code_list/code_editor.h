// WINASCII: edits one command-code row as up to eight byte entries (as many
// as the code takes) and offers the command sets' defaults for the code.
// Entry n + 1 opens only after a valid entry n; "Masuk List" writes the
// valid entries back into the row and ends with 1.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/gui/lists/list_view_item.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _COMBOBOX;
class _PBADD2LIST1;
class _PBCLOSE1;
class _SLEASCIIENTRY;
class FIXEDTEXT;

class WINASCII : public _DIALOGWINDOW {
    DECLARE_CLASS(WINASCII, _DIALOGWINDOW)
    static constexpr int kIdLabel = 101;
    static constexpr int kIdSetDefault = 102;
    static constexpr int kIdFirstEntry = 103;
    static constexpr int kEntries = 8;
    static constexpr int kIdMasukList = 111;
    static constexpr int kIdTutup = 112;

    // The modal dialog over oOwner for a copy of `oItem`.
    bool INIT(const WindowOwner& oOwner, const LISTVIEWITEM& oItem);
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& uExtra) override;
    LRESULT DISPATCH(EVENT& oEvent) override;
    void CHECKSTATE();
    // Entry n shows the n-th byte of a list-form hex text, else empties.
    void ASSIGNASCII(int n, _SLEASCIIENTRY& oEntry, const std::string& cHex);
    void BUTTONMASUKLIST();

    // The row as edited; read after RESULT 1.
    const LISTVIEWITEM& Item() const { return item_; }

    FIXEDTEXT* ODCASCIITEXT = nullptr;
    _COMBOBOX* ODCSETDEFAULT = nullptr;
    std::array<_SLEASCIIENTRY*, kEntries> ODCASCII{};
    _PBADD2LIST1* OCCBUTTONMASUKLIST = nullptr;
    _PBCLOSE1* OCCBUTTONTUTUP = nullptr;

private:
    LISTVIEWITEM item_;
};

}  // namespace brinsolate
