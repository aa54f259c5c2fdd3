// Filling a list from a work area in both window bases: the count text and
// the bar, the order and the scope, and every way the fill stops.
#include <gtest/gtest.h>

#include "fill_windows.h"
#include "member_table.h"
#include "platform/gui/app.h"
#include "platform/runtime/error.h"
#include "table_functions/table_driver.h"
#include "window_base_test_ids.h"
#include "windows/window_base/table_fill.h"

namespace brinsolate::test {
namespace {

using TableFill = MemberTable;

// The percent is count*100/total truncated: 1/3 gives 33, and 1234/1234567 gives 0 because it is
// under one percent. A total of 0 gives 0 rather than a division, and thousands are grouped with
// dots.
TEST(TableFillProgress, CountsCarryThousandsSeparatorsAndAZeroTotalShowsNoProgress) {
    const struct {
        uint32_t count, total;
        const char* text;
        int percent;
    } cases[] = {
        {1, 3, "Proses no. : 1 / 3", 33},
        {250, 250, "Proses no. : 250 / 250", 100},
        {1234, 1234567, "Proses no. : 1.234 / 1.234.567", 0},
        {4, 0, "Proses no. : 4 / 0", 0},  // rows read while the total is 0
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FillProgressText(c.count, c.total), c.text);
        EXPECT_EQ(FillProgressPercent(c.count, c.total), c.percent) << c.text;
    }
}

// Three records all of group "A", walked in record order.
TEST_F(TableFill, EveryRecordReachesGetDataWithTheRunningCount) {
    CreateMembers(3);
    FILLDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    // The area is named by its alias, the order is left empty, and info and bar receive the
    // running text and position.
    dialog.LVSHOWALLDATA(Value("MEMBER"), "", dialog.info, dialog.bar);

    // Each GETDATA call logs the args it received (the alias here), the record it was on and the
    // info text at that moment.
    ASSERT_EQ(dialog.log.calls.size(), 3u);
    const char* texts[] = {"Proses no. : 1 / 3", "Proses no. : 2 / 3", "Proses no. : 3 / 3"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dialog.log.calls[i].args, "MEMBER");
        EXPECT_EQ(dialog.log.calls[i].record, i + 1);
        EXPECT_EQ(dialog.log.calls[i].info, texts[i]);
    }
    // After the first of three records the bar is at 1*100/3 = 33.
    EXPECT_EQ(dialog.log.calls[0].bar, 33);
    EXPECT_EQ(dialog.bar->POSITION(), 100);
    EXPECT_TRUE(Members().Eof());
    EXPECT_EQ(CurrentAlias(), "OTHER") << "the work area is selected for each operation only";
}

TEST_F(TableFill, AWholeTableInADataWindowEndsAtAHundred) {
    CreateMembers(250);
    FILLWINDOW window;
    ASSERT_TRUE(window.Create());
    window.LVSHOWALLDATA(Value("MEMBER"), "", window.info, window.bar);
    EXPECT_EQ(window.log.calls.size(), 250u);
    EXPECT_EQ(window.info->CAPTION(), "Proses no. : 250 / 250");
    EXPECT_EQ(window.bar->POSITION(), 100);
}

TEST_F(TableFill, AScopeKeyWalksOnlyTheRecordsOfItsKey) {
    // Under the GRP order the records run A(2), B(1,3,5), C(4), so the B scope covers records 1, 3
    // and 5.
    CreateMembers({"B", "A", "B", "C", "B"}, true);
    FILLDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    // The key is padded to GRP's width of 3, as stored.
    dialog.LVSHOWALLDATA(Value(Members().Number()), "GRP", dialog.info, dialog.bar,
                         Value("B  "));  // the area by number
    EXPECT_EQ(dialog.log.Records(), (std::vector<uint32_t>{1, 3, 5}));
    // The total is 5, the whole order, even though the scope covers only 3 records.
    EXPECT_EQ(dialog.info->CAPTION(), "Proses no. : 3 / 5") << "the total is the order's";
    EXPECT_EQ(Members().RecNo(), 4u) << "left on the first record of another key";

    dialog.log.calls.clear();
    // Neither a key no record holds nor the unpadded "B" matches, and null info and bar are
    // accepted.
    for (const char* other : {"X  ", "B"}) {
        dialog.LVSHOWALLDATA(Value("MEMBER"), "GRP", nullptr, nullptr, Value(other));
        EXPECT_TRUE(dialog.log.calls.empty()) << "no record has the key \"" << other << "\"";
    }
}

