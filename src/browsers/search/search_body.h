// The search dialog, written once over the browse class it extends (the
// dialog, data-window or pop-up browse). Changing a counted search field
// empties the result list and refills it through a record walk; the walks
// keep the windows alive after each matching record, and the search number
// WPROCESSID decides which walk is still wanted: any new search, the stop
// key, a focus change or closing takes the next number, and an older walk
// finds itself stale at its next check and lists nothing more.
//
// The data-window search differs only where SearchBase says: it starts in
// descending order, reads the registry options as 32-bit values and has its
// own three-table walk that puts no table back.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <type_traits>
#include <vector>

#include "browsers/browse/browsers.h"
#include "choices/buttons/bitmap_button.h"
#include "choices/check_box/framework_check_box.h"
#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "core/settings/global_settings.h"
#include "core/system/key_state.h"
#include "platform/gui/app.h"
#include "platform/gui/controls/check_box.h"
#include "platform/gui/edits/single_line_edit.h"
#include "windows/window_base/optional_hook.h"
#include "platform/runtime/held_fill.h"
#include "platform/runtime/text_case.h"
#include "table_functions/search_functions.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_navigation.h"
#include "table_functions/vo_open.h"
#include "table_functions/vo_seek.h"

namespace brinsolate {

inline constexpr UINT kCmdSearchDescending = 8889;  // the system-menu item of the search order

// The next search number: 1 to 1001, then 1 again.
inline uint16_t NextSearchNumber(uint16_t current) { return current <= 1000 ? uint16_t(current + 1) : uint16_t(1); }

// A search text as the walks compare it: upper case, no trailing blanks.
inline Value NormalisedSearchValue(const Value& uValue) {
    if (!uValue.IsString()) return uValue;
    std::string text = uValue.AsString();
    text.erase(text.find_last_not_of(' ') + 1);
    return Value(UpperText(std::move(text)));
}

template <class Browser>
class SearchBody : public Browser {
    static constexpr bool kDataWindow = std::is_base_of_v<_DATAWINDOW, Browser>;

public:
    // --- Construction -------------------------------------------------------------
    template <class... A>
    bool INIT(A&&... args) {
        AONLYOBJECT.clear();
        LSEARCHIDLE = true;
        WPROCESSID = 0;
        CSEARCHALLORDER = "ID";
        LONLYGOTFOCUS = false;
        LSEARCHPISAH = false;
        LSEARCHDESC = kDataWindow;
        LIGNOREVALUECHANGED = false;
        const bool created = Browser::INIT(std::forward<A>(args)...);
        if (!created) return false;
        ::AppendMenuA(::GetSystemMenu(this->HANDLE(), FALSE), LSEARCHDESC ? MF_CHECKED : 0, kCmdSearchDescending,
                      LANGUAGEGET() == 2 ? "Search in Descending: Z..A)" : "Pencarian dalam bentuk Descending: Z..A");
        const std::string key = WindowRegistryKey(*this);
        QZREGCREATEKEY(key);
        if (const uint32_t split = ReadOption(key, "SearchPisah"); Stored(key, "SearchPisah"))
            LSEARCHPISAH = split != 0;
        if (const uint32_t descending = ReadOption(key, "SearchDescending"); Stored(key, "SearchDescending")) {
            LSEARCHDESC = descending == 0;
            CHECKSYSMENUSEARCH();
        }
        return true;
    }

    // The stop button shows "Ctrl+F6" and starts disabled; the clear button shows "Ctrl+F7".
    void POSTINIT(const Value& oOwner, const Value& uExtra) {
        Browser::POSTINIT(oOwner, uExtra);
        if (OBUTTONHENTICARI) {
            OBUTTONHENTICARI->CAPTIONHOTKEYRIGHT("Ctrl+F6");
            OBUTTONHENTICARI->DISABLE();
        }
        if (OBUTTONHAPUSSLE) OBUTTONHAPUSSLE->CAPTIONHOTKEYRIGHT("Ctrl+F7");
    }
    void POSTINIT() { POSTINIT(Value(), Value()); }

