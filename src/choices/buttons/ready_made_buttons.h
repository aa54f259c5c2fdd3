// The ready-made buttons: each fixes its captions for both languages and
// its pictures, so a window only places it (from its template) and names
// it. The three tables below are the one place that lists them; every
// entry becomes a class of that name (DECLARE_CLASS), so a window makes,
// say, a _PBCLOSE1.
//
// A captioned button shows its fixed caption of the current language
// whatever caption the window assigns (nothing shows it before the window
// assigns one); its tool tip is that caption without "&". Every button gets
// its own pair of bitmap objects, made when the button is.
#pragma once

#include <string>

#include "choices/buttons/bitmap_button.h"
#include "choices/buttons/framework_push_button.h"
#include "graphics/pictures/picture_classes.h"

// Table A, on _PUSHBUTTONBITMAP: class, Indonesian caption, English caption,
// bitmap, disabled bitmap. The record-navigation buttons (final "2") have no
// fixed captions and show the caption their window gives.
#define BRI_CAPTIONED_BUTTONS(X)                                                                     \
    X(_PBADD2LIST1, "&Masuk List", "&Add To List", BMPADD2LIST, BMPADD2LISTDISABLE)                  \
    X(_PBASSIGN1, "&Assign", "&Assign", BMPDOCUMENT, BMPDOCUMENTDISABLE)                             \
    X(_PBBACK1, "&Kembali", "&Back", BMPCANCEL, BMPCANCELDISABLE)                                    \
    X(_PBBACKUP1, "&Backup", "&Backup", BMPBACKUP, BMPBACKUPDISABLE)                                 \
    X(_PBCALCULATE1, "&Hitung", "&Calculate", BMPCALCULATE, BMPCALCULATEDISABLE)                     \
    X(_PBCANCEL1, "&Batal", "&Cancel", BMPCANCEL, BMPCANCELDISABLE)                                  \
    X(_PBCLEARHISTORY1, "Ha&pus History", "Cle&ar History", BMPCLEARHISTORY, BMPCLEARHISTORYDISABLE) \
    X(_PBCLOSE1, "&Tutup", "Clos&e", BMPCLOSE, BMPCLOSEDISABLE)                                      \
    X(_PBCONTINUE1, "&Lanjut", "C&ontinue", BMPPROCESS, BMPPROCESSDISABLE)                           \
    X(_PBDELETE1, "&Hapus", "Dele&te", BMPDELETE, BMPDELETEDISABLE)                                  \
    X(_PBDETAIL1, "&Rincian", "&Detail", BMPDOCUMENT, BMPDOCUMENTDISABLE)                            \
    X(_PBEDIT1, "&Koreksi", "E&dit", BMPEDIT, BMPEDITDISABLE)                                        \
    X(_PBEXCHANGE1, "Exc&hange", "Exc&hange", BMPLINK, BMPLINKDISABLE)                               \
    X(_PBEXPORT1, "&Eksport", "&Export", BMPADD2LIST, BMPADD2LISTDISABLE)                            \
    X(_PBFIND1, "&Cari", "&Find", BMPFIND, BMPFINDDISABLE)                                           \
    X(_PBFINDNEXT1, "Cari &Selanjutnya", "Find &Next", BMPFIND, BMPFINDDISABLE)                      \
    X(_PBGLOBALENTRY1, "&Global Entry", "&Global Entry", BMPGLOBALENTRY, BMPGLOBALENTRYDISABLE)      \
    X(_PBHISTORY1, "Hist&ori", "Hist&ory", BMPHISTORY, BMPHISTORYDISABLE)                            \
    X(_PBIMPORT1, "&Import", "&Import", BMPDOCUMENT, BMPDOCUMENTDISABLE)                             \
    X(_PBLINK1, "&Link", "&Link", BMPLINK, BMPLINKDISABLE)                                           \
    X(_PBNEW1, "T&ambah", "&New", BMPNEW, BMPNEWDISABLE)                                             \
    X(_PBOK1, "&Ok", "&Ok", BMPOK, BMPOKDISABLE)                                                     \
    X(_PBPREVIEW1, "&Preview", "&Preview", BMPPREVIEW, BMPPREVIEWDISABLE)                            \
    X(_PBPRINT1, "&Cetak", "&Print", BMPPRINT, BMPPRINTDISABLE)                                      \
    X(_PBPRINTSETUP1, "Cetak Set&up", "Print Set&up", BMPPRINTSETUP, BMPPRINTSETUPDISABLE)           \
    X(_PBPROCESS1, "&Proses", "Pr&ocess", BMPPROCESS, BMPPROCESSDISABLE)                             \
    X(_PBPROSESDB1, "Proses &Database", "Process &Databases", BMPPROCESS, BMPPROCESSDISABLE)         \
    X(_PBREFRESH1, "Re&fresh", "Re&fresh", BMPREFRESH, BMPREFRESHDISABLE)                            \
    X(_PBREPAIR1, "&Perbaiki", "&Repair", BMPPROCESS, BMPPROCESSDISABLE)                             \
    X(_PBREPORT1, "&Laporan", "&Report", BMPREPORT, BMPREPORTDISABLE)                                \
    X(_PBRESET1, "&Reset", "&Reset", BMPHISTORY, BMPHISTORYDISABLE)                                  \
    X(_PBRESETPASSWORD1, "&Reset Password", "&Reset Password", BMPHISTORY, BMPHISTORYDISABLE)        \
    X(_PBRESTORE1, "&Restore", "&Restore", BMPRESTORE, BMPRESTOREDISABLE)                            \
    X(_PBRETURN1, "R&etur", "R&eturn", BMPRETURN, BMPRETURNDISABLE)                                  \
    X(_PBSAVE1, "&Simpan", "&Save", BMPSAVE, BMPSAVEDISABLE)                                         \
    X(_PBSCAN1, "S&can", "S&can", BMPSCAN, BMPSCANDISABLE)                                           \
    X(_PBSELECT1, "&Pilih", "Se&lect", BMPSELECT, BMPSELECTDISABLE)                                  \
    X(_PBSEND1, "&Kirim", "&Send", BMPSENDMAIL, BMPSENDMAILDISABLE)                                  \
    X(_PBSENDEMAIL1, "Kirim &Email", "Send &Mail", BMPSENDMAIL, BMPSENDMAILDISABLE)                  \
    X(_PBSTART1, "&Mulai", "&Start", BMPSTART, BMPSTARTDISABLE)                                      \
    X(_PBGONEXT2, "", "", BMPGONEXT, BMPGONEXTDISABLE)                                               \
    X(_PBGONEXTEND2, "", "", BMPGONEXT2, BMPGONEXT2DISABLE)                                          \
    X(_PBGOPREVIOUS2, "", "", BMPGOPREVIOUS, BMPGOPREVIOUSDISABLE)                                   \
    X(_PBGOPREVIOUSTOP2, "", "", BMPGOPREVIOUS2, BMPGOPREVIOUS2DISABLE)

