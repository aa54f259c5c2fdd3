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

// One record as an expression sees it.
struct RecordView {
    const std::vector<FieldDef>& fields;
    const std::vector<size_t>& offsets;  // of each field in the record, after the deletion byte
    const char* record;                   // deletion byte first
    uint32_t recno;
};

class Expression {
public:
    // Parentheses, calls and operators nest at most this deep (an operator in
    // a row of them counts as one level). Parsing and evaluating recurse per
    // level, so deeper texts, which no real key or condition needs, are
    // refused rather than allowed to overflow the stack.
    static constexpr int kMaxDepth = 64;

    // Throws TableError(BadExpression) naming the text.
    Expression(std::string_view text, const std::vector<FieldDef>& fields);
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
