// The standard dialogs ask the service seam with what the caller set, and
// answer the person's choice or nothing on a cancel.
#include <gtest/gtest.h>

#include "platform/gui/standard_dialogs.h"
#include "platform/runtime/testing/recording_services.h"
#include "test_windows.h"

namespace brinsolate::test {
namespace {

TEST(StandardDialogs, SaveAsAsksWithCaptionNameAndStylesAndAnswersTheChoice) {
    RecordingServices seam;
    TESTDIALOG owner;
    ASSERT_TRUE(owner.Create(nullptr, false));
    SAVEASDIALOG dialog(&owner, "20240404.JPG");
    dialog.SETSTYLE(OFN_NONETWORKBUTTON | OFN_ENABLESIZING);
    dialog.CAPTION("Fillup file name");
    // ChooseFile queues the answer for the next save dialog. The request the dialog makes is kept
    // in saveDialogs for the checks that follow.
    seam.ChooseFile("C:\\Temp\\shot.JPG");
    EXPECT_TRUE(dialog.SHOW());
    EXPECT_EQ(dialog.FILENAME(), "C:\\Temp\\shot.JPG");
    ASSERT_EQ(seam.saveDialogs.size(), 1u);
    const FileDialogRequest& asked = seam.saveDialogs[0];
    // The owner travels as the owning window's handle widened to an integer.
    EXPECT_EQ(asked.owner, reinterpret_cast<uintptr_t>(owner.HANDLE()));
    EXPECT_EQ(asked.caption, "Fillup file name");
    EXPECT_EQ(asked.fileName, "20240404.JPG");
    EXPECT_EQ(asked.flags, uint32_t(OFN_NONETWORKBUTTON | OFN_ENABLESIZING));

    // With no answer queued, the second SHOW is a cancel, which returns false and clears FILENAME.
    EXPECT_FALSE(dialog.SHOW()) << "unscripted: the person cancels";
    EXPECT_EQ(dialog.FILENAME(), "");
}

TEST(StandardDialogs, OpenSplitsTheFolderAndPassesTheFilter) {
    RecordingServices seam;
    // The initial path is split into the folder C:\Photos and the pattern after it, which becomes
    // the file name.
    OPENDIALOG dialog(nullptr, "C:\\Photos\\*.JPG;*.JPEG");
    dialog.SETFILTER({{"JPEG File", "*.JPG;*.JPEG"}});
    dialog.SETSTYLE(OFN_NOCHANGEDIR | OFN_HIDEREADONLY);
    // SETSTYLE with false clears the given flag, so only OFN_NOCHANGEDIR is asked for.
    dialog.SETSTYLE(OFN_HIDEREADONLY, false);
    EXPECT_FALSE(dialog.SHOW());
    ASSERT_EQ(seam.openDialogs.size(), 1u);
    const FileDialogRequest& asked = seam.openDialogs[0];
    EXPECT_EQ(asked.initialFolder, "C:\\Photos");
    EXPECT_EQ(asked.fileName, "*.JPG;*.JPEG");
    ASSERT_EQ(asked.filters.size(), 1u);
    EXPECT_EQ(asked.filters[0].first, "JPEG File");
    // The Win32 filter index counts from 1, so the one filter set is index 1.
    EXPECT_EQ(asked.filterIndex, 1u);
    EXPECT_EQ(asked.flags, uint32_t(OFN_NOCHANGEDIR));
}

TEST(StandardDialogs, FontDialogStartsWithThePresetAndAnswersTheChosenFont) {
    RecordingServices seam;
    // The script checks the request built from the preset font and then rewrites it as the
    // person's choice. Returning true means OK.
    seam.fontDialogScript.push_back([](FontDialogRequest& request) {
        EXPECT_EQ(request.faceName, "Tahoma");
        EXPECT_EQ(request.weight, FW_BOLD);
        EXPECT_LT(request.height, 0) << "a character height";
        request.faceName = "Arial";
        // pointSize is in tenths, so 120 comes back as POINTSIZE_ 12.
        request.pointSize = 120;  // tenths
        request.weight = FW_NORMAL;
        request.italic = true;
        return true;
    });
    STANDARDFONTDIALOG dialog(nullptr);
    // The preset's true third argument arrives as weight FW_BOLD, and its size arrives as a
    // negative character height.
    dialog.FONT(std::make_shared<FONT>(9, "Tahoma", true));
    ASSERT_TRUE(dialog.SHOW());
    ASSERT_NE(dialog.FONT(), nullptr);
    EXPECT_EQ(dialog.FONT()->FONTFACENAME_(), "Arial");
    EXPECT_EQ(dialog.FONT()->POINTSIZE_(), 12);
    EXPECT_FALSE(dialog.FONT()->BOLD());
    EXPECT_TRUE(dialog.FONT()->ITALIC());
    EXPECT_NE(dialog.FONT()->HANDLE(), nullptr);

    EXPECT_FALSE(dialog.SHOW());
    EXPECT_EQ(dialog.FONT(), nullptr) << "a cancel gives no font";
}

TEST(StandardDialogs, PaletteDialogAnswersTheChosenColour) {
    RecordingServices seam;
    seam.colorDialogScript.push_back([](ColorDialogRequest& request) {
        EXPECT_EQ(request.color, RGB(255, 0, 0));
        request.color = RGB(10, 20, 30);
        return true;
    });
    // COLOR(4) reaches the request as RGB(255, 0, 0), and the chosen RGB(10, 20, 30) comes back as
    // the dialog's COLOR.
    const COLOR preset(4);
    PALETTEDIALOG dialog(nullptr, &preset);
    ASSERT_TRUE(dialog.SHOW());
    EXPECT_EQ(dialog.COLOR(), COLOR(10, 20, 30));
    // PALETTEDIALOG must also count as a STANDARDCOLORDIALOG when asked by class name.
    EXPECT_TRUE(dialog.IsInstanceOf("STANDARDCOLORDIALOG"_sym));
}

}  // namespace
}  // namespace brinsolate::test
