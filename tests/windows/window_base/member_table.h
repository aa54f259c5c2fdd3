// A scratch table for the list-filling tests: MEMBER (NO N 6, GRP C 3) in
// a temporary folder, one record per group given, NO = record number;
// another table is the current work area, as in a running program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tables/work_area.h"

namespace brinsolate::test {

class MemberTable : public ::testing::Test {
protected:
    void TearDown() override;
    // Creates and opens MEMBER with one record per entry of `groups`; with
    // `byGroup` the order GRP (key GRP) controls it.
    void CreateMembers(const std::vector<std::string>& groups, bool byGroup = false);
    void CreateMembers(int count);
    tables::WorkArea& Members() const;

private:
    std::string dir_;
};

}  // namespace brinsolate::test
