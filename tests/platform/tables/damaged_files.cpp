/*
 * Builds table and index bag files byte by byte, so tests can hand the engine exact bad bytes.
 * Small writers put little-endian integers, length-prefixed texts and checksummed sections into a
 * string. TableHeader and TableBytes assemble dBASE III tables from them, and BagBytes and
 * KeyLogBytes assemble the engine's bag and its key log. DamagedFiles pairs each crafted table,
 * with or without a bag, with the error the engine must give. Most cases start from one small
 * valid two-record table and change one thing.
 */
#include "damaged_files.h"

#include <cstring>

#include "platform/tables/crc32.h"

namespace brinsolate::tables::testing {
namespace {

// Overwrites bytes already in out, least significant byte first; the caller must have made room at
// at and at + 1.
void PutU16(std::string& out, size_t at, uint16_t v) {
    out[at] = char(v & 0xFF);
    out[at + 1] = char(v >> 8);
}
// Same for four bytes, again little-endian, and again overwriting rather than appending.
void PutU32(std::string& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}
// Grows the string by four zero bytes first, then fills them, so PutU32 never writes past the end.
void AppendU32(std::string& out, uint32_t v) {
    out.append(4, '\0');
    PutU32(out, out.size() - 4, v);
}
// A text is its byte count as a 32-bit number followed by its bytes, with no terminator.
void AppendText(std::string& out, const std::string& text) {
    AppendU32(out, uint32_t(text.size()));
    out += text;
}
// A section is length, body, then the CRC-32 of the body alone, so a changed body byte or a cut
// end shows as a mismatch.
void AppendSection(std::string& out, const std::string& body) {
    AppendU32(out, uint32_t(body.size()));
    out += body;
    AppendU32(out, Crc32(body));
}

std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The valid table the bag cases hang on: NAME C 10, two records.
const std::vector<FieldDef> kNames = {{"NAME", 'C', 10, 0}};
// Each record is 11 bytes: the blank deletion byte, then NAME padded to 10.
std::string NamesTable() { return TableBytes(kNames, {" Ani       ", " Budi      "}); }
// The keys are already sorted and name records 1 and 2, so a bag of this tag alone matches the
// table; cases then change one part of it.
BagTag NameTag(const std::string& key) { return {{"NAME", key, "", false}, {{"Ani       ", 1}, {"Budi      ", 2}}}; }

}  // namespace

std::string TableHeader(const std::vector<FieldDef>& fields, uint32_t recordCount, uint16_t headerLength,
                        uint16_t recordLength) {
    // 32 bytes of header, 32 per descriptor and one terminator byte; every byte not set below
    // stays zero.
    std::string out(32 + 32 * fields.size() + 1, '\0');
    out[0] = 0x03;
    out[1] = char(124);  // 2024
    out[2] = 4;
    out[3] = 4;
    // Count and lengths are written as passed, never checked against the descriptors, which lets
    // cases store wrapped or lying values.
    PutU32(out, 4, recordCount);
    PutU16(out, 8, headerLength);
    PutU16(out, 10, recordLength);
    out[29] = 0x03;
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields[i];
        const size_t d = 32 + 32 * i;
        // Names longer than 10 bytes are cut, leaving byte 10 zero; letter case is kept as given.
        std::memcpy(&out[d], f.name.data(), std::min<size_t>(f.name.size(), 10));
        out[d + 11] = f.type;
        // A C field's length takes two bytes, so widths over 255 fit; other types keep length and
        // decimals in one byte each.
        if (f.type == 'C') {
            PutU16(out, d + 16, uint16_t(f.length));
        } else {
            out[d + 16] = char(f.length);
            out[d + 17] = char(f.decimals);
        }
    }
    out.back() = 0x0D;
    return out;
}

std::string TableBytes(const std::vector<FieldDef>& fields, const std::vector<std::string>& records) {
    size_t recordLength = 1;
    // One byte for the deletion flag plus each field's length, so NAME C 10 gives 11.
    for (const FieldDef& f : fields) recordLength += size_t(f.length);
    std::string out =
        TableHeader(fields, uint32_t(records.size()), uint16_t(32 + 32 * fields.size() + 1), uint16_t(recordLength));
    // Records are appended as given, with no check of their length.
    for (const std::string& r : records) out += r;
    return out + '\x1A';
}

std::string BagBytes(const std::vector<BagTag>& tags, uint32_t recordCount, char state) {
    // The two parts are built apart because each becomes its own checksummed section: definitions
    // open with the tag count, keys with the record count.
    std::string defs, keys;
    AppendU32(defs, uint32_t(tags.size()));
    AppendU32(keys, recordCount);
    for (const BagTag& t : tags) {
        AppendText(defs, t.definition.name);
        AppendText(defs, t.definition.key);
        AppendText(defs, t.definition.condition);
        defs += char(t.definition.descending ? 1 : 0);
        AppendU32(keys, uint32_t(t.keys.size()));
        // Keys are written raw, with no length prefix, so a reader must know each tag's key width
        // from its expression.
        for (const auto& [key, recno] : t.keys) {
            keys += key;
            AppendU32(keys, recno);
        }
    }
    // The magic, then one state byte, come ahead of both sections.
    std::string out = std::string(kBagMagic) + state;
    AppendSection(out, defs);
    AppendSection(out, keys);
    return out;
}

