// The list view's "Additional" submenu: built into the first popup of every
// context menu the list view is given, and the commands it carries out.
#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "listviews/context_menu/column_configuration_dialog.h"
#include "listviews/dialogs/dialog_extra.h"
#include "listviews/dialogs/lv_column_do.h"
#include "listviews/dialogs/lv_find.h"
#include "listviews/dialogs/lv_subtotal.h"
#include "listviews/list_view/list_view.h"
#include "listviews/store/sort_cycle.h"
#include "platform/gui/handle_registry.h"
#include "windows/menus/context_menu.h"
#include "windows/menus/ready_context_menus.h"

namespace brinsolate {
namespace {

// One entry of the Additional submenu: its command id, the symbol of its label, and its English
// and Indonesian captions.
struct AdditionalItem {
    int id;  // -1: a separator
    const char* name;
    const char* english;
    const char* indonesian;
};

// Entries appear in this order; their ids are the cases LVMENUEVENT carries out.
constexpr AdditionalItem kAdditionalItems[] = {
    {8001, "LVMENU_ORIGINAL_SORTING", "Return to Original Sorting", "Kembali ke Urutan Semula"},
    {8002, "LVMENU_AUTO_SIZE_COLUMN", "Auto-size All Columns", "Auto-size Semua Kolom"},
    {-1, nullptr, nullptr, nullptr},
    {8003, "LVMENU_COLUMN_CONFIGURATION", "Column Configuration...", "Konfigurasi Kolom..."},
    {8004, "LVMENU_COLUMN_CALCULATION", "Column Calculation...", "Kalkulasi Kolom..."},
    {8005, "LVMENU_COLUMN_SUBTOTAL", "Column Sub Total...", "Sub Total Kolom..."},
    {8007, "LVMENU_LVINFORMATION", "ListView Information", "Informasi ListView"},
    {-1, nullptr, nullptr, nullptr},
    {8006, "LVMENU_LVMARK_COLOR", "Set Marked ListView-Item Color", "Set Warna Tanda (Mark) ListView-Item"},
    {8008, "LVMENU_LVITEM_BACKGROUND", "Set ListView-Item Background Color", "Set Warna Background ListView-Item"},
    {8009, "LVMENU_LVBACKGROUND", "Set ListView Background Color", "Set Warna Background ListView"},
    {8010, "LVMENU_LVFONT", "Set ListView Text-Font", "Set Huruf Teks pada ListView"},
    {8012, "LVMENU_LVFIND", "Find Item in ListView", "Mencari Item pada ListView"},
    {-1, nullptr, nullptr, nullptr},
    {8014, "LVMENU_EXPORT2XLS", "Export to XLS/Excel file...", "Eksport ke file XLS/Excel..."},
};

// A function-local static holding the installed dialog, or nullptr until
// SetColumnConfigurationDialog sets one.
ColumnConfigurationDialog& InstalledColumnConfiguration() {
    static ColumnConfigurationDialog dialog = nullptr;
    return dialog;
}

}  // namespace

void SetColumnConfigurationDialog(ColumnConfigurationDialog dialog) { InstalledColumnConfiguration() = dialog; }

// Clearing the flag makes the submenu get built again into the newly given menu. A null menu is
// replaced by an empty one in CONTEXTMENUADDITIONALINIT.
void _LISTVIEW::CONTEXTMENU(std::shared_ptr<MENU> oMenu) {
    LISTVIEW::CONTEXTMENU(std::move(oMenu));  // the old menu goes with its last holder
    additionalBuilt_ = false;
    CONTEXTMENUADDITIONAL();
}

void _LISTVIEW::CONTEXTMENUADDITIONAL() {
    // The flag is set even when INIT found no popup, so the build is not tried again until a new
    // menu is given.
    if (additionalBuilt_) return;
    CONTEXTMENUADDITIONALINIT();
    additionalBuilt_ = true;
}

void _LISTVIEW::CONTEXTMENUADDITIONALINIT() {
    bool newMenu = false;
    // A menu made here has no entries of its own, so no separator goes before the submenu.
    if (!CONTEXTMENU()) {
        LISTVIEW::CONTEXTMENU(std::make_shared<LVMENUEMPTY>());
        newMenu = true;
    }
    const HMENU popupHandle = CONTEXTMENU()->GETSUBMENU(0);
    MENU* popup = popupHandle ? WCGetMenuByHandle_(popupHandle) : nullptr;
    if (!popup) return;
    // Tidied before the submenu comes, so the separator that sets it off
    // from the menu's own entries stays.
    CONTEXTMENU()->RESTRUCTURE(popupHandle);
    if (!newMenu) popup->APPENDITEM(-1);

    additional_ = std::make_shared<_CONTEXTMENU>();
    const long language = LANGUAGEGET();
    // Language 2 takes the English captions and 1 the Indonesian. Any other language still appends
    // the Additional submenu, but with no entries.
    if (language == 1 || language == 2) {
        for (const AdditionalItem& item : kAdditionalItems) {
            if (item.id == -1) additional_->APPENDITEM(-1);
            else
                additional_->APPENDITEM(item.id,
                                        HYPERLABEL(Symbol(item.name), language == 2 ? item.english : item.indonesian));
        }
    }
    popup->APPENDITEM(additional_, "Additional");
}

// Carries out the submenu's commands by id. Commands that need rows or a selection do nothing
// without them, and 8003 does nothing when column configuration is disabled or no dialog is
// installed.
void _LISTVIEW::LVMENUEVENT(int nItemID) {
    switch (nItemID) {
        case 8001: SORTING(GoingToOriginalSymbol()); break;
        case 8002: AUTOSIZE(); break;
        case 8003:
            if (!DISABLECOLUMNCONFIG() && InstalledColumnConfiguration()) InstalledColumnConfiguration()(*this);
            break;
        case 8004:
            if (SELECTEDCOUNT() > 0) ShowListViewDialog<LVCOLUMNDO>(*this);
            break;
        case 8005:
            if (ITEMCOUNT() > 0) ShowListViewDialog<LVSUBTOTAL>(*this, true);
            break;
        case 8007:
            BOXINFO(OWNER(), "ListView Info",
                    "Total ListViewItem : " + std::to_string(ITEMCOUNT()) + "\r\n" +
                        "Total Selected : " + std::to_string(SELECTEDCOUNT()));
            break;
        case 8006: USERSETMARKCOLOR(); break;
        case 8008:
            if (SELECTEDCOUNT() > 0) USERSETITEMBACKGROUND();
            break;
        case 8009: USERSETBACKGROUND(); break;
        case 8010: USERSETFONT(); break;
        case 8012:
            if (ITEMCOUNT() > 0) ShowListViewDialog<LVFIND>(*this);
            break;
        case 8014: EXPORT2XLS(); break;
        default: break;
    }
}

}  // namespace brinsolate
