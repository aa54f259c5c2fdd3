// The computer date and time window, with the clock's last step replaced so
// that no test sets the machine's clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/system/system_clock.h"
#include "owner_form.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "utility/computer_clock/computer_date_time_window.h"

namespace brinsolate {
namespace {

using testing::ClickControl;
using testing::ModalScript;
using testing::OwnerForm;
using testing::TextOf;
using Window = WINCOMPUTERDATETIME;

// Records what the clock would be set to; refuses when told to.
struct ClockRecorder {
    ClockRecorder() {
        // Every attempt to set the clock is recorded. When refusing, the last error is set to
        // ERROR_PRIVILEGE_NOT_HELD and false is returned, so the window has a reason to report.
        SetUniversalClockSetter([this](const SYSTEMTIME& universal) {
            set.push_back(universal);
            if (refuse) ::SetLastError(ERROR_PRIVILEGE_NOT_HELD);
            return !refuse;
        });
    }
    // Clears the setter before `this` goes away, because the lambda holds a pointer to this
    // recorder.
    ~ClockRecorder() { SetUniversalClockSetter(nullptr); }
    std::vector<SYSTEMTIME> set;
    bool refuse = false;
};

struct ClockRun {
    int result = -1;
    std::vector<std::string> boxes;
    std::vector<SYSTEMTIME> set;
    bool stayedOpen = false;  // still open after the first Ok
};

// Opens the window (today 04/04/2024 10:20:30), types `newDate`, ticks the
// named check boxes by real clicks, presses Ok and, when the window stays,
// closes it.
ClockRun RunClock(const Value& validation, const char* newDate, std::vector<int> clicks = {}, bool refuse = false,
                  const char* newTime = nullptr) {
    // Declared before the window, so the recording services and the clock recorder outlive it and
    // catch every box and clock call.
    RecordingServices seam;
    ClockRecorder clock;
    clock.refuse = refuse;
    OwnerForm owner;
    Window window;
    EXPECT_TRUE(window.INIT(&owner.form, validation));
    HWND h = window.HANDLE();
    ClockRun run;
    // Two steps: the first only clicks the check boxes, and the second types the new date and
    // presses Ok.
    ModalScript script({
        [&] {
            for (int id : clicks) testing::ClickWindow(::GetDlgItem(h, id));
            return true;
        },
        [&] {
            ::SetDlgItemTextA(h, Window::kIdNewDate, newDate);
            if (newTime) ::SetDlgItemTextA(h, Window::kIdNewTime, newTime);
            ClickControl(h, Window::kIdOk);
            // A refused date leaves the window open, so this records the refusal, and the Close
            // click lets SHOW return.
            run.stayedOpen = ::IsWindow(h);
            if (run.stayedOpen) ClickControl(h, Window::kIdClose);
            return true;
        },
    });
    window.SHOW();
    EXPECT_TRUE(script.Finished());
    run.result = window.RESULT();
    for (const auto& box : seam.messageBoxes) run.boxes.push_back(box.text);
    run.set = clock.set;
    return run;
}

// Converts a local date and time to universal time using the machine's current zone, as the window
// does, and dereferences the result without checking it.
SYSTEMTIME UniversalOf(int y, int m, int d, const char* time) {
    TIME_ZONE_INFORMATION zone{};
    ::GetTimeZoneInformation(&zone);
    return *UniversalClockOf(Date::FromYMD(y, m, d), time, zone);
}

// Compares only the calendar date and the hour, minute and second.
bool SameTime(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
           a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

TEST(ComputerDateTime, TheValidationBoundRefusesAnEarlierDateUnlessCleared) {
    const Value validation(Date::FromYMD(2024, 4, 10));
    const struct {
        const char* newDate;
        bool clearBound;
        bool accepted;
    } cases[] = {
        {"09/04/2024", false, false},
        {"09/04/2024", true, true},
        {"10/04/2024", false, true},  // the bound itself passes
    };
    for (const auto& c : cases) {
        // Ticking kIdAboveValidation clears the bound, so the earlier date is accepted.
        const auto run = RunClock(validation, c.newDate,
                                  c.clearBound ? std::vector<int>{Window::kIdAboveValidation} : std::vector<int>{});
        EXPECT_EQ(run.result, c.accepted ? 1 : 0) << c.newDate << c.clearBound;
        EXPECT_EQ(run.stayedOpen, !c.accepted) << c.newDate << c.clearBound;
        if (c.accepted) {
            ASSERT_EQ(run.set.size(), 1u);
            // atoi reads the leading day, so "09/04/2024" gives 9. No new time is typed, so
            // today's 10:20:30 is expected.
            EXPECT_TRUE(SameTime(run.set[0], UniversalOf(2024, 4, std::atoi(c.newDate), "10:20:30")));
        } else {
            EXPECT_EQ(run.boxes, std::vector<std::string>{"Tanggal baru di bawah Tanggal Validasi !"});
            EXPECT_TRUE(run.set.empty());
        }
    }
}

TEST(ComputerDateTime, WithoutAValidationDateTheBoundIsToday) {
    // An empty value and a default Date both count as having no validation date.
    for (const Value& validation : {Value(), Value(Date())}) {
        // With today as the bound, 03/04/2024 falls one day short and is refused.
        const auto run = RunClock(validation, "03/04/2024");
        EXPECT_EQ(run.boxes, std::vector<std::string>{"Tanggal baru di bawah Tanggal Validasi !"});
        EXPECT_TRUE(run.stayedOpen);
    }
}

TEST(ComputerDateTime, AnEmptyNewDateIsRefused) {
    const auto run = RunClock(Value(), "");
    EXPECT_EQ(run.boxes, std::vector<std::string>{"Tanggal baru belum diisi !"});
    EXPECT_TRUE(run.set.empty());
}

TEST(ComputerDateTime, TickingTheTimeBoxEnablesTheTimeEditAndSetsThatTime) {
    RecordingServices seam;
    ClockRecorder clock;
    OwnerForm owner;
    Window window;
    ASSERT_TRUE(window.INIT(&owner.form, Value()));
    HWND h = window.HANDLE();
    ModalScript script({
        [&] {
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(h, Window::kIdNewTime)));
            testing::ClickWindow(::GetDlgItem(h, Window::kIdSetTime));
            return true;
        },
        [&] { return ::IsWindowEnabled(::GetDlgItem(h, Window::kIdNewTime)) != FALSE; },
        [&] {
            ::SetDlgItemTextA(h, Window::kIdNewDate, "05/04/2024");
            ::SetDlgItemTextA(h, Window::kIdNewTime, "23:45:10");
            return ClickControl(h, Window::kIdOk);
        },
    });
    window.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(window.RESULT(), 1);
    ASSERT_EQ(clock.set.size(), 1u);
    EXPECT_TRUE(SameTime(clock.set[0], UniversalOf(2024, 4, 5, "23:45:10")));
}

TEST(ComputerDateTime, ARefusingClockKeepsTheWindowOpenWithTheReason) {
    const auto run = RunClock(Value(), "04/04/2024", {}, true);
    EXPECT_TRUE(run.stayedOpen);
    EXPECT_EQ(run.result, 0);
    ASSERT_EQ(run.boxes.size(), 1u);
    // The prefix is 37 characters, so a length above 38 means a reason of at least two characters
    // follows it.
    EXPECT_EQ(run.boxes[0].rfind("Tanggal/Jam komputer gagal diubah !\r\n", 0), 0u) << run.boxes[0];
    EXPECT_GT(run.boxes[0].size(), 38u);
}

}  // namespace
}  // namespace brinsolate
