// A member-history-like array server and an error block that records the
// runtime errors the server raises.
#pragma once

#include <gtest/gtest.h>

#include "platform/grid/array_server.h"
#include "platform/runtime/error.h"

namespace brinsolate::test {

inline Array HistoryStructure() {
    return Array{Array{"TANGGAL", "D", 8, 0}, Array{"CATATAN", "C", 30, 0}, Array{"DEBET", "N", 12, 2},
                 Array{"PAID", "L", 1, 0}, Array{"ID", "N", 6, 0}};
}

class ArrayServerFixture : public ::testing::Test {
protected:
    ArrayServerFixture() {
        previous_ = InstallErrorBlock([this](ERROR& e) { errors.push_back(e.DESCRIPTION); });
    }
    ~ArrayServerFixture() override { InstallErrorBlock(previous_); }

    // Appends rows {CATATAN, DEBET} with ID 1, 2, ...
    void Fill(BARRAYSERVER& server, const std::vector<std::pair<std::string, double>>& rows) {
        for (const auto& [text, amount] : rows) {
            server.APPEND();
            server.FIELDPUT("CATATAN", text);
            server.FIELDPUT("DEBET", Value::Float(amount, 2));
            server.FIELDPUT("ID", int(server.RECNO()));
        }
    }
    // The ID column read in the current order from the top.
    static std::vector<int> Walk(BARRAYSERVER& server) {
        std::vector<int> ids;
        for (server.GOTOP(); !server.EOF_(); server.SKIP()) ids.push_back(server.FIELDGET("ID").AsLong());
        return ids;
    }

    BARRAYSERVER server{HistoryStructure()};
    std::vector<std::string> errors;

private:
    ErrorBlock previous_;
};

}  // namespace brinsolate::test