std::string KeyLogBytes(uint32_t recordCount, const std::vector<std::vector<KeyLogChange>>& tags) {
    std::string body;
    AppendU32(body, recordCount);
    // One list of changes per tag, in tag order; each change is the kind byte, the raw key and the
    // record number.
    for (const auto& changes : tags) {
        AppendU32(body, uint32_t(changes.size()));
        for (const KeyLogChange& c : changes) {
            body += c.kind;
            body += c.key;
            AppendU32(body, c.recno);
        }
    }
    std::string out;
    AppendSection(out, body);
    return out;
}

std::vector<DamagedFile> DamagedFiles() {
    using enum TableErrorCode;
    std::vector<DamagedFile> files;
    const auto add = [&](std::string what, std::string table, std::string bag, TableErrorCode error) {
        files.push_back({std::move(what), std::move(table), std::move(bag), error});
    };

    // Lengths that wrap their 16 bits: 33 texts of 2000 make a record of
    // 66001 bytes, stored as 0x01D1; 2047 fields make a header of 65537, stored as 1.
    const std::vector<FieldDef> wide(33, FieldDef{"TEXT", 'C', 2000, 0});
    // The header length 32 + 32 * 33 + 1 = 1089 = 0x0441 is right; only the record length wraps,
    // and one record of that wrapped length follows.
    add("record length wrapped at 65535", TableHeader(wide, 1, 0x0441, 0x01D1) + std::string(0x01D1, ' ') + '\x1A', "",
        CorruptTable);
    const std::vector<FieldDef> many(2047, FieldDef{"FLAG", 'L', 1, 0});
    // The record length 1 + 2047 = 2048 fits, but the header length 65537 is stored as 1.
    add("header length wrapped at 65535", TableHeader(many, 0, 1, 2048) + '\x1A', "", CorruptTable);

    // A 72-byte table (one field C 6, one record) whose count lies.
    const std::vector<FieldDef> small = {{"CODE", 'C', 6, 0}};
    // The header is 32 + 32 + 1 = 65 bytes and one 7-byte record follows, with no end mark; every
    // count here but the true one names records that are not there, from one too many up to the
    // largest 32-bit value.
    for (const uint32_t count : {0xFFFFFFFFu, 0x7FFFFFFFu, 0x80000000u, 2u}) {
        add("record count " + std::to_string(count) + " in a 72-byte table",
            TableHeader(small, count, 65, 7) + " ABCDEF", "", CorruptTable);
    }

    const std::string good = NamesTable();
    std::string memo = good;
    // Only the signature byte changes; the rest is the valid names table.
    memo[0] = char(0x83);
    add("memo table of another memo format", memo, "", Unsupported);
    // The one record is the deletion byte plus 10 blanks, and no memo file is written beside the
    // table.
    add("memo field without its memo file", TableBytes({{"NOTE", 'M', 10, 0}}, {std::string(11, ' ')}), "", OpenFailed);
    add("number field of 20 digits", TableBytes({{"AMOUNT", 'N', 20, 0}}, {}), "", CorruptTable);
    add("field without a name", TableBytes({{"", 'C', 4, 0}}, {}), "", CorruptTable);
    add("unknown field type", TableBytes({{"WHAT", 'X', 4, 0}}, {}), "", CorruptTable);
    add("header cut short", good.substr(0, 40), "", CorruptTable);
    std::string unterminated = good;
    // Byte 64 is where the 0x0D terminator of this one-field, 65-byte header sits.
    unterminated[64] = 'X';
    add("no header terminator", unterminated, "", CorruptTable);
    add("empty file", "", "", CorruptTable);

    // Bags with valid checksums whose expressions no real program writes:
    // each nests far deeper than the expression parser allows.
    struct Deep {
        const char* what;
        std::string key, condition;
    };
    const Deep deep[] = {
        {"key in 1,500 parentheses", std::string(1500, '(') + "NAME" + std::string(1500, ')'), ""},
        {"key of 1,000 operators in a row", "NAME" + Repeat("+NAME", 999), ""},
        {"key of 1,000 signs", std::string(1000, '-') + "1", ""},
        {"key of 200 nested calls", Repeat("UPPER(", 200) + "NAME" + std::string(200, ')'), ""},
        {"condition of 1,000 negations", "NAME", std::string(1000, '!') + "EMPTY(NAME)"},
    };
    // Each deep expression goes into an otherwise valid tag over the names table, so nesting is
    // the only thing wrong.
    for (const Deep& d : deep) {
        BagTag tag = NameTag(d.key);
        tag.definition.condition = d.condition;
        add(std::string("bag with a ") + d.what, good, BagBytes({tag}, 2), CorruptIndex);
    }
    // Within the nesting limit, but 33 texts of 2000 make keys longer than their 16-bit length.
    add("bag with keys of 66000 bytes", TableBytes({{"TEXT", 'C', 2000, 0}}, {}),
        BagBytes({{{"LONG", "TEXT" + Repeat("+TEXT", 32), "", false}, {}}}, 0), CorruptIndex);
    // NAME is a character field, so as a condition it yields text, not a logical value.
    BagTag textCondition = NameTag("NAME");
    textCondition.definition.condition = "NAME";
    add("pending bag whose condition is no logical value", good, BagBytes({textCondition}, 2, 2), CorruptIndex);

    // The valid bag for the names table that the next cases damage.
    const std::string bag = BagBytes({NameTag("NAME")}, 2);
    // Three bytes cut off the end leave the last section's CRC incomplete.
    add("bag cut short", good, bag.substr(0, bag.size() - 3), CorruptIndex);
    std::string flipped = bag;
    // Twelve bytes from the end lands inside Budi's key, before its 4-byte record number and the
    // 4-byte CRC, so the keys section no longer matches its CRC.
    flipped[bag.size() - 12] ^= 0x01;
    add("bag with a flipped key byte", good, flipped, CorruptIndex);
    // The keys claim 3 records while the table holds 2.
    add("bag written for 3 records", good, BagBytes({NameTag("NAME")}, 3), CorruptIndex);
    BagTag outOfRange = NameTag("NAME");
    // keys[1] is Budi's entry; record 7 is beyond the table's 2.
    outOfRange.keys[1].second = 7;
    add("bag naming record 7 of 2", good, BagBytes({outOfRange}, 2), CorruptIndex);
    // Entries must be stored in order, each once: a seek or a removal searches them by halves.
    const std::vector<std::pair<const char*, std::vector<std::pair<std::string, uint32_t>>>> disorder = {
        {"keys out of order", {{"Budi      ", 2}, {"Ani       ", 1}}},
        {"equal keys out of record order", {{"Ani       ", 2}, {"Ani       ", 1}}},
        {"one entry twice", {{"Ani       ", 1}, {"Ani       ", 1}}},
    };
    // Each list replaces the keys of a valid tag, so the order of the entries is the only thing
    // wrong.
    for (const auto& [what, keys] : disorder) {
        BagTag tag = NameTag("NAME");
        tag.keys = keys;
        add(std::string("bag with ") + what, good, BagBytes({tag}, 2), CorruptIndex);
    }
    // The key log after the keys: each commit's changes, replayed in order onto the keys.
    BagTag first = NameTag("NAME");
    // Dropping Budi leaves a bag written for one record, which each log below takes to two.
    first.keys.pop_back();
    const std::string one = BagBytes({first}, 1);
    // The log's record count 2 matches the table, and its one tag adds Budi as record 2.
    const std::string addsBudi = KeyLogBytes(2, {{{1, "Budi      ", 2}}});
    const struct {
        const char* what;
        std::string log;
    } logs[] = {
        {"taking an entry the keys do not hold", addsBudi + KeyLogBytes(2, {{{0, "Cora      ", 1}}})},
        {"adding an entry the keys hold", KeyLogBytes(2, {{{1, "Ani       ", 1}, {1, "Budi      ", 2}}})},
        {"of an unknown kind", KeyLogBytes(2, {{{7, "Budi      ", 2}}})},
        {"naming record 7 of 2", KeyLogBytes(2, {{{1, "Budi      ", 7}}})},
        {"written for 3 records", KeyLogBytes(3, {{{1, "Budi      ", 2}}})},
        {"for more tags than the bag", KeyLogBytes(2, {{{1, "Budi      ", 2}}, {}})},
        {"cut short", addsBudi.substr(0, addsBudi.size() - 3)},
        {"with a flipped byte",
         [&] {
             std::string flippedLog = addsBudi;
             // Byte 8 follows the 4-byte section length and the 4-byte record count, so it is the
             // low byte of the change count: 1 becomes 0 and the CRC no longer matches.
             flippedLog[8] ^= 0x01;
             return flippedLog;
         }()},
    };
    // Every log follows the same one-record bag, so the log alone decides the outcome.
    for (const auto& [what, log] : logs) add(std::string("bag with a key log ") + what, good, one + log, CorruptIndex);
    // State 3 is neither of the two states BagBytes writes.
    add("bag in an unknown state", good, BagBytes({NameTag("NAME")}, 2, 3), CorruptIndex);
    // NOFIELD is no field of the names table.
    add("pending bag whose key names no field", good, BagBytes({NameTag("NOFIELD")}, 2, 2), CorruptIndex);
    return files;
}

// The bag goes straight after the table's end mark; an empty bag leaves just the table bytes.
std::string FuzzInput(const DamagedFile& file) { return file.table + file.bag; }

}  // namespace brinsolate::tables::testing
