// The index builder with the program's own progress window: when it opens,
// what it shows, how often it steps; a caller's elapsed-time window; the
// failure box.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "data_windows_fixture.h"
#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/runtime/error.h"
#include "platform/runtime/testing/recording_services.h"
#include "table_functions/index_progress_ui.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_create_order.h"
#include "table_functions/vo_open.h"
#include "utility/busy_windows/install_busy_windows.h"
#include "utility/busy_windows/progress_line.h"

namespace brinsolate {

// A caller's own index window, which the program itself does not have.
class WININDEXES : public DIALOGWINDOW, public IndexElapsedWindow {
    // The program itself has no window like this one; the builder reads STARTTIME and the two
    // texts below from it, and the test checks the elapsed time it writes there.
    DECLARE_CLASS(WININDEXES, DIALOGWINDOW)
    std::string STARTTIME() const override { return "10:19:45"; }
    // Both texts are null until a test points them at controls it owns, as the elapsed-time test
    // does; the window does not own them.
    FIXEDTEXT* ODCELAPSEDTIME() const override { return elapsedTime; }
    FIXEDTEXT* ODCELAPSEDINFO() const override { return elapsedInfo; }
    FIXEDTEXT* elapsedTime = nullptr;
    FIXEDTEXT* elapsedInfo = nullptr;
};
DEFINE_CLASS(WININDEXES)

namespace {

using namespace testing;

// Passes everything on to the installed window layer and notes what the builder asked.
class WatchedProgress : public IndexProgressUi {
public:
    // InstallProgressUi returns the layer it replaces, which is kept in shown_ and put back by the
    // destructor. So each watch must end before the next one starts, as the first test does with
    // its inner block; otherwise the second watch would wrap the first and not the installed
    // layer.
    WatchedProgress() : shown_(InstallProgressUi(this)) {}
    ~WatchedProgress() override { InstallProgressUi(shown_); }
    void SetCaption(VOBJECT* control, const std::string& text) override { shown_->SetCaption(control, text); }
    void SetPosition(VOBJECT* bar, int position) override { shown_->SetPosition(bar, position); }
    // The window stays owned by the caller; only its raw pointer and handle are kept, so the test
    // can later check with IsWindow that the build closed it.
    std::unique_ptr<IndexProgressWindow> OpenProgressWindow(VOBJECT* owner) override {
        ++opened;
        ownerGiven = owner;
        auto window = shown_->OpenProgressWindow(owner);
        open = window.get();
        windowHandle = dynamic_cast<WINDOW*>(open->Window())->HANDLE();
        return window;
    }
    // Each step overwrites the caption and both info lines, so after the build they hold the last
    // step's texts, e.g. "Record : 100 / 101" for 101 records.
    void ProcessQueuedMessages() override {
        ++steps;
        if (open) {
            char caption[256] = {};
            ::GetWindowTextA(windowHandle, caption, sizeof caption);
            windowCaption = caption;
            // A dynamic_cast to a reference throws std::bad_cast if the line is not a
            // ProgressLine, which fails the test.
            info1 = dynamic_cast<ProgressLine&>(*open->Info1()).CAPTION();
            info2 = dynamic_cast<ProgressLine&>(*open->Info2()).CAPTION();
            // ownerTookInput only ever goes from false to true: one step with the owner enabled is
            // enough to fail the test.
            if (auto* owner = dynamic_cast<WINDOW*>(ownerGiven))
                ownerTookInput = ownerTookInput || ::IsWindowEnabled(owner->HANDLE());
        }
        // The snapshot is taken before the real queue runs, so it records what was shown at this
        // step.
        shown_->ProcessQueuedMessages();
    }

