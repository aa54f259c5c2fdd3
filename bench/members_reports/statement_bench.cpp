// A member's statement of 10,000 history lines: the work tables written as
// Print writes them (R_KONTRO, R_PAYMUT, R_PAYMEX with its index) and the
// pages laid out as the report runtime lays them out before it prints or
// previews. Run under Wine by run.sh; target: under 2 s together.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/helpers/path_names.h"
#include "core/settings/global_settings.h"
#include "core/system/program_path.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "members/reports/work_tables.h"
#include "platform/report/form_reader.h"
#include "platform/report/report_data.h"
#include "platform/report/report_layout.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/win32/windows_api.h"
#include "link/server/qzhttp.h"
#include "link/server/server_session.h"

namespace brinsolate {
namespace {

// Writes a member's statement work tables and lays out its report pages, timing both steps kRuns
// times. Run first makes a scratch workstation with a Rep_DB folder and sets the branch and
// operator names. It then fills a history of kLines lines in memory. In each run the tables are
// written from that history, and the form is loaded with its tables pointed at RET_DIR_REPDB()
// before its data is read and laid out. The best time of each phase over all runs is kept and
// printed.
constexpr int kLines = 10000;
constexpr int kRuns = 5;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Every third line is a top-up of 1000 × (i % 50 + 1) into DEBET, and each other line is a
// purchase of a tenth of that into KREDIT. SALDO carries the running balance: i=1 gives a 200
// purchase (balance -200), i=2 gives 300 (-500), and i=3 gives a 4000 top-up (3500).
void FillStatementHistory(BASMUTATION& history) {
    double balance = 0;
    for (int i = 1; i <= kLines; ++i) {
        const bool topUp = i % 3 == 0;
        const double amount = 1000.0 * (i % 50 + 1);
        balance += topUp ? amount : -amount / 10;
        history.APPEND();
        // The day stays within 1..28 and the month within 1..12, so every date exists in every
        // month.
        history.FIELDPUT("TANGGAL", Value(Date::FromYMD(2024, 1 + i % 12, 1 + i % 28)));
        history.FIELDPUT("PUKUL", Value("09:30"));
        history.FIELDPUT("CATATAN", Value((topUp ? "Top up at the counter " : "Purchase ") + std::to_string(i)));
        history.FIELDPUT(topUp ? "DEBET" : "KREDIT", Value(topUp ? amount : amount / 10));
        history.FIELDPUT("SALDO", Value(balance));
        history.FIELDPUT("CABANG", Value("Cabang Dago"));
        history.FIELDPUT("INPUTIP", Value("192.168.1.20"));
        history.FIELDPUT("INPUTCOM", Value("KASIR-01"));
        history.FIELDPUT("ID", Value(100000 + i));
    }
}

// The form with its tables in `folder`, as the bridge points them before a print.
report::ReportForm StatementForm(const std::string& folder) {
    report::ReportForm form = report::LoadReportForm(ProgramFolder() + "PayRep\\Form Mutation.rp3");
    for (auto& [name, table] : form.tables) {
        // Only the tables' folders change here. An index file is repointed only when the form
        // names one, so an empty index stays empty.
        table.file = folder + VORETFILENAME(table.file);
        if (!table.indexFile.empty()) table.indexFile = folder + VORETFILENAME(table.indexFile);
    }
    return form;
}

int Run() {
    const testing::ScratchFolder scratch("statement_bench");
    const std::string workstation = scratch.Path();
    std::filesystem::create_directories(workstation + "\\Rep_DB");
    DIR_WORKSTATION_SET(workstation);
    TheBranch().CPERUSAHAAN = "Koperasi Sejahtera";
    TheBranch().CNAMACABANG = "Cabang Dago";
    TheOperator().CUSERNAMA = "Budi Santoso";

    DBMEMBER member;
    member.LIID = 1001;
    member.CKODE = "M-1001";
    member.CNAMA = "Siti Rahayu";
    BASMUTATION history;
    FillStatementHistory(history);

    // The 1e9 start values let the first run set every best.
    double bestTables = 1e9, bestLayout = 1e9, bestTotal = 1e9;
    // Only the last run's page count is kept for the printout.
    size_t pages = 0;
    for (int run = 0; run < kRuns; ++run) {
        const Clock::time_point start = Clock::now();
        // A failed table write ends the bench with 1, before anything is printed.
        if (!KONTROCREATE(nullptr, Date::FromYMD(2024, 4, 4), Date(), Date(), "", "", 0, "") ||
            !PAYMUTCREATE(nullptr, member, history, Array()))
            return 1;
        const Clock::time_point written = Clock::now();
        // The form is loaded again on every run, so its loading counts in the layout time.
        const report::ReportForm form = StatementForm(RET_DIR_REPDB());
        const report::ReportDocument document = report::LayOutReport(form, report::ReadReportData(form));
        const Clock::time_point laidOut = Clock::now();
        pages = document.pages.size();
        bestTables = std::min(bestTables, Seconds(start, written));
        bestLayout = std::min(bestLayout, Seconds(written, laidOut));
        bestTotal = std::min(bestTotal, Seconds(start, laidOut));
    }
    std::printf("Statement of %d history lines, best of %d runs (%zu pages):\n", kLines, kRuns, pages);
    std::printf("  work tables written  %.3f s\n", bestTables);
    std::printf("  pages laid out       %.3f s\n", bestLayout);
    std::printf("  together             %.3f s (target < 2 s)\n", bestTotal);
    std::fflush(stdout);
    // The exit code is 0 when the best total is under 2 s and 2 when it misses that target.
    return bestTotal < 2.0 ? 0 : 2;
}

}  // namespace
}  // namespace brinsolate

int main() { return brinsolate::Run(); }
