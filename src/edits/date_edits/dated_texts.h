// _SLETANGGAL: a date entry that starts at today and writes its date into
// up to three companions: an edit (weekday, day, month name, year), a fixed
// text with the weekday and one with day, month and year, both in upper
// case, in the current language. They follow every value assigned, every
// new companion and every focus loss; an empty date empties them.
//
// _SLEFROMTO and _SLETANGGALSEARCH: the "from" edit of a from/to pair:
// leaving it copies its date into an empty "to" edit. _SLETANGGALSEARCH
// also copies it at once when the "to" edit is given.
//
// _SLEWEEK: a date edit starting at today that keeps a companion edit one
// week ahead (an empty date gives the companion the empty date).
#pragma once

#include "edits/date_edits/date_entry.h"
#include "platform/gui/edits/fixed_text.h"

namespace brinsolate {

class _SLETANGGAL : public _SLEDATEENTRY {
    DECLARE_CLASS(_SLETANGGAL, _SLEDATEENTRY)
    _SLETANGGAL(WINDOW* owner, int id);
    _SLETANGGAL(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);

    using _SLEDATEENTRY::VALUE;
    void VALUE(const Value& x) override;
    void SLEINFOEX(_SINGLELINEEDIT* oEdit);
    void FTINFOHARI(FIXEDTEXT* oText);
    void FTINFOEX(FIXEDTEXT* oText);
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;
    void ASSIGNINFOEX();

    bool SHOWDAYOFWEEK = true;  // kept for the forms; the edit never reads it
    bool SHOWLONGTEXT = true;   // the edit companion names the month in full

private:
    void StartToday();

    _SINGLELINEEDIT* infoEdit_ = nullptr;
    FIXEDTEXT* dayText_ = nullptr;
    FIXEDTEXT* dateText_ = nullptr;
};

class _SLEFROMTO : public _SLETANGGAL {
    DECLARE_CLASS(_SLEFROMTO, _SLETANGGAL)
    using _SLETANGGAL::_SLETANGGAL;
    void SLETANGGAL2(_SLEDATEENTRY* oTo) { to_ = oTo; }
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;

private:
    _SLEDATEENTRY* to_ = nullptr;
};

class _SLETANGGALSEARCH : public _SLETANGGAL {
    DECLARE_CLASS(_SLETANGGALSEARCH, _SLETANGGAL)
    using _SLETANGGAL::_SLETANGGAL;
    // Takes the "to" edit and gives it this edit's date at once.
    void SLETANGGAL2(_SINGLELINEEDIT* oTo);
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;

private:
    _SINGLELINEEDIT* to_ = nullptr;
};

class _SLEWEEK : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLEWEEK, _SINGLELINEEDIT)
    _SLEWEEK(WINDOW* owner, int id);
    _SLEWEEK(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);

    using _SINGLELINEEDIT::VALUE;
    void VALUE(const Value& x) override;
    void SLEEX(_SINGLELINEEDIT* oEdit);
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;
    void ASSIGNEX();

private:
    _SINGLELINEEDIT* weekLater_ = nullptr;
};

}  // namespace brinsolate
