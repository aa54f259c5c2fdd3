// One table through the whole repair: checked, rebuilt beside itself and,
// with bad records, replaced; and the headers that must never lead a read
// outside the file.
#include <cstdint>
#include <random>

#include "core/helpers/binary_helpers.h"
#include "repair_fixture.h"

namespace brinsolate::testing {
namespace {

using namespace std::string_literals;
using tables::FieldValue;

// MemberFields: header 32 + 5 * 32 + 1 = 193 bytes, records 1 + 6 + 10 + 8 + 1 + 4 = 30.
constexpr size_t kHeader = 193, kRecord = 30, kStampAt = 26;

// Byte offset of a 1-based record: record 2 starts at 193 + 30 = 223. kStampAt = 1 + 6 + 10 + 8 +
// 1 = 26 is where DBF_VLD sits in a record.
size_t RecordAt(uint32_t recno) { return kHeader + (recno - 1) * kRecord; }

class TableRepair : public RepairTest {
protected:
    // Rows give ID, NAMA, TGL and AKTIF only, so WriteTable stamps each record "MTST" and every
    // record starts good.
    void WriteMembers(const std::string& name, int count) {
        std::vector<std::vector<FieldValue>> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back({double(i), "MEMBER" + std::to_string(i), tables::DbfDate::FromYmd(2024, 1, 1), i % 2 == 0});
        WriteTable(name, MemberFields(), rows);
    }
};

// A table without bad records is still rebuilt into MEMBER.NEW, byte for byte the same, but it is
// neither replaced nor backed up.
TEST_F(TableRepair, ACleanTableIsOkAndItsNewFileIsTheSameBytes) {
    WriteMembers("MEMBER.MC2", 3);
    const std::string before = ReadBytes("MEMBER.MC2");
    const TableRepairResult r = Repair("MEMBER.MC2");
    EXPECT_EQ(r.status, "Ok...");
    EXPECT_FALSE(r.error);
    EXPECT_EQ(r.goodRecords, 3u);
    EXPECT_TRUE(r.errors.empty());
    ASSERT_EQ(r.fields.size(), 5u);
    EXPECT_EQ(r.fields[1].name, "NAMA");
    EXPECT_EQ(r.fields[2].type, 'D');
    EXPECT_EQ(ReadBytes("MEMBER.NEW"), before);
    EXPECT_EQ(ReadBytes("MEMBER.MC2"), before);
    EXPECT_FALSE(Exists("MEMBER.OLD"));
    EXPECT_FALSE(r.replaced);
    EXPECT_EQ(progress_.lastRecord, 3u);
    EXPECT_EQ(progress_.lastCount, 3u);
}

// Record 2 loses its stamp; record 3 is deleted, yet it is kept with its mark. The stale index is
// erased with 50 attempts, the original is kept as MEMBER.OLD and MEMBER.NEW is copied over the
// table. The new count at bytes 4 to 7 is 3, bytes 8 onward of the header match the original, and
// the size is header + 3 * 30 + 1 for the 0x1A end mark.
TEST_F(TableRepair, ABadRecordIsLeftOutAndTheTableReplacedWithItsBackupKept) {
    WriteMembers("MEMBER.MC2", 4);
    Patch("MEMBER.MC2", RecordAt(2) + kStampAt, "    ");  // record 2 was never validated
    Patch("MEMBER.MC2", RecordAt(3), "*");                // record 3 is deleted and good
    WriteBytes("MEMBER.CDX", "stale index");
    const std::string before = ReadBytes("MEMBER.MC2");

    const TableRepairResult r = Repair("MEMBER.MC2");
    EXPECT_EQ(r.status, "Found 1 Bad Record(s)");
    EXPECT_TRUE(r.error);
    EXPECT_TRUE(r.replaced);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].recno, 2u);
    EXPECT_EQ(r.errors[0].text, "Bad #Rec: 2 Not Validated");

    EXPECT_EQ(ReadBytes("MEMBER.OLD"), before);
    EXPECT_FALSE(Exists("MEMBER.CDX"));
    EXPECT_EQ(files_.lastEraseAttempts, 50);
    const std::string after = ReadBytes("MEMBER.MC2");
    EXPECT_EQ(after, ReadBytes("MEMBER.NEW"));
    ASSERT_EQ(after.size(), kHeader + 3 * kRecord + 1);
    EXPECT_EQ(VOBYTE2VALUE(after.substr(4, 4)), 3u);
    EXPECT_EQ(after.substr(8, kHeader - 8), before.substr(8, kHeader - 8));
    EXPECT_EQ(after.substr(kHeader, kRecord), before.substr(RecordAt(1), kRecord));
    EXPECT_EQ(after.substr(kHeader + kRecord, kRecord), before.substr(RecordAt(3), kRecord));
    EXPECT_EQ(after[kHeader + kRecord], '*');
    EXPECT_EQ(after.back(), '\x1A');

