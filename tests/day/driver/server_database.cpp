/*
 * Reads one scope's server database by running a php script on the Linux side through RunUnix, and
 * posts the scope's test switches with curl. Rows quotes every word into one shell command and
 * splits the tab-separated output into rows; Value takes the first field of what Rows answers.
 */
#include "server_database.h"

#include <gtest/gtest.h>

#include <sstream>

#include "unix_command.h"

namespace brinsolate::day {

ServerDatabase::ServerDatabase(std::string scope)
    : scope_(std::move(scope)), file_(Environment("BRI_TEST_SERVER_DATA") + "/" + scope_ + ".sqlite") {}

std::string ServerDatabase::Switch(const std::string& page, const std::string& form) const {
    const std::string url = "http://" + Environment("BRI_TEST_SERVER") + "/" + scope_ + "/" + page;
    // curl gives up after 30 s; a failed run is reported to the test and answers "".
    const auto answer = RunUnix("curl -s --max-time 30 --data " + ShellWord(form) + " " + ShellWord(url));
    if (!answer) ADD_FAILURE() << "the server's switch " << page << " did not answer";
    return answer.value_or("");
}

std::vector<Row> ServerDatabase::Rows(const std::string& sql, const std::vector<std::string>& parameters) const {
    std::string command = "php";
    // The script gets the database file, the query and then each parameter as separate shell
    // words.
    std::vector<std::string> words{BRI_DAY_SERVER_ROWS, file_, sql};
    words.insert(words.end(), parameters.begin(), parameters.end());
    for (const std::string& word : words) command.append(" ").append(ShellWord(word));
    const auto output = RunUnix(command);
    if (!output) {
        ADD_FAILURE() << "the server's database could not be read: " << sql;
        return {};
    }
    std::vector<Row> rows;
    std::istringstream lines(*output);
    for (std::string line; std::getline(lines, line);) {
        Row row;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) row.push_back(field);
        // getline drops a trailing empty field: "a\t" yields only "a", so the empty field is added
        // back, giving {"a", ""}.
        if (!line.empty() && line.back() == '\t') row.emplace_back();
        rows.push_back(row);
    }
    return rows;
}

std::string ServerDatabase::Value(const std::string& sql, const std::vector<std::string>& parameters) const {
    const auto rows = Rows(sql, parameters);
    return rows.empty() || rows.front().empty() ? std::string() : rows.front().front();
}

}  // namespace brinsolate::day
