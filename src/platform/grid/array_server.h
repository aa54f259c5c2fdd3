// BARRAYSERVER: the grid component's in-memory data server. Records are kept
// in the table engine's record layout, so a value is cut or refused exactly
// as a DBF field of the same type would cut or refuse it, and keys and
// conditions are read by the table engine's expression evaluator.
//
//   BARRAYSERVER history(Array{Array{"DATE", "D", 8, 0}, Array{"AMOUNT", "N", 14, 4}});
//   history.APPEND();
//   history.FIELDPUT("AMOUNT", Value::Float(-5, 2));
//   history.CREATEORDER("Server:FieldGet(\"AMOUNT\")", {}, {}, true);  // order 1, now current
#pragma once

#include <memory>
#include <optional>

#include "platform/grid/grid_data_server.h"
#include "platform/runtime/held_fill.h"
#include "platform/runtime/object.h"

namespace brinsolate {

class BARRAYSERVER : public VOBJECT, public GridDataServer, public FillDisplay {
    DECLARE_CLASS(BARRAYSERVER, VOBJECT)
    // The structure is an array of {name, type C/N/D/L, length, decimals}.
    // `rows` (an array of value arrays, in field order) fills the server;
    // the two further numbers of the component are taken and not used.
    explicit BARRAYSERVER(const Array& structure, const Value& rows = {}, const Value& mode = {},
                          const Value& option = {});
    ~BARRAYSERVER() override;

    // --- Fields ---------------------------------------------------------------
    const std::vector<tables::FieldDef>& Fields() const override { return fields_; }
    int FIELDPOS(const std::string& name) const override;
    int FCOUNT() const { return int(fields_.size()); }
    Value FIELDGET(const Value& field) const override;
    // A value that does not fit its field is a runtime error; the record keeps its old value.
    Value FIELDPUT(const Value& field, const Value& value) override;
    Value FieldOf(uint32_t recno, int pos) const override;
    // Each value the field at `pos` holds, once, in record order: the stored
    // bytes are compared, so each distinct value is decoded once.
    std::vector<Value> DistinctValues(int pos) const;
    tables::RecordView ViewOf(uint32_t recno, const tables::ExpressionMembers* members) const override;
    // 1 name, 2 type, 3 length, 4 decimals of the field (position or name).
    Value FIELDINFO(int kind, const Value& field) const;
    // The structure as given, one {name, type, length, decimals} per field.
    Array DBSTRUCT() const;
    std::string RDDNAME() const override { return "BARRAYSERVER"; }

    // --- Position ---------------------------------------------------------------
    uint32_t RECNO() const override { return recno_; }
    uint32_t RECCOUNT() const { return LASTREC(); }
    uint32_t LASTREC() const override { return count_; }
    bool GOTO(uint32_t recno) override;
    bool GOTOP() override;
    bool GOBOTTOM() override;
    bool SKIP(int32_t count = 1) override;
    bool EOF_() const override { return eof_; }
    bool BOF() const override { return bof_; }
    // A blank record at the end, made current.
    bool APPEND() override;
    // Removes every record (the orders stay, empty).
    bool ZAP();

    // --- Orders (numbers from 1; 0 is the natural order) --------------------------
    uint32_t PositionCount() const override;
    uint32_t RecnoAt(uint32_t position) const override;
    uint32_t PositionOf(uint32_t recno) const override;
    Value ORDERINFO(int kind, const Value& bag = {}, const Value& order = {}) const override;
    // Takes the first slot CLEARORDER freed, else the next number; the
    // server's first order becomes the current one. An unreadable key is a
    // runtime error naming it, and answers FALSE.
    bool CREATEORDER(const std::string& key, const Value& bag = {}, const Value& condition = {},
                     bool descending = false);
    bool CLEARORDER(const Value& order);
    bool SETORDER(const Value& order) override;

    // --- Notifications to the grids -------------------------------------------------
    void SUSPENDNOTIFICATION() { ++suspended_; }
    // Ends one suspension; with the last, the grids hear of the changes.
    void RESETNOTIFICATION();
    // A fill's hold: the notifications are suspended, but the grids hear of
    // the rows so far at intervals.
    void HOLDROWS() override;
    void RELEASEROWS() override;
    void AddListener(ServerListener* listener) override;
    void RemoveListener(ServerListener* listener) override;

    // --- What the framework asks of every array server -----------------------------
    // The field's length: FIELDINFO 3.
    int FIELDLEN(const Value& field) const;

private:
    struct Order;

    std::vector<tables::FieldDef> fields_;
    std::vector<size_t> offsets_;
    size_t recordLength_ = 1;
    std::vector<char> records_;  // recordLength_ bytes per record, deletion byte first
    std::string blank_;          // a blank record
    uint32_t count_ = 0;
    uint32_t recno_ = 1;  // count_ + 1 on the phantom record
    bool eof_ = true, bof_ = true;
    std::vector<std::unique_ptr<Order>> orders_;  // a freed slot is null
    int current_ = 0;
    std::vector<ServerListener*> listeners_;
    int suspended_ = 0;
    bool pending_ = false;
    FillClock fill_;

    int FieldArg(const Value& field) const;  // 0-based index, -1 when none
    char* Record(uint32_t recno) { return records_.data() + size_t(recno - 1) * recordLength_; }
    const char* Record(uint32_t recno) const { return records_.data() + size_t(recno - 1) * recordLength_; }
    Order* CurrentOrder() const;
    Order* OrderArg(const Value& order) const;
    void Build(Order& order) const;
    void Invalidate(int pos);  // orders whose key reads field `pos` (0-based), -1 all
    void Place(uint32_t recno);
    void Notify(ServerChange change);
    void Tell(ServerChange change);  // every listener, now
};

}  // namespace brinsolate
