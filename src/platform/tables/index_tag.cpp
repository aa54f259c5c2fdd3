/*
 * Builds an index tag and keeps its keys and unsaved changes together. The constructor compiles
 * the key and FOR expressions, and sizes the key list and change log from the blank record's key.
 * Insert, Erase and Clear edit the list and log only the edits that took effect. KeyOf decides
 * whether a record is indexed and under which key.
 */
#include "platform/tables/index_tag.h"

#include <algorithm>

#include "platform/tables/table_error.h"

namespace brinsolate::tables {
namespace {

KeyFormat FormatOf(const Expression& key, const RecordView& blank) {
    const KeyFormat format = KeyFormat::Of(key.Evaluate(blank));
    if (format.length == 0)
        throw TableError(TableErrorCode::BadExpression, "Key expression gives an empty key: " + key.Text());
    return format;
}

// A condition that is not logical is refused here, even on an empty table:
// found only when a record is written, it would fail that write half done.
std::optional<Expression> CompileCondition(const std::string& text, const std::vector<FieldDef>& fields,
                                           const RecordView& blank) {
    // A condition that is empty or all blanks counts as none, and every record is indexed.
    if (text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    Expression condition(text, fields);
    if (!std::holds_alternative<bool>(condition.Evaluate(blank)))
        throw TableError(TableErrorCode::BadExpression, "FOR condition is not a logical value: " + text);
    return condition;
}

}  // namespace

IndexTag::IndexTag(TagDefinition definition, const std::vector<FieldDef>& fields, const RecordView& blank)
    : definition_(std::move(definition)),
      key_(definition_.key, fields),
      condition_(CompileCondition(definition_.condition, fields, blank)),
      format_(FormatOf(key_, blank)),
      keys_(format_.length, definition_.descending),
      changes_(format_.length) {}

void IndexTag::Insert(std::string_view key, uint32_t recno) {
    // Only an entry the list really took is logged, with the count after the change, which decides
    // when the log gives way to a whole write.
    if (keys_.Insert(key, recno)) changes_.Inserted(key, recno, keys_.Size());
}

void IndexTag::Erase(std::string_view key, uint32_t recno) {
    if (keys_.Erase(key, recno)) changes_.Erased(key, recno, keys_.Size());
}

void IndexTag::Clear() {
    keys_.Clear();
    // Every key counts as changed, so the next save writes the tag's keys whole.
    changes_.All();
}

std::optional<std::string> IndexTag::KeyOf(const RecordView& record) const {
    if (condition_) {
        const FieldValue included = condition_->Evaluate(record);
        const bool* logic = std::get_if<bool>(&included);
        if (!logic)
            throw TableError(TableErrorCode::DataType, "FOR condition is not a logical value: " + condition_->Text());
        if (!*logic) return std::nullopt;
    }
    return SortKeyOf(record);
}

std::string IndexTag::SortKeyOf(const RecordView& record) const { return EncodeKey(format_, key_.Evaluate(record)); }

bool IndexTag::Reads(int field) const {
    const auto reads = [field](const Expression& e) {
        const auto& f = e.FieldsRead();
        return std::find(f.begin(), f.end(), field) != f.end();
    };
    return reads(key_) || (condition_ && reads(*condition_));
}

}  // namespace brinsolate::tables
