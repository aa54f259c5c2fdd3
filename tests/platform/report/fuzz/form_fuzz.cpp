// Hostile report forms: reading either fails with a FormError or gives a form
// that lays out over rows made up for its tables. Anything else (a crash,
// undefined behaviour such as an overflowing sum, another exception) is a find.
#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/report/form_reader.h"
#include "platform/report/report_layout.h"

using namespace brinsolate;
using namespace brinsolate::report;

namespace {

// Every field the form names for `table`, in a type that depends on its place.
TableRows MadeUpRows(const ReportForm& form, const std::string& table, size_t rowCount) {
    std::vector<std::string> names;
    const auto need = [&](const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    need(form.tables.at(table).linkField);
    for (const std::string& child : SplitTableList(form.tables.at(table).children))
        if (const FormTable* c = form.Table(child)) need(c->parentLinkField);
    for (const FormBand& band : form.bands)
        for (const FormElement& e : band.elements)
            if (e.kind == FormElement::Kind::Field && e.table == table) need(e.field);

    TableRows rows;
    static const tables::FieldDef kTypes[] = {{"", 'C', 10, 0}, {"", 'N', 12, 2}, {"", 'D', 8, 0}, {"", 'L', 1, 0}};
    for (size_t i = 0; i < names.size(); ++i) {
        tables::FieldDef f = kTypes[i % 4];
        f.name = names[i];
        rows.fields.push_back(f);
    }
    for (size_t r = 0; r < rowCount; ++r) {
        Row row;
        for (const tables::FieldDef& f : rows.fields) {
            switch (f.type) {
                case 'C': row.push_back(std::string("KEY       ")); break;
                case 'N': row.push_back(1234567.5 * double(r + 1)); break;
                case 'D': row.push_back(tables::DbfDate::FromText("20240404")); break;
                default: row.push_back(r % 2 == 0); break;
            }
        }
        rows.rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReportForm form;
    try {
        form = ParseReportForm(std::string(reinterpret_cast<const char*>(data), size), "fuzz.rp3");
    } catch (const FormError&) {
        return 0;
    }
    // Children get one row each, or a deep chain of matching rows would multiply.
    ReportData rows;
    for (const auto& [name, table] : form.tables) rows.emplace(name, MadeUpRows(form, name, name == form.mainTable ? 3 : 1));
    LayOutReport(form, rows);
    return 0;
}
