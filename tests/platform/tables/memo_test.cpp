// Memo fields: their texts in the FPT file beside the table, written,
// changed (each change in new blocks), read back after a reopen; a damaged
// memo file is refused with a clear error and left as it is.
#include <filesystem>
#include <functional>

#include "platform/tables/table_error.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

class Memos : public TableTest {
protected:
    // NOTES: ID and NOTE, the memos given, committed and closed.
    void WriteNotes(const std::vector<std::string>& notes) {
        WorkArea& t = CreateAndOpen("NOTES", {{"ID", 'N', 5, 0}, {"NOTE", 'M', 4, 0}});
        for (size_t i = 0; i < notes.size(); ++i) {
            t.Append(false);
            t.Put(1, double(i + 1));
            t.Put(2, notes[i]);
        }
        areas_.Close(t.Number());
    }
    WorkArea& Reopen() { return areas_.Use(PathOf("NOTES.DBF"), "", false, false); }
    static std::vector<std::string> Notes(WorkArea& t) {
        std::vector<std::string> seen;
        for (t.GoTop(); !t.Eof(); t.Skip(1)) seen.push_back(std::get<std::string>(t.Get(2)));
        return seen;
    }
};

TEST_F(Memos, TextsOfAnyLengthReadBackAfterAReopen) {
    const std::string longText = std::string(300, 'x') + "\r\nend";
    WriteNotes({"short", longText, "", std::string("bytes \0\x1A\xFF", 10)});
    EXPECT_EQ(uint8_t(ReadBytes("NOTES.DBF")[0]), 0xF5) << "the signature of a table with an FPT memo file";
    WorkArea& t = Reopen();
    EXPECT_EQ(t.Field(2).length, 10) << "a memo field holds its block number, whatever length it was given";
    EXPECT_EQ(Notes(t), (std::vector<std::string>{"short", longText, "", std::string("bytes \0\x1A\xFF", 10)}));
}

TEST_F(Memos, EveryChangedTextGoesToNewBlocksAtTheEnd) {
    WriteNotes({std::string(100, 'a'), std::string(100, 'b')});
    const auto size = std::filesystem::file_size(PathOf("NOTES.FPT"));
    WorkArea& t = Reopen();
    t.GoTo(1);
    t.Put(2, std::string(50, 'A'));
    EXPECT_EQ(std::filesystem::file_size(PathOf("NOTES.FPT")), size + 64) << "a shorter text in one new block";
    t.GoTo(2);
    t.Put(2, std::string(1000, 'B'));
    EXPECT_GT(std::filesystem::file_size(PathOf("NOTES.FPT")), size + 64 + 1000) << "grown at the end";
    t.GoTo(1);
    t.Put(2, std::string());
    areas_.Close(t.Number());
    WorkArea& u = Reopen();
    EXPECT_EQ(Notes(u), (std::vector<std::string>{"", std::string(1000, 'B')}));
    u.GoTo(1);
    u.Put(2, std::string("again"));
    EXPECT_EQ(std::get<std::string>(u.Get(2)), "again");
}

TEST_F(Memos, ADamagedOrMissingMemoFileIsAClearErrorAndChangesNothing) {
    WriteNotes({"first", std::string(200, 'x')});
    const std::string table = ReadBytes("NOTES.DBF"), memo = ReadBytes("NOTES.FPT");
    auto withBytes = [&](size_t at, std::string bytes) {
        std::string spoiled = memo;
        spoiled.replace(at, bytes.size(), bytes);
        return spoiled;
    };
    const struct {
        const char* what;
        std::optional<std::string> memo;  // none: no memo file
        TableErrorCode error;
        bool atOpen;
    } cases[] = {
        {"no memo file", std::nullopt, TableErrorCode::OpenFailed, true},
        {"a short header", memo.substr(0, 100), TableErrorCode::CorruptTable, true},
        {"block size 0", withBytes(6, std::string(2, '\0')), TableErrorCode::CorruptTable, true},
        {"next free block far beyond the end", withBytes(0, std::string("\x00\x10\x00\x00", 4)),
         TableErrorCode::CorruptTable, true},
        {"cut inside the last memo", memo.substr(0, memo.size() - 100), TableErrorCode::CorruptTable, false},
        {"a memo longer than the file", withBytes(512 + 64 + 4, std::string("\x00\x01\x00\x00", 4)),
         TableErrorCode::CorruptTable, false},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(PathOf("NOTES.FPT"));
        if (c.memo) WriteBytes("NOTES.FPT", *c.memo);
        try {
            WorkArea& t = areas_.Use(PathOf("NOTES.DBF"), "", false, false);
            EXPECT_FALSE(c.atOpen) << c.what << ": opened";
            Notes(t);
            ADD_FAILURE() << c.what << ": read";
        } catch (const TableError& e) {
            EXPECT_EQ(e.Code(), c.error) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("NOTES.FPT"), std::string::npos) << c.what << ": " << e.what();
        }
        areas_.CloseAll();
        EXPECT_EQ(ReadBytes("NOTES.DBF"), table) << c.what;
        if (c.memo) {
            EXPECT_EQ(ReadBytes("NOTES.FPT"), *c.memo) << c.what;
        }
    }
}

TEST_F(Memos, AreNeitherKeysNorConditions) {
    WriteNotes({"first"});
    WorkArea& t = Reopen();
    EXPECT_THROW(t.CreateOrder(PathOf("NOTES.CDX"), {"NOTE", "NOTE", "", false}), TableError);
    EXPECT_THROW(t.CreateOrder(PathOf("NOTES.CDX"), {"ID", "ID", "EMPTY(NOTE)", false}), TableError);
    EXPECT_THROW(t.Put(2, 5.0), TableError) << "a memo holds text";
    EXPECT_EQ(Notes(t), (std::vector<std::string>{"first"}));
}

// A shared table's memo is read as the file holds it now. Another program's
// memo that a full disk cut short stands in the file until that program cuts
// it off again, and a later memo takes its blocks: a program that read the
// file meanwhile reads the later memo, not what stood there before.
TEST_F(Memos, AreReadAsTheFileHoldsThemNowInASharedTable) {
    WriteNotes({"first"});
    WorkAreas reading;  // another program
    WorkArea& r = reading.Use(PathOf("NOTES.DBF"), "", true, true);
    const std::string memos = ReadBytes("NOTES.FPT");
    // A memo of 150 characters from the next free block: its lead (type 1, length 150) and the 120 the disk took.
    WriteBytes("NOTES.FPT", memos + std::string("\0\0\0\x01\0\0\0\x96", 8) + std::string(120, 'x'));
    EXPECT_EQ(std::get<std::string>(r.Get(2)), "first");
    WriteBytes("NOTES.FPT", memos);

    WorkArea& t = areas_.Use(PathOf("NOTES.DBF"), "", true, false);
    ASSERT_TRUE(t.Append(true));
    t.Put(1, 2.0);
    t.Put(2, std::string("second"));
    t.Commit();
    r.GoTo(2);
    try {
        EXPECT_EQ(std::get<std::string>(r.Get(2)), "second");
    } catch (const TableError& e) {
        ADD_FAILURE() << e.what();
    }
}

}  // namespace
}  // namespace brinsolate::tables::testing
