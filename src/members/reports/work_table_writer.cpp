/*
 * Wraps one report work table through its life. Create makes the file and sets created_, Open
 * opens it by alias and sets open_, AppendRow and Put fill the current record, and Finish commits
 * and closes. The two flags decide what Discard undoes: it closes an open area and erases the data
 * file and its .CDX only when this writer created them. The destructor calls Discard, so a writer
 * dropped before Finish leaves no file behind.
 */
#include "members/reports/work_table_writer.h"

#include "core/boxes/message_boxes.h"
#include "core/files/file_erase.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"

namespace brinsolate {

WorkTableWriter::WorkTableWriter(VOBJECT* owner, std::string folder, std::string file, std::string alias)
    : owner_(owner),
      folder_(std::move(folder)),
      file_(std::move(file)),
      alias_(std::move(alias)),
      path_(folder_ + file_) {}

WorkTableWriter::~WorkTableWriter() { Discard(); }

// The area is looked up by alias on each call while open, and is null after Finish or Discard, so
// later calls fail without touching another table.
tables::WorkArea* WorkTableWriter::Area() const { return open_ ? TableAreas().Find(alias_) : nullptr; }

bool WorkTableWriter::Create(const Array& structure) {
    // A failed create leaves created_ FALSE, so a later Discard erases nothing.
    created_ = VOCREATE(owner_, path_, structure);
    return created_;
}

bool WorkTableWriter::Open() {
    open_ = VOOPEN(file_, alias_, Array(), folder_, false);
    // A failed open also erases the file Create made.
    if (!open_) Discard();
    return open_;
}

bool WorkTableWriter::AppendRow() {
    tables::WorkAreas& areas = TableAreas();
    tables::WorkArea* area = Area();
    if (!area) return false;
    // The area is selected first, since VOAPPEND takes no area and appends to the current one.
    areas.Select(area->Number());
    // VOAPPEND has told the operator why; a row that was never appended takes no fields.
    if (VOAPPEND(owner_, false, true)) return true;
    Discard();
    return false;
}

int WorkTableWriter::FieldPos(const std::string& field) const {
    const tables::WorkArea* area = Area();
    // FieldPos also answers 0 when the table is not open, and Put rejects position 0, so an
    // unknown field fails there without a box.
    return area ? area->FieldPos(field) : 0;
}

bool WorkTableWriter::Put(int pos, const Value& value) {
    tables::WorkArea* area = Area();
    if (!area || pos < 1) return false;
    try {
        area->Put(pos, ToFieldValue(value));  // the engine cuts a text to its field
        return true;
    } catch (const tables::TableError& e) {
        // The box names the field; Fail then discards the whole table, so one bad value loses
        // every row written so far.
        Fail("field " + area->Field(pos).name, e.what());
        return false;
    }
}

bool WorkTableWriter::Finish() {
    tables::WorkArea* area = Area();
    if (!area) return false;
    try {
        area->Commit();
        TableAreas().Close(area->Number());
        open_ = created_ = false;  // complete: nothing to discard any more
        return true;
    } catch (const tables::TableError& e) {
        Fail("the table", e.what());
        return false;
    }
}

void WorkTableWriter::Fail(const std::string& what, const std::string& reason) {
    BOXERROR(owner_, "Failed writing " + what + " of file " + path_ + " : " + reason + " !");
    Discard();
}

void WorkTableWriter::Discard() {
    if (tables::WorkArea* area = Area()) {
        try {
            TableAreas().Close(area->Number());
        } catch (const tables::TableError&) {
            // The file goes below all the same.
        }
    }
    open_ = false;
    // Only a table this writer created is erased, so a Discard after Finish does nothing more.
    if (!created_) return;
    created_ = false;
    const size_t dot = path_.rfind('.');
    VOFERASE(owner_, path_);
    // The index file sits beside the data file, with the extension after the last dot replaced by
    // ".CDX".
    VOFERASE(owner_, path_.substr(0, dot) + ".CDX");
}

}  // namespace brinsolate
