// Creating and opening tables through the table functions.
#include "core/errors/table_driver_link.h"
#include "table_functions/vo_append.h"
#include "table_functions/vo_create.h"
#include "table_functions/vo_open.h"
#include "table_functions_fixture.h"

namespace brinsolate::testing {
namespace {

// Every field in this structure is valid, so any failure in the tests that use it comes from the
// file name or the folder. The fields are a one-digit number, a 20-character text and an 8-byte
// date.
Array Kontro() { return Array{Field("KONTRO", "N", 1, 0), Field("NAMA", "C", 20, 0), Field("TGL", "D", 8, 0)}; }

using VoCreate = TableFunctionsTest;

// A successful VOCREATE also erases any index or memo file that has the table's base name. Without
// that, the later open could pick up an index built for some other structure. Zero boxes at the
// end shows that the create and the open both ran without a warning.
TEST_F(VoCreate, CreatesTheTableAndReplacesOldFiles) {
    WriteBytes("R_KONTRO.CDX", "old index");
    WriteBytes("R_KONTRO.FPT", "old memo");
    ASSERT_TRUE(VOCREATE(nullptr, Path("R_KONTRO.DBF"), Kontro()));
    EXPECT_FALSE(std::filesystem::exists(Path("R_KONTRO.CDX")));
    EXPECT_FALSE(std::filesystem::exists(Path("R_KONTRO.FPT")));
    // The bare file name and the folder are passed separately, and Path("") is the folder with its
    // trailing backslash. LASTOPENDBGET still reports the joined full path.
    ASSERT_TRUE(VOOPEN("R_KONTRO.DBF", "KONTRO", Array(), Path(""), false));
    EXPECT_EQ(CurrentAlias(), "KONTRO");
    EXPECT_EQ(CurrentTable()->FieldCount(), 3);
    EXPECT_EQ(LASTOPENDBGET(), Path("R_KONTRO.DBF"));
    EXPECT_EQ(Boxes(), 0u);
}

// Each structure fault shows a box that names the table and the bad element, then ends the program
// with ProgramEnded. T.DBF is rewritten before every call and is gone afterwards, so the old table
// is erased before the structure is checked.
TEST_F(VoCreate, StructureFaultsEndTheProgramAfterErasingTheOldTable) {
    struct Case {
        Array structure;
        const char* message;
    };
    // The cases give these limits: an 11-character name is refused; D must be 8 long, L must be 1,
    // N no more than 19, and C no more than 2000; C takes no decimals; N 19 cannot have 16
    // decimals. In the third case the second element has only three entries, so the message quotes
    // that count '3' and its position 2.
    const Case cases[] = {
        {Array(), "[T.DBF] Invalid Structure Info [Empty Structure] !"},
        {Array{Value("x")}, "[T.DBF] Invalid Structure Info [Element is not an array] element no: 1 !"},
        {Array{Field("A", "C", 1, 0), Array{"B", "C", 1}}, "[T.DBF] Invalid Structure Info '3' element no: 2 !"},
        {Array{Field("", "C", 1, 0)}, "[T.DBF] Invalid Field Name '' !"},
        {Array{Field("ELEVENCHARS", "C", 1, 0)}, "[T.DBF] Invalid Field Name 'ELEVENCHARS' !"},
        {Array{Field("A", "X", 1, 0)}, "[T.DBF][Field: A] Invalid FIELD Type 'X' !"},
        {Array{Field("A", "D", 10, 0)}, "[T.DBF][Field: A] [Type: D] Invalid FIELD Length '10' !"},
        {Array{Field("A", "L", 2, 0)}, "[T.DBF][Field: A] [Type: L] Invalid FIELD Length '2' !"},
        {Array{Field("A", "N", 20, 0)}, "[T.DBF][Field: A] [Type: N] Invalid FIELD Length '20' !"},
        {Array{Field("A", "C", 2001, 0)}, "[T.DBF][Field: A] [Type: C] Invalid FIELD Length '2001' !"},
        {Array{Field("A", "N", 19, 16)}, "[T.DBF][Field: A] [Type: N] Invalid Field Decimal '16' !"},
        {Array{Field("A", "C", 5, 1)}, "[T.DBF][Field: A] [Type: C] Invalid Field Decimal '1' !"},
        {Array{Field("A", "C", 5, 0), Field("A", "N", 5, 0)}, "[T.DBF] Duplicate Field Name 'A' !"},
    };
    // Rewriting T.DBF on every pass makes each case prove the erase again. Clearing the boxes
    // makes Box(0) the box from this case.
    for (const Case& c : cases) {
        WriteBytes("T.DBF", "old table");
        seam_.messageBoxes.clear();
        EXPECT_THROW(VOCREATE(nullptr, Path("T.DBF"), c.structure), ProgramEnded) << c.message;
        // Only the start of the box is compared, because the box may carry more text after the
        // message.
        EXPECT_EQ(Box(0).substr(0, std::string(c.message).size()), c.message);
        EXPECT_FALSE(std::filesystem::exists(Path("T.DBF"))) << c.message;
    }
    // Duplicate names are matched with case: "a" and "A" pass here, while two "A" fields fail in
    // the last case above.
    EXPECT_TRUE(VOVALIDDBSTRUCT(nullptr, "T", Array{Field("a", "C", 5, 0), Field("A", "C", 5, 0)}))
        << "names differ in case";
}

// These names are refused before anything is created, and VOCREATE returns false instead of ending
// the program. A relative folder and a space in the file name are both refused this way.
TEST_F(VoCreate, RefusesNamesAndFieldsItCannotCreate) {
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"Rep_DB\\R_PAYTOP.DBF", "[VOCreate] Invalid File Name : Rep_DB\\R_PAYTOP.DBF !"},
        {Path("R PAYTOP.DBF"), "[VOCreate] Invalid File Name : " + Path("R PAYTOP.DBF") + " !"},
    };
    for (const Case& c : cases) {
        seam_.messageBoxes.clear();
        EXPECT_FALSE(VOCREATE(nullptr, c.file, Kontro()));
        EXPECT_EQ(Box(0), c.message);
    }
    seam_.messageBoxes.clear();
    // A folder that does not exist passes the name check and fails only at creation. The operating
    // system's error text is then appended to the box after a CR LF.
    EXPECT_FALSE(VOCREATE(nullptr, Path("NOFOLDER\\R_PAYTOP.DBF"), Kontro())) << "a folder that does not exist";
    EXPECT_EQ(Box(0), "[VOCreate:lRetCode] Failed creating file : " + Path("NOFOLDER\\R_PAYTOP.DBF") +
                          " !\r\nDOS Error: File not found");
}

