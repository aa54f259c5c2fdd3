/*
 * Builds the ready-made context menus from a table of item descriptions. Build makes one popup and
 * fills it with English (language 2) or Indonesian (language 1) captions, adding the key text
 * after a tab, then appends it under a title. BuildListMenu first sets the name symbol to LVMENU1.
 * Each constructor picks its item list, so a menu is built once, in the language current at
 * construction.
 */
#include "windows/menus/ready_context_menus.h"

#include <initializer_list>
#include <memory>

#include "core/private_messages.h"
#include "core/settings/global_settings.h"

namespace brinsolate {
namespace {

struct ReadyItem {
    // The other fields of a separator are unused.
    int id;  // -1: a separator
    const char* name;
    const char* english;
    const char* indonesian;
    // The key text is appended after a tab as the item's shortcut text.
    const char* key;  // shown after a tab; nullptr for none
};

const ReadyItem kSeparator{-1, nullptr, nullptr, nullptr, nullptr};
const ReadyItem kNew{int(msg::kCmdAdd), "LVMENU1_TAMBAH_DATA", "&New Data", "&Tambah Data", "INS"};
// The same command and name as kNew, without the key text.
const ReadyItem kNewWithoutKey{int(msg::kCmdAdd), "LVMENU1_TAMBAH_DATA", "&New Data", "&Tambah Data", nullptr};
const ReadyItem kEdit{int(msg::kCmdEdit), "LVMENU1_KOREKSI_DATA", "E&dit Data", "&Koreksi Data", "BACKSPACE"};
const ReadyItem kDelete{int(msg::kCmdDelete), "LVMENU1_HAPUS_DATA", "Dele&te Data", "&Hapus Data", "DEL"};
const ReadyItem kAddChoice{int(msg::kCmdAddChoice), "MEMILIH_MEMASUKKAN_PILIHAN_BARU", "Add New &Selection",
                           "Memasukkan Pilihan &Baru", nullptr};
const ReadyItem kRemoveChoice{int(msg::kCmdRemoveChoice), "MEMILIH_MENGHAPUS_PILIHAN_YANG_DIPILIH_TERSEBUT",
                              "&Remove current selection", "&Menghapus Pilihan yang dipilih tersebut", nullptr};

constexpr char kListTitle[] = "LVMenu1";

// Appends one popup titled `title` holding the items in the user-interface
// language; in a language without texts the popup stays empty.
void Build(_CONTEXTMENU& menu, const char* title, std::initializer_list<ReadyItem> items) {
    auto popup = std::make_shared<_CONTEXTMENU>();
    const long language = LANGUAGEGET();
    // In any other language an empty popup is still appended under the title.
    if (language == 1 || language == 2) {
        for (const ReadyItem& item : items) {
            if (item.id == -1) {
                // The -1 entry becomes a separator, with no label.
                popup->APPENDITEM(-1);
                continue;
            }
            std::string caption = language == 2 ? item.english : item.indonesian;
            if (item.key) caption = caption + "\t" + item.key;
            // The label's name comes from the table, so an item has the same name in both
            // languages.
            popup->APPENDITEM(item.id, HYPERLABEL(Symbol(item.name), caption));
        }
    }
    menu.APPENDITEM(popup, title);
}

// A list-view menu: answers LVMENU1 whatever its class.
void BuildListMenu(_CONTEXTMENU& menu, std::initializer_list<ReadyItem> items) {
    menu.NAMESYM("LVMENU1"_sym);
    Build(menu, kListTitle, items);
}

}  // namespace

// LVMENU1 does not set a name; NAMESYM falls back to its class's name symbol.
LVMENU1::LVMENU1() { Build(*this, kListTitle, {kNew, kEdit, kSeparator, kDelete}); }
LVMENUEMPTY::LVMENUEMPTY() { BuildListMenu(*this, {}); }
LVMENUHAPUS::LVMENUHAPUS() { BuildListMenu(*this, {kDelete}); }
LVMENUKOREKSI::LVMENUKOREKSI() { BuildListMenu(*this, {kEdit}); }
LVMENUKOREKSIHAPUS::LVMENUKOREKSIHAPUS() { BuildListMenu(*this, {kEdit, kSeparator, kDelete}); }
LVMENUTAMBAH::LVMENUTAMBAH() { BuildListMenu(*this, {kNew}); }
LVMENUTAMBAHHAPUS::LVMENUTAMBAHHAPUS() { BuildListMenu(*this, {kNewWithoutKey, kSeparator, kDelete}); }
LVMENUTAMBAHKOREKSI::LVMENUTAMBAHKOREKSI() { BuildListMenu(*this, {kNew, kSeparator, kEdit}); }
// The PILIH menus set no name either, so each answers its own class's name symbol.
PILIHMENU1::PILIHMENU1() { Build(*this, "PilihMenu1", {kAddChoice, kRemoveChoice}); }
PILIHMENUHAPUS1::PILIHMENUHAPUS1() { Build(*this, "PilihMenuHapus1", {kRemoveChoice}); }

DEFINE_CLASS(LVMENU1)
DEFINE_CLASS(LVMENUEMPTY)
DEFINE_CLASS(LVMENUHAPUS)
DEFINE_CLASS(LVMENUKOREKSI)
DEFINE_CLASS(LVMENUKOREKSIHAPUS)
DEFINE_CLASS(LVMENUTAMBAH)
DEFINE_CLASS(LVMENUTAMBAHHAPUS)
DEFINE_CLASS(LVMENUTAMBAHKOREKSI)
DEFINE_CLASS(PILIHMENU1)
DEFINE_CLASS(PILIHMENUHAPUS1)

}  // namespace brinsolate
