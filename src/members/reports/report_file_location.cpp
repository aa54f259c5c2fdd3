/*
 * Re-points a loaded report's tables at one folder. It walks section 1's main table, its children
 * and their children, and for each one replaces the folder of the data file and index file while
 * keeping the file name. Each table's child list comes from its child-table attribute, split by
 * the report form helper.
 */
#include "members/reports/report_file_location.h"

#include "core/helpers/path_names.h"
#include "platform/report/report_form.h"
#include "platform/report/rp3_runtime.h"

namespace brinsolate {
namespace {

// Every attribute is read from and written to section 1 of the form.
constexpr int kReportSection = 1;

void RepointReportTable(RP3RUNTIME& runtime, const std::string& table, const std::string& folder) {
    for (const int attribute : {RP3RUNTIME::kDataFile, RP3RUNTIME::kIndexFile}) {
        // The new value is the target folder followed by the stored file's name, so a data file
        // stored in any old folder ends up in the target folder under the same name.
        const std::string file = runtime.GETTABLESTRINGATTRIBUTE(kReportSection, table, attribute);
        // The data file is always re-pointed; the index file only when the form names one.
        if (attribute == RP3RUNTIME::kDataFile || !file.empty())
            runtime.SETTABLESTRINGATTRIBUTE(kReportSection, table, attribute, folder + VORETFILENAME(file));
    }
}

std::vector<std::string> ReportChildTables(const RP3RUNTIME& runtime, const std::string& table) {
    return report::SplitTableList(runtime.GETTABLESTRINGATTRIBUTE(kReportSection, table, RP3RUNTIME::kChildTables));
}

}  // namespace

void SETFILELOCATION(RP3RUNTIME& runtime, const std::string& folder) {
    // The folder is made full once here, so every table gets the same absolute path.
    const std::string target = VORETFULLPATH(folder);
    const std::string main = runtime.GETSECTIONSTRINGATTRIBUTE(kReportSection, RP3RUNTIME::kMainTable);
    RepointReportTable(runtime, main, target);
    for (const std::string& child : ReportChildTables(runtime, main)) {
        RepointReportTable(runtime, child, target);
        // The walk stops at grandchildren; a table listed under two parents is re-pointed once per
        // listing, with the same result each time.
        for (const std::string& grandchild : ReportChildTables(runtime, child))
            RepointReportTable(runtime, grandchild, target);
    }
}

}  // namespace brinsolate