    void CLOSE(EVENT& oEvent) override {
        OBUTTONHAPUSSLE = nullptr;
        OBUTTONHENTICARI = nullptr;
        OSEMUADATA = nullptr;
        OBUTTONTUTUP = nullptr;
        OCHKSEARCHPISAH = nullptr;
        OCHKSEARCHDESC = nullptr;
        Browser::CLOSE(oEvent);
    }

    // --- Options ---------------------------------------------------------------------
    void ADDONLYOBJECT(int nControlID) { AONLYOBJECT.push_back(nControlID); }
    void ONLYGOTFOCUS(bool lOnly) { LONLYGOTFOCUS = lOnly; }
    void OBJSEARCHDESC(_CHECKBOX* oBox) {
        OCHKSEARCHDESC = oBox;
        if (!oBox) return;
        oBox->CAPTION("A..Z");
        oBox->CAPTIONCHECKED("Z..A");
        oBox->CAPTIONUNCHECKED("A..Z");
        oBox->VALUE(Value(LSEARCHDESC));
        oBox->TOOLTIPTEXT(LANGUAGEGET() == 2
                              ? "A..Z : Search Ascending...\r\nZ..A : Search Descending..."
                              : "A..Z : Mencari data secara ascending...\r\nZ..A : Mencari data secara descending...");
    }
    void OBJSEARCHPISAH(_CHECKBOX* oBox) {
        OCHKSEARCHPISAH = oBox;
        if (oBox) oBox->VALUE(Value(LSEARCHPISAH));
    }
    // Turns the descending order over, shows it on the box and the menu item, and keeps it.
    void CHECKSYSMENUSEARCH() {
        LSEARCHDESC = !LSEARCHDESC;
        if (OCHKSEARCHDESC) OCHKSEARCHDESC->VALUE(Value(LSEARCHDESC));
        ::CheckMenuItem(::GetSystemMenu(this->HANDLE(), FALSE), kCmdSearchDescending,
                        MF_BYCOMMAND | (LSEARCHDESC ? MF_CHECKED : MF_UNCHECKED));
        const std::string key = WindowRegistryKey(*this);
        QZREGCREATEKEY(key);
        QZREGWRITEWORD(key, "SearchDescending", LSEARCHDESC ? 1 : 0);
    }

    // --- The window's hooks ---------------------------------------------------------------
    // Asked before a search starts: FALSE keeps the list as it is.
    virtual bool DATASEARCHPRECHECK() { return true; }
    // The window's own search for a code other than 999 and 0.
    virtual bool DATASEARCHEX(const Value& nCode, const Value& uExtra, uint16_t wProcessID) { return false; }
    // Asked when an edit's value changed: FALSE lists every record (998).
    virtual bool CHECKEDITSEARCH(const Value& oControl) { return false; }

