// The rows a report prints, read from its tables' data files when it runs.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/report/report_form.h"
#include "platform/tables/field_value.h"

namespace brinsolate::report {

using Row = std::vector<tables::FieldValue>;

struct TableRows {
    std::vector<tables::FieldDef> fields;
    std::vector<Row> rows;

    int FieldIndex(const std::string& name) const;  // -1 when the table has no such field
};

using ReportData = std::map<std::string, TableRows>;  // by table name

// A table that cannot be read, or a form that names a field its table lacks.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads every table of the form (a table with an index file in that file's
// first order, else in record order) and checks that each field the form
// names exists. Throws DataError.
ReportData ReadReportData(const ReportForm& form);

// The rows of `child` that belong to `parentRow` of its parent by the child's LINK.
std::vector<const Row*> ChildRows(const FormTable& child, const TableRows& childRows, const TableRows& parentRows,
                                  const Row& parentRow);

}  // namespace brinsolate::report