    int opened = 0, steps = 0;
    VOBJECT* ownerGiven = nullptr;
    IndexProgressWindow* open = nullptr;
    HWND windowHandle = nullptr;
    std::string windowCaption, info1, info2;
    bool ownerTookInput = false;  // at a step, while the window was open

private:
    IndexProgressUi* shown_;
};

// The cast to unsigned char keeps std::tolower defined for bytes above 127; the expected window
// caption holds the index path in lower case.
std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class IndexProgress : public ::testing::Test {
protected:
    void SetUp() override {
        // The busy windows are installed before the owner is made, and SetUp replaces the error
        // block with one that does nothing, so a failed build returns false instead of stopping
        // the test.
        InstallBusyWindows();
        owner_.INIT(nullptr, "DataWindowsOwner", false);
        owner_.SHOW();
        previousBlock_ = InstallErrorBlock([](ERROR&) {});  // failures stand, so the answers show
    }
    void TearDown() override {
        // Undone in reverse: the error block comes back first, then the tables close so the
        // scratch folder's files are released, then the progress layer is cleared.
        InstallErrorBlock(previousBlock_);
        TableAreas().CloseAll();
        InstallProgressUi(nullptr);
    }
    // A table of `count` members, open under `alias`.
    void OpenMembers(const std::string& alias, int count) {
        WriteMemberTable(folder_ / (alias + ".MC2"), count);
        ASSERT_TRUE(VOOPEN(alias + ".MC2", alias, Array(), folder_.Path() + "\\", false));
    }
    bool Build(const std::string& alias, VOBJECT* first, VOBJECT* second = nullptr, VOBJECT* third = nullptr,
               VOBJECT* bar = nullptr) {
        // Both the key and the tag are "ID", which is why the second info line reads "ID,  ID".
        return VOCREATEORDER(first, second, third, bar, alias, "ID", "ID", Bag(alias), "", false);
    }
    std::string Bag(const std::string& alias) const { return folder_ / (alias + ".CDX"); }

    RecordingServices seam_;
    ScratchFolder folder_;
    DIALOGWINDOW owner_;
    ErrorBlock previousBlock_;
};

// 100 records build without a window or a single step. With 101 the window opens and steps every
// ten records, so record 101 brings no step and the last counter shown is 100 / 101.
TEST_F(IndexProgress, OneHundredRecordsShowNothingAndOneMoreOpensTheWindowWithStepsOfTen) {
    OpenMembers("T100", 100);
    OpenMembers("T101", 101);
    {
        WatchedProgress watch;
        EXPECT_TRUE(Build("T100", &owner_));
        EXPECT_EQ(watch.opened, 0);
        EXPECT_EQ(watch.steps, 0);
    }
    WatchedProgress watch;
    EXPECT_TRUE(Build("T101", &owner_));
    EXPECT_EQ(watch.opened, 1);
    EXPECT_EQ(watch.ownerGiven, &owner_);
    EXPECT_EQ(watch.steps, 10);  // records 10, 20, ... 100
    EXPECT_EQ(watch.windowCaption, "Create file : " + Lower(Bag("T101")));
    EXPECT_EQ(watch.info1, "ID,  ID");
    EXPECT_EQ(watch.info2, "Record : 100 / 101");
    EXPECT_FALSE(::IsWindow(watch.windowHandle));  // closed with the build
    EXPECT_FALSE(watch.ownerTookInput) << "the queue runs at each step: the owner must not start another statement";
    EXPECT_TRUE(::IsWindowEnabled(owner_.HANDLE()));
    EXPECT_TRUE(FileExists(Bag("T101")));
}

// When all four of the caller's controls are given, no window opens and the texts and the bar go
// into those controls. With only the first one given, the program's window opens with that control
// as its owner.
TEST_F(IndexProgress, TheCallersControlsShowTheBuildUnlessOnlyTheFirstIsGiven) {
    OpenMembers("T101", 101);
    FIXEDTEXT file(&owner_, 301, POINT{0, 0}, DIMENSION{300, 20}, "");
    FIXEDTEXT tag(&owner_, 302, POINT{0, 20}, DIMENSION{300, 20}, "");
    FIXEDTEXT counter(&owner_, 303, POINT{0, 40}, DIMENSION{300, 20}, "");
    PROGRESSBAR bar(&owner_, 304, POINT{0, 60}, DIMENSION{300, 20});
    {
        WatchedProgress watch;
        EXPECT_TRUE(Build("T101", &file, &tag, &counter, &bar));
        EXPECT_EQ(watch.opened, 0);
        EXPECT_EQ(file.CAPTION(), "Create file : " + Lower(Bag("T101")));
        EXPECT_EQ(tag.CAPTION(), "ID,  ID");
        EXPECT_EQ(counter.CAPTION(), "Record : 100 / 101");
        EXPECT_EQ(bar.POSITION(), 100);
    }
    WatchedProgress watch;
    EXPECT_TRUE(Build("T101", &file));
    EXPECT_EQ(watch.opened, 1);
    EXPECT_EQ(watch.ownerGiven, &file);
    EXPECT_EQ(watch.info2, "Record : 100 / 101");
}

// With 100 records no progress window opens, yet the caller's window still gets the elapsed time:
// 10:20:30 minus a start of 10:19:45 is 45 seconds. Its info text stays empty.
TEST_F(IndexProgress, ACallersIndexWindowShowsTheTimeSinceItsStart) {
    OpenMembers("T100", 100);
    WININDEXES window;
    ASSERT_TRUE(window.INIT(nullptr, "DataWindowsOwner", false));
    FIXEDTEXT elapsedTime(&window, 301, POINT{0, 0}, DIMENSION{300, 20}, "");
    FIXEDTEXT elapsedInfo(&window, 302, POINT{0, 20}, DIMENSION{300, 20}, "");
    window.elapsedTime = &elapsedTime;
    window.elapsedInfo = &elapsedInfo;
    EXPECT_TRUE(Build("T100", &window));
    EXPECT_EQ(elapsedTime.CAPTION(), "Elapsed Time: 00:00:45");  // the seam's clock says 10:20:30
    EXPECT_EQ(elapsedInfo.CAPTION(), "");
}

TEST_F(IndexProgress, AnIndexFileThatCannotBeMadeIsToldWithTheSystemsReason) {
    OpenMembers("T101", 101);
    // The MISSING subfolder is never made before the call, so creating the index file there must
    // fail.
    const std::string bag = folder_ / "MISSING\\T101.CDX";
    EXPECT_FALSE(VOCREATEORDER(&owner_, nullptr, nullptr, nullptr, "T101", "ID", "ID", bag, "", false));
    ASSERT_EQ(seam_.messageBoxes.size(), 1u);
    const std::string& text = seam_.messageBoxes[0].text;
    // The box must begin with the alias and the full index path, then a line break, and the
    // system's reason must follow it.
    const std::string head = "Alias: T101, Error creating index file: " + bag + " !\r\n";
    ASSERT_EQ(text.substr(0, head.size()), head);
    EXPECT_GT(text.size(), head.size()) << "the system's reason on the last line";
    EXPECT_NE(text.substr(head.size()), "No error") << text;
    // The engine keeps the new order and writes it when the table closes.
    ::CreateDirectoryA((folder_ / "MISSING").c_str(), nullptr);
}

}  // namespace
}  // namespace brinsolate
