// The key help: one row per key in the order given, three columns.
#include "utility/key_help/key_help.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "owner_form.h"
#include "platform/gui/testing/drawing_watch.h"
#include "platform/gui/testing/modal_script.h"

namespace brinsolate {
namespace {

using testing::ClickControl;
using testing::ModalScript;
using testing::OwnerForm;

// The row goes in wParam and the column in iSubItem. Text longer than 255 characters is cut off by
// the buffer.
std::string CellText(HWND list, int row, int column) {
    char text[256] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return text;
}

// format keeps only the justification bits of the column's fmt, so other column flags do not
// affect the comparison.
struct Column {
    std::string caption;
    int format;
};

Column ColumnOf(HWND list, int column) {
    char text[64] = {};
    LVCOLUMNA description{};
    // The mask asks for caption and format only. Without LVCF_FMT, fmt would stay zero, which
    // reads as LVCFMT_LEFT and would hide a wrong alignment.
    description.mask = LVCF_TEXT | LVCF_FMT;
    description.pszText = text;
    description.cchTextMax = sizeof text;
    ::SendMessageA(list, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&description));
    return {text, description.fmt & LVCFMT_JUSTIFYMASK};
}

// The rows shown, each as its three texts joined by "|".
std::vector<std::string> ShownRows(const KEYHELP::KeyList& keys, std::vector<Column>* columns = nullptr) {
    OwnerForm owner;
    KEYHELP help;
    // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(help.INIT(&owner.form, keys));
    std::vector<std::string> rows;
    // The steps run inside SHOW's modal loop. The first reads every row, and the three column
    // descriptions when asked; the second clicks Close, which ends the loop.
    ModalScript script({
        [&] {
            HWND list = ::GetDlgItem(help.HANDLE(), KEYHELP::kIdList);
            // The row count drives the loop, so an empty key list gives an empty result.
            const int count = int(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
            for (int row = 0; row < count; ++row)
                rows.push_back(CellText(list, row, 0) + "|" + CellText(list, row, 1) + "|" + CellText(list, row, 2));
            if (columns)
                for (int column = 0; column < 3; ++column) columns->push_back(ColumnOf(list, column));
            return true;
        },
        [&] { return ClickControl(help.HANDLE(), KEYHELP::kIdClose); },
    });
    // SHOW blocks until the dialog closes, so Finished and RESULT are checked only after both
    // steps have run.
    help.SHOW();
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(help.RESULT(), 0);
    return rows;
}

TEST(KeyHelp, ListsEachKeyInOrderUnderItsThreeColumns) {
    std::vector<Column> columns;
    const auto rows =
        ShownRows({{"F1", "Show Single Line Edit Set Key list"}, {"F2", "Return to First Set Value"}}, &columns);
    // Each key appears as "Key " plus its name, a fixed "=" and its description, in the order
    // given.
    EXPECT_EQ(rows, (std::vector<std::string>{"Key F1|=|Show Single Line Edit Set Key list",
                                              "Key F2|=|Return to First Set Value"}));
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].caption, "Key");
    EXPECT_EQ(columns[0].format, LVCFMT_LEFT);
    // The middle column has no caption and is centred.
    EXPECT_EQ(columns[1].caption, "");
    EXPECT_EQ(columns[1].format, LVCFMT_CENTER);
    EXPECT_EQ(columns[2].caption, "Description");
    EXPECT_EQ(columns[2].format, LVCFMT_LEFT);
}

TEST(KeyHelp, WithoutKeysTheListIsEmpty) { EXPECT_TRUE(ShownRows({}).empty()); }

TEST(KeyHelp, TheRowsGoInWithTheListsDrawingHeld) {
    // The watch counts list rows added while it lives. Three keys must give three rows, none of
    // them added while the list was drawing, and AllDrawing must hold once the dialog has closed.
    testing::DrawingWatch watch;
    ShownRows({{"F1", "Help"}, {"F2", "First value"}, {"F3", "Find"}});
    EXPECT_EQ(watch.RowsAdded(), 3);
    EXPECT_EQ(watch.RowsAddedWhileDrawing(), 0);
    EXPECT_TRUE(watch.AllDrawing());
}

}  // namespace
}  // namespace brinsolate