    // The replaced table opens, with the records that were kept.
    const DriverValues driver = ReadDriverValues(areas_, PathOf("MEMBER.MC2"));
    EXPECT_TRUE(driver.opened);
    EXPECT_EQ(driver.lastRec, 3u);
}

// The memo file stays as it is: the kept records point at their memos there still.
TEST_F(TableRepair, AMemoTableIsRepairedLikeAnyOtherAndKeepsItsMemos) {
    WriteTable("NOTES.MC2", {{"ID", 'N', 6, 0}, {"NOTE", 'M', 10, 0}, {"DBF_VLD", 'C', 4, 0}},
               {{1.0, std::string("first")}, {2.0, std::string(300, 'x')}, {3.0, std::string(100, 'y')}});
    const std::string memo = ReadBytes("NOTES.FPT");
    const std::string table = ReadBytes("NOTES.MC2");
    // Records are 1 + 6 + 10 + 4 = 21 bytes, so size - 1 (the end mark) - 2 * 21 is the start of
    // record 2, and + 17 reaches its DBF_VLD.
    Patch("NOTES.MC2", table.size() - 1 - 2 * 21 + 17, "    ");  // record 2 was never validated

    const TableRepairResult r = Repair("NOTES.MC2");
    ASSERT_TRUE(r.header);
    EXPECT_EQ(r.header->signature, 0xF5);
    EXPECT_EQ(r.status, "Found 1 Bad Record(s)");
    EXPECT_TRUE(r.replaced);
    // The memo file is left untouched, and the kept records 1 and 3 still find their memos in it:
    // record 3, now record 2, reads the 100 y's.
    EXPECT_EQ(ReadBytes("NOTES.FPT"), memo);
    tables::WorkArea& area = areas_.Use(PathOf("NOTES.MC2"), "", false, false);
    ASSERT_EQ(area.LastRec(), 2u);
    area.GoTo(1);
    EXPECT_EQ(std::get<std::string>(area.Get(2)), "first");
    area.GoTo(2);
    EXPECT_EQ(std::get<std::string>(area.Get(2)), std::string(100, 'y'));
}

// Record 1 is bad and progress stops the run at record 4, so MEMBER.NEW is left holding records 2
// and 3, with a count of 2 and a size of header + 2 * 30 + 1. The table and the absence of a
// backup stay as before. english = false gives "Batal...".
TEST_F(TableRepair, ACancelLeavesAPartialNewFileAndTheTableAsItWas) {
    WriteMembers("MEMBER.MC2", 5);
    Patch("MEMBER.MC2", RecordAt(1) + kStampAt, "    ");
    const std::string before = ReadBytes("MEMBER.MC2");
    progress_.cancelAt = 4;
    const TableRepairResult r = Repair("MEMBER.MC2");
    EXPECT_EQ(r.status, "Cancel...");
    EXPECT_FALSE(r.error);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.replaced);
    EXPECT_EQ(ReadBytes("MEMBER.MC2"), before);
    EXPECT_FALSE(Exists("MEMBER.OLD"));
    const std::string partial = ReadBytes("MEMBER.NEW");
    EXPECT_EQ(VOBYTE2VALUE(partial.substr(4, 4)), 2u);  // records 2 and 3
    EXPECT_EQ(partial.size(), kHeader + 2 * kRecord + 1);

    progress_.cancelAt = 1;
    EXPECT_EQ(Repair("MEMBER.MC2", false).status, "Batal...");
}

// These tables have no DBF_VLD field, so only the field rules apply: row 2's blank KODE passes in
// XXKONTRO.MC2 but is reported in XXMEMBER.MC2, with all six blank bytes listed.
TEST_F(TableRepair, TheFirstFieldRuleSparesTheControlTables) {
    const std::vector<tables::FieldDef> fields = {{"KODE", 'C', 6, 0}, {"NILAI", 'N', 8, 2}};
    for (const char* name : {"XXKONTRO.MC2", "XXMEMBER.MC2"}) WriteTable(name, fields, {{"A", 1.5}, {"", 2.0}});
    EXPECT_EQ(Repair("XXKONTRO.MC2").status, "Ok...");
    const TableRepairResult member = Repair("XXMEMBER.MC2");
    EXPECT_EQ(member.status, "Found 1 Bad Record(s)");
    ASSERT_EQ(member.errors.size(), 1u);
    EXPECT_EQ(member.errors[0].text, "Bad #Rec: 2 Field Name: KODE Field Type: C Data:        [32,32,32,32,32,32]");
}

