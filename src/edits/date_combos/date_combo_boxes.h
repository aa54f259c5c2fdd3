// The ready-made date combo boxes: the months of one year up to a month
// (_CBMONTHYEAR), those months paired with a day edit into a full date
// (_CBDATE), and the days of the week (_CBDAY).
#pragma once

#include <cstdint>
#include <string>

#include "choices/combo_box/framework_combo_box.h"
#include "platform/runtime/value.h"

namespace brinsolate {

class _SINGLELINEEDIT;

class _CBMONTHYEAR : public _COMBOBOX {
    DECLARE_CLASS(_CBMONTHYEAR, _COMBOBOX)
    using _COMBOBOX::_COMBOBOX;

    // The last month listed and the year; each assignment rebuilds the list
    // once both are set.
    std::uint16_t MONTH() const { return month_; }
    void MONTH(std::uint16_t nMonth);
    std::uint16_t YEAR() const { return year_; }
    void YEAR(std::uint16_t nYear);
    // The months 1 to MONTH of YEAR ("January 2024", value 1, ...), then the
    // remembered month or the first.
    void ASSIGNITEMS();
    // The year and the chosen month: "202402".
    std::string YYYYMM() const;
    // The days of the chosen month; 0 without a month or a year.
    int EOM() const;

private:
    std::uint16_t month_ = 0;
    std::uint16_t year_ = 0;
};

class _CBDATE : public _CBMONTHYEAR {
    DECLARE_CLASS(_CBDATE, _CBMONTHYEAR)
    using _CBMONTHYEAR::_CBMONTHYEAR;

    // The edit in which the day is typed (not owned); its range follows the month.
    _SINGLELINEEDIT* SLETANGGAL() const { return dayEdit_; }
    void SLETANGGAL(_SINGLELINEEDIT* oEdit);
    // Days 1 to EOM for the day edit.
    void ASSIGNRANGE();
    void MEVENT_SELCHANGE() override;
    // The chosen month's date of the typed day; the empty date while disabled.
    Date TANGGAL() const;

private:
    _SINGLELINEEDIT* dayEdit_ = nullptr;
};

class _CBDAY : public _COMBOBOX {
    DECLARE_CLASS(_CBDAY, _COMBOBOX)
    // The days of the user-interface language, Monday 1 to Sunday 7; Monday chosen.
    _CBDAY(WINDOW* oOwner, int xID);
    _CBDAY(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle = CBS_DROPDOWNLIST);

    // FALSE numbers the days from Sunday: Sunday 1, Monday 2 ... Saturday 7.
    bool SUNDAYAS7 = true;

    using _COMBOBOX::VALUE;
    Value VALUE() const override;

private:
    void Fill();
};

}  // namespace brinsolate