TEST_F(TableFill, AnEmptyOrderWalksTheOrderTheTableHas) {
    CreateMembers({"B", "A", "C"}, true);
    FILLWINDOW window;
    ASSERT_TRUE(window.Create());
    window.LVSHOWALLDATA(Value("MEMBER"), "", window.info, window.bar);
    // The GRP order still controls the table, so the walk runs A, B, C, which is records 2, 1, 3.
    EXPECT_EQ(window.log.Records(), (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_EQ(window.info->CAPTION(), "Proses no. : 3 / 3");
}

TEST_F(TableFill, ACancelFromAQueuedMessageStopsAfterTheCurrentRecord) {
    CreateMembers(5);
    FILLDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    // Queued at record 2, run before record 3: that record is still taken.
    dialog.log.onRecord = [&](uint32_t record) {
        if (record == 2) dialog.POSTSENDMETHOD("BUTTONBATAL"_sym);
    };
    dialog.LVSHOWALLDATA(Value("MEMBER"), "", dialog.info, dialog.bar);
    EXPECT_EQ(dialog.log.Records(), (std::vector<uint32_t>{1, 2, 3}));
    // Three of five records were taken, so the bar stops at 3*100/5 = 60.
    EXPECT_EQ(dialog.bar->POSITION(), 60) << "the bar keeps its last position";
    EXPECT_EQ(Members().RecNo(), 4u) << "left on the first record not passed";

    FILLWINDOW window;
    ASSERT_TRUE(window.Create());
    window.SHOW();  // a hidden button's click does nothing
    HWND cancel = ::GetDlgItem(window.SurfaceHandle(), ID_CANCEL);
    // The click is queued during record 1, record 2 is still taken, and the bar stops at 2*100/5 =
    // 40.
    window.log.onRecord = [&](uint32_t record) {
        if (record == 1)
            PostToQueue(window.SurfaceHandle(), WM_COMMAND, MAKEWPARAM(ID_CANCEL, BN_CLICKED), LPARAM(cancel));
    };
    window.LVSHOWALLDATA(Value("MEMBER"), "", window.info, window.bar);
    EXPECT_EQ(window.log.Records(), (std::vector<uint32_t>{1, 2})) << "the cancel button's click";
    EXPECT_EQ(window.bar->POSITION(), 40);
}

// Ending the window, unlike a cancel, stops before the record after the one being filled.
TEST_F(TableFill, AWindowEndedMeanwhileStopsBeforeTheNextRecord) {
    CreateMembers(4);
    FILLDIALOG dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.log.onRecord = [&](uint32_t record) {
        if (record == 2) dialog.POSTSENDMETHOD("BUTTONTUTUP"_sym);
    };
    dialog.LVSHOWALLDATA(Value("MEMBER"), "", dialog.info, dialog.bar);
    EXPECT_EQ(dialog.log.Records(), (std::vector<uint32_t>{1, 2}));
    EXPECT_FALSE(dialog.ACTIVE());
    EXPECT_EQ(Members().RecNo(), 3u) << "left on the first record not passed";

    FILLWINDOW window;
    ASSERT_TRUE(window.Create());
    // WM_CLOSE is posted on every record, but the walk stops after the first.
    window.log.onRecord = [&](uint32_t) { PostToQueue(window.HANDLE(), WM_CLOSE, 0, 0); };
    window.LVSHOWALLDATA(Value("MEMBER"), "", window.info, window.bar);
    EXPECT_EQ(window.log.Records(), (std::vector<uint32_t>{1}));
    EXPECT_TRUE(window.WINDOWENDED());
}

TEST_F(TableFill, AnEmptyTableFillsNothingAndLeavesTheBarAlone) {
    // Zero records: GETDATA is never called, so the caption and bar keep what they had before the
    // fill.
    CreateMembers(0);
    FILLWINDOW window;
    ASSERT_TRUE(window.Create());
    window.info->CAPTION("idle");
    window.LVSHOWALLDATA(Value("MEMBER"), "", window.info, window.bar);
    EXPECT_TRUE(window.log.calls.empty());
    EXPECT_EQ(window.info->CAPTION(), "idle");
    EXPECT_EQ(window.bar->POSITION(), 0);
}

// Both browse bases pass the text ".F." as GETDATA's args instead of the alias "MEMBER".
TEST_F(TableFill, BrowseDialogsGetDataWithoutTheAlias) {
    CreateMembers(2);
    _DWBROWSER browser;
    ASSERT_TRUE(browser.Create());
    browser.LVSHOWALLDATA(Value("MEMBER"), "", nullptr, nullptr);
    _DWDATABROWSER dataBrowser;
    ASSERT_TRUE(dataBrowser.Create());
    dataBrowser.LVSHOWALLDATA(Value("MEMBER"), "", nullptr, nullptr);
    for (const FillLog* log : {&browser.log, &dataBrowser.log}) {
        ASSERT_EQ(log->calls.size(), 2u);
        EXPECT_EQ(log->calls[0].args, ".F.");
    }
}

// A window that fills a list but has no GETDATA.
class NOGETDATA : public _DIALOGWINDOW {
    DECLARE_CLASS(NOGETDATA, _DIALOGWINDOW)
};
DEFINE_CLASS(NOGETDATA)

TEST_F(TableFill, AWindowWithoutGetDataFailsWithTheMissingMethodError) {
    CreateMembers(2);
    std::vector<ERROR> raised;
    // Every raised error is collected instead of handled, and the previous block is put back at
    // the end of the test.
    ErrorBlock previous = InstallErrorBlock([&](ERROR& e) { raised.push_back(e); });
    NOGETDATA dialog;
    ASSERT_TRUE(dialog.INIT(nullptr, "FillForm", false));
    dialog.LVSHOWALLDATA(Value("MEMBER"), "", nullptr, nullptr);
    InstallErrorBlock(previous);
    ASSERT_FALSE(raised.empty());
    // The first error raised is the missing-method error for GETDATA.
    EXPECT_EQ(raised[0].GENCODE, EG_NOMETHOD);
    EXPECT_EQ(raised[0].CALLFUNCSYM, "GETDATA"_sym);
}

}  // namespace
}  // namespace brinsolate::test
