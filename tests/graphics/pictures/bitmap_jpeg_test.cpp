// The picture control's right-click menu: its items' states as the menu
// shows them, and the actions on files through scripted dialogs and boxes.
#include <gtest/gtest.h>

#include "choices/jpeg/bitmap_jpeg.h"
#include "choices/jpeg/jpeg_context_menu.h"
#include "pictures_window.h"
#include "platform/gui/menu.h"
#include "platform/gui/testing/modal_script.h"
#include "platform/gui/testing/pointer_input.h"
#include "platform/runtime/testing/recording_services.h"
#include "platform/win32/handles.h"
#include "test_pictures.h"

namespace brinsolate::test {
namespace {

using namespace jpeg_menu;

// MF_BYCOMMAND finds the item anywhere in the menu, submenus included; the masked state becomes a
// bool.
bool Greyed(const BITMAPJPEG& control, int id) {
    return ::GetMenuState(control.CONTEXTMENU()->HANDLE(), UINT(id), MF_BYCOMMAND) & MF_GRAYED;
}

// The buffer has MAX_PATH room because the delete item's caption carries the picture's full path.
std::string Caption(const BITMAPJPEG& control, int id) {
    char text[MAX_PATH] = {};
    ::GetMenuStringA(control.CONTEXTMENU()->HANDLE(), UINT(id), text, sizeof text, MF_BYCOMMAND);
    return text;
}

// The command as the menu sends it to the control's window.
void Choose(const BITMAPJPEG& control, int id) { ::SendMessageA(control.HANDLE(), WM_COMMAND, MAKEWPARAM(id, 0), 0); }

// Each test opens a window and places a shown 200 by 150 picture control in it, so every test
// starts with no picture.
class PictureMenu : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Open());
        control = window.Place<BITMAPJPEG>(200, 150);
        control->SHOW();
    }
    // Writes a solid red JPEG of the given size into the scratch folder and returns its full path;
    // a failed write is a non-fatal expectation, so the test goes on.
    std::string Jpeg(const std::string& name, int width, int height) {
        const std::string path = folder.Folder() + name;
        EXPECT_TRUE(WriteJpeg(path, width, height, RGB(255, 0, 0)));
        return path;
    }

    // Declared first, so it is destroyed last and records everything the window and control do.
    RecordingServices seam;
    const testing::ScratchFolder folder{"pictures"};  // goes after the window that shows its files
    PICTURESWINDOW window;
    BITMAPJPEG* control = nullptr;
};

// The items are found by command id; the popup at position 0 is then checked by position.
TEST_F(PictureMenu, ComesFromTheResourceWithItsCaptions) {
    const struct {
        int id;
        const char* caption;
    } items[] = {{kZoomIn, "Zoom I&n"},
                 {kZoomOut, "Zoom &Out"},
                 {kOriginalSize, "Original &Size"},
                 {kFitToObjectArea, "&Fit To Object Area"},
                 {kAssignPicture, "&Assign Picture"},
                 {kRemovePicture, "&Remove Picture"}};
    for (const auto& item : items) EXPECT_EQ(Caption(*control, item.id), item.caption);
    HMENU popup = ::GetSubMenu(control->CONTEXTMENU()->HANDLE(), 0);
    EXPECT_EQ(::GetMenuItemCount(popup), 9) << "seven commands and two separators";
    EXPECT_EQ(::GetMenuState(popup, 4, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));
    EXPECT_EQ(::GetMenuState(popup, 7, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR));
}

