/*
 * Reads every table the form names into memory rows, then checks that each link field and each
 * field element names a field that exists. ChildRows then filters a child's rows for one parent
 * row during layout. ReadTable opens each table through one WorkAreas, copies its field
 * definitions and every record's values in order, and turns table errors into DataError. ChildRows
 * looks fields up by name, so it depends on ReadReportData's checks having passed for the same
 * form.
 */
#include "platform/report/report_data.h"

#include "platform/tables/dbf_layout.h"
#include "platform/tables/table_error.h"
#include "platform/tables/work_areas.h"

namespace brinsolate::report {

namespace {

TableRows ReadTable(tables::WorkAreas& areas, const FormTable& table) {
    TableRows result;
    try {
        tables::WorkArea& area = areas.Use(table.file, table.name, /*shared=*/true, /*readOnly=*/true);
        if (!table.indexFile.empty()) area.OrdListAdd(table.indexFile);
        // Field positions start at 1 here, and values are pushed in field order, so a field's
        // index in fields is also its index in every Row.
        for (int pos = 1; pos <= area.FieldCount(); ++pos) result.fields.push_back(area.Field(pos));
        for (area.GoTop(); !area.Eof(); area.Skip(1)) {
            Row row;
            for (int pos = 1; pos <= area.FieldCount(); ++pos) row.push_back(area.Get(pos));
            result.rows.push_back(std::move(row));
        }
    } catch (const tables::TableError& e) {
        throw DataError("Table " + table.name + " cannot be read: " + e.what());
    }
    return result;
}

void RequireField(const ReportData& data, const std::string& table, const std::string& field) {
    if (data.at(table).FieldIndex(field) < 0) throw DataError("Table " + table + " has no field " + field);
}

// Link keys compare as values; texts without their trailing blanks, so fields of different lengths match.
bool SameKey(const tables::FieldValue& a, const tables::FieldValue& b) {
    // Values of different kinds never match, and an equal kind makes the std::get on b below
    // valid.
    if (a.index() != b.index()) return false;
    if (const auto* text = std::get_if<std::string>(&a)) {
        const std::string& other = std::get<std::string>(b);
        // Adding one to the last non-blank position gives the trimmed length: "AB  " gives 1 + 1 =
        // 2, so "AB". An all-blank text gives npos + 1, which wraps to 0, so blank keys match each
        // other and the empty text.
        return text->substr(0, text->find_last_not_of(' ') + 1) == other.substr(0, other.find_last_not_of(' ') + 1);
    }
    return a == b;
}

}  // namespace

int TableRows::FieldIndex(const std::string& name) const { return tables::FieldIndex(fields, name); }

ReportData ReadReportData(const ReportForm& form) {
    ReportData data;
    {
        tables::WorkAreas areas;  // closes every table when the rows are in
        for (const auto& [name, table] : form.tables) data.emplace(name, ReadTable(areas, table));
    }
    // These checks come after reading because a table's fields are only known from its data file.
    for (const auto& [name, table] : form.tables) {
        if (table.linkField.empty()) continue;
        RequireField(data, name, table.linkField);
        RequireField(data, form.ParentOf(name), table.parentLinkField);
    }
    for (const FormBand& band : form.bands)
        for (const FormElement& e : band.elements)
            if (e.kind == FormElement::Kind::Field) RequireField(data, e.table, e.field);
    return data;
}

std::vector<const Row*> ChildRows(const FormTable& child, const TableRows& childRows, const TableRows& parentRows,
                                  const Row& parentRow) {
    std::vector<const Row*> rows;
    const int own = child.linkField.empty() ? -1 : childRows.FieldIndex(child.linkField);
    const int theirs = child.linkField.empty() ? -1 : parentRows.FieldIndex(child.parentLinkField);
    for (const Row& row : childRows.rows)
        if (own < 0 || SameKey(row[size_t(own)], parentRow[size_t(theirs)])) rows.push_back(&row);
    return rows;
}

}  // namespace brinsolate::report