    // --- Starting and stopping ----------------------------------------------------------
    // 999 lists every record; another non-zero code goes to the derived
    // dialog's DATASEARCHEX; 0 or NIL leaves the list empty. A dialog
    // without a result list searches nothing.
    void DATASEARCH(const Value& nCode = Value(), const Value& uExtra = Value()) {
        WPROCESSID = NextSearchNumber(WPROCESSID);
        if (Ending() || !this->ODATALISTVIEW) return;
        if (!DATASEARCHPRECHECK()) return;
        SEARCHSTATESTART();
        HeldFill held(this->ODATALISTVIEW);
        this->ODATALISTVIEW->DELETEALL();
        const long code = nCode.IsNumeric() ? nCode.AsLong() : 0;
        if (code == 999) DATASEARCHALL(WPROCESSID);
        else if (code != 0) DATASEARCHEX(Value(code), uExtra, WPROCESSID);
        SEARCHSTATESTOP();
    }
    void SEARCHSEMUADATA(bool lAll) { DATASEARCH(Value(lAll ? 999L : 998L)); }
    // Stops the running walk by taking the next number.
    void BUTTONHENTICARI() { WPROCESSID = NextSearchNumber(WPROCESSID); }
    // Empties the counted single-line edits by the type of their values, then searches afresh.
    void BUTTONHAPUSSLE() {
        for (CONTROL* control : this->GETALLCHILDREN()) {
            auto* edit = dynamic_cast<SINGLELINEEDIT*>(control);
            if (!edit || !Counted(edit->CONTROLID())) continue;
            const Value value = edit->VALUE();
            if (value.IsString()) edit->VALUE(Value(std::string()));
            else if (value.IsDate()) edit->VALUE(Value(Date()));
            else if (value.IsNumeric()) edit->VALUE(Value(0L));
        }
        DATASEARCH(Value(998L));
    }
    void SEARCHSTATESTART() {
        LSEARCHIDLE = false;
        if (OBUTTONHENTICARI) OBUTTONHENTICARI->ENABLE();
    }
    void SEARCHSTATESTOP() {
        LSEARCHIDLE = true;
        if (!Ending() && OBUTTONHENTICARI) OBUTTONHENTICARI->DISABLE();
    }
    virtual bool DATASEARCHGETDATAPRE() { return true; }
    // Drops every message queued for the dialog's window unhandled.
    void WAITENGINESTOP() requires(!kDataWindow) {
        MSG pending;
        while (::PeekMessageA(&pending, this->HANDLE(), 0, 0, PM_REMOVE)) {}
    }

    // --- Events and keys -------------------------------------------------------------------
    LRESULT DISPATCH(EVENT& oEvent) override {
        const UINT message = oEvent.MESSAGE();
        if (message == WM_SYSCOMMAND && this->SHOWN() && oEvent.WPARAM() == kCmdSearchDescending) CHECKSYSMENUSEARCH();
        // Closing and every focus change of the window stop the running walk.
        if (message == WM_CLOSE || message == WM_ACTIVATE || message == WM_SETFOCUS || message == WM_KILLFOCUS)
            BUTTONHENTICARI();
        return Browser::DISPATCH(oEvent);
    }
    bool CHECKKEYEVENT(int nMessage, int64_t nWParam, int64_t nLParam) override {
        if (nMessage == WM_KEYDOWN && ISKEYCONTROLPRESS() && !ISKEYSHIFTPRESS()) {
            if (nWParam == VK_F6) BUTTONHENTICARI();
            else if (nWParam == VK_F7) BUTTONHAPUSSLE();
        }
        return Browser::CHECKKEYEVENT(nMessage, nWParam, nLParam);
    }
    // A counted change stops the running walk, unticks the all-data box and,
    // when the value changed, leaves the search to CHECKEDITSEARCH or runs 998.
    void EDITCHANGE(CONTROLEVENT& oEvent) override {
        Browser::EDITCHANGE(oEvent);
        CONTROL* control = oEvent.CONTROL();
        if (Ending() || !this->SHOWN() || !control) return;
        if ((LONLYGOTFOCUS && !control->ISGOTFOCUS()) || !Counted(control->CONTROLID())) return;
        WPROCESSID = NextSearchNumber(WPROCESSID);
        if (OSEMUADATA && OSEMUADATA->CHECKED()) OSEMUADATA->CHECKED(false);
        const auto* edit = dynamic_cast<const SINGLELINEEDIT*>(control);
        if (!LIGNOREVALUECHANGED && !(edit && edit->VALUECHANGED())) return;
        if (!CHECKEDITSEARCH(Value(RefTo(control)))) SEARCHSEMUADATA(false);
    }
    void BUTTONCLICK(CONTROLEVENT& oEvent) override {
        Browser::BUTTONCLICK(oEvent);
        CONTROL* control = oEvent.CONTROL();
        if (!this->SHOWN() || !control) return;
        const int id = control->CONTROLID();
        if (OSEMUADATA && id == OSEMUADATA->CONTROLID()) SEARCHSEMUADATA(OSEMUADATA->CHECKED());
        if (OCHKSEARCHPISAH && id == OCHKSEARCHPISAH->CONTROLID()) {
            LSEARCHPISAH = OCHKSEARCHPISAH->CHECKED();
            const std::string key = WindowRegistryKey(*this);
            QZREGCREATEKEY(key);
            QZREGWRITEWORD(key, "SearchPisah", LSEARCHPISAH ? 1 : 0);
        }
        if (OCHKSEARCHDESC && id == OCHKSEARCHDESC->CONTROLID()) CHECKSYSMENUSEARCH();
    }

