// The catalogue of ready-made buttons: what each shows and offers as its
// tip in each language once its window has given it a caption, and the
// pictures it was made with.
#include <gtest/gtest.h>

#include <map>

#include "button_test_windows.h"

namespace brinsolate::test {
namespace {

// Gives every catalogue class one factory signature, so the table can hold a plain function
// pointer; each button is made at (10,10), 130 by 60. The conversion to unique_ptr<_PUSHBUTTON>
// compiles only for classes derived from _PUSHBUTTON, and the caller owns the result, not the
// window.
template <class T>
std::unique_ptr<_PUSHBUTTON> Make(WINDOW* owner, int id) {
    // "Made" is the text each button is made with; it is why the rows of classes that keep their
    // made text expect "Made" as caption.
    return std::make_unique<T>(owner, id, POINT{10, 10}, DIMENSION{130, 60}, "Made");
}

// One row per class: the name ClassName must return, its factory, what the button shows in each
// language after the hyperlabel "Given", and the resource names of its pictures.
struct CatalogueCase {
    const char* className;
    // Filled with a Make<T> instantiation; because it takes the owner window and the id, one table
    // serves every class.
    std::unique_ptr<_PUSHBUTTON> (*make)(WINDOW*, int);
    // For the fixed-caption classes, the caption carries its '&' and the tip is the same text
    // without it.
    Shown indonesian;
    Shown english;
    const char* picture;          // the bitmap beside the caption, or the image button's picture
    const char* disabledPicture;  // nullptr: an image button, which has none
};

// Sizes of the pictures as resources/pictures.txt gives them.
DIMENSION PictureSize(const std::string& name) {
    // Built once on the first call and looked up by resource name; each disabled twin has its
    // picture's size except BMPPREVIEWDISABLE, which is listed 16 wide against 18.
    static const std::map<std::string, DIMENSION> sizes = {
        {"BMPADD2LIST", {18, 17}},
        {"BMPADD2LISTDISABLE", {18, 17}},
        {"BMPBACKUP", {18, 16}},
        {"BMPBACKUPDISABLE", {18, 16}},
        {"BMPCALCULATE", {18, 14}},
        {"BMPCALCULATEDISABLE", {18, 14}},
        {"BMPCANCEL", {18, 16}},
        {"BMPCANCELDISABLE", {18, 16}},
        {"BMPCLEARHISTORY", {20, 16}},
        {"BMPCLEARHISTORYDISABLE", {20, 16}},
        {"BMPCLOSE", {18, 18}},
        {"BMPCLOSEDISABLE", {18, 18}},
        {"BMPCURSORDOWN", {20, 17}},
        {"BMPCURSORDOWNDISABLE", {20, 17}},
        {"BMPDELETE", {20, 16}},
        {"BMPDELETEDISABLE", {20, 16}},
        {"BMPDOCUMENT", {18, 13}},
        {"BMPDOCUMENTDISABLE", {18, 13}},
        {"BMPEDIT", {20, 16}},
        {"BMPEDITDISABLE", {20, 16}},
        {"BMPFIND", {20, 16}},
        {"BMPFINDDISABLE", {20, 16}},
        {"BMPFINDSTOP", {20, 16}},
        {"BMPFINDSTOPDISABLE", {20, 16}},
        {"BMPGLOBALENTRY", {18, 17}},
        {"BMPGLOBALENTRYDISABLE", {18, 17}},
        {"BMPGONEXT", {20, 20}},
        {"BMPGONEXT2", {20, 20}},
        {"BMPGONEXT2DISABLE", {20, 20}},
        {"BMPGONEXTDISABLE", {20, 20}},
        {"BMPGOPREVIOUS", {20, 20}},
        {"BMPGOPREVIOUS2", {20, 20}},
        {"BMPGOPREVIOUS2DISABLE", {20, 20}},
        {"BMPGOPREVIOUSDISABLE", {20, 20}},
        {"BMPHAPUSSLE", {20, 17}},
        {"BMPHAPUSSLEDISABLE", {20, 17}},
        {"BMPHELP", {20, 16}},
        {"BMPHELPDISABLE", {20, 16}},
        {"BMPHISTORY", {19, 16}},
        {"BMPHISTORYDISABLE", {19, 16}},
        {"BMPLINK", {18, 18}},
        {"BMPLINKDISABLE", {18, 18}},
        {"BMPNEW", {13, 15}},
        {"BMPNEWDISABLE", {13, 15}},
        {"BMPOK", {24, 22}},
        {"BMPOKDISABLE", {24, 22}},
        {"BMPPREVIEW", {18, 17}},
        {"BMPPREVIEWDISABLE", {16, 17}},
        {"BMPPRINT", {18, 16}},
        {"BMPPRINTDISABLE", {18, 16}},
        {"BMPPRINTSETUP", {18, 16}},
        {"BMPPRINTSETUPDISABLE", {18, 16}},
        {"BMPPROCESS", {19, 16}},
        {"BMPPROCESSDISABLE", {19, 16}},
        {"BMPREFRESH", {18, 18}},
        {"BMPREFRESHDISABLE", {18, 18}},
        {"BMPREPORT", {19, 16}},
        {"BMPREPORTDISABLE", {19, 16}},
        {"BMPRESTORE", {18, 17}},
        {"BMPRESTOREDISABLE", {18, 17}},
        {"BMPRETURN", {18, 18}},
        {"BMPRETURNDISABLE", {18, 18}},
        {"BMPSAVE", {17, 16}},
        {"BMPSAVEDISABLE", {17, 16}},
        {"BMPSCAN", {22, 19}},
        {"BMPSCANDISABLE", {22, 19}},
        {"BMPSELECT", {20, 14}},
        {"BMPSELECTDISABLE", {20, 14}},
        {"BMPSENDMAIL", {18, 16}},
        {"BMPSENDMAILDISABLE", {18, 16}},
        {"BMPSTART", {22, 14}},
        {"BMPSTARTDISABLE", {22, 14}},
        {"BMPUSER", {20, 16}},
        {"BMPUSERDISABLE", {20, 16}},
        {"BMPZOOM", {15, 16}},
        {"BMPZOOMDISABLE", {15, 16}},
        {"BMPZOOMIN", {15, 16}},
        {"BMPZOOMINDISABLE", {15, 16}},
        {"BMPZOOMOUT", {15, 16}},
        {"BMPZOOMOUTDISABLE", {15, 16}},
        {"CLOSEBUTTON", {100, 52}},
        {"PRINTBUTTON", {100, 52}},
        {"PRINTSETUPBUTTON", {100, 52}},
    };
    // at throws std::out_of_range for a name missing from the table, so an unknown picture fails
    // the test instead of being compared with a default size.
    return sizes.at(name);
}

// Checks that the picture is a BITMAP loaded from the named resource: its class name is that name,
// its handle is non-null and its size matches the table. The ASSERT returns only from this helper,
// so a missing bitmap fails the case while the caller goes on with its next check.
void ExpectPicture(const VOBJECT* picture, const char* name, const std::string& what) {
    const auto* bitmap = dynamic_cast<const BITMAP*>(picture);
    ASSERT_NE(bitmap, nullptr) << what;
    // The rows' picture names double as the expected ClassName of the loaded bitmap.
    EXPECT_EQ(bitmap->ClassName(), name) << what;
    EXPECT_NE(bitmap->HANDLE(), nullptr) << what << ": the resource loads";
    // Compares the size the bitmap loaded with against the listed one.
    EXPECT_EQ(bitmap->SIZE(), PictureSize(name)) << what;
}

// The rows fall into five groups. There are 40 classes ending in 1, with a fixed caption and tip
// for each language, and 4 that show the hyperlabel's "Given" as both caption and tip. Then 3 keep
// "Made" but have a fixed tip, 11 keep "Made" with no tip, and 3 image buttons have a fixed
// caption, a long fixed tip and no disabled picture.
TEST(ReadyMadeButtons, EveryClassShowsItsFixedCaptionTipAndPictures) {
    const CatalogueCase cases[] = {
        {"_PBADD2LIST1",
         Make<_PBADD2LIST1>,
         {"&Masuk List", "Masuk List"},
         {"&Add To List", "Add To List"},
         "BMPADD2LIST",
         "BMPADD2LISTDISABLE"},
        {"_PBASSIGN1",
         Make<_PBASSIGN1>,
         {"&Assign", "Assign"},
         {"&Assign", "Assign"},
         "BMPDOCUMENT",
         "BMPDOCUMENTDISABLE"},
        {"_PBBACK1", Make<_PBBACK1>, {"&Kembali", "Kembali"}, {"&Back", "Back"}, "BMPCANCEL", "BMPCANCELDISABLE"},
        {"_PBBACKUP1", Make<_PBBACKUP1>, {"&Backup", "Backup"}, {"&Backup", "Backup"}, "BMPBACKUP", "BMPBACKUPDISABLE"},
        {"_PBCALCULATE1",
         Make<_PBCALCULATE1>,
         {"&Hitung", "Hitung"},
         {"&Calculate", "Calculate"},
         "BMPCALCULATE",
         "BMPCALCULATEDISABLE"},
        {"_PBCANCEL1", Make<_PBCANCEL1>, {"&Batal", "Batal"}, {"&Cancel", "Cancel"}, "BMPCANCEL", "BMPCANCELDISABLE"},
        {"_PBCLEARHISTORY1",
         Make<_PBCLEARHISTORY1>,
         {"Ha&pus History", "Hapus History"},
         {"Cle&ar History", "Clear History"},
         "BMPCLEARHISTORY",
         "BMPCLEARHISTORYDISABLE"},
        {"_PBCLOSE1", Make<_PBCLOSE1>, {"&Tutup", "Tutup"}, {"Clos&e", "Close"}, "BMPCLOSE", "BMPCLOSEDISABLE"},
        {"_PBCONTINUE1",
         Make<_PBCONTINUE1>,
         {"&Lanjut", "Lanjut"},
         {"C&ontinue", "Continue"},
         "BMPPROCESS",
         "BMPPROCESSDISABLE"},
        {"_PBDELETE1", Make<_PBDELETE1>, {"&Hapus", "Hapus"}, {"Dele&te", "Delete"}, "BMPDELETE", "BMPDELETEDISABLE"},
        {"_PBDETAIL1",
         Make<_PBDETAIL1>,
         {"&Rincian", "Rincian"},
         {"&Detail", "Detail"},
         "BMPDOCUMENT",
         "BMPDOCUMENTDISABLE"},
        {"_PBEDIT1", Make<_PBEDIT1>, {"&Koreksi", "Koreksi"}, {"E&dit", "Edit"}, "BMPEDIT", "BMPEDITDISABLE"},
        {"_PBEXCHANGE1",
         Make<_PBEXCHANGE1>,
         {"Exc&hange", "Exchange"},
         {"Exc&hange", "Exchange"},
         "BMPLINK",
         "BMPLINKDISABLE"},
        {"_PBEXPORT1",
         Make<_PBEXPORT1>,
         {"&Eksport", "Eksport"},
         {"&Export", "Export"},
         "BMPADD2LIST",
         "BMPADD2LISTDISABLE"},
        {"_PBFIND1", Make<_PBFIND1>, {"&Cari", "Cari"}, {"&Find", "Find"}, "BMPFIND", "BMPFINDDISABLE"},
        {"_PBFINDNEXT1",
         Make<_PBFINDNEXT1>,
         {"Cari &Selanjutnya", "Cari Selanjutnya"},
         {"Find &Next", "Find Next"},
         "BMPFIND",
         "BMPFINDDISABLE"},
        {"_PBGLOBALENTRY1",
         Make<_PBGLOBALENTRY1>,
         {"&Global Entry", "Global Entry"},
         {"&Global Entry", "Global Entry"},
         "BMPGLOBALENTRY",
         "BMPGLOBALENTRYDISABLE"},
        {"_PBHISTORY1",
         Make<_PBHISTORY1>,
         {"Hist&ori", "Histori"},
         {"Hist&ory", "History"},
         "BMPHISTORY",
         "BMPHISTORYDISABLE"},
        {"_PBIMPORT1",
         Make<_PBIMPORT1>,
         {"&Import", "Import"},
         {"&Import", "Import"},
         "BMPDOCUMENT",
         "BMPDOCUMENTDISABLE"},
        {"_PBLINK1", Make<_PBLINK1>, {"&Link", "Link"}, {"&Link", "Link"}, "BMPLINK", "BMPLINKDISABLE"},
        {"_PBNEW1", Make<_PBNEW1>, {"T&ambah", "Tambah"}, {"&New", "New"}, "BMPNEW", "BMPNEWDISABLE"},
        {"_PBOK1", Make<_PBOK1>, {"&Ok", "Ok"}, {"&Ok", "Ok"}, "BMPOK", "BMPOKDISABLE"},
        {"_PBPREVIEW1",
         Make<_PBPREVIEW1>,
         {"&Preview", "Preview"},
         {"&Preview", "Preview"},
         "BMPPREVIEW",
         "BMPPREVIEWDISABLE"},
        {"_PBPRINT1", Make<_PBPRINT1>, {"&Cetak", "Cetak"}, {"&Print", "Print"}, "BMPPRINT", "BMPPRINTDISABLE"},
        {"_PBPRINTSETUP1",
         Make<_PBPRINTSETUP1>,
         {"Cetak Set&up", "Cetak Setup"},
         {"Print Set&up", "Print Setup"},
         "BMPPRINTSETUP",
         "BMPPRINTSETUPDISABLE"},
        {"_PBPROCESS1",
         Make<_PBPROCESS1>,
         {"&Proses", "Proses"},
         {"Pr&ocess", "Process"},
         "BMPPROCESS",
         "BMPPROCESSDISABLE"},
        {"_PBPROSESDB1",
         Make<_PBPROSESDB1>,
         {"Proses &Database", "Proses Database"},
         {"Process &Databases", "Process Databases"},
         "BMPPROCESS",
         "BMPPROCESSDISABLE"},
        {"_PBREFRESH1",
         Make<_PBREFRESH1>,
         {"Re&fresh", "Refresh"},
         {"Re&fresh", "Refresh"},
         "BMPREFRESH",
         "BMPREFRESHDISABLE"},
        {"_PBREPAIR1",
         Make<_PBREPAIR1>,
         {"&Perbaiki", "Perbaiki"},
         {"&Repair", "Repair"},
         "BMPPROCESS",
         "BMPPROCESSDISABLE"},
        {"_PBREPORT1",
         Make<_PBREPORT1>,
         {"&Laporan", "Laporan"},
         {"&Report", "Report"},
         "BMPREPORT",
         "BMPREPORTDISABLE"},
        {"_PBRESET1", Make<_PBRESET1>, {"&Reset", "Reset"}, {"&Reset", "Reset"}, "BMPHISTORY", "BMPHISTORYDISABLE"},
        {"_PBRESETPASSWORD1",
         Make<_PBRESETPASSWORD1>,
         {"&Reset Password", "Reset Password"},
         {"&Reset Password", "Reset Password"},
         "BMPHISTORY",
         "BMPHISTORYDISABLE"},
        {"_PBRESTORE1",
         Make<_PBRESTORE1>,
         {"&Restore", "Restore"},
         {"&Restore", "Restore"},
         "BMPRESTORE",
         "BMPRESTOREDISABLE"},
        {"_PBRETURN1", Make<_PBRETURN1>, {"R&etur", "Retur"}, {"R&eturn", "Return"}, "BMPRETURN", "BMPRETURNDISABLE"},
        {"_PBSAVE1", Make<_PBSAVE1>, {"&Simpan", "Simpan"}, {"&Save", "Save"}, "BMPSAVE", "BMPSAVEDISABLE"},
        {"_PBSCAN1", Make<_PBSCAN1>, {"S&can", "Scan"}, {"S&can", "Scan"}, "BMPSCAN", "BMPSCANDISABLE"},
        {"_PBSELECT1", Make<_PBSELECT1>, {"&Pilih", "Pilih"}, {"Se&lect", "Select"}, "BMPSELECT", "BMPSELECTDISABLE"},
        {"_PBSEND1", Make<_PBSEND1>, {"&Kirim", "Kirim"}, {"&Send", "Send"}, "BMPSENDMAIL", "BMPSENDMAILDISABLE"},
        {"_PBSENDEMAIL1",
         Make<_PBSENDEMAIL1>,
         {"Kirim &Email", "Kirim Email"},
         {"Send &Mail", "Send Mail"},
         "BMPSENDMAIL",
         "BMPSENDMAILDISABLE"},
        {"_PBSTART1", Make<_PBSTART1>, {"&Mulai", "Mulai"}, {"&Start", "Start"}, "BMPSTART", "BMPSTARTDISABLE"},
        {"_PBGONEXT2", Make<_PBGONEXT2>, {"Given", "Given"}, {"Given", "Given"}, "BMPGONEXT", "BMPGONEXTDISABLE"},
        {"_PBGONEXTEND2",
         Make<_PBGONEXTEND2>,
         {"Given", "Given"},
         {"Given", "Given"},
         "BMPGONEXT2",
         "BMPGONEXT2DISABLE"},
        {"_PBGOPREVIOUS2",
         Make<_PBGOPREVIOUS2>,
         {"Given", "Given"},
         {"Given", "Given"},
         "BMPGOPREVIOUS",
         "BMPGOPREVIOUSDISABLE"},
        {"_PBGOPREVIOUSTOP2",
         Make<_PBGOPREVIOUSTOP2>,
         {"Given", "Given"},
         {"Given", "Given"},
         "BMPGOPREVIOUS2",
         "BMPGOPREVIOUS2DISABLE"},
        {"_PBADD2LIST2",
         Make<_PBADD2LIST2>,
         {"Made", "Masuk List"},
         {"Made", "Add To List"},
         "BMPADD2LIST",
         "BMPADD2LISTDISABLE"},
        {"_PBNEW2", Make<_PBNEW2>, {"Made", "Tambah"}, {"Made", "New"}, "BMPNEW", "BMPNEWDISABLE"},
        {"_PBPRINTSETUP2",
         Make<_PBPRINTSETUP2>,
         {"Made", "Cetak Setup"},
         {"Made", "Print Setup"},
         "BMPPRINTSETUP",
         "BMPPRINTSETUPDISABLE"},
        {"_PBCURSORDOWN2", Make<_PBCURSORDOWN2>, {"Made", ""}, {"Made", ""}, "BMPCURSORDOWN", "BMPCURSORDOWNDISABLE"},
        {"_PBDELETE2", Make<_PBDELETE2>, {"Made", ""}, {"Made", ""}, "BMPDELETE", "BMPDELETEDISABLE"},
        {"_PBEDIT2", Make<_PBEDIT2>, {"Made", ""}, {"Made", ""}, "BMPEDIT", "BMPEDITDISABLE"},
        {"_PBFIND2", Make<_PBFIND2>, {"Made", ""}, {"Made", ""}, "BMPFIND", "BMPFINDDISABLE"},
        {"_PBFINDSTOP2", Make<_PBFINDSTOP2>, {"Made", ""}, {"Made", ""}, "BMPFINDSTOP", "BMPFINDSTOPDISABLE"},
        {"_PBHAPUSSLE2", Make<_PBHAPUSSLE2>, {"Made", ""}, {"Made", ""}, "BMPHAPUSSLE", "BMPHAPUSSLEDISABLE"},
        {"_PBHELP2", Make<_PBHELP2>, {"Made", ""}, {"Made", ""}, "BMPHELP", "BMPHELPDISABLE"},
        {"_PBUSER2", Make<_PBUSER2>, {"Made", ""}, {"Made", ""}, "BMPUSER", "BMPUSERDISABLE"},
        {"_PBZOOM2", Make<_PBZOOM2>, {"Made", ""}, {"Made", ""}, "BMPZOOM", "BMPZOOMDISABLE"},
        {"_PBZOOMIN2", Make<_PBZOOMIN2>, {"Made", ""}, {"Made", ""}, "BMPZOOMIN", "BMPZOOMINDISABLE"},
        {"_PBZOOMOUT2", Make<_PBZOOMOUT2>, {"Made", ""}, {"Made", ""}, "BMPZOOMOUT", "BMPZOOMOUTDISABLE"},
        {"_BUTTONCLOSE",
         Make<_BUTTONCLOSE>,
         {"&Tutup", "Tutup kotak window bersangkutan...\r\nAlt+F4 atau ESC adalah shortkey-nya..."},
         {"Clos&e", "Close current window...\r\nOr press Alt+F4 or ESC..."},
         "CLOSEBUTTON",
         nullptr},
        {"_BUTTONPRINT", Make<_BUTTONPRINT>, {"&Cetak", "Mencetak..."}, {"&Print", "Print..."}, "PRINTBUTTON", nullptr},
        {"_BUTTONPRINTSETUP",
         Make<_BUTTONPRINTSETUP>,
         {"Cetak Set&up", "Mengeset ukuran kertas, margin dan memilih printer..."},
         {"Print Set&up", "Set paper size, margin and choose printer..."},
         "PRINTSETUPBUTTON",
         nullptr},
    };
    // Guards the table, whose 61 rows are 40 + 4 + 3 + 11 + 3: a row added or dropped without
    // updating the count fails here, before any button is made.
    ASSERT_EQ(std::size(cases), 61u);
    BUTTONSWINDOW window;
    ASSERT_TRUE(window.Create());
    // Ids start at ID_PLACED and are pre-incremented, so the 122 buttons (61 rows times two
    // languages) take 201 to 322; this test never calls the window's Place, whose ids also start
    // above ID_PLACED.
    int id = ID_PLACED;
    for (const CatalogueCase& c : cases) {
        for (const unsigned short language : {kIndonesian, kEnglish}) {
            // The language scope opens before the button is made, so both the construction and the
            // hyperlabel caption happen in that language; the scope closes at the end of each
            // inner round.
            const Language scope(language);
            const std::string what =
                std::string(c.className) + (language == kEnglish ? " in English" : " in Indonesian");
            // The button is owned by this round's unique_ptr rather than by the window, and is
            // destroyed before the next one is made.
            std::unique_ptr<_PUSHBUTTON> button = c.make(&window, ++id);
            // The ASSERT stops the whole test at the first button whose window failed to be
            // created, since every later check works on that window.
            ASSERT_NE(button->HANDLE(), nullptr) << what;
            EXPECT_EQ(button->ClassName(), c.className);
            // Gives the button a hyperlabel the same way the window's own Create does; "Given" is
            // what shows on classes without a fixed caption, and the rows record which classes
            // ignore it.
            button->HyperLabel(HYPERLABEL("BUTTONGIVEN"_sym, "Given"));
            const Shown& shown = language == kEnglish ? c.english : c.indonesian;
            // Caption and tip are checked separately, so a failure names the one that differs.
            EXPECT_EQ(button->CAPTION(), shown.caption) << what;
            EXPECT_EQ(button->TOOLTIPTEXT(), shown.tip) << what;
            // A bitmap button must have both a picture and a disabled picture. Any other button is
            // checked through IMAGE, and its row must then leave disabledPicture null, which also
            // keeps a null name from reaching PictureSize.
            if (const auto* bitmapButton = dynamic_cast<const _PUSHBUTTONBITMAP*>(button.get())) {
                ExpectPicture(bitmapButton->BITMAP().get(), c.picture, what);
                // The message gains ", disabled" so that a failure tells which of the two pictures
                // differed.
                ExpectPicture(bitmapButton->BITMAPDISABLED().get(), c.disabledPicture, what + ", disabled");
            } else {
                ExpectPicture(button->IMAGE().get(), c.picture, what + ", image");
                EXPECT_EQ(c.disabledPicture, nullptr) << what;
            }
        }
    }
}

// Two classes whose rows name the same resources, BMPADD2LIST and its twin, still get separate
// objects: their BITMAP and BITMAPDISABLED pointers differ, and so do the GDI handles behind the
// bitmaps.
TEST(ReadyMadeButtons, EachButtonHasPicturesOfItsOwn) {
    BUTTONSWINDOW window;
    // The window is created but not shown; the buttons only need to exist for their pictures to be
    // compared.
    ASSERT_TRUE(window.Create());
    // Export and Add To List show the same glyph pair.
    auto* exporting = window.Place<_PBEXPORT1>(DIMENSION{90, 24}, "Made");
    auto* adding = window.Place<_PBADD2LIST1>(DIMENSION{90, 24}, "Made");
    // The smart pointers compare by the object they point to, not by the bitmap's content.
    EXPECT_NE(exporting->BITMAP(), adding->BITMAP());
    EXPECT_NE(exporting->BITMAP()->HANDLE(), adding->BITMAP()->HANDLE());
    EXPECT_NE(exporting->BITMAPDISABLED(), adding->BITMAPDISABLED());
}

}  // namespace
}  // namespace brinsolate::test
