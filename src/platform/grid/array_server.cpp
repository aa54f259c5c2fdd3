/*
 * Keeps records in memory as fixed-width byte rows in the table engine's layout: a deletion byte,
 * then each field's encoded text at its offset. Reads decode these bytes. Writes encode them, mark
 * dirty the orders that read the field, and notify the listeners. Moves go through the current
 * order via PositionCount, RecnoAt and PositionOf, and record count_ + 1 stands for end of file.
 * While notifications are suspended, changes are collected into one Records change.
 */
#include "platform/grid/array_server.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "platform/grid/array_server_order.h"
#include "platform/grid/field_values.h"
#include "platform/runtime/error.h"
#include "platform/tables/dbf_layout.h"
#include "platform/tables/table_error.h"

namespace brinsolate {

void RaiseArrayServerError(const tables::TableError& failure, const char* operation) {
    ERROR error;
    error.SUBSYSTEM = "BARRAYSERVER";
    error.OPERATION = operation;
    // A data type failure is reported as an argument error; every other table failure is reported
    // as a numeric error.
    error.GENCODE = failure.Code() == tables::TableErrorCode::DataType ? EG_ARG : EG_NUMERR;
    error.DESCRIPTION = failure.what();
    RaiseError(error);
}

BARRAYSERVER::BARRAYSERVER(const Array& structure, const Value& rows, const Value&, const Value&) {
    try {
        std::vector<tables::FieldDef> fields;
        for (const Value& item : structure.Items()) {
            const Array def = item.AsArray();
            if (def.Size() < 3) throw tables::TableError(tables::TableErrorCode::DataType, "Invalid field definition");
            const std::string type = def[1].AsString();
            // An empty type becomes 'C', and a missing fourth element means 0 decimals.
            fields.push_back({tables::UpperName(def[0].AsString()), type.empty() ? 'C' : char(std::toupper(type[0])),
                              def[2].AsLong(), def.Size() > 3 ? def[3].AsLong() : 0});
        }
        tables::CheckFieldDefs(fields);
        // A memo's text lives in a table's memo file, which rows held in memory have not.
        if (tables::HasMemo(fields))
            throw tables::TableError(tables::TableErrorCode::DataType, "Memo fields need a table's memo file");
        // fields_ is assigned only after every check passes, so a refused structure leaves it
        // empty.
        fields_ = std::move(fields);
    } catch (const tables::TableError& failure) {
        RaiseArrayServerError(failure, "Init");
    }
    size_t offset = 1;  // after the deletion byte, as the table engine counts
    for (const auto& f : fields_) {
        offsets_.push_back(offset);
        offset += size_t(f.length);
    }
    // Example: fields of lengths 8 and 14 get offsets 1 and 9, giving a record length of 23.
    recordLength_ = offset;
    blank_.assign(recordLength_, ' ');
    // The blank record holds each field's blank value, encoded in place. APPEND copies it, and
    // reads of out-of-range records use it.
    for (size_t i = 0; i < fields_.size(); ++i)
        tables::EncodeField(fields_[i], tables::BlankValue(fields_[i]), blank_.data() + offsets_[i]);
    const Array rowList = rows.AsArray();
    for (const Value& row : rowList.Items()) {
        APPEND();
        const Array values = row.AsArray();
        // Values beyond the field count are ignored, and missing values leave their fields blank.
        // FIELDPUT takes positions counted from 1.
        for (size_t i = 0; i < values.Size() && i < fields_.size(); ++i) FIELDPUT(Value(int(i + 1)), values[i]);
    }
    GOTOP();
}

BARRAYSERVER::~BARRAYSERVER() = default;

// --- Fields -------------------------------------------------------------------

int BARRAYSERVER::FIELDPOS(const std::string& name) const { return tables::FieldIndex(fields_, name) + 1; }

int BARRAYSERVER::FieldArg(const Value& field) const {
    // A name or symbol is resolved through FIELDPOS and shifted to 0-based. Any other value is
    // read as a number from 1, and an out-of-range number gives -1.
    if (field.IsString()) return FIELDPOS(field.AsString()) - 1;
    if (field.IsSymbol()) return FIELDPOS(field.AsSymbol().Name()) - 1;
    const int pos = field.AsLong();
    return pos >= 1 && pos <= FCOUNT() ? pos - 1 : -1;
}

Value BARRAYSERVER::FieldOf(uint32_t recno, int pos) const {
    if (pos < 1 || pos > FCOUNT()) return Value();
    const auto& f = fields_[size_t(pos - 1)];
    // For any record number outside the records, including the phantom record, the field's blank
    // value is returned.
    if (recno < 1 || recno > count_) return ValueOfField(f, tables::BlankValue(f));
    return ValueOfField(
        f, tables::DecodeField(f, std::string_view(Record(recno) + offsets_[size_t(pos - 1)], size_t(f.length))));
}

std::vector<Value> BARRAYSERVER::DistinctValues(int pos) const {
    std::vector<Value> values;
    if (pos < 1 || pos > FCOUNT()) return values;
    const auto& f = fields_[size_t(pos - 1)];
    // The views point into records_, which does not change during the loop, so the set can hold
    // them without copying the bytes.
    std::unordered_set<std::string_view> seen;
    for (uint32_t recno = 1; recno <= count_; ++recno) {
        const std::string_view stored(Record(recno) + offsets_[size_t(pos - 1)], size_t(f.length));
        if (seen.insert(stored).second) values.push_back(ValueOfField(f, tables::DecodeField(f, stored)));
    }
    return values;
}

Value BARRAYSERVER::FIELDGET(const Value& field) const {
    const int index = FieldArg(field);
    return index < 0 ? Value() : FieldOf(recno_, index + 1);
}

Value BARRAYSERVER::FIELDPUT(const Value& field, const Value& value) {
    const int index = FieldArg(field);
    if (index < 0 || eof_) return Value();
    const auto& f = fields_[size_t(index)];
    // The value is encoded into a scratch buffer first, so a refused value leaves the record's
    // bytes untouched.
    std::string bytes(size_t(f.length), ' ');
    try {
        tables::EncodeField(f, FieldValueOf(value), bytes.data());
    } catch (const tables::TableError& failure) {
        RaiseArrayServerError(failure, "FieldPut");
        return Value();
    }
    std::memcpy(Record(recno_) + offsets_[size_t(index)], bytes.data(), bytes.size());
    Invalidate(index);
    Notify(ServerChange::Fields);
    return value;
}

tables::RecordView BARRAYSERVER::ViewOf(uint32_t recno, const tables::ExpressionMembers* members) const {
    const char* record = recno >= 1 && recno <= count_ ? Record(recno) : blank_.data();
    return tables::RecordView{fields_, offsets_, record, recno, members};
}

Value BARRAYSERVER::FIELDINFO(int kind, const Value& field) const {
    const int index = FieldArg(field);
    if (index < 0) return Value();
    const auto& f = fields_[size_t(index)];
    switch (kind) {
        case 1: return Value(f.name);
        case 2: return Value(std::string(1, f.type));
        case 3: return Value(f.length);
        case 4: return Value(f.decimals);
        default: return Value();
    }
}

Array BARRAYSERVER::DBSTRUCT() const {
    Array structure;
    for (const auto& f : fields_)
        structure.Add(Array{Value(f.name), Value(std::string(1, f.type)), Value(f.length), Value(f.decimals)});
    return structure;
}

// --- Position -------------------------------------------------------------------

void BARRAYSERVER::Place(uint32_t recno) {
    recno_ = recno;
    // Any out-of-range number, including 0, lands on the phantom record count_ + 1. Here bof_ is
    // set only for an empty server, and callers adjust it afterwards. Example: with 3 records,
    // Place(0) sets recno_ to 4 and eof_ to true.
    eof_ = recno < 1 || recno > count_;
    bof_ = eof_ && count_ == 0;
    if (eof_) recno_ = count_ + 1;
    Notify(ServerChange::Position);
}

bool BARRAYSERVER::GOTO(uint32_t recno) {
    Place(recno);
    bof_ = false;
    return !eof_;
}

bool BARRAYSERVER::GOTOP() {
    // RecnoAt gives 0 when the current order is empty, and Place turns that into end of file.
    Place(RecnoAt(1));
    bof_ = PositionCount() == 0;
    return !eof_;
}

bool BARRAYSERVER::GOBOTTOM() {
    Place(RecnoAt(PositionCount()));
    bof_ = PositionCount() == 0;
    return !eof_;
}

bool BARRAYSERVER::SKIP(int32_t count) {
    const uint32_t last = PositionCount();
    if (last == 0) {
        Place(0);
        bof_ = true;
        return false;
    }
    // From end of file, counting starts one past the last position, so SKIP(-1) lands on the last
    // position.
    const int64_t from = eof_ ? int64_t(last) + 1 : int64_t(PositionOf(recno_));
    const int64_t to = from + count;
    // Example: on position 2, SKIP(-5) gives a target of -3, so the server stays on the first
    // position with bof_ set.
    if (to < 1) {
        Place(RecnoAt(1));
        bof_ = true;
        return false;
    }
    if (to > int64_t(last)) {
        Place(0);
        return false;
    }
    Place(RecnoAt(uint32_t(to)));
    bof_ = false;
    return true;
}

bool BARRAYSERVER::APPEND() {
    // Every order must be rebuilt because its positions table is sized by count_.
    records_.insert(records_.end(), blank_.begin(), blank_.end());
    ++count_;
    Invalidate(-1);
    // recno_ is set directly instead of through Place, so APPEND sends only one notification,
    // Records.
    recno_ = count_;
    eof_ = bof_ = false;
    Notify(ServerChange::Records);
    return true;
}

bool BARRAYSERVER::ZAP() {
    records_.clear();
    count_ = 0;
    Invalidate(-1);
    Place(0);
    Notify(ServerChange::Records);
    return true;
}

// --- Notifications --------------------------------------------------------------

void BARRAYSERVER::Notify(ServerChange change) {
    // While suspended, a change only marks pending_ and registers a callback with fill_ that
    // clears the mark and sends Records. The kind of change is not kept.
    if (suspended_) {
        pending_ = true;
        fill_.LetThroughWhenDue([this] {
            pending_ = false;
            Tell(ServerChange::Records);
        });
        return;
    }
    Tell(change);
}

void BARRAYSERVER::Tell(ServerChange change) {
    // The loop walks a copy of the list, so a listener may add or remove listeners from inside
    // ServerChanged.
    for (ServerListener* listener : std::vector<ServerListener*>(listeners_)) listener->ServerChanged(change);
}

void BARRAYSERVER::HOLDROWS() {
    SUSPENDNOTIFICATION();
    fill_.Hold();
}

void BARRAYSERVER::RELEASEROWS() {
    fill_.Release();
    RESETNOTIFICATION();
}

void BARRAYSERVER::RESETNOTIFICATION() {
    // A reset without a suspension does nothing. Only the call that brings the count to zero sends
    // the pending Records.
    if (suspended_ && --suspended_ == 0 && pending_) {
        pending_ = false;
        Notify(ServerChange::Records);
    }
}

void BARRAYSERVER::AddListener(ServerListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void BARRAYSERVER::RemoveListener(ServerListener* listener) { std::erase(listeners_, listener); }

int BARRAYSERVER::FIELDLEN(const Value& field) const { return FIELDINFO(3, field).AsLong(); }

DEFINE_CLASS(BARRAYSERVER)
DECLARE_METHODS(BARRAYSERVER, FIELDPOS, FIELDGET, FIELDPUT, FIELDINFO, DBSTRUCT, RDDNAME, RECNO, RECCOUNT, LASTREC,
                GOTO, GOTOP, GOBOTTOM, SKIP, BOF, APPEND, ZAP, ORDERINFO, CREATEORDER, CLEARORDER, SETORDER,
                SUSPENDNOTIFICATION, RESETNOTIFICATION)

}  // namespace brinsolate