// Table B, on _PUSHBUTTONBITMAP2: class, Indonesian tip, English tip ("":
// none), bitmap, disabled bitmap. The tip is chosen once, when the button
// is made; caption assignments change nothing on these buttons.
#define BRI_BITMAP_ONLY_BUTTONS(X)                                                       \
    X(_PBADD2LIST2, "Masuk List", "Add To List", BMPADD2LIST, BMPADD2LISTDISABLE)        \
    X(_PBNEW2, "Tambah", "New", BMPNEW, BMPNEWDISABLE)                                   \
    X(_PBPRINTSETUP2, "Cetak Setup", "Print Setup", BMPPRINTSETUP, BMPPRINTSETUPDISABLE) \
    X(_PBCURSORDOWN2, "", "", BMPCURSORDOWN, BMPCURSORDOWNDISABLE)                       \
    X(_PBDELETE2, "", "", BMPDELETE, BMPDELETEDISABLE)                                   \
    X(_PBEDIT2, "", "", BMPEDIT, BMPEDITDISABLE)                                         \
    X(_PBFIND2, "", "", BMPFIND, BMPFINDDISABLE)                                         \
    X(_PBFINDSTOP2, "", "", BMPFINDSTOP, BMPFINDSTOPDISABLE)                             \
    X(_PBHAPUSSLE2, "", "", BMPHAPUSSLE, BMPHAPUSSLEDISABLE)                             \
    X(_PBHELP2, "", "", BMPHELP, BMPHELPDISABLE)                                         \
    X(_PBUSER2, "", "", BMPUSER, BMPUSERDISABLE)                                         \
    X(_PBZOOM2, "", "", BMPZOOM, BMPZOOMDISABLE)                                         \
    X(_PBZOOMIN2, "", "", BMPZOOMIN, BMPZOOMINDISABLE)                                   \
    X(_PBZOOMOUT2, "", "", BMPZOOMOUT, BMPZOOMOUTDISABLE)