    // --- The walks -----------------------------------------------------------------------------
    // The records of cAlias whose key in cOrder matches uValue.
    bool DATASEARCH1(const std::string& cAlias, const std::string& cOrder, const Value& uValue, uint16_t wProcessID) {
        if (!Live(wProcessID)) return false;
        const Value value = NormalisedSearchValue(uValue);
        Position(cAlias, cOrder, value);
        while (Live(wProcessID) && Matches(cAlias, cOrder, value)) {
            ApplicationExec(1);
            if (!Live(wProcessID)) break;
            ListRecord(cAlias);
            Step(cAlias);
        }
        return true;
    }
    // For each match in cAlias, the records of cAlias2 that its field cField leads to.
    bool DATASEARCH2(const std::string& cAlias, const std::string& cOrder, const std::string& cField,
                     const std::string& cAlias2, const std::string& cOrder2, const Value& uValue, uint16_t wProcessID) {
        if (!Live(wProcessID)) return false;
        const Value value = NormalisedSearchValue(uValue);
        Position(cAlias, cOrder, value);
        while (Live(wProcessID) && Matches(cAlias, cOrder, value)) {
            ApplicationExec(1);
            if (!Live(wProcessID)) break;
            std::string order;
            uint32_t record = 0;
            Value link;
            InWorkArea(Value(cAlias), [&](tables::WorkArea& area) {
                order = VOORDERNAME();
                record = area.RecNo();
                link = VOFIELDGET(cField);
            });
            DATASEARCH1(cAlias2, cOrder2, link, wProcessID);
            InWorkArea(Value(cAlias), [&](tables::WorkArea&) {
                VOSETORDER(Value(order));
                VOGOTO(record, true);
            });
            Step(cAlias);
        }
        return true;
    }
    // Three levels: cAlias leads to cAlias2 through cField, and each of those
    // to cAlias3 through cField2 (an empty cAlias3 lists the second level).
    bool DATASEARCH3(const std::string& cAlias, const std::string& cOrder, const std::string& cField,
                     const std::string& cAlias2, const std::string& cOrder2, const std::string& cField2,
                     const std::string& cAlias3, const std::string& cOrder3, const Value& uValue, uint16_t wProcessID) {
        if (!Live(wProcessID)) return false;
        const Value value = NormalisedSearchValue(uValue);
        if constexpr (kDataWindow) {
            // Both orders at once; each table steps on from wherever the inner work left it.
            InWorkArea(Value(cAlias2), [&](tables::WorkArea&) { VOSETORDER(Value(cOrder2)); });
        }
        Position(cAlias, cOrder, value);
        while (Live(wProcessID) && Matches(cAlias, cOrder, value)) {
            Value link;
            uint32_t record = 0;
            InWorkArea(Value(cAlias), [&](tables::WorkArea& area) {
                link = NormalisedSearchValue(VOFIELDGET(cField));
                record = area.RecNo();
            });
            Position(cAlias2, cOrder2, link);
            while (Live(wProcessID) && Matches(cAlias2, cOrder2, link)) {
                ApplicationExec(1);
                if (!Live(wProcessID)) break;
                uint32_t record2 = 0;
                Value link2;
                InWorkArea(Value(cAlias2), [&](tables::WorkArea& area) {
                    record2 = area.RecNo();
                    if (!cAlias3.empty()) link2 = VOFIELDGET(cField2);
                });
                if (cAlias3.empty()) ListRecord(cAlias2);
                else DATASEARCH1(cAlias3, cOrder3, link2, wProcessID);
                if constexpr (!kDataWindow) PutBack(cAlias2, cOrder2, record2);
                Step(cAlias2);
            }
            if (!Live(wProcessID)) break;
            if constexpr (!kDataWindow) PutBack(cAlias, cOrder, record);
            Step(cAlias);
        }
        return true;
    }
    // Every record of CACTALIAS in the order CSEARCHALLORDER.
    void DATASEARCHALL(uint16_t wProcessID) {
        const std::string alias = this->CACTALIAS;
        bool more = true;
        InWorkArea(Value(alias), [&](tables::WorkArea& area) {
            VOSETORDER(Value(CSEARCHALLORDER));
            if (LSEARCHDESC) VOGOBOTTOM();
            else VOGOTOP();
            more = !AtWalkEnd(area);
        });
        while (more && Live(wProcessID)) {
            ApplicationExec(1);
            if (!Live(wProcessID)) break;
            ListRecord(alias);
            Step(alias);
            InWorkArea(Value(alias), [&](tables::WorkArea& area) { more = !AtWalkEnd(area); });
        }
    }
    // The records of the days from OTANGGAL1 to OTANGGAL2 (the other way round
    // when descending). A range with an empty date lists nothing: walking
    // from the empty date would seek every day since the year 1.
    void BUTTONCARITANGGAL() {
        if (Ending() || !OTANGGAL1 || !OTANGGAL2 || !this->ODATALISTVIEW) return;
        WPROCESSID = NextSearchNumber(WPROCESSID);
        if (OSEMUADATA) OSEMUADATA->CHECKED(false);
        const uint16_t walk = WPROCESSID;
        SEARCHSTATESTART();
        HeldFill held(this->ODATALISTVIEW);
        this->ODATALISTVIEW->DELETEALL();
        const Value first = OTANGGAL1->VALUE(), last = OTANGGAL2->VALUE();
        if (first.IsDate() && last.IsDate() && !first.AsDate().IsEmpty() && !last.AsDate().IsEmpty()) {
            const Date from = first.AsDate(), to = last.AsDate();
            const int64_t days = to.DaysSince(from);
            for (int64_t i = 0; i <= days; ++i) {
                if (!Live(walk)) break;
                BUTTONCARITANGGALEX(LSEARCHDESC ? to.AddDays(-i) : from.AddDays(i), walk);
            }
        }
        SEARCHSTATESTOP();
    }
    // The records of one day, through the date order CSEARCHTGLORDER.
    void BUTTONCARITANGGALEX(Date dDate, uint16_t wProcessID) {
        const std::string alias = this->CACTALIAS;
        if (alias.empty()) return;
        int field = 0;
        InWorkArea(Value(alias), [&](tables::WorkArea& area) {
            field = area.FieldPos(CSEARCHTGLORDER);
            VOSETORDER(Value(CSEARCHTGLORDER));
            VOSEEK2(Value(dDate), false, false, LSEARCHDESC);
        });
        auto onDay = [&] {
            bool same = false;
            InWorkArea(Value(alias), [&](tables::WorkArea& area) {
                same = field && !AtWalkEnd(area) && FieldValueOf(area, field) == Value(dDate);
            });
            return same;
        };
        while (WPROCESSID == wProcessID && onDay()) {
            ApplicationExec(1);
            if (!Live(wProcessID)) break;
            ListRecord(alias);
            Step(alias);
        }
    }