// Each case fails one step. A refused index erase stops before any backup. A refused backup copy
// leaves no MEMBER.OLD. With three refusals on MEMBER.MC2 the replacing copy gives up, yet the
// table ends up with its old bytes, so putting the backup back got through. With 99 refusals that
// fails too, and the status points at MEMBER.OLD. No target is tried more than six times.
TEST_F(TableRepair, AFailedCopyGivesUpAndLeavesTheTableAsItWas) {
    struct Case {
        const char* refuseErase;
        std::map<std::string, int> refuseCopy;
        std::string status;
        bool oldKept;
    };
    const Case cases[] = {
        {"MEMBER.CDX", {}, "Index Erase Error: MEMBER.CDX", false},
        {"", {{"MEMBER.OLD", 99}}, "Backup Copy Error: MEMBER.OLD", false},
        {"", {{"MEMBER.MC2", 3}}, "Replace Copy Error: MEMBER.NEW", true},
        {"", {{"MEMBER.MC2", 99}}, "Replace Copy Error: MEMBER.NEW, the table is in MEMBER.OLD", true},
    };
    for (const Case& c : cases) {
        // A backup left by the previous case would make the oldKept check pass, so it goes first.
        std::filesystem::remove(PathOf("MEMBER.OLD"));
        WriteMembers("MEMBER.MC2", 2);
        Patch("MEMBER.MC2", RecordAt(2) + kStampAt, "    ");
        const std::string before = ReadBytes("MEMBER.MC2");
        // A fresh ScratchFiles resets the refusals and counters for each case; an empty
        // refuseErase name matches no file.
        files_ = ScratchFiles();
        files_.refuseErase = {c.refuseErase};
        files_.refuseCopy = c.refuseCopy;

        const TableRepairResult r = Repair("MEMBER.MC2");
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.error) << c.status;
        EXPECT_FALSE(r.replaced) << c.status;
        EXPECT_EQ(Exists("MEMBER.OLD"), c.oldKept) << c.status;
        if (c.oldKept) {
            EXPECT_EQ(ReadBytes("MEMBER.OLD"), before) << c.status;
        }
        // Only when putting the backup back failed too is the table not as it was.
        if (c.status.find("the table is in") == std::string::npos) {
            EXPECT_EQ(ReadBytes("MEMBER.MC2"), before) << c.status;
        }
        for (const auto& [target, refusals] : c.refuseCopy)
            EXPECT_LE(files_.copyAttempts[target], 6) << "gives up: " << c.status;
    }
}

// Bytes 10-11 set a record length of 5, which the fields do not add up to, so the driver refuses
// the table. The result still carries the decoded header, but no fields are read. Work area 7,
// selected before the run, must still be current after it.
TEST_F(TableRepair, AHeaderTheDriverRefusesIsShownAsFailedAndTheRunGoesOn) {
    WriteMembers("MEMBER.MC2", 2);
    Patch("MEMBER.MC2", 10, "\x05\x00"s);  // a record length the fields do not add up to
    areas_.Select(7);
    const TableRepairResult r = Repair("MEMBER.MC2");
    EXPECT_EQ(r.status, "Validation failed...");
    EXPECT_TRUE(r.error);
    EXPECT_FALSE(r.fieldsRead);
    ASSERT_TRUE(r.header);
    EXPECT_EQ(r.header->recordLength, 5);
    EXPECT_EQ(areas_.Current(), 7);
    EXPECT_EQ(Repair("MISSING.MC2").status, "Open failed");
}

