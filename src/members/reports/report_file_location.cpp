// RP3RUNTIME::SETFILELOCATION: the program's one addition to the report runtime.
#include "core/helpers/path_names.h"
#include "platform/report/report_form.h"
#include "platform/report/rp3_runtime.h"

namespace brinsolate {
namespace {

constexpr int kReportSection = 1;

void RepointReportTable(RP3RUNTIME& runtime, const std::string& table, const std::string& folder) {
    for (const int attribute : {RP3RUNTIME::kDataFile, RP3RUNTIME::kIndexFile}) {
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

void RP3RUNTIME::SETFILELOCATION(const std::string& folder) {
    const std::string target = VORETFULLPATH(folder);
    const std::string main = GETSECTIONSTRINGATTRIBUTE(kReportSection, kMainTable);
    RepointReportTable(*this, main, target);
    for (const std::string& child : ReportChildTables(*this, main)) {
        RepointReportTable(*this, child, target);
        for (const std::string& grandchild : ReportChildTables(*this, child))
            RepointReportTable(*this, grandchild, target);
    }
}

}  // namespace brinsolate
