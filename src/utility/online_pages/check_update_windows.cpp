/*
 * Builds two support layouts in code. WINCHECKUPDATE lays out fixed texts from a table, a blinking
 * info text, a download bitmap button and Close over a grey background. WINCHECKUPDATE2 is a data
 * window with two bitmaps, three info texts, a browser control and three bitmap buttons. Its
 * POSTINIT turns off Esc exit and sends the browser to the application-information page.
 */
#include "utility/online_pages/check_update_windows.h"

#include <memory>

#include "choices/buttons/bitmap_button.h"
#include "choices/buttons/ready_made_buttons.h"
#include "edits/fixed_texts/blinking_text.h"
#include "edits/fixed_texts/fixed_text_base.h"
#include "graphics/pictures/picture_classes.h"
#include "platform/gui/brush.h"
#include "platform/gui/color.h"
#include "platform/gui/font.h"
#include "platform/gui/icon.h"
#include "utility/online_pages/support_pages.h"
#include "windows/helpers/english_caption.h"

namespace brinsolate {

namespace {

// Both windows get the same large and small icon from one resource.
void GiveMasterIcons(WINDOW& window) {
    window.ICON(std::make_shared<class ICON>(RESOURCEID("MASTER_ICON"), DIMENSION{32, 32}));
    window.ICONSM(std::make_shared<class ICON>(RESOURCEID("MASTER_ICON"), DIMENSION{16, 16}));
}

std::shared_ptr<BRUSH> CheckUpdateBlack() { return std::make_shared<BRUSH>(COLOR(0)); }

// The button is owned by the given window and takes the normal and disabled bitmaps; it is
// returned so the caller can set more on it.
_PUSHBUTTONBITMAP* CheckUpdateButton(WINDOW* owner, int id, Symbol name, const char* caption,
                                     std::shared_ptr<_BITMAP> bitmap, std::shared_ptr<_BITMAP> disabled) {
    auto* button = owner->OwnControl(std::make_unique<_PUSHBUTTONBITMAP>(owner, id));
    button->HyperLabel(HYPERLABEL(name, caption));
    button->BITMAP(std::move(bitmap));
    button->BITMAPDISABLED(std::move(disabled));
    return button;
}

}  // namespace

bool WINCHECKUPDATE::INIT(WINDOW* oOwner, const Value& uExtra) {
    PREINIT();
    if (!_DIALOGWINDOW::INIT(oOwner, "WinCheckUpdate", true)) return false;
    const struct {
        int id;
        Symbol name;
        const char* caption;
        const char* english;  // nullptr: none
        // A row with nullptr gets no English caption, and a row with -1 keeps the default text
        // color. The first row, id 100, is an empty black text.
        int textColor;        // -1: the default
    } texts[] = {
        {100, "BACKGROUND"_sym, "", nullptr, -1},
        {101, "VERSILAMATEXT"_sym, "Versi Anda Sekarang :", "Your Current Version :", 3},
        {102, "VERSIBARUTEXT"_sym, "Versi di Internet :", "Version on Internet :", 3},
        {103, "VERSILAMA"_sym, "323.418   10 Okt 2011", nullptr, 2},
        {104, "VERSIBARU"_sym, "323.418   10 Okt 2011", nullptr, 6},
    };
    for (const auto& t : texts) {
        auto* text = OwnControl(std::make_unique<FIXEDTEXT>(this, t.id));
        text->HyperLabel(HYPERLABEL(t.name, t.caption));
        if (t.english) CAPENGLISH(*text, t.english);
        // Every text gets its own black brush.
        text->BACKGROUND(CheckUpdateBlack());
        if (t.textColor >= 0) text->TEXTCOLOR(COLOR(t.textColor));
    }
    auto* info = OwnControl(std::make_unique<FIXEDTEXTBLINKING>(this, kIdInfo));
    info->HyperLabel(HYPERLABEL("INFO"_sym, "..."));
    info->BACKGROUND(CheckUpdateBlack());
    info->FONT(std::make_shared<class FONT>(8, "Microsoft Sans Serif", true));
    // The download button shows the document bitmaps, and its English caption is set on the
    // returned button.
    CheckUpdateButton(this, kIdDownload, "BUTTONDOWNLOAD"_sym, "Download Versi Terbaru",
                      std::make_shared<BMPDOCUMENT>(), std::make_shared<BMPDOCUMENTDISABLE>())
        ->CAPENGLISH("Download Latest Version");
    OwnControl(std::make_unique<_PBCLOSE1>(this, kIdClose))->HyperLabel(HYPERLABEL("BUTTONTUTUP"_sym, "&Tutup"));
    CAPTION("Cek Versi Update ...");
    HyperLabel(HYPERLABEL("WINCHECKUPDATE"_sym, "Cek Versi Update ..."));
    CAPENGLISH(*this, "Check Version Update...");
    GiveMasterIcons(*this);
    BACKGROUND(std::make_shared<BRUSH>(COLOR(70, 70, 70)));
    POSTINIT(Value(RefTo(oOwner)), uExtra);
    return true;
}

bool WINCHECKUPDATE2::INIT(WINDOW* oOwner, int nCtlID, const Value&, const CLSID& browserClass) {
    // Fails before any control is created when the base refuses; nCtlID is passed straight to the
    // data-window base.
    if (!_DATAWINDOW::INIT(oOwner, "WinCheckUpdate2", nCtlID)) return false;
    ODCFIXEDBITMAP1 = OwnControl(std::make_unique<FIXEDBITMAP>(this, 100, std::make_shared<BMP_WHATSAPP>()));
    ODCFIXEDBITMAP1->NAMESYM("FIXEDBITMAP1"_sym);
    ODCFIXEDBITMAP2 = OwnControl(std::make_unique<FIXEDBITMAP>(this, 101, std::make_shared<BMP_LINEMSG>()));
    ODCFIXEDBITMAP2->NAMESYM("FIXEDBITMAP2"_sym);
    // All three info texts share a black background, text color 7 and LUSEDRAWTEXT turned off.
    const auto infoText = [&](int id, Symbol name, const std::string& caption) {
        auto* text = OwnControl(std::make_unique<_FIXEDTEXT>(this, id));
        text->HyperLabel(HYPERLABEL(name, caption));
        text->BACKGROUND(CheckUpdateBlack());
        text->TEXTCOLOR(COLOR(7));
        text->LUSEDRAWTEXT(false);
        return text;
    };
    ODCINFOTEXT1 = infoText(102, "INFOTEXT1"_sym, "Support via Whatsapp/Line Messenger :");
    ODCINFOTEXT2 = infoText(103, "INFOTEXT2"_sym, std::string(kMessengerNumber));
    ODCINFOTEXT3 = infoText(104, "INFOTEXT3"_sym, "Nomor ini tidak bisa menerima SMS/Telp");
    ODCINFOTEXT3->CAPENGLISH("This number cannot receive SMS/Call");
    ODCWEBBROWSER = OwnControl(std::make_unique<MSWEBBROWSER>(this, kIdBrowser, browserClass));
    ODCWEBBROWSER->NAMESYM("WEBBROWSER"_sym);
    // The three buttons share the history bitmaps and a size-8 Tahoma font; only the chat button
    // has no English caption.
    const auto button = [&](int id, Symbol name, const char* caption) {
        auto* b = CheckUpdateButton(this, id, name, caption, std::make_shared<BMPHISTORY>(),
                                    std::make_shared<BMPHISTORYDISABLE>());
        b->FONT(std::make_shared<class FONT>(8, "Tahoma", true));
        return b;
    };
    OCCBUTTONCHAT = button(106, "BUTTONCHAT"_sym, "Live Chat");
    OCCBUTTONBUGS = button(107, "BUTTONBUGS"_sym, "Lapor Bugs / Beri Masukan");
    OCCBUTTONBUGS->CAPENGLISH("Bugs Report / Send Suggestions");
    OCCBUTTONCEKVERSI = button(108, "BUTTONCEKVERSI"_sym, "Cek Versi Terbaru");
    OCCBUTTONCEKVERSI->CAPENGLISH("Check Latest Version");
    CAPTION("Online");
    HyperLabel(HYPERLABEL("WINCHECKUPDATE2"_sym, "Online"));
    BACKGROUND(CheckUpdateBlack());
    GiveMasterIcons(*this);
    // This calls the class's own POSTINIT with no arguments, which hides the base overloads, not
    // the base one with owner and argument.
    POSTINIT();
    return true;
}

void WINCHECKUPDATE2::POSTINIT() {
    LALLOWEDESCEXIT(false);
    // Navigation starts here, at creation, unlike BrowserPageDialog, which waits for the first
    // activation.
    ODCWEBBROWSER->NAVIGATE(ApplicationInfoAddress());
}

DEFINE_CLASS(WINCHECKUPDATE)
DEFINE_CLASS(WINCHECKUPDATE2)

}  // namespace brinsolate
