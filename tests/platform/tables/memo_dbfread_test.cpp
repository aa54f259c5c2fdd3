// Memo tables as an independent reader sees them: dbfread (Debian's
// python3-dbfread) reads the table and its FPT memo file the engine wrote,
// grown and shrunk memos included. The Debian package is read by the
// Debian interpreter, whatever python3 comes first on the path.
#include <cstdio>
#include <sstream>

#include "command_output.h"
#include "table_fixture.h"

namespace brinsolate::tables::testing {
namespace {

// Per record "ID:hex of the memo's bytes", as dbfread reads them.
std::vector<std::string> ReadWithDbfread(const std::string& path) {
    const std::string script =
        "import sys, dbfread\n"
        "for r in dbfread.DBF(sys.argv[1], encoding='latin-1'):\n"
        "    print('%d:%s' % (r['ID'], (r['NOTE'] or '').encode('latin-1').hex()))\n";
    std::vector<std::string> lines;
    std::istringstream in(CommandOutput("/usr/bin/python3 -c \"" + script + "\" '" + path + "'"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Hex(const std::string& bytes) {
    std::string hex;
    char two[3];
    for (unsigned char c : bytes) std::snprintf(two, sizeof two, "%02x", c), hex += two;
    return hex;
}

using MemoDbfread = TableTest;

TEST_F(MemoDbfread, ReadsTheMemosTheEngineWrote) {
    const std::vector<std::string> notes = {"short", std::string(300, 'x') + "\r\nend", "", "\xC9l\xE8ve"};
    WorkArea& t = CreateAndOpen("NOTES", {{"ID", 'N', 5, 0}, {"NAME", 'C', 10, 0}, {"NOTE", 'M', 10, 0}});
    for (size_t i = 0; i < notes.size(); ++i) {
        t.Append(false);
        t.Put(1, double(i + 1));
        t.Put(2, std::string("name"));
        t.Put(3, std::string(std::string(600, 'z')));
        t.Put(3, notes[i]);  // a shorter text in the blocks of the first
    }
    t.GoTo(1);
    t.Put(3, std::string(2000, 'g'));  // grown past its blocks
    areas_.Close(t.Number());

    std::vector<std::string> expected;
    for (size_t i = 0; i < notes.size(); ++i)
        expected.push_back(std::to_string(i + 1) + ":" + Hex(i == 0 ? std::string(2000, 'g') : notes[i]));
    EXPECT_EQ(ReadWithDbfread(PathOf("NOTES.DBF")), expected);
}

}  // namespace
}  // namespace brinsolate::tables::testing
