// Key and FOR expressions over one table's fields: field names, literals,
// "+" and "-", comparisons, .AND./.OR./.NOT. and a few text, number and date
// functions. Compiled once from text, evaluated per record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/field_value.h"

namespace brinsolate::tables {

// Named values of the object a condition is read on ("Server:Checked" on a
// grid's check column): answered per record number.
class ExpressionMembers {
public:
    virtual ~ExpressionMembers() = default;
    virtual FieldValue Member(const std::string& name, uint32_t recno) const = 0;
};

// One record as an expression sees it.
struct RecordView {
    const std::vector<FieldDef>& fields;
    const std::vector<size_t>& offsets;  // of each field from the record's start: the first field is at 1
    const char* record;                  // deletion byte first
    uint32_t recno;
    const ExpressionMembers* members = nullptr;  // for the member names the expression was compiled with
};

class Expression {
public:
    // Parentheses, calls and operators nest at most this deep (an operator in
    // a row of them counts as one level). Parsing and evaluating recurse per
    // level, so deeper texts, which no real key or condition needs, are
    // refused rather than allowed to overflow the stack.
    static constexpr int kMaxDepth = 64;

    // Throws TableError(BadExpression) naming the text. A field may also be
    // written as the grid servers' texts write it, "Server:NAME" or
    // Server:FieldGet("NAME"); "Server:" followed by one of `members` reads
    // that member of the record view's ExpressionMembers.
    Expression(std::string_view text, const std::vector<FieldDef>& fields,
               const std::vector<std::string>& members = {});
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    // Throws TableError(DataType) for operands of the wrong type.
    FieldValue Evaluate(const RecordView& record) const;

    const std::string& Text() const { return text_; }
    // Field numbers (from 0) the expression reads: a write to another field cannot change its value.
    const std::vector<int>& FieldsRead() const { return fieldsRead_; }

    struct Node;

private:
    std::string text_;
    std::unique_ptr<Node> root_;
    std::vector<int> fieldsRead_;
};

}  // namespace brinsolate::tables
