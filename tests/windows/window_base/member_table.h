// A scratch table for the list-filling tests: MEMBER (NO N 6, GRP C 3) in
// a scratch folder of the test's own, one record per group given, NO = record number;
// another table is the current work area, as in a running program.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/testing/scratch_folder.h"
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
    const testing::ScratchFolder folder_{"member_table"};
    const std::string dir_ = folder_.Folder();
};

}  // namespace brinsolate::test
