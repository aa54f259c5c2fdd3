// Tables another program holds: here a second set of work areas, whose opens
// the operating system tells apart from the program's own as it would another
// program's. An open meets the retry question while the other holds the
// table exclusively, and VOAPPEND appends after what the other appended.
#include <memory>

#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"
#include "table_functions_fixture.h"

namespace brinsolate::testing {
namespace {

Array Till() { return Array{Field("ID", "N", 5, 0), Field("NAMA", "C", 10, 0)}; }

using OtherProgram = TableFunctionsTest;

TEST_F(OtherProgram, AnOpenIsRetriedWhileTheOtherHoldsTheTableExclusively) {
    ASSERT_TRUE(VOCREATE(nullptr, Path("M.DBF"), Till()));
    auto other = std::make_unique<tables::WorkAreas>();
    other->Use(Path("M.DBF"), "", false, false);
    std::vector<uint32_t> tries;
    InstallErrorBlock([&](ERROR& e) {
        tries.push_back(e.TRIES);
        EXPECT_TRUE(e.CANRETRY) << e.DESCRIPTION;
        EXPECT_EQ(e.GENCODE, uint32_t(EG_OPEN)) << e.DESCRIPTION;
        if (e.TRIES == 2) other.reset();  // the other program lets go
        e.CHOICE = ERROR::kRetry;
    });
    EXPECT_TRUE(VOOPEN("M.DBF", "M", Array(), dir_, true));
    EXPECT_EQ(tries, (std::vector<uint32_t>{1, 2})) << "asked while held, opened once let go";
    EXPECT_EQ(CurrentAlias(), "M");
}

TEST_F(OtherProgram, AnAppendFollowsWhatTheOtherAppended) {
    ASSERT_TRUE(VOCREATE(nullptr, Path("M.DBF"), Till()));
    ASSERT_TRUE(VOOPEN("M.DBF", "M", Array(), dir_, true));
    tables::WorkAreas other;
    tables::WorkArea& theirs = other.Use(Path("M.DBF"), "", true, false);
    ASSERT_TRUE(theirs.Append(true));
    theirs.Put(1, 1.0);
    theirs.Put(2, std::string("THEIRS"));
    theirs.Commit();

    ASSERT_TRUE(VOAPPEND(nullptr, true, false)) << Box(0);
    tables::WorkArea& mine = *CurrentTable();
    EXPECT_EQ(mine.RecNo(), 2u);
    mine.Put(1, 2.0);
    mine.Put(2, std::string("MINE"));
    TableAreas().CloseAll();
    other.CloseAll();

    tables::WorkArea& t = TableAreas().Use(Path("M.DBF"), "", false, true);
    ASSERT_EQ(t.LastRec(), 2u);
    for (const auto* expected : {"THEIRS", "MINE"}) {
        EXPECT_EQ(std::get<std::string>(t.Get(2)), (std::string(expected) + "      ").substr(0, 10)) << t.RecNo();
        t.Skip(1);
    }
}

}  // namespace
}  // namespace brinsolate::testing
