// WINTIPEPEMBAYARANE: adds or changes one payment type (its name and the
// Hide flag) on the server and hands the server's record to the list
// window, which shows it without a reload. After an add the form is empty
// for the next type; after a change it closes with RESULT 1.
#pragma once

#include <cstdint>

#include "windows/dialog/edit_dialog.h"

namespace brinsolate {

class _CHECKBOX;
class _SINGLELINEEDIT;
class JSONOBJECT;

class WINTIPEPEMBAYARANE : public _DWEDIT {
    DECLARE_CLASS(WINTIPEPEMBAYARANE, _DWEDIT)
    static constexpr int kIdHide = 102;
    static constexpr int kIdName = 103;
    static constexpr int kIdSave = 104;
    static constexpr int kIdClose = 105;
    static constexpr int kNameLimit = 30;

    // Creates the modal window, hidden, from the template
    // "WinTipePembayaranE"; `lNew` TRUE adds a type, FALSE changes one.
    bool INIT(WINDOW* oOwner, bool lNew);
    // The name limited to 30 characters, then the base's (the flag, BUTTONRESET).
    using _DWEDIT::POSTINIT;
    void POSTINIT(const Value& oOwner, const Value& lNew) override;

    // A new type: id 0, Hide unticked, no name; the focus on the name.
    void BUTTONRESET() override;
    // The server's record into the form; answers TRUE.
    bool LOADDATA(const JSONOBJECT& oRecord);
    void BUTTONSIMPAN();
    void BUTTONTUTUP() { ENDDIALOG(0); }

    // The id of the type being changed; 0 while adding.
    uint32_t DWID() const { return id_; }

private:
    // Posts the type; TRUE once the list has the server's record.
    bool Save(const std::string& name);

    uint32_t id_ = 0;
    _CHECKBOX* hide_ = nullptr;
    _SINGLELINEEDIT* name_ = nullptr;
};

}  // namespace brinsolate