    // --- Fields ------------------------------------------------------------------------------
    CONTROL* OTANGGAL1 = nullptr;  // date edits of the date range (their VALUE is a date)
    CONTROL* OTANGGAL2 = nullptr;
    _PUSHBUTTONBITMAP* OBUTTONHAPUSSLE = nullptr;
    _PUSHBUTTONBITMAP* OBUTTONHENTICARI = nullptr;  // enabled only while a search runs
    CHECKBOX* OSEMUADATA = nullptr;
    PUSHBUTTON* OBUTTONTUTUP = nullptr;
    bool LSEARCHPISAH = false;  // kept, shown and stored; what it means is the derived dialog's
    bool LSEARCHDESC = kDataWindow;
    uint16_t WPROCESSID = 0;
    std::string CSEARCHALLORDER = "ID";
    std::string CSEARCHTGLORDER;  // the date order; the date field has the same name
    bool LIGNOREVALUECHANGED = false;

protected:
    _CHECKBOX* OCHKSEARCHPISAH = nullptr;
    _CHECKBOX* OCHKSEARCHDESC = nullptr;
    std::vector<int> AONLYOBJECT;  // counted edits by control id; empty: every edit
    bool LONLYGOTFOCUS = false;
    bool LSEARCHIDLE = true;

private:
    bool Ending() const {
        if constexpr (kDataWindow) return this->WINDOWENDED();
        else return this->DIALOGENDED();
    }
    bool Live(uint16_t wProcessID) const { return !Ending() && WPROCESSID == wProcessID; }
    bool Counted(int nControlID) const {
        return AONLYOBJECT.empty() ||
               std::find(AONLYOBJECT.begin(), AONLYOBJECT.end(), nControlID) != AONLYOBJECT.end();
    }
    // The data-window search reads the whole 32-bit value, the others its low 16 bits.
    static uint32_t ReadOption(const std::string& key, const char* name) {
        if constexpr (kDataWindow) return QZREGGETDWORD(key, name);
        else return QZREGGETWORD(key, name);
    }
    // The read just made succeeded on a number: a value of another type
    // keeps the start value.
    static bool Stored(const std::string& key, const char* name) {
        return QZREGSUCCESS() && RegistryValueIsDword(key, name);
    }
    bool AtWalkEnd(const tables::WorkArea& area) const { return LSEARCHDESC ? area.Bof() : area.Eof(); }

