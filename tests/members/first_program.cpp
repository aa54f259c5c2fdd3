/*
 * Runs this test program again as a child process filtered to FirstProgram tests, with its task
 * passed in an environment variable as five parts split by ';'. The child logs in to the given
 * scope and sends one top-up or one new member, and expects the answer to come back Lost. In
 * "kill" mode the session's message pump ends the process with kKilled once the server's count of
 * requests to the page no longer reads "Ok:<sent>", which means the request has arrived. In a
 * normal run the variable is unset, so the test skips.
 */
#include "first_program.h"

#include <gtest/gtest.h>

#include "core/registry/registry.h"
#include "core/registry/registry_functions.h"
#include "core/settings/global_settings.h"
#include "link/records/member_record.h"
#include "link/server/book_once.h"
#include "link/server/member_save_once.h"
#include "live_server.h"
#include "platform/runtime/win32/windows_services.h"

namespace brinsolate::test {
namespace {

constexpr const char* kTask = "BRI_FIRST_PROGRAM";

// Splits at every ';' and keeps empty pieces: "a;;b" gives {"a", "", "b"}, and an empty text gives
// one empty part. On the last pass, substr from `at` with npos takes the rest.
std::vector<std::string> Parts(const std::string& task) {
    std::vector<std::string> parts;
    for (size_t at = 0, end = 0; end != std::string::npos; at = end + 1) {
        end = task.find(';', at);
        parts.push_back(task.substr(at, end - at));
    }
    return parts;
}

TEST(FirstProgram, SendsARequestWhoseAnswerIsLostAndEnds) {
    const std::string task = testing::Environment(kTask);
    if (task.empty()) GTEST_SKIP() << "the first program of a restart test";
    const std::vector<std::string> parts = Parts(task);
    // The parts are, in order, mode, request, scope, what and sent, as RunFirstProgram joins them.
    ASSERT_EQ(parts.size(), 5u) << task;
    const std::string& mode = parts[0];
    const bool topUp = parts[1] == "top-up";
    const std::string& scope = parts[2];
    const std::string& what = parts[3];
    const std::string sentAlready = "Ok:" + parts[4];
    const std::string page = topUp ? "/jsphp/mutasidebet.php" : "/jsphp/pelangedit.php";
    // The same application name as the starting test, so both programs use one registry key.
    APPLICATIONNAMESET("BrinsolateMembersTest");  // the starting test's key, which outlives this program
    OREGISTRYHKCU = std::make_unique<CLASS_HKCU>();
    NewSession("WINETEST");
    testing::LogIn(Session(), scope);
    Session().SetTimeout(2000);
    if (mode == "kill") {
        // Killed once the server has the request: its answer never comes.
        ::SetTimer(nullptr, 0, 50, nullptr);
        Session().SetMessagePump([scope, page, sentAlready] {
            MSG message;
            while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {}
            if (testing::SwitchSettings(scope, "requests=" + page) != sentAlready)
                ::TerminateProcess(::GetCurrentProcess(), kKilled);
        });
    }
    // Answers false to every text it is given.
    const auto no = [](const std::string&) { return false; };
    AnswerKind kind = AnswerKind::Ok;
    std::string text;
    if (topUp) {
        const auto booked =
            BookOnce(Session(), BookingPage::kTopUp, {std::stoi(what), Value(2), Value(4000), "", "", "Type 2"}, no);
        ASSERT_TRUE(booked);
        kind = booked->kind;
        text = booked->text;
    } else {
        const auto saved = SaveMemberOnce(Session(), true, 0, FirstProgramMember(what), no);
        ASSERT_TRUE(saved);
        kind = saved->kind;
        text = saved->text;
    }
    EXPECT_EQ(kind, AnswerKind::Lost) << text;
}

}  // namespace

DBMEMBER FirstProgramMember(const std::string& name) {
    DBMEMBER member;
    member.CNAMA = name;
    member.CALAMAT = "Jl. Restart";
    member.DTGLLAHIR = Date::FromYMD(1990, 1, 31);
    member.WJENISKEL = 1;
    return member;
}

DWORD RunFirstProgram(const FirstProgramTask& task) {
    char exe[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, exe, MAX_PATH);
    // The filter limits the child to this file's test.
    std::string line = std::string("\"") + exe + "\" --gtest_filter=FirstProgram.*";
    // Joined in the order Parts reads back, with `sent` as a decimal number.
    const std::string text = std::string(task.mode) + ";" + task.request + ";" + task.scope + ";" + task.what + ";" +
                             std::to_string(task.sent);
    ::SetEnvironmentVariableA(kTask, text.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started =
        ::CreateProcessA(exe, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
    ::SetEnvironmentVariableA(kTask, nullptr);
    // -1 stands for a child that never started. After a wait that does not end, the exit code read
    // is whatever GetExitCodeProcess reports for the still-running child.
    if (!started) return DWORD(-1);
    DWORD code = DWORD(-1);
    EXPECT_EQ(::WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0) << "the first program did not end";
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return code;
}

LocalTime ComputerClockNow() { return WindowsServices().Now(); }

}  // namespace brinsolate::test