// A memo field of any length: the table gets its memo file, and the memo reads back through the functions.
TEST_F(VoCreate, MemoFieldsGetTheirMemoFile) {
    // The stale memo file must be replaced, not reused. The reopen below reads the memo back, so a
    // reused file would show.
    WriteBytes("R_NOTES.FPT", "an old memo file");
    // NOTE is declared with a length of 4, but that number does not cap the memo: the text read
    // back is much longer.
    ASSERT_TRUE(VOCREATE(nullptr, Path("R_NOTES.DBF"), Array{Field("ID", "N", 5, 0), Field("NOTE", "M", 4, 0)}));
    EXPECT_EQ(Boxes(), 0u);
    ASSERT_TRUE(VOOPEN("R_NOTES.DBF", "R_NOTES", Array(), dir_, false));
    ASSERT_TRUE(VOAPPEND(nullptr, true, false));
    // The text is 16 + 200 = 216 characters and holds a CR LF. A memo that was cut short or lost
    // its line break would fail the comparison.
    const std::string text = "Top up 150.000\r\n" + std::string(200, '.');
    CurrentTable()->Put(2, text);
    // Closing every work area and opening again means the value is read back after a fresh open of
    // the table and its memo file.
    TableAreas().CloseAll();
    ASSERT_TRUE(VOOPEN("R_NOTES.DBF", "R_NOTES", Array(), dir_, false));
    EXPECT_EQ(FieldValueOf(*CurrentTable(), 2).AsString(), text);
}

using VoOpen = TableFunctionsTest;

// The folder is passed without its trailing backslash, yet the box path shows one, so VOOPEN adds
// the separator itself. rfind(..., 0) == 0 is a test that the box starts with the given text.
TEST_F(VoOpen, MissingTableIsABoxAndFalse) {
    EXPECT_FALSE(VOOPEN("NONE.DBF", "", Array(), dir_.substr(0, dir_.size() - 1), false))
        << "folder without its backslash";
    EXPECT_EQ(Box(0).rfind("Missing file : " + Path("NONE.DBF") + " !", 0), 0u) << Box(0);
}

// A zero-byte CDX with the table's base name is judged invalid when the table opens. It is erased
// so that the next start rebuilds it, and the program then ends with no table current. Here the
// full path is given with an empty folder.
TEST_F(VoOpen, EmptyIndexFileEndsTheProgramAndIsErased) {
    ASSERT_TRUE(VOCREATE(nullptr, Path("R_PAYMEX.DBF"), Kontro()));
    WriteBytes("R_PAYMEX.CDX", "");
    EXPECT_THROW(VOOPEN(Path("R_PAYMEX.DBF"), "", Array(), "", false), ProgramEnded);
    EXPECT_EQ(Box(0).rfind("Invalid File Index \"" + Path("R_PAYMEX.CDX") +
                               "\"\r\nPlease re-open this application...\r\nSystem will automatically run \"File Index "
                               "Creating...\"\r\n",
                           0),
              0u)
        << Box(0);
    EXPECT_FALSE(std::filesystem::exists(Path("R_PAYMEX.CDX")));
    EXPECT_EQ(CurrentTable(), nullptr);
}

