// Every window the program builds, made as the program makes it: a push
// button named after a method calls that method of its window when pressed,
// so a named button whose window has no such method would do nothing. Each
// dialog template of the program is built by a row of the table, so a new
// window without its row fails here too.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "browsers/column_configuration/lv_column_configuration.h"
#include "cards/issue_window.h"
#include "cards/member_scan_window.h"
#include "cards/register_window.h"
#include "data/windows/info_windows.h"
#include "data/windows/repair_window.h"
#include "data/grid/go_to_page.h"
#include "devices/byte_entry/byte_chooser.h"
#include "devices/byte_entry/byte_entry.h"
#include "devices/code_list/code_editor.h"
#include "devices/port_chooser/port_chooser.h"
#include "edits/character_picker/character_picker.h"
#include "edits/date_edits/date_entry.h"
#include "edits/single_line/single_line_edit.h"
#include "link/reader/acr120.h"
#include "link/records/history_table.h"
#include "link/records/member_record.h"
#include "listviews/dialogs/dialog_extra.h"
#include "listviews/dialogs/lv_column_do.h"
#include "listviews/dialogs/lv_find.h"
#include "listviews/dialogs/lv_subtotal.h"
#include "listviews/list_view/list_view.h"
#include "members/balance/balance_window.h"
#include "members/form/member_form.h"
#include "members/history/mutation_window.h"
#include "members/payment_types/payment_type_editor.h"
#include "members/payment_types/payment_types_window.h"
#include "members/pin/member_pin.h"
#include "members/reports/print_setup_window.h"
#include "members/reports/receipt_windows.h"
#include "members/reports/report_set_dialog.h"
#include "members/search/find_member_table.h"
#include "members/search/member_find.h"
#include "members/search/member_pick.h"
#include "members/topup/topup_deduct_window.h"
#include "platform/gui/lists/list_view_item.h"
#include "platform/runtime/testing/recording_services.h"
#include "shell/configuration/configuration_window.h"
#include "shell/login/branch_login.h"
#include "shell/login/operator_login.h"
#include "shell/login/web_code_window.h"
#include "shell/main_window/about_box.h"
#include "shell/main_window/balance_main_window.h"
#include "shell/main_window/operator_main_window.h"
#include "shell/startup/splash_screen.h"
#include "utility/busy_windows/message_show_window.h"
#include "utility/busy_windows/process_window.h"
#include "utility/busy_windows/redo_window.h"
#include "utility/busy_windows/saving_data_window.h"
#include "utility/busy_windows/searching_window.h"
#include "utility/busy_windows/show_delay_window.h"
#include "utility/busy_windows/wait_window.h"
#include "utility/calculator/calculator_window.h"
#include "utility/computer_clock/computer_date_time_window.h"
#include "utility/key_help/key_help.h"
#include "utility/media_player/wmv_player_window.h"
#include "utility/online_pages/bugs_report_window.h"
#include "utility/online_pages/check_update_windows.h"
#include "utility/online_pages/online_chat_window.h"
#include "utility/text_windows/dynamic_info_window.h"
#include "utility/text_windows/info_window.h"
#include "utility/text_windows/selection_window.h"
#include "utility/text_windows/show_box.h"
#include "utility/text_windows/showing_text_window.h"
#include "windows/app/app_object.h"
#include "windows/error_report/error_dialog.h"
#include "windows/message_lists/error_mess_mle.h"
#include "windows/message_lists/error_message.h"
#include "windows/window_base/unbound_buttons.h"

