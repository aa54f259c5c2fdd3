/*
 * Implements the grid's columns. BDATACOLUMN looks up its field by name on the data server at each
 * call, so a computed column reads as a character column with no value and refuses writes.
 * BCHECKCOLUMN keeps its ticks as a sorted list of separate record-number ranges, found by binary
 * search, and calls its owner's RowsChanged after each change. Its CHECKED member lets conditions
 * test the tick of any record. Select conditions reuse BCOLORCONDITION's evaluation, so an
 * unreadable condition is reported once and then never holds.
 */
#include "platform/grid/data_column.h"

#include <algorithm>

#include "platform/grid/browser.h"
#include "platform/tables/dbf_layout.h"

namespace brinsolate {

// --- BDATACOLUMN ----------------------------------------------------------------

BDATACOLUMN::BDATACOLUMN(BBROWSER* owner, ObjectRef server, const std::string& field, Symbol name)
    : owner_(owner), server_(std::move(server)), field_(tables::UpperName(field)) {
    // A computed column with no name gets a null symbol, since FIELDSYM is empty without a field.
    NAMESYM = name.IsNull() ? FIELDSYM() : name;
    CAPTION = Value(field_);
}

BDATACOLUMN::~BDATACOLUMN() = default;

// Not cached; it is 0 when the server is not a GridDataServer or the column has no field.
int BDATACOLUMN::FieldPos() const {
    const GridDataServer* data = Data();
    return data && !field_.empty() ? data->FIELDPOS(field_) : 0;
}

// This is a linear search in insertion order, and each name appears at most once because
// PROPERTYPUT overwrites an existing entry.
Value BDATACOLUMN::PROPERTYGET(Symbol name, const Value& otherwise) const {
    for (const auto& [key, value] : properties_)
        if (key == name) return value;
    return otherwise;
}

void BDATACOLUMN::PROPERTYPUT(Symbol name, const Value& value) {
    for (auto& [key, stored] : properties_)
        if (key == name) return void(stored = value);
    properties_.emplace_back(name, value);
}

std::string BDATACOLUMN::VALTYPE() const {
    const int pos = FieldPos();
    // FIELDPOS is 1-based, hence pos - 1; a column without a field reports "C".
    return pos ? std::string(1, Data()->Fields()[size_t(pos - 1)].type) : "C";
}

int BDATACOLUMN::LENGTH() const {
    const int pos = FieldPos();
    return pos ? Data()->Fields()[size_t(pos - 1)].length : 0;
}

int BDATACOLUMN::DECIMALS() const {
    const int pos = FieldPos();
    return pos ? Data()->Fields()[size_t(pos - 1)].decimals : 0;
}

Value BDATACOLUMN::CellValue(uint32_t recno, uint32_t) const {
    const int pos = FieldPos();
    return pos ? Data()->FieldOf(recno, pos) : Value();
}

bool BDATACOLUMN::PutValue(const Value& value) {
    const int pos = FieldPos();
    if (!pos) return false;
    // A NIL result from FIELDPUT is taken as a failed write.
    return !Data()->FIELDPUT(Value(pos), value).IsNil();
}

// --- BCHECKCOLUMN ---------------------------------------------------------------

BCHECKCOLUMN::BCHECKCOLUMN(BBROWSER* owner, ObjectRef server, Symbol name)
    : BDATACOLUMN(owner, std::move(server), {}, name) {
    DATAVIEW->ALIGNMENT = grid_alignment::kCentred | grid_alignment::kMiddle;
}

bool BCHECKCOLUMN::IsChecked(uint32_t recno) const {
    // Finds the first range that starts after recno; only the range before it can hold recno. With
    // {2,5},{9,9} and recno 4, after is {9,9} and {2,5} holds 4.
    const auto after = std::upper_bound(ranges_.begin(), ranges_.end(), recno,
                                        [](uint32_t r, const auto& range) { return r < range.first; });
    return after != ranges_.begin() && std::prev(after)->second >= recno;
}

bool BCHECKCOLUMN::Set(uint32_t recno, bool ticked) {
    // Record 0 is never ticked, and asking for the current state returns FALSE without notifying
    // the owner.
    if (recno == 0 || IsChecked(recno) == ticked) return false;
    auto after = std::upper_bound(ranges_.begin(), ranges_.end(), recno,
                                  [](uint32_t r, const auto& range) { return r < range.first; });
    if (ticked) {
        // Adjacent ranges are merged so the ranges stay apart: with {2,5},{7,9}, ticking 6 joins
        // both into {2,9}.
        const bool joinsBefore = after != ranges_.begin() && std::prev(after)->second + 1 == recno;
        const bool joinsAfter = after != ranges_.end() && after->first == recno + 1;
        if (joinsBefore && joinsAfter) {
            std::prev(after)->second = after->second;
            ranges_.erase(after);
        } else if (joinsBefore) {
            std::prev(after)->second = recno;
        } else if (joinsAfter) {
            after->first = recno;
        } else {
            ranges_.insert(after, {recno, recno});
        }
    } else {
        // IsChecked was true here, so the range before after exists and contains recno.
        auto range = std::prev(after);
        if (range->first == recno && range->second == recno) ranges_.erase(range);
        else if (range->first == recno) ++range->first;
        else if (range->second == recno) --range->second;
        else {
            // Unticking inside a range splits it: in {2,9}, unticking 5 leaves {2,4},{6,9}.
            const uint32_t last = range->second;
            range->second = recno - 1;
            ranges_.insert(std::next(range), {recno + 1, last});
        }
    }
    if (owner_) owner_->RowsChanged();
    return true;
}

bool BCHECKCOLUMN::CHECK() {
    const GridDataServer* data = Data();
    // Acts on the server's current record; at EOF nothing changes.
    return data && !data->EOF_() && Set(data->RECNO(), true);
}

bool BCHECKCOLUMN::UNCHECK() {
    const GridDataServer* data = Data();
    return data && !data->EOF_() && Set(data->RECNO(), false);
}

bool BCHECKCOLUMN::CHECKALL() {
    const GridDataServer* data = Data();
    if (!data) return false;
    // One range covers every record number up to LASTREC; an empty server leaves no ranges.
    ranges_.clear();
    if (data->LASTREC()) ranges_.push_back({1, data->LASTREC()});
    if (owner_) owner_->RowsChanged();
    return true;
}

bool BCHECKCOLUMN::UNCHECKALL() {
    ranges_.clear();
    if (owner_) owner_->RowsChanged();
    return true;
}

bool BCHECKCOLUMN::CHECKED() const {
    const GridDataServer* data = Data();
    return data && !data->EOF_() && IsChecked(data->RECNO());
}

uint32_t BCHECKCOLUMN::CHECKEDCOUNT() const {
    uint32_t count = 0;
    // Both ends of a range count, so {2,5} adds 4.
    for (const auto& [first, last] : ranges_) count += last - first + 1;
    return count;
}

Array BCHECKCOLUMN::RECORDLIST() const {
    Array list;
    for (const auto& [first, last] : ranges_) list.Add(Array{Value(int64_t(first)), Value(int64_t(last))});
    return list;
}

void BCHECKCOLUMN::CALCULATEWIDTH() {
    const int box = ::GetSystemMetrics(SM_CXMENUCHECK);
    // Inner spacing comes from the column's own grid, else the owner's; without either, 4 pixels
    // are used.
    const auto& inner = (GRID ? GRID : owner_ ? owner_->GRID() : nullptr);
    WIDTH = box + (inner ? inner->INNERSPACE->LEFT + inner->INNERSPACE->RIGHT : 4) + 6;
}

Value BCHECKCOLUMN::CellValue(uint32_t recno, uint32_t) const { return Value(IsChecked(recno)); }

// Ticks or unticks the server's current record, whatever row the value came from.
bool BCHECKCOLUMN::PutValue(const Value& value) { return value.AsLogic() ? CHECK() : UNCHECK(); }

// Any member name reads the tick, because CHECKED is the only member offered.
tables::FieldValue BCHECKCOLUMN::Member(const std::string&, uint32_t recno) const { return IsChecked(recno); }

void BDATACOLUMN::SELECTCONDITION(std::string condition, bool selectable) {
    // The condition is bound to the column's server and has no colours; only its Holds result is
    // used.
    selectCondition_ = std::make_shared<BCOLORCONDITION>(std::move(condition), server_);
    selectableWhenMet_ = selectable;
}

bool BDATACOLUMN::SelectableAt(const GridDataServer& data, uint32_t recno) const {
    if (!SELECTABLE) return false;
    // Without a condition, or for record 0, SELECTABLE alone decides.
    if (!selectCondition_ || !recno) return true;
    return selectCondition_->Holds(data, recno) == selectableWhenMet_;
}

DEFINE_CLASS(BDATACOLUMN)
DEFINE_CLASS(BCHECKCOLUMN)
DEFINE_CLASS(BAUTONUMBERCOLUMN)
DECLARE_METHODS(BCHECKCOLUMN, CHECK, UNCHECK, CHECKALL, UNCHECKALL, CALCULATEWIDTH)
DECLARE_ACCESSES(BCHECKCOLUMN, CHECKED, CHECKEDCOUNT, RECORDLIST)

}  // namespace brinsolate