// The first tag of an index file in the list becomes the controlling order, and the last argument
// true opens the table shared. A damaged file in the list makes the open fail and leaves no table
// current. It also raises the DBFCDX error 1053 exactly once through the fixture's error block.
TEST_F(VoOpen, IndexListSetsOrderOneAndABadIndexClosesTheTable) {
    ASSERT_TRUE(VOCREATE(nullptr, Path("M.DBF"), Kontro()));
    ASSERT_TRUE(VOOPEN("M.DBF", "M", Array(), dir_, false));
    ASSERT_TRUE(CurrentTable()->CreateOrder(Path("EXTRA.CDX"), {"NAMA", "NAMA", "", false}));
    TableAreas().CloseAll();

    ASSERT_TRUE(VOOPEN(Path("M.DBF"), "M", Array{"EXTRA.CDX"}, "", true));
    EXPECT_EQ(CurrentTable()->OrderName(CurrentTable()->Order()), "NAMA");
    EXPECT_TRUE(CurrentTable()->Shared());
    TableAreas().CloseAll();

    WriteBytes("BAD.CDX", "not an index");
    EXPECT_FALSE(VOOPEN(Path("M.DBF"), "M", Array{"BAD.CDX"}, "", false));
    EXPECT_EQ(CurrentTable(), nullptr);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].rfind("DBFCDX 1053 ", 0), 0u) << "a damaged index is the corrupt-index error: " << errors_[0];
}

// FIRST holds M.DBF exclusively, because its last argument is false. The shared open of SECOND
// therefore raises a retryable error whose TRIES counts from 1. On the second call this block
// closes FIRST, so the retry succeeds.
TEST_F(VoOpen, HeldTableIsRetriedWhileTheErrorBlockAsks) {
    ASSERT_TRUE(VOCREATE(nullptr, Path("M.DBF"), Kontro()));
    ASSERT_TRUE(VOOPEN("M.DBF", "FIRST", Array(), dir_, false));
    std::vector<uint32_t> tries;
    InstallErrorBlock([&](ERROR& e) {
        tries.push_back(e.TRIES);
        EXPECT_TRUE(e.CANRETRY);
        if (e.TRIES == 2) TableAreas().Close(TableAreas().Find("FIRST")->Number());  // the other user lets go
        e.CHOICE = ERROR::kRetry;
    });
    EXPECT_TRUE(VOOPEN("M.DBF", "SECOND", Array(), dir_, true));
    EXPECT_EQ(tries, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(CurrentAlias(), "SECOND");

    InstallErrorBlock([](ERROR&) {});  // a block that lets the failure stand
    // THIRD asks for exclusive use while SECOND holds the table shared. The block leaves CHOICE
    // alone, so the open fails and SECOND stays current.
    EXPECT_FALSE(VOOPEN("M.DBF", "THIRD", Array(), dir_, false)) << "held shared by SECOND";
    EXPECT_EQ(CurrentAlias(), "SECOND");
}

// CurrentWorkArea takes a snapshot of the current area. On an empty table the record number is 1
// and lastrec is 0. After CloseAllTables the snapshot's alias is empty.
TEST_F(VoOpen, ErrorHandlingSeesAndClosesTheTables) {
    ASSERT_TRUE(VOCREATE(nullptr, Path("M.DBF"), Kontro()));
    ASSERT_TRUE(VOOPEN("M.DBF", "M", Array(), dir_, false));
    const WorkAreaState state = CurrentWorkArea();
    EXPECT_EQ(state.alias, "M");
    EXPECT_EQ(state.recno, 1u);
    EXPECT_EQ(state.lastrec, 0u);
    CloseAllTables();
    EXPECT_EQ(CurrentTable(), nullptr);
    EXPECT_EQ(CurrentWorkArea().alias, "");
}

// Every failure here goes to the system error handler, which the fixture collects into
// systemErrors_, not to a box. The four messages come in call order: no table open, an empty name,
// an unknown name, then an order number the new table lacks, quoted as text. Order 0, the natural
// order, succeeds.
TEST_F(VoOpen, SetOrderFailuresAreSystemErrors) {
    EXPECT_FALSE(VOSETORDER(Value("NAMA")));
    ASSERT_TRUE(VOCREATE(nullptr, Path("M.DBF"), Kontro()));
    ASSERT_TRUE(VOOPEN("M.DBF", "", Array(), dir_, false));
    EXPECT_FALSE(VOSETORDER(Value("")));
    EXPECT_FALSE(VOSETORDER(Value("NONE")));
    EXPECT_FALSE(VOSETORDER(Value(3)));
    EXPECT_TRUE(VOSETORDER(Value(0))) << "the natural order";
    EXPECT_EQ(systemErrors_, (std::vector<std::string>{
                                 "Cannot set order to \"NAMA\", empty alias name !",
                                 "Cannot set order to \"\", alias M, empty order name",
                                 "Cannot set order to \"NONE\", alias M, please run Create Indexes",
                                 "Cannot set order to \"3\", alias M, please run Create Indexes",
                             }));
}

}  // namespace
}  // namespace brinsolate::testing
