/*
 * Looks up the form's tables by their exact key, and finds a table's parent by scanning every
 * table's list of children.
 */
#include "platform/report/report_form.h"

namespace brinsolate::report {

FormTable* ReportForm::Table(const std::string& name) {
    auto it = tables.find(name);
    return it == tables.end() ? nullptr : &it->second;
}

const FormTable* ReportForm::Table(const std::string& name) const {
    auto it = tables.find(name);
    return it == tables.end() ? nullptr : &it->second;
}

// The first table whose list names it wins, and the main table, which no table lists, gets "".
std::string ReportForm::ParentOf(const std::string& table) const {
    for (const auto& [name, parent] : tables)
        for (const std::string& child : SplitTableList(parent.children))
            if (child == table) return name;
    return {};
}

std::vector<std::string> SplitTableList(const std::string& list) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(", ", start);
        if (end == std::string::npos) end = list.size();
        std::string name = list.substr(start, end - start);
        const size_t first = name.find_first_not_of(' ');
        if (first != std::string::npos) names.push_back(name.substr(first, name.find_last_not_of(' ') - first + 1));
        // This skips the two-character separator. When none is left, end equals the size and start
        // passes it, which ends the loop. "A, B" gives "A" then "B", while "" gives no names.
        start = end + 2;
    }
    return names;
}

}  // namespace brinsolate::report
