// One report work table while it is written: created afresh, opened
// exclusively, filled row by row, then committed and closed. A fault on the
// way shows one box on the owner, closes the table and erases it, so the
// report never reads a half-written table as if it were complete.
#pragma once

#include <string>

#include "platform/runtime/value.h"

namespace brinsolate {

class VOBJECT;
namespace tables {
class WorkArea;
}

class WorkTableWriter {
public:
    // `folder` ends with a backslash; `file` is the table's file name.
    WorkTableWriter(VOBJECT* owner, std::string folder, std::string file, std::string alias);
    ~WorkTableWriter();  // discards a table that was not finished
    WorkTableWriter(const WorkTableWriter&) = delete;
    WorkTableWriter& operator=(const WorkTableWriter&) = delete;

    // Each answers FALSE after the table functions' or its own box.
    bool Create(const Array& structure);
    bool Open();
    // A blank record at the end, current; a failed append discards the table.
    bool AppendRow();
    // The field's position, 0 when the table has no such field.
    int FieldPos(const std::string& field) const;
    // Into the current record; a text longer than its field is cut. A value
    // the field cannot hold (a number too wide) discards the table.
    bool Put(int pos, const Value& value);
    bool Put(const std::string& field, const Value& value) { return Put(FieldPos(field), value); }
    // Commits and closes the table; TRUE when it is complete on disk.
    bool Finish();
    // Closes the table and erases what this writer created.
    void Discard();

    const std::string& Alias() const { return alias_; }
    const std::string& Path() const { return path_; }

private:
    tables::WorkArea* Area() const;
    void Fail(const std::string& what, const std::string& reason);

    VOBJECT* owner_;
    std::string folder_, file_, alias_, path_;
    bool created_ = false;
    bool open_ = false;
};

}  // namespace brinsolate
