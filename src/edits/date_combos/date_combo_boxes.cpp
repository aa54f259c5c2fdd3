/*
 * Fills three combo boxes with date items. _CBMONTHYEAR lists months 1 to month_ of year_, each
 * item pairing a month-and-year text with the month number as its value, and derives YYYYMM and
 * the month's length from the chosen value. _CBDATE adds a day edit, resets its range to 1..EOM
 * whenever the selection changes, and joins month and day into a date. _CBDAY lists the weekdays
 * and can renumber them from Sunday.
 */
#include "edits/date_combos/date_combo_boxes.h"

#include "core/helpers/date_names.h"
#include "core/helpers/date_parts.h"
#include "core/helpers/date_texts.h"
#include "core/helpers/number_helpers.h"
#include "core/objects/value_range.h"
#include "edits/single_line/single_line_edit.h"

namespace brinsolate {

void _CBMONTHYEAR::MONTH(std::uint16_t nMonth) {
    month_ = nMonth;
    ASSIGNITEMS();
}

void _CBMONTHYEAR::YEAR(std::uint16_t nYear) {
    year_ = nYear;
    ASSIGNITEMS();
}

void _CBMONTHYEAR::ASSIGNITEMS() {
    // Until both MONTH and YEAR are set, the list stays as it is.
    if (year_ == 0 || month_ == 0) return;
    Array months;
    // For example, month_ 3 gives three items with the values 1, 2 and 3.
    for (int month = 1; month <= month_; ++month)
        months.Add(Value(Array{Value(RETMONTHYEAR("MMMMYYYY"_sym, Date(), month, year_)), Value(month)}));
    FILLUSING(months);
    INITVALUE();
}

std::string _CBMONTHYEAR::YYYYMM() const { return RETMONTHYEAR("YYYYMM"_sym, Date(), VALUE().AsLong(), year_); }

int _CBMONTHYEAR::EOM() const {
    const int month = VALUE().AsLong();
    // Also guards against a chosen value outside 1..12, such as when nothing is selected.
    if (year_ == 0 || month < 1 || month > 12) return 0;
    return ::brinsolate::EOM(Date(), month, year_);
}

void _CBDATE::SLETANGGAL(_SINGLELINEEDIT* oEdit) {
    dayEdit_ = oEdit;
    ASSIGNRANGE();
}

void _CBDATE::ASSIGNRANGE() {
    if (dayEdit_) dayEdit_->SLERANGE(std::make_shared<_RANGE>(Value(1), Value(EOM())));
}

void _CBDATE::MEVENT_SELCHANGE() {
    // The range is set first, so the base handler already sees the new month's limit.
    ASSIGNRANGE();
    _CBMONTHYEAR::MEVENT_SELCHANGE();
}

Date _CBDATE::TANGGAL() const {
    if (!ISENABLE() || !dayEdit_) return Date();
    std::string day = std::to_string(VOVAL(dayEdit_->CURRENTTEXT()).AsLong());
    // Day 5 becomes "05", so "202402" + "05" passes "20240205" to VOSTOD.
    if (day.size() < 2) day = "0" + day;
    return VOSTOD(YYYYMM() + day);
}

_CBDAY::_CBDAY(WINDOW* oOwner, int xID) : _COMBOBOX(oOwner, xID) { Fill(); }

_CBDAY::_CBDAY(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, DWORD kStyle)
    : _COMBOBOX(oOwner, xID, oPoint, oDimension, kStyle) {
    Fill();
}

void _CBDAY::Fill() {
    FILLUSING(RETDOW(true));
    CURRENTITEMNO(1);
}

Value _CBDAY::VALUE() const {
    const Value day = _COMBOBOX::VALUE();
    if (SUNDAYAS7 || !day.IsNumeric()) return day;
    // With SUNDAYAS7 false, Monday 1 becomes 2 and Sunday 7 becomes 1.
    return Value(day.AsLong() == 7 ? 1 : day.AsLong() + 1);
}

DEFINE_CLASS(_CBMONTHYEAR)
DEFINE_CLASS(_CBDATE)
DEFINE_CLASS(_CBDAY)

}  // namespace brinsolate