// Headers the driver would refuse too, given to the file work as if a driver
// agreed: the file work itself must stay inside the file.
TEST_F(TableRepair, HostileHeadersBecomeTheFilesStatus) {
    struct Case {
        const char* what;
        size_t at;
        std::string bytes;
        std::string status;
    };
    // Driver values come from the damaged bytes themselves, so only the file work's own checks
    // apply. The wrap case sets NAMA's length to 65535; adding the deletion byte and the other
    // fields, 1 + 6 + 8 + 1 + 4, gives 65555. Eleven name bytes without a zero pass, because the
    // name is cut to ten.
    const Case cases[] = {
        {"header length below 33", 8, "\x20\x00"s, "Validation failed..."},
        {"header length past the end", 8, "\xFF\xFF"s, "Validation failed..."},
        {"record length 0", 10, "\x00\x00"s, "Validation failed..."},
        {"a record count in the billions", 4, "\xF0\xFF\xFF\xFF"s, "Validation failed..."},
        {"more descriptors than the file holds", 8, "\x41\x01"s, "Validation failed..."},
        {"names without a 0 byte", 32, "IDIDIDIDIDI"s, "Ok..."},
        {"a field length that wraps the record length", 32 + 32 + 16, "\xFF\xFF"s, "Record Size Error, Calc: 65555"},
        {"a date of 9 bytes", 32 + 64 + 16, "\x09"s, "Field Definition Error..."},
        {"a type letter of 0", 32 + 96 + 11, "\0"s, "Field Definition Error..."},
    };
    for (const Case& c : cases) {
        WriteMembers("HOSTILE.MC2", 2);
        Patch("HOSTILE.MC2", c.at, c.bytes);
        const DbfHeaderInfo h = DecodeHeaderInfo(ReadBytes("HOSTILE.MC2"));
        const DriverValues agreeing{true, h.lastRec, h.headerLength, h.recordLength};
        const TableRepairResult r = RepairTable({Folder(), "HOSTILE.MC2", agreeing, true}, progress_, files_);
        EXPECT_EQ(r.status, c.status) << c.what;
    }
    // Files shorter than the 32-byte header block, including an empty one, fail validation even
    // when the driver values say they opened.
    for (const std::string& bytes : {""s, "\x03\x7C\x01"s, std::string(31, '\x03')}) {
        WriteBytes("SHORT.MC2", bytes);
        EXPECT_EQ(RepairTable({Folder(), "SHORT.MC2", {true, 0, 0, 0}, true}, progress_, files_).status,
                  "Validation failed...")
            << bytes.size();
    }
}

// The end mark is dropped, record 2 loses 10 bytes and the count is raised to 3. The missing bytes
// read as blanks, so records 2 and 3 both lack a stamp. The rebuilt table keeps record 1 only, and
// since the source had no end mark none is added.
TEST_F(TableRepair, RecordsPastTheEndAreReadAsBlanks) {
    WriteMembers("MEMBER.MC2", 2);
    std::string bytes = ReadBytes("MEMBER.MC2");
    bytes.pop_back();                 // no end mark
    bytes.resize(bytes.size() - 10);  // record 2 cut short
    bytes.replace(4, 4, VOVALUE2BYTE(3, 4));
    WriteBytes("MEMBER.MC2", bytes);
    const TableRepairResult r =
        RepairTable({Folder(), "MEMBER.MC2", {true, 3, kHeader, kRecord}, true}, progress_, files_);
    EXPECT_EQ(r.status, "Found 2 Bad Record(s)");
    ASSERT_EQ(r.errors.size(), 2u);
    EXPECT_EQ(r.errors[0].text, "Bad #Rec: 2 Not Validated");
    EXPECT_EQ(r.errors[1].text, "Bad #Rec: 3 Not Validated");
    EXPECT_EQ(ReadBytes("MEMBER.MC2").size(), kHeader + kRecord);  // no end mark to carry over
}

// Damage anywhere in the header block, or a file cut anywhere: the run
// stays inside the file (the sanitizers watch), always says something, and
// never loses the table: it is either as it was or kept as the backup.
TEST_F(TableRepair, RandomDamageNeverLosesTheTable) {
    // 400 rounds run from a fixed seed, so a failing round can be replayed. Every fourth round
    // cuts the file to a random shorter length; the others overwrite 1 to 4 random bytes within
    // the header and the first record. Files under 32 bytes get zeroed driver values.
    WriteMembers("MEMBER.MC2", 3);
    const std::string clean = ReadBytes("MEMBER.MC2");
    std::mt19937 random(20241214);
    for (int round = 0; round < 400; ++round) {
        std::string damaged = clean;
        if (round % 4 == 3) {
            damaged.resize(random() % clean.size());
        } else {
            for (int flips = 1 + int(random() % 4); flips > 0; --flips)
                damaged[random() % (kHeader + kRecord)] = char(random());
        }
        // Leftovers of the previous round are removed, so that a backup or new file found
        // afterwards comes from this round.
        for (const char* name : {"MEMBER.OLD", "MEMBER.NEW"}) std::filesystem::remove(PathOf(name));
        WriteBytes("MEMBER.MC2", damaged);
        const DbfHeaderInfo h = damaged.size() >= 32 ? DecodeHeaderInfo(damaged) : DbfHeaderInfo{};
        const TableRepairResult r = RepairTable(
            {Folder(), "MEMBER.MC2", {true, h.lastRec, h.headerLength, h.recordLength}, true}, progress_, files_);
        EXPECT_FALSE(r.status.empty()) << round;
        if (r.replaced) {
            EXPECT_TRUE(ReadBytes("MEMBER.OLD") == damaged) << round;
        } else {
            EXPECT_TRUE(ReadBytes("MEMBER.MC2") == damaged) << round << ": " << r.status;
        }
    }
}

}  // namespace
}  // namespace brinsolate::testing