    // The first match (the last when descending). A value the order's key
    // cannot hold finds nothing and leaves the table at its end.
    void Position(const std::string& cAlias, const std::string& cOrder, const Value& value) {
        InWorkArea(Value(cAlias), [&](tables::WorkArea&) {
            VOSETORDER(Value(cOrder));
            if (FitsControllingKey(value)) VOSEEK2(value, value.IsString(), false, LSEARCHDESC);
            else VOSEEKFAILED();
        });
    }
    bool Matches(const std::string& cAlias, const std::string& cOrder, const Value& value) {
        bool inside = false;
        InWorkArea(Value(cAlias), [&](tables::WorkArea& area) { inside = !area.Eof() && !area.Bof(); });
        return inside && SEARCHGETVALUE(cAlias, cOrder, value) == value;
    }
    void Step(const std::string& cAlias) {
        InWorkArea(Value(cAlias), [&](tables::WorkArea&) { VOSKIP(LSEARCHDESC ? -1 : 1); });
    }
    void PutBack(const std::string& cAlias, const std::string& cOrder, uint32_t record) {
        InWorkArea(Value(cAlias), [&](tables::WorkArea&) {
            VOSETORDER(Value(cOrder));
            VOGOTO(record, true);
        });
    }
    // The record is current in its own work area while GETDATA reads it.
    void ListRecord(const std::string& cAlias) {
        if (!DATASEARCHGETDATAPRE()) return;
        InWorkArea(Value(cAlias), [&](tables::WorkArea&) { this->GETDATA(false); });
    }
};

}  // namespace brinsolate
