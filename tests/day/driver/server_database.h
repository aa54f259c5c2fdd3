// The test web server's database of one scope, read directly: the day
// checks what the server keeps, not only what the screen says. Also the
// scope's test switches (settings, faults), posted to the server.
#pragma once

#include <string>
#include <vector>

namespace brinsolate::day {

using Row = std::vector<std::string>;

class ServerDatabase {
public:
    // The scope's database in BRI_TEST_SERVER_DATA.
    explicit ServerDatabase(std::string scope);

    // The rows of a read-only query with `?` parameters; a failed query is
    // reported to the test and answers none.
    std::vector<Row> Rows(const std::string& sql, const std::vector<std::string>& parameters = {}) const;
    // The first field of the first row, "" when none.
    std::string Value(const std::string& sql, const std::vector<std::string>& parameters = {}) const;

    // Posts an urlencoded `form` to a test-switch page of the scope
    // ("_settings.php", "_fault.php"); answers the server's answer ("" when
    // none came).
    std::string Switch(const std::string& page, const std::string& form) const;

private:
    std::string scope_;
    std::string file_;
};

}  // namespace brinsolate::day
