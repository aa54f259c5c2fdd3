// What the grid reads of its data server. The grid shows rows by their
// position in the server's current order and asks only for the rows it
// draws, so painting and scrolling never walk the server. The array server
// implements it; a table server would too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/value.h"
#include "platform/tables/expression.h"

namespace brinsolate {

// A change the server reports to the grids that show it.
enum class ServerChange { Records, Fields, Position, Order };

class ServerListener {
public:
    virtual ~ServerListener() = default;
    virtual void ServerChanged(ServerChange change) = 0;
};

class GridDataServer {
public:
    virtual ~GridDataServer() = default;

    // --- Fields ---------------------------------------------------------------
    virtual const std::vector<tables::FieldDef>& Fields() const = 0;
    // 1-based position of the field of that name in any case; 0 when none.
    virtual int FIELDPOS(const std::string& name) const = 0;
    // Of the current record; NIL for a position outside the structure.
    virtual Value FIELDGET(const Value& field) const = 0;
    virtual Value FIELDPUT(const Value& field, const Value& value) = 0;
    // The field's value in record `recno` without moving the record pointer.
    virtual Value FieldOf(uint32_t recno, int pos) const = 0;
    // The record as a key or condition expression reads it.
    virtual tables::RecordView ViewOf(uint32_t recno, const tables::ExpressionMembers* members) const = 0;

    // --- Position ---------------------------------------------------------------
    virtual uint32_t RECNO() const = 0;
    virtual uint32_t LASTREC() const = 0;
    virtual bool GOTO(uint32_t recno) = 0;
    virtual bool GOTOP() = 0;
    virtual bool GOBOTTOM() = 0;
    virtual bool SKIP(int32_t count = 1) = 0;
    virtual bool EOF_() const = 0;
    virtual bool BOF() const = 0;
    virtual bool APPEND() = 0;

    // --- The current order, by position (1-based) -----------------------------
    virtual uint32_t PositionCount() const = 0;
    virtual uint32_t RecnoAt(uint32_t position) const = 0;
    virtual uint32_t PositionOf(uint32_t recno) const = 0;  // 0 when outside the order

    // --- Orders ---------------------------------------------------------------
    // ORDERINFO kinds the grid asks: 2 key, 5 name, 6 current number,
    // 22 descending, 44 count.
    virtual Value ORDERINFO(int kind, const Value& bag = {}, const Value& order = {}) const = 0;
    virtual bool SETORDER(const Value& order) = 0;
    virtual std::string RDDNAME() const = 0;

    // --- Grids that show the server ---------------------------------------------
    virtual void AddListener(ServerListener* listener) = 0;
    virtual void RemoveListener(ServerListener* listener) = 0;
};

// ORDERINFO kinds.
namespace order_info {
inline constexpr int kExpression = 2;
inline constexpr int kName = 5;
inline constexpr int kNumber = 6;
inline constexpr int kDescending = 22;
inline constexpr int kCount = 44;
}  // namespace order_info

}  // namespace brinsolate
