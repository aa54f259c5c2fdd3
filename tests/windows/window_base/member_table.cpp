/*
 * Builds the scratch MEMBER table the fill tests walk. It creates MEMBER with fields NO and GRP
 * and appends one record per group, with NO set to that record's number. With byGroup it adds a
 * GRP order, then puts MEMBER back on record 1. It opens OTHER last, so OTHER rather than MEMBER
 * is the area the tests start from.
 */
#include "member_table.h"

#include "table_functions/table_driver.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"

namespace brinsolate::test {

void MemberTable::CreateMembers(const std::vector<std::string>& groups, bool byGroup) {
    ASSERT_TRUE(VOCREATE(nullptr, dir_ + "MEMBER.DBF", Array{Array{"NO", "N", 6, 0}, Array{"GRP", "C", 3, 0}}));
    ASSERT_TRUE(VOOPEN("MEMBER.DBF", "MEMBER", Array(), dir_, false));
    for (const std::string& group : groups) {
        ASSERT_TRUE(VOAPPEND(nullptr, true, false));
        // The freshly appended record's number is written back as NO, so records 1..n carry NO
        // 1..n.
        CurrentTable()->Put(1, double(CurrentTable()->RecNo()));
        CurrentTable()->Put(2, group);
    }
    if (byGroup)
        Members().CreateOrder(tables::WorkArea::StructuralBagPath(Members().Path()), {"GRP", "GRP", "", false});
    Members().GoTo(1);
    ASSERT_TRUE(VOCREATE(nullptr, dir_ + "OTHER.DBF", Array{Array{"NO", "N", 4, 0}}));
    ASSERT_TRUE(VOOPEN("OTHER.DBF", "OTHER", Array(), dir_, false));
}

// Every record gets group "A", so a count of 0 yields an empty MEMBER.
void MemberTable::CreateMembers(int count) { CreateMembers(std::vector<std::string>(size_t(count), "A")); }

// Dereferences the lookup unchecked, so this holds only after CreateMembers has opened MEMBER.
tables::WorkArea& MemberTable::Members() const { return *TableAreas().Find("MEMBER"); }

void MemberTable::TearDown() {
    TableAreas().CloseAll();  // before the folder goes
}

}  // namespace brinsolate::test