// Table C, on _PUSHBUTTON: class, Indonesian caption, English caption, the
// large picture shown as the button's image (a class of its own over the
// 100 x 52 resource of its name), Indonesian tip, English tip. The caption
// stays the window text, for its hot key; the tip is the button's own
// whatever tip it is given.
#define BRI_IMAGE_BUTTONS(X)                                                          \
    X(_BUTTONCLOSE, "&Tutup", "Clos&e", CLOSEBUTTON,                                  \
      "Tutup kotak window bersangkutan...\r\nAlt+F4 atau ESC adalah shortkey-nya...", \
      "Close current window...\r\nOr press Alt+F4 or ESC...")                         \
    X(_BUTTONPRINT, "&Cetak", "&Print", PRINTBUTTON, "Mencetak...", "Print...")       \
    X(_BUTTONPRINTSETUP, "Cetak Set&up", "Print Set&up", PRINTSETUPBUTTON,            \
      "Mengeset ukuran kertas, margin dan memilih printer...", "Set paper size, margin and choose printer...")

namespace brinsolate {

#define BRI_CAPTIONED_BUTTON_CLASS(NAME, INDONESIAN, ENGLISH, GLYPH, DISABLED)                       \
    class NAME : public _PUSHBUTTONBITMAP {                                                          \
        DECLARE_CLASS(NAME, _PUSHBUTTONBITMAP)                                                       \
        NAME(WINDOW* oOwner, int xID);                                                               \
        NAME(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText); \
                                                                                                     \
    private:                                                                                         \
        void FixFace();                                                                              \
    };

#define BRI_BITMAP_ONLY_BUTTON_CLASS(NAME, INDONESIAN_TIP, ENGLISH_TIP, GLYPH, DISABLED)             \
    class NAME : public _PUSHBUTTONBITMAP2 {                                                         \
        DECLARE_CLASS(NAME, _PUSHBUTTONBITMAP2)                                                      \
        NAME(WINDOW* oOwner, int xID);                                                               \
        NAME(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText); \
                                                                                                     \
    private:                                                                                         \
        void FixFace();                                                                              \
    };

#define BRI_IMAGE_BUTTON_PICTURE_CLASS(NAME, INDONESIAN, ENGLISH, PICTURE, INDONESIAN_TIP, ENGLISH_TIP) \
    class PICTURE : public _BITMAP {                                                                    \
        DECLARE_CLASS(PICTURE, _BITMAP)                                                                 \
        PICTURE() : _BITMAP(RESOURCEID(#PICTURE)) {}                                                    \
    };

#define BRI_IMAGE_BUTTON_CLASS(NAME, INDONESIAN, ENGLISH, PICTURE, INDONESIAN_TIP, ENGLISH_TIP)     \
    class NAME : public _PUSHBUTTON {                                                               \
        DECLARE_CLASS(NAME, _PUSHBUTTON)                                                            \
        NAME(WINDOW* oOwner, int xID);                                                              \
        NAME(WINDOW* oOwner, int xID, POINT oPoint, DIMENSION oDimension, const std::string& cText, \
             DWORD kStyle = WS_TABSTOP);                                                            \
        using _PUSHBUTTON::TOOLTIPTEXT;                                                             \
        /* Whatever tip is given, the button's own of the current language. */                      \
        void TOOLTIPTEXT(const std::string& cText) override;                                        \
                                                                                                    \
    private:                                                                                        \
        void FixFace();                                                                             \
    };

BRI_CAPTIONED_BUTTONS(BRI_CAPTIONED_BUTTON_CLASS)
BRI_BITMAP_ONLY_BUTTONS(BRI_BITMAP_ONLY_BUTTON_CLASS)
BRI_IMAGE_BUTTONS(BRI_IMAGE_BUTTON_PICTURE_CLASS)
BRI_IMAGE_BUTTONS(BRI_IMAGE_BUTTON_CLASS)

#undef BRI_CAPTIONED_BUTTON_CLASS
#undef BRI_BITMAP_ONLY_BUTTON_CLASS
#undef BRI_IMAGE_BUTTON_PICTURE_CLASS
#undef BRI_IMAGE_BUTTON_CLASS

}  // namespace brinsolate
