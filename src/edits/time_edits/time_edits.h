// The time edits, their value a text:
// - _SLETIME24: "hh:mm:ss" with F12 (now), "+"/"-" (a minute) and Page
//   Down/Page Up (an hour); leaving it clamps what was typed (29:75:99
//   gives 23:59:59); an assigned time above 23 hours wraps round the day.
// - _SLETIME1: the same for "hh:mm", normalised through minutes since midnight.
// - _SLETIME24RUNNING: a read-only clock, refreshed every second (timer 1000).
#pragma once

#include <string>

#include "edits/single_line/single_line_edit.h"

namespace brinsolate {

class _SLETIME24 : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLETIME24, _SINGLELINEEDIT)
    _SLETIME24(WINDOW* owner, int id);
    _SLETIME24(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);

    using _SINGLELINEEDIT::VALUE;
    // A text passes through VALUEVALIDATE first.
    void VALUE(const Value& x) override;
    // The text's seconds since midnight, whole days dropped, as "hh:mm:ss".
    virtual std::string VALUEVALIDATE(const std::string& cText) const;
    // Every time the keys and the focus loss build passes here before it is assigned.
    virtual std::string VALUEGET(const std::string& cText) const { return cText; }

    LRESULT DISPATCH(EVENT& e) override;
    void FOCUSCHANGE(FOCUSCHANGEEVENT& e) override;

private:
    void StartAt(const char* picture, const char* value);
    void Show(const std::string& text);
};

class _SLETIME1 : public _SLETIME24 {
    DECLARE_CLASS(_SLETIME1, _SLETIME24)
    _SLETIME1(WINDOW* owner, int id);
    _SLETIME1(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = WS_TABSTOP | ES_AUTOHSCROLL);

    // Hours and minutes only: the seconds the keys add are cut off.
    std::string VALUEGET(const std::string& cText) const override { return cText.substr(0, 5); }
    // Minutes since midnight modulo a day, as "hh:mm".
    std::string VALUEVALIDATE(const std::string& cText) const override;

private:
    void StartAtMidnight();
};

class _SLETIME24RUNNING : public _SINGLELINEEDIT {
    DECLARE_CLASS(_SLETIME24RUNNING, _SINGLELINEEDIT)
    _SLETIME24RUNNING(WINDOW* owner, int id);
    _SLETIME24RUNNING(WINDOW* owner, int id, POINT origin, DIMENSION size, DWORD style = ES_AUTOHSCROLL);
    ~_SLETIME24RUNNING() override;

    void TIMERSET();
    void TIMERKILL();
    LRESULT DISPATCH(EVENT& e) override;

private:
    void StartClock();
};

}  // namespace brinsolate
