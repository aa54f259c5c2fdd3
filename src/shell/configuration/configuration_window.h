// WINKONFIGURASI: the workstation's settings. The branch (chosen from the
// server's branch list) goes to the session and to "KodeCabang"; the
// customer display's port, line settings, size, cursor-position and message
// forms and command codes go to the global display and the registry. The
// display is changed only by Save, and its open port stays open: the new
// settings take effect when the display is next prepared.
#pragma once

#include "platform/runtime/value.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate {

class _COMBOBOX;
class _LVASCII;
class _SINGLELINEEDIT;
class BUTTONPORT;
class COMBOBOX;

class WINKONFIGURASI : public _DIALOGWINDOW {
    DECLARE_CLASS(WINKONFIGURASI, _DIALOGWINDOW)
    static constexpr int kIdBranchGroup = 100;
    static constexpr int kIdDisplayGroup = 101;
    static constexpr int kIdBranchText = 102;
    static constexpr int kIdPortText = 103;
    static constexpr int kIdRowsText = 104;
    static constexpr int kIdColumnsText = 105;
    static constexpr int kIdSetPosText = 106;
    static constexpr int kIdMessageText = 107;
    static constexpr int kIdBranch = 108;
    static constexpr int kIdCodes = 109;
    static constexpr int kIdPort = 110;
    static constexpr int kIdRows = 111;
    static constexpr int kIdColumns = 112;
    static constexpr int kIdSetPos = 113;
    static constexpr int kIdMessage = 114;
    static constexpr int kIdSave = 115;
    static constexpr int kIdClose = 116;

    // The modal window over `oOwner`, hidden, from the template
    // "WinKonfigurasi"; `uExtra` is the branch list, an array of
    // {branch name, branch id} pairs. FALSE when Windows refuses it.
    bool INIT(WINDOW* oOwner, const Value& uExtra);
    // The branch list with the session's branch selected, the two form
    // lists, the display's settings; the focus on the branch.
    using _DIALOGWINDOW::POSTINIT;
    void POSTINIT(const Value& oParent, const Value& uExtra) override;

    // The cursor-position and display-message forms, {text, value} pairs.
    Array SETPOSTIPELIST() const;
    Array DISPMESSTIPELIST() const;

    // Stores the branch and the display settings, then closes; refuses
    // without a branch chosen.
    void BUTTONSIMPAN();
    void BUTTONTUTUP() { ENDDIALOG(0); }
    void BUTTONPORTDISPLAY();
    // The code list's "Reset To Default..." asks first (No the default).
    void MENUCOMMAND(MENUCOMMANDEVENT& oEvent) override;

    COMBOBOX* ODCCABANG = nullptr;
    _LVASCII* ODCLVASCII = nullptr;
    BUTTONPORT* ODCBUTTONPORTDISPLAY = nullptr;
    _SINGLELINEEDIT* ODCTOTALBARIS = nullptr;
    _SINGLELINEEDIT* ODCTOTALKOLOM = nullptr;
    _COMBOBOX* ODCSETPOSTIPE = nullptr;
    _COMBOBOX* ODCDISPMESSTIPE = nullptr;

private:
    void MakeTexts();
    void SaveDisplaySettings();
};

}  // namespace brinsolate
