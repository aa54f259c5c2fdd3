// One order of an index bag: its definition (name, key and FOR expressions,
// direction), its sorted keys and the changes to them its bag has not written yet.
#pragma once

#include <optional>
#include <string>

#include "platform/tables/expression.h"
#include "platform/tables/index_key.h"
#include "platform/tables/key_changes.h"
#include "platform/tables/key_list.h"

namespace brinsolate::tables {

struct TagDefinition {
    std::string name;  // upper case
    std::string key;
    std::string condition;  // empty: every record
    bool descending = false;
};

class IndexTag {
public:
    // Compiles the expressions against the fields; the key format comes from
    // the key of the blank record. Throws TableError(BadExpression) or (DataType).
    IndexTag(TagDefinition definition, const std::vector<FieldDef>& fields, const RecordView& blank);

    const TagDefinition& Definition() const { return definition_; }
    const KeyFormat& Format() const { return format_; }
    const KeyList& Keys() const { return keys_; }
    // The keys as the bag's file holds them, for reading it back: no change to write.
    KeyList& StoredKeys() { return keys_; }

    // Changes to the keys, noted for the bag's next write.
    void Insert(std::string_view key, uint32_t recno);
    void Erase(std::string_view key, uint32_t recno);
    void Clear();
    const KeyChanges& Changes() const { return changes_; }
    void ChangesSaved() { changes_.Saved(); }

    // The record's key, or none when the FOR condition leaves it out.
    std::optional<std::string> KeyOf(const RecordView& record) const;
    // The key whether or not the condition holds: where the record would sort.
    std::string SortKeyOf(const RecordView& record) const;
    // True when a write to this field may change the record's key or membership.
    bool Reads(int field) const;

private:
    TagDefinition definition_;
    Expression key_;
    std::optional<Expression> condition_;
    KeyFormat format_;
    KeyList keys_;
    KeyChanges changes_;
};

}  // namespace brinsolate::tables