// The cases run in order on one control, each starting from the state the one before left. The
// level is -1 when the picture is fitted and 0 at original size. Zoom In is greyed at 5, Zoom Out
// at -5, and both with no picture. Items that act on a picture are greyed without one, and Assign
// Picture is greyed in no case. The delete item's caption names the file in its brackets only
// while a picture is held.
TEST_F(PictureMenu, GreysItemsByPictureAndLevel) {
    const std::string file = Jpeg("photo.jpg", 300, 200);
    const struct {
        const char* when;
        std::function<void()> act;
        bool zoomIn, zoomOut, needPicture;
        int level;
    } cases[] = {
        {"no picture", [] {}, true, true, true, 0},
        {"fitted", [&] { control->FILENAME(file); }, false, false, false, -1},
        {"level 4", [&] { control->ZOOM(4); }, false, false, false, 4},
        {"Zoom In to 5", [&] { Choose(*control, kZoomIn); }, true, false, false, 5},
        {"Zoom Out to 4", [&] { Choose(*control, kZoomOut); }, false, false, false, 4},
        {"level -4", [&] { control->ZOOM(-4); }, false, false, false, -4},
        {"Zoom Out to -5", [&] { Choose(*control, kZoomOut); }, false, true, false, -5},
        {"Original Size", [&] { Choose(*control, kOriginalSize); }, false, false, false, 0},
        {"Fit To Object Area", [&] { Choose(*control, kFitToObjectArea); }, false, false, false, -1},
        {"Remove Picture", [&] { Choose(*control, kRemovePicture); }, true, true, true, -1},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(control->ZoomLevel(), c.level) << c.when;
        EXPECT_EQ(Greyed(*control, kZoomIn), c.zoomIn) << c.when;
        EXPECT_EQ(Greyed(*control, kZoomOut), c.zoomOut) << c.when;
        for (const int id : {kOriginalSize, kFitToObjectArea, kRemovePicture, kDeleteFilePicture})
            EXPECT_EQ(Greyed(*control, id), c.needPicture) << c.when << ": " << id;
        EXPECT_FALSE(Greyed(*control, kAssignPicture)) << c.when;
        EXPECT_EQ(Caption(*control, kDeleteFilePicture),
                  "&Delete File Picture (" + (c.needPicture ? std::string() : file) + ")")
            << c.when;
    }
}

// The script waits until the popup is shown, then presses N, the accelerator of Zoom In; the
// pointer is put over the control before the button goes down and up. Zoom In from the fitted
// level -1 gives 0.
TEST_F(PictureMenu, ARightClickOpensItAndItsCommandsReachTheControl) {
    control->FILENAME(Jpeg("photo.jpg", 300, 200));
    ASSERT_EQ(control->ZoomLevel(), -1);
    testing::ModalScript script({[] { return testing::PopupMenuShown() && testing::PressKey('N'); }});  // Zoom I&n
    testing::MovePointerTo(control->HANDLE());
    testing::RightButton(true);
    testing::RightButton(false);
    // PumpUntil keeps messages moving so the menu and its command can run.
    EXPECT_TRUE(testing::PumpUntil([&] { return control->ZoomLevel() == 0; }));
    EXPECT_TRUE(script.Finished());
}

// A 1500 by 100 picture fitted to the control gives level -7, below the -5 at which Zoom Out
// stops. Zoom Out is greyed, yet Zoom In still steps by one, to -6, and ZOOM reports the same
// level.
TEST_F(PictureMenu, AFitBelowMinusFiveStillZoomsIn) {
    control->FILENAME(Jpeg("wide.jpg", 1500, 100));
    ASSERT_EQ(control->ZoomLevel(), -7);
    EXPECT_TRUE(Greyed(*control, kZoomOut));
    EXPECT_FALSE(Greyed(*control, kZoomIn));
    Choose(*control, kZoomIn);
    EXPECT_EQ(control->ZoomLevel(), -6);
    EXPECT_EQ(control->ZOOM(), -6);
}

