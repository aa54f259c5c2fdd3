// A changed memo goes to new blocks; the memo the record in the file points
// at stays as it is until the record is written. So a program killed between
// the change and the commit (or a record write that fails) leaves the old
// record with its old memo, and another work area reads the old memo until
// the change is committed.
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

using MemoUntilCommit = TableTest;

TEST_F(MemoUntilCommit, TheOldMemoStaysUntilItsRecordIsWritten) {
    areas_.Create(PathOf("NOTES.DBF"), {{"ID", 'N', 5, 0}, {"NOTE", 'M', 10, 0}});
    std::string committed = std::string(100, 'o');
    {
        WorkArea& t = areas_.Use(PathOf("NOTES.DBF"), "", false, false);
        ASSERT_TRUE(t.Append(false));
        t.Put(1, 1.0);
        t.Put(2, committed);
        areas_.CloseAll();
    }
    WorkArea& a = areas_.Use(PathOf("NOTES.DBF"), "A", true, false);
    WorkArea& b = areas_.Use(PathOf("NOTES.DBF"), "B", true, false);
    ASSERT_TRUE(a.LockRecord(1));
    const struct {
        const char* what;
        std::string text;
    } changes[] = {
        {"a shorter text", std::string(20, 's')},
        {"a text as long", std::string(20, 'e')},
        {"a longer text", std::string(300, 'l')},
        {"a text as long as the first", std::string(100, 'f')},
    };
    for (const auto& change : changes) {
        a.GoTo(1);
        a.Put(2, change.text);

        // What a program killed now leaves: the files as they are, opened under another name.
        WriteBytes("KILLED.DBF", ReadBytes("NOTES.DBF"));
        WriteBytes("KILLED.FPT", ReadBytes("NOTES.FPT"));
        {
            WorkAreas afterKill;
            EXPECT_EQ(std::get<std::string>(afterKill.Use(PathOf("KILLED.DBF"), "", false, true).Get(2)), committed)
                << change.what << ": the record in the file keeps its memo";
        }
        b.GoTo(1);
        EXPECT_EQ(std::get<std::string>(b.Get(2)), committed) << change.what << ": another area before the commit";

        a.Commit();
        b.GoTo(1);
        EXPECT_EQ(std::get<std::string>(b.Get(2)), change.text) << change.what << ": another area after the commit";
        committed = change.text;
    }
    areas_.CloseAll();
    EXPECT_EQ(std::get<std::string>(areas_.Use(PathOf("NOTES.DBF"), "", false, true).Get(2)), committed);
}

}  // namespace
}  // namespace brinsolate::tables::testing