namespace brinsolate::test {

// A dialog that holds a list view, as the list view's own dialogs expect of
// their owner.
class LISTHOSTDIALOG : public _DIALOGWINDOW {
    DECLARE_CLASS(LISTHOSTDIALOG, _DIALOGWINDOW)
    bool Make() {
        // The host is a real dialog built on the WinInfo template before the list view goes in;
        // when this fails no list is made and list stays null.
        if (!_DIALOGWINDOW::INIT(nullptr, "WinInfo", false)) return false;
        // OwnControl takes the new list view, id 900, 200 by 100 at the top-left, and answers a
        // pointer to it, so the list lives as long as the host.
        list = OwnControl(std::make_unique<_LISTVIEW>(this, 900, POINT{0, 0}, DIMENSION{200, 100}));
        // One column, so the list view's own dialogs built on this host have a column to show.
        list->ADDCOLUMN(std::make_shared<LISTVIEWCOLUMN>(20, "Name", Symbol("NAME")));
        return true;
    }
    // Null until Make succeeds; each row checks Make before it dereferences list.
    _LISTVIEW* list = nullptr;
};
DEFINE_CLASS(LISTHOSTDIALOG)

namespace {

// The window and all of its children are passed to UnboundButtonNames, which answers the names of
// buttons that call no method of the window.
std::vector<Symbol> UnboundIn(const WINDOW& window) { return UnboundButtonNames(window, window.GETALLCHILDREN()); }

// Builds the window `W` with `init`, then answers its unbound button names;
// a window that cannot be built answers the name "NOT BUILT".
template <class W>
std::vector<Symbol> Built(const std::function<bool(W&)>& init) {
    // The window exists only inside this call, so its names are gathered before it goes out of
    // scope.
    W window;
    // A failed INIT and an INIT that answers true but leaves no window both give "NOT BUILT"; no
    // template exempts that name, so the test then fails for the row.
    if (!init(window) || !window.HANDLE()) return {Symbol("NOT BUILT")};
    return UnboundIn(window);
}

// The same small member, id 1 with a name, is given to every window that is opened on a member:
// edit, mutation, top-up and deduct.
std::shared_ptr<DBMEMBER> AMember() {
    auto member = std::make_shared<DBMEMBER>();
    member->LIID = 1;
    member->CNAMA = "Hadi";
    return member;
}

// What builds each window of the program, by the name of its dialog template.
std::map<std::string, std::function<std::vector<Symbol>()>> WindowsByTemplate() {
    // A std::map built from this list keeps only the first row of a given name, so a second row
    // for the same template would be dropped without notice.
    return {
        {"KEYHELP", [] { return Built<KEYHELP>([](KEYHELP& w) {
                             return w.INIT(nullptr, {{"F1", "Help"}});
                         }); }},
        {"LVCOLUMNCONFIGURATION",
         [] {
             // The host is local to the lambda and outlives the window built inside Built, which
             // reaches it through &host.
             LISTHOSTDIALOG host;
             if (!host.Make()) return std::vector<Symbol>{Symbol("NOT BUILT")};
             return Built<LVCOLUMNCONFIGURATION>(
                 [&](LVCOLUMNCONFIGURATION& w) { return w.INIT(&host, MakeListViewDialogExtra(*host.list, true)); });
         }},
        {"LVCOLUMNCONFIGURATIONEX",
         [] {
             LISTHOSTDIALOG host;
             // The extended configuration dialog is opened on a configuration dialog, so one is
             // built on the host first; a failure of either gives "NOT BUILT".
             LVCOLUMNCONFIGURATION configuration;
             if (!host.Make() || !configuration.INIT(&host, MakeListViewDialogExtra(*host.list, true)))
                 return std::vector<Symbol>{Symbol("NOT BUILT")};
             return Built<LVCOLUMNCONFIGURATIONEX>([&](LVCOLUMNCONFIGURATIONEX& w) { return w.INIT(&configuration); });
         }},
        {"LVCOLUMNDO",
         [] {
             // Each list-view dialog gets a fresh host of its own, so nothing left by one row
             // reaches the next.
             LISTHOSTDIALOG host;
             if (!host.Make()) return std::vector<Symbol>{Symbol("NOT BUILT")};
             return Built<LVCOLUMNDO>(
                 [&](LVCOLUMNDO& w) { return w.INIT(&host, MakeListViewDialogExtra(*host.list, true)); });
         }},
        {"LVFIND",
         [] {
             LISTHOSTDIALOG host;
             if (!host.Make()) return std::vector<Symbol>{Symbol("NOT BUILT")};
             return Built<LVFIND>([&](LVFIND& w) { return w.INIT(&host, MakeListViewDialogExtra(*host.list, true)); });
         }},
        {"LVSUBTOTAL",
         [] {
             LISTHOSTDIALOG host;
             if (!host.Make()) return std::vector<Symbol>{Symbol("NOT BUILT")};
             return Built<LVSUBTOTAL>(
                 [&](LVSUBTOTAL& w) { return w.INIT(&host, MakeListViewDialogExtra(*host.list, true)); });
         }},
        {"SLECHARACTER",
         [] {
             LISTHOSTDIALOG host;
             if (!host.Make()) return std::vector<Symbol>{Symbol("NOT BUILT")};
             // The edit belongs to the host, so the character picker receives a pointer that stays
             // valid while it is built.
             auto* edit = host.OwnControl(
                 std::make_unique<_SINGLELINEEDIT>(&host, 901, POINT{0, 0}, DIMENSION{100, 20}, DWORD(0)));
             return Built<SLECHARACTER>([&](SLECHARACTER& w) { return w.INIT(&host, edit); });
         }},
        {"WINAPPINFO", [] { return Built<WINAPPINFO>([](WINAPPINFO& w) { return w.INIT(nullptr); }); }},
        {"WINASCII", [] { return Built<WINASCII>([](WINASCII& w) { return w.INIT(nullptr, LISTVIEWITEM()); }); }},
        {"WINASCIISELECT",
         [] {
             WINASCII editor;
             // The selection dialog is opened on the editor's first ODCASCII entry, so the editor
             // is built first; if it fails or that entry is empty, the row answers "NOT BUILT".
             if (!editor.INIT(nullptr, LISTVIEWITEM()) || !editor.ODCASCII[0])
                 return std::vector<Symbol>{Symbol("NOT BUILT")};
             return Built<WINASCIISELECT>([&](WINASCIISELECT& w) { return w.INIT(editor.ODCASCII[0]); });
         }},
        {"WINBUGSREPORT", [] { return Built<WINBUGSREPORT>([](WINBUGSREPORT& w) { return w.INIT(nullptr); }); }},
        {"WINCALCULATOR",
         [] { return Built<WINCALCULATOR>([](WINCALCULATOR& w) { return w.INIT(nullptr, nullptr); }); }},
        {"WINCETAK",
         [] {
             std::vector<Symbol> unbound;
             // Three windows come from this one template; their names are joined so that a single
             // failure message covers all three.
             for (auto names : {Built<WINCETAKTOPUP>([](WINCETAKTOPUP& w) { return w.INIT(nullptr); }),
                                Built<WINCETAKDEDUCT>([](WINCETAKDEDUCT& w) { return w.INIT(nullptr); }),
                                Built<WINCETAKMUTASI>([](WINCETAKMUTASI& w) { return w.INIT(nullptr); })})
                 unbound.insert(unbound.end(), names.begin(), names.end());
             return unbound;
         }},
        {"WINCETAKSETUP", [] { return Built<WINCETAKSETUP>([](WINCETAKSETUP& w) { return w.INIT(nullptr); }); }},
        {"WINCHECKUPDATE", [] { return Built<WINCHECKUPDATE>([](WINCHECKUPDATE& w) { return w.INIT(nullptr); }); }},
        {"WINCHECKUPDATE2", [] { return Built<WINCHECKUPDATE2>([](WINCHECKUPDATE2& w) { return w.INIT(nullptr); }); }},
        {"WINCOMPUTERDATETIME",
         [] { return Built<WINCOMPUTERDATETIME>([](WINCOMPUTERDATETIME& w) { return w.INIT(nullptr); }); }},
        {"WINDBINFO", [] { return Built<WINDBINFO>([](WINDBINFO& w) { return w.INIT(nullptr); }); }},
        {"WINDYNAMICINFO", [] { return Built<WINDYNAMICINFO>([](WINDYNAMICINFO& w) { return w.INIT(nullptr); }); }},
        {"WINGOTOPAGE", [] { return Built<WINGOTOPAGE>([](WINGOTOPAGE& w) { return w.INIT(nullptr); }); }},
        {"WINHELPABOUTQZ", [] { return Built<WINHELPABOUTQZ>([](WINHELPABOUTQZ& w) { return w.INIT(nullptr); }); }},
        {"WININFO", [] { return Built<WININFO>([](WININFO& w) { return w.INIT(nullptr); }); }},
        {"WINISSUEACR120",
         [] {
             // The reader is made with a null argument and handed over only by pointer; it lives
             // until the row returns.
             ACR120 reader(nullptr);
             return Built<WINISSUEACR120>([&](WINISSUEACR120& w) { return w.INIT(nullptr, &reader); });
         }},
        {"WINKONFIGURASI",
         [] {
             return Built<WINKONFIGURASI>([](WINKONFIGURASI& w) {
                 // The configuration window receives an array of rows, here one inner array
                 // holding a text and a number.
                 return w.INIT(nullptr, Value(Array{Value(Array{Value("Head Office"), Value(1)})}));
             });
         }},
        {"WINLISTDATEPICKER",
         [] {
             LISTHOSTDIALOG host;
             if (!host.Make()) return std::vector<Symbol>{Symbol("NOT BUILT")};
             auto* edit = host.OwnControl(
                 std::make_unique<_SINGLELINEEDIT>(&host, 901, POINT{0, 0}, DIMENSION{100, 20}, DWORD(0)));
             // The date picker receives only the edit, which the host owns and keeps alive for the
             // build.
             return Built<WINLISTDATEPICKER>([&](WINLISTDATEPICKER& w) { return w.INIT(edit); });
         }},
        {"WINLOGIN", [] { return Built<WINLOGIN>([](WINLOGIN& w) { return w.INIT(nullptr); }); }},
        {"WINLOGIN2", [] { return Built<WINLOGIN2>([](WINLOGIN2& w) { return w.INIT(nullptr); }); }},
        {"WINMEMBER",
         [] {
             // The new-member and edit-member windows share this template, so the names of both
             // are joined.
             std::vector<Symbol> unbound = Built<WINMEMBERBARU>([](WINMEMBERBARU& w) { return w.INIT(nullptr); });
             const std::vector<Symbol> edit =
                 Built<WINMEMBEREDIT>([](WINMEMBEREDIT& w) { return w.INIT(nullptr, AMember()); });
             unbound.insert(unbound.end(), edit.begin(), edit.end());
             return unbound;
         }},
        {"WINMEMBERFIND", [] { return Built<WINMEMBERFIND>([](WINMEMBERFIND& w) { return w.INIT(nullptr, false); }); }},
        {"WINMEMBERFINDEX",
         [] {
             return Built<WINMEMBERFINDEX>(
                 [](WINMEMBERFINDEX& w) { return w.INIT(nullptr, std::make_shared<BASFINDMEMBER>()); });
         }},
        {"WINMEMBERPIN", [] { return Built<WINMEMBERPIN>([](WINMEMBERPIN& w) { return w.INIT(nullptr); }); }},
        {"WINMEMBERSCANACR120",
         [] {
             ACR120 reader(nullptr);
             return Built<WINMEMBERSCANACR120>([&](WINMEMBERSCANACR120& w) { return w.INIT(nullptr, &reader); });
         }},
        {"WINMESSAGESHOW", [] { return Built<WINMESSAGESHOW>([](WINMESSAGESHOW& w) { return w.INIT(nullptr); }); }},
        {"WINMUTATION",
         [] {
             // The mutation window needs a member and a shared BASMUTATION; both are created
             // afresh for this build.
             return Built<WINMUTATION>(
                 [](WINMUTATION& w) { return w.INIT(nullptr, AMember(), std::make_shared<BASMUTATION>()); });
         }},
        {"WINONLINECHAT", [] { return Built<WINONLINECHAT>([](WINONLINECHAT& w) { return w.INIT(nullptr); }); }},
        {"WINPILIHPORT", [] { return Built<WINPILIHPORT>([](WINPILIHPORT& w) { return w.INIT(nullptr); }); }},
        {"WINPRINTSETUP", [] { return Built<WINPRINTSETUP>([](WINPRINTSETUP& w) { return w.INIT(nullptr, 1, 1); }); }},
        {"WINPROCESS", [] { return Built<WINPROCESS>([](WINPROCESS& w) { return w.INIT(nullptr); }); }},
        {"WINREDO", [] { return Built<WINREDO>([](WINREDO& w) { return w.INIT(nullptr, "Again ?"); }); }},
        {"WINREGISTERACR120",
         [] { return Built<WINREGISTERACR120>([](WINREGISTERACR120& w) { return w.INIT(nullptr); }); }},
        {"WINREPAIRDB", [] { return Built<WINREPAIRDB>([](WINREPAIRDB& w) { return w.INIT(nullptr); }); }},
        {"WINSALDO", [] { return Built<WINSALDO>([](WINSALDO& w) { return w.INIT(nullptr); }); }},
        {"WINSAVINGDATA", [] { return Built<WINSAVINGDATA>([](WINSAVINGDATA& w) { return w.INIT(nullptr); }); }},
        {"WINSEARCHING", [] { return Built<WINSEARCHING>([](WINSEARCHING& w) { return w.INIT(nullptr); }); }},
        {"WINSELECTION", [] { return Built<WINSELECTION>([](WINSELECTION& w) { return w.INIT(nullptr); }); }},
        {"WINSHOWBOX", [] { return Built<WINSHOWBOX>([](WINSHOWBOX& w) { return w.INIT(nullptr, "Text"); }); }},
        {"WINSHOWDELAY", [] { return Built<WINSHOWDELAY>([](WINSHOWDELAY& w) { return w.INIT(nullptr); }); }},
        {"WINSHOWINGTEXT", [] { return Built<WINSHOWINGTEXT>([](WINSHOWINGTEXT& w) { return w.INIT(nullptr); }); }},
        {"WINSTARTING", [] { return Built<WINSTARTING>([](WINSTARTING& w) { return w.INIT(nullptr); }); }},
        {"WINSTARTING2", [] { return Built<WINSTARTING2>([](WINSTARTING2& w) { return w.INIT(nullptr); }); }},
        {"WINTIPEPEMBAYARAN",
         [] { return Built<WINTIPEPEMBAYARAN>([](WINTIPEPEMBAYARAN& w) { return w.INIT(nullptr); }); }},
        {"WINTIPEPEMBAYARANE",
         [] { return Built<WINTIPEPEMBAYARANE>([](WINTIPEPEMBAYARANE& w) { return w.INIT(nullptr, true); }); }},
        {"WINTUNGGU", [] { return Built<WINTUNGGU>([](WINTUNGGU& w) { return w.INIT(nullptr); }); }},
        {"WINWEBCODE", [] { return Built<WINWEBCODE>([](WINWEBCODE& w) { return w.INIT(nullptr); }); }},
        {"WINWMVPLAYER",
         [] { return Built<WINWMVPLAYER>([](WINWMVPLAYER& w) { return w.INIT(nullptr, "C:\\intro.wmv"); }); }},
        {"WINTOPUPDEDUCT",
         [] {
             // Top-up and deduct share this template; deduct's names are added after top-up's.
             std::vector<Symbol> unbound = Built<WINTOPUP>([](WINTOPUP& w) { return w.INIT(nullptr, AMember()); });
             const std::vector<Symbol> deduct =
                 Built<WINDEDUCT>([](WINDEDUCT& w) { return w.INIT(nullptr, AMember()); });
             unbound.insert(unbound.end(), deduct.begin(), deduct.end());
             return unbound;
         }},
        {"ERRORMESSAGE", [] { return Built<ERRORMESSAGE>([](ERRORMESSAGE& w) { return w.INIT(nullptr); }); }},
        {"ERRORMESSMLE", [] { return Built<ERRORMESSMLE>([](ERRORMESSMLE& w) { return w.INIT(nullptr); }); }},
        {"ERRORDIALOG",
         [] { return Built<ERRORDIALOG>([](ERRORDIALOG& w) { return w.INIT(nullptr, nullptr, "", 0); }); }},
        {"SPLASHSCREEN", [] { return Built<SPLASHSCREEN>([](SPLASHSCREEN& w) { return w.INIT(nullptr); }); }},
    };
}

// Callback for EnumResourceNamesA: numeric ids are skipped because only named templates can match
// a row, and TRUE keeps the enumeration going; the last argument carries the set's address.
BOOL CALLBACK AddTemplateName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
    if (!IS_INTRESOURCE(name)) reinterpret_cast<std::set<std::string>*>(names)->insert(name);
    return TRUE;
}

// The dialog templates the program carries, by name (resource names are upper case).
std::set<std::string> DialogTemplates() {
    // A null module enumerates the resources of the program that started the process, so the names
    // are the templates linked into the test program.
    std::set<std::string> names;
    ::EnumResourceNamesA(nullptr, RT_DIALOG, &AddTemplateName, LONG_PTR(&names));
    return names;
}

// Buttons that are meant to do nothing: the payment type list's Ok (each
// change is saved as it is made, and Close closes), and on the framework's
// online pages, which the program never opens, the check-update dialog's
// download button and the "Online" form's three buttons.
bool InertByDesign(const std::string& templateName, Symbol button) {
    // Each exemption is tied to one template, so the same button name on any other window is still
    // reported.
    if (templateName == "WINTIPEPEMBAYARAN") return button == Symbol("BUTTONOK");
    if (templateName == "WINCHECKUPDATE") return button == Symbol("BUTTONDOWNLOAD");
    if (templateName == "WINCHECKUPDATE2")
        return button == Symbol("BUTTONCHAT") || button == Symbol("BUTTONBUGS") || button == Symbol("BUTTONCEKVERSI");
    return false;
}

TEST(ButtonMethods, EveryNamedButtonOfEveryWindowCallsAMethodOfItsWindow) {
    RecordingServices seam;  // boxes that a window without its server shows are answered
    _APP app;
    // The windows are built while this application object is in place; it is cleared at the end
    // because app lives only in this test's frame.
    SetAppObject_(&app);
    const auto windows = WindowsByTemplate();
    // First direction: every named dialog template in the program must have a row, so a new window
    // without one fails here even though none of its buttons was checked.
    for (const std::string& name : DialogTemplates())
        EXPECT_TRUE(windows.count(name)) << "no row builds the windows of the template " << name;
    // Second direction: each row is built and its unbound names, minus the exemptions, are
    // collected, so one failure message lists the whole template.
    for (const auto& [name, build] : windows) {
        std::string unbound;
        // Each name is written with a leading space, so the unbound buttons BUTTONA and BUTTONB
        // give " BUTTONA BUTTONB" and only a row with none leaves the empty string.
        for (Symbol button : build())
            if (!InertByDesign(name, button)) unbound += " " + button.Name();
        EXPECT_EQ(unbound, "") << "the windows of the template " << name << " have buttons that call nothing";
    }
    SetAppObject_(nullptr);
}

}  // namespace
}  // namespace brinsolate::test
