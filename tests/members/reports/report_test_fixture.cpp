/*
 * Provides the helpers the report tests share: reading a table back through separate work areas,
 * getting dbfdump's independent reading of a table through Wine, and waiting for files that other
 * processes write. ExternalProgramStandIn copies a recording program under an external program's
 * name for the length of its life. ReportTest's constructor creates the work-table folder, points
 * the workstation and report folders at the scratch folder and the program's PayRep folder, and
 * fills the session, member and top-up records that the work tables are written from. Dbfdump
 * writes to a ".part" file and then renames it, so WaitForFile only opens a finished dump.
 */
#include "report_test_fixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/settings/global_settings.h"
#include "core/system/program_path.h"
#include "platform/tables/work_areas.h"
#include "platform/win32/windows_api.h"
#include "link/server/qzhttp.h"
#include "link/server/server_session.h"

namespace brinsolate::testing {
namespace {

// Wine's drive Z: is the Unix root.
std::string UnixPathOf(std::string windowsPath) {
    // Turns "Z:\tmp\x" into "/tmp/x": backslashes become slashes and the drive letter and colon
    // are dropped, so the path must be on drive Z.
    for (char& c : windowsPath)
        if (c == '\\') c = '/';
    return windowsPath.substr(2);
}

// The process is started and its handles closed without waiting for it; callers wait for its
// output file instead.
void RunUnixCommand(const std::string& script) {
    std::string command = "bash -c \"" + script + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Wine starts a Unix program given by its path on drive Z: as it is.
    ASSERT_TRUE(::CreateProcessA("Z:\\bin\\bash", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                 &startup, &process))
        << command;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
}

}  // namespace

// Fields are matched by exact name in definition order. An unknown name throws out_of_range, and
// so does a row past the end, through at().
const tables::FieldValue& TableContents::At(size_t row, const std::string& field) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == field) return rows.at(row).at(i);
    throw std::out_of_range("no field " + field);
}

std::string TableContents::Text(size_t row, const std::string& field) const {
    const std::string& stored = std::get<std::string>(At(row, field));
    // For an all-blank or empty value, find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // the result is "".
    return stored.substr(0, stored.find_last_not_of(' ') + 1);
}

double TableContents::Number(size_t row, const std::string& field) const { return std::get<double>(At(row, field)); }

std::string TableContents::DateText(size_t row, const std::string& field) const {
    return std::get<tables::DbfDate>(At(row, field)).Text();
}

TableContents ReadTable(const std::string& path) {
    TableContents contents;
    tables::WorkAreas areas;
    tables::WorkArea& area = areas.Use(path, "", true, true);
    for (int i = 1; i <= area.FieldCount(); ++i) contents.fields.push_back(area.Field(i));
    for (int i = 1; i <= area.OrderCount(); ++i) contents.orders.push_back(area.OrderName(i));
    // Order 0 reads the rows in record order rather than by an index tag; the tags themselves are
    // still listed in orders.
    area.SetOrder(0);
    for (area.GoTop(); !area.Eof(); area.Skip(1)) {
        std::vector<tables::FieldValue> row;
        for (int i = 1; i <= area.FieldCount(); ++i) row.push_back(area.Get(i));
        contents.rows.push_back(std::move(row));
    }
    return contents;
}

std::string WaitForFile(const std::string& path) {
    // 100 tries 100 ms apart make the 10 s limit; a file that never opens gives "".
    for (int tick = 0; tick < 100; ++tick) {
        std::ifstream in(path, std::ios::binary);
        if (in.is_open()) {
            std::ostringstream all;
            all << in.rdbuf();
            return all.str();
        }
        ::Sleep(100);
    }
    return {};
}

std::string Dbfdump(const std::string& windowsPath) {
    // The static counter gives every dump its own file, e.g. R_KONTRO.DBF.1.dump and then .2.dump,
    // so an earlier output is never read as a later one.
    static int dumps = 0;
    const std::string out = windowsPath + "." + std::to_string(++dumps) + ".dump";
    const std::string unixOut = UnixPathOf(out);
    // 2>&1 sends dbfdump's errors into the dump as well, so a failure shows up in the test's
    // message.
    RunUnixCommand("dbfdump -m -r '" + UnixPathOf(windowsPath) + "' > '" + unixOut + ".part' 2>&1; mv '" + unixOut +
                   ".part' '" + unixOut + "'");
    return WaitForFile(out);
}

ExternalProgramStandIn::ExternalProgramStandIn(const char* name) : path_(ProgramFolder() + name) {
    ::DeleteFileA((path_ + ".cmdline").c_str());
    EXPECT_TRUE(::CopyFileA((ProgramFolder() + "report_launch_recorder.exe").c_str(), path_.c_str(), FALSE)) << path_;
}

ExternalProgramStandIn::~ExternalProgramStandIn() {
    // The stand-in may still be ending; its file goes once it has.
    for (int tick = 0; tick < 50 && !::DeleteFileA(path_.c_str()); ++tick) ::Sleep(100);
    ::DeleteFileA((path_ + ".cmdline").c_str());
}

std::string ExternalProgramStandIn::CommandLine() const { return WaitForFile(path_ + ".cmdline"); }

ReportTest::ReportTest() {
    // RepDb lies under the scratch workstation folder, which the members have already created by
    // the time this body runs.
    std::filesystem::create_directories(RepDb());
    DIR_WORKSTATION_SET(workstation);
    DIR_REPORT_SET(ProgramFolder() + "PayRep");
    TheBranch().CPERUSAHAAN = "Koperasi Sejahtera";
    TheBranch().CNAMACABANG = "Cabang Dago";
    TheOperator().CUSERNAMA = "Budi Santoso";

    member.LIID = 1001;
    member.CKODE = "M-1001";
    member.CNAMA = "Siti Rahayu";
    member.CALAMAT = "Jl. Merdeka 17, Bandung";
    member.CTELEPON = "022-123456";
    member.CNOKTP = "3273012345";
    member.WJENISKEL = 2;
    member.DTGLLAHIR = Date::FromYMD(1990, 5, 17);
    member.CEMAIL = "siti@example.com";
    member.CCATATAN = "Regular";

    topUp.LIID = 57;
    topUp.DWLUNTIPID = 3;
    topUp.CLUNTIPE = "Cash";
    topUp.FNILAI = 1250000;
    topUp.FSALDO = 1750000.5;
    topUp.CREMARKS = "Counter top-up";
    topUp.DTANGGAL = Date::FromYMD(2024, 4, 4);
    topUp.CPUKUL = "10:20:45";
}

std::string ReportTest::RepDb() const { return workstation + "\\Rep_DB\\"; }

std::string ReportTest::Form(const char* name) const { return RET_DIR_REPORT() + "\\" + name + ".rp3"; }

}  // namespace brinsolate::testing
