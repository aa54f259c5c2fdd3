// The second program of the model test (model_test.cpp): it makes one
// change at a time to the model's table, opened shared, committed and
// closed, and answers 0 done, 3 refused (the record or the append is held by
// the other program), 4 not written (a write failed: a full disk or a file
// size limit), 1 failed otherwise. The test starts it once and hands it each
// change through two files in FOLDER, so a change costs no program start:
// "request" (the words of the change, one a line, then "."; made whole by a
// rename), which it removes, then "answer" (the code, then what failed, then
// "."), which the test removes. A file read before it ends with "." (Wine
// has shown one empty) is read again. "quit" ends it; so does a minute without a request.
//   table_model_child serve FOLDER
// with the changes
//   rename TABLE RECNO NAME
//   append TABLE ID NAME NOTE
// Before it appends it makes "appending" in FOLDER (the test removes it), so
// the test can tell it waits for an append of the test's own.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/tables/table_error.h"
#include "platform/tables/work_areas.h"

using namespace brinsolate::tables;

namespace {

constexpr int kDone = 0, kFailed = 1, kRefused = 3, kNotWritten = 4;

int Rename(const std::string& table, uint32_t recno, const std::string& name) {
    WorkAreas areas;
    WorkArea& t = areas.Use(table, "", true, false);
    t.GoTo(recno);
    if (t.Eof()) {
        std::fprintf(stderr, "no record %u\n", recno);
        return kFailed;
    }
    if (!t.LockRecord(recno)) return kRefused;
    t.Put(2, name);
    areas.CloseAll();
    return kDone;
}

int Append(const std::string& table, double id, const std::string& name, const std::string& note,
           const std::filesystem::path& appending) {
    WorkAreas areas;
    WorkArea& t = areas.Use(table, "", true, false);
    std::ofstream(appending).put('1');
    if (!t.Append(true)) return kRefused;
    t.Put(1, id);
    t.Put(2, name);
    t.Put(3, note);
    areas.CloseAll();
    return kDone;
}

// Makes one change; answers its code and what failed.
std::pair<int, std::string> Change(const std::vector<std::string>& words, const std::filesystem::path& folder) {
    const std::string command = words.size() > 1 ? words[0] : "", table = words.size() > 1 ? words[1] : "";
    try {
        if (command == "rename" && words.size() == 4)
            return {Rename(table, uint32_t(std::stoul(words[2])), words[3]), ""};
        if (command == "append" && words.size() == 5)
            return {Append(table, std::stod(words[2]), words[3], words[4], folder / "appending"), ""};
    } catch (const TableError& e) {
        if (e.CanRetry()) return {kRefused, e.what()};
        return {e.Code() == TableErrorCode::WriteFailed ? kNotWritten : kFailed, e.what()};
    }
    std::string said;
    for (const std::string& word : words) said += "[" + word + "]";
    return {kFailed, "no such change: " + said};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "serve") {
        std::fprintf(stderr, "usage: see model_child.cpp\n");
        return kFailed;
    }
    const std::filesystem::path folder = argv[2], request = folder / "request", answer = folder / "answer";
    auto idleSince = std::chrono::steady_clock::now();
    for (;;) {
        if (!std::filesystem::exists(request)) {
            if (std::chrono::steady_clock::now() - idleSince > std::chrono::minutes(1)) return kFailed;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        std::vector<std::string> words;
        {
            std::ifstream in(request, std::ios::binary);
            for (std::string word; std::getline(in, word);) words.push_back(word);
        }
        // A request ends with ".": one read before it was whole is read again.
        if (words.empty() || words.back() != ".") {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        words.pop_back();
        std::filesystem::remove(request);
        if (!words.empty() && words[0] == "quit") return kDone;
        const auto [code, failure] = Change(words, folder);
        std::ofstream(folder / "answer.tmp", std::ios::binary) << code << "\n" << failure << "\n.\n";
        std::filesystem::rename(folder / "answer.tmp", answer);
        idleSince = std::chrono::steady_clock::now();
    }
}