// The first scripted answer returns false, which cancels the dialog. The request is checked, then
// a second pick assigns the chosen file without any box.
TEST_F(PictureMenu, AssignPictureOpensTheDialogOnThePhotoFolder) {
    const std::string file = Jpeg("chosen.jpg", 60, 40);
    seam.fileDialogScript.push_back([](FileDialogRequest&) { return false; });
    Choose(*control, kAssignPicture);
    ASSERT_EQ(seam.openDialogs.size(), 1u);
    const FileDialogRequest& request = seam.openDialogs[0];
    // The owner is the window holding the control.
    EXPECT_EQ(request.owner, reinterpret_cast<uintptr_t>(window.HANDLE()));
    EXPECT_EQ(request.initialFolder, "Photos");
    EXPECT_EQ(request.fileName, "*.JPG;*.JPEG");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0], std::make_pair(std::string("JPEG File"), std::string("*.JPG;*.JPEG")));
    // Only these four flags are required; any other flags are masked out.
    EXPECT_EQ(request.flags & (OFN_NOCHANGEDIR | OFN_NONETWORKBUTTON | OFN_ENABLESIZING | OFN_HIDEREADONLY),
              DWORD(OFN_NOCHANGEDIR | OFN_NONETWORKBUTTON | OFN_ENABLESIZING | OFN_HIDEREADONLY));
    EXPECT_FALSE(control->JPEGOK()) << "cancelled";

    seam.ChooseFile(file);
    Choose(*control, kAssignPicture);
    EXPECT_EQ(control->FILENAME(), file);
    EXPECT_TRUE(seam.messageBoxes.empty());
}

// With ONLYDIRPHOTOS set, a file outside Photos is refused with a box and no picture is taken.
TEST_F(PictureMenu, OnlyThePhotoFolderWhenAsked) {
    control->ONLYDIRPHOTOS(true);
    seam.ChooseFile(Jpeg("outside.jpg", 60, 40));
    Choose(*control, kAssignPicture);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Only valid any pictures file in this path: Photos\\");
    EXPECT_FALSE(control->JPEGOK());

    // Inside the folder (in any case) the name is taken: here it names no file.
    seam.ChooseFile("photos\\inside.jpg");
    Choose(*control, kAssignPicture);
    ASSERT_EQ(seam.messageBoxes.size(), 2u);
    // rfind at 0 checks that the box's text starts with this, whatever follows.
    EXPECT_EQ(seam.messageBoxes[1].text.rfind("Missing file : photos\\inside.jpg", 0), 0u);
}

// The confirmation has No as its default button. Answering No keeps both the file and the picture.
// Answering Yes drops the picture and deletes the file, with no box beyond the confirmation.
TEST_F(PictureMenu, DeleteFilePictureAsksWithNoAsDefault) {
    const std::string file = Jpeg("doomed.jpg", 60, 40);
    control->FILENAME(file);
    seam.AnswerMessageBoxes({IDNO});
    Choose(*control, kDeleteFilePicture);
    ASSERT_EQ(seam.messageBoxes.size(), 1u);
    EXPECT_EQ(seam.messageBoxes[0].text, "Are you sure want to delete file : " + file + " ?");
    EXPECT_EQ(seam.messageBoxes[0].style & MB_DEFMASK, UINT(MB_DEFBUTTON2));
    EXPECT_TRUE(control->JPEGOK());

    seam.AnswerMessageBoxes({IDYES});
    Choose(*control, kDeleteFilePicture);
    EXPECT_FALSE(control->JPEGOK());
    EXPECT_EQ(::GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(seam.messageBoxes.size(), 2u);
}

// The held handle is local, so it closes at the end of the test, before the fixture's scratch
// folder goes. The failed deletion ends with a box naming the file; no exit code is recorded and
// the file is still there.
TEST_F(PictureMenu, AFileThatCannotBeDeletedIsToldAndTheProgramGoesOn) {
    const std::string file = Jpeg("held.jpg", 60, 40);
    control->FILENAME(file);
    // Held open without delete sharing, so every try fails.
    const FileHandle held(
        ::CreateFileA(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    seam.tickStep = 1000;  // the pauses between the tries pass at once
    seam.AnswerMessageBoxes({IDYES});
    Choose(*control, kDeleteFilePicture);
    EXPECT_FALSE(control->JPEGOK()) << "the picture is let go of first";
    EXPECT_TRUE(seam.exitCodes.empty());
    ASSERT_FALSE(seam.messageBoxes.empty());
    EXPECT_EQ(seam.messageBoxes.back().text, "The file could not be deleted : " + file);
    EXPECT_NE(::GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace brinsolate::test
