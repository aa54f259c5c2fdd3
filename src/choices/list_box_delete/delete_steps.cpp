/*
 * Shared helpers for the delete protocols. The yes/no question picks one of four text pairs, the
 * wait pointer lasts for the scope of a DeleteWaitPointer, and the selected entries are gathered
 * from top to bottom.
 */
#include "choices/list_box_delete/delete_steps.h"

#include "core/boxes/message_boxes.h"
#include "core/settings/global_settings.h"
#include "platform/gui/pointer.h"
#include "platform/gui/window.h"

namespace brinsolate {
namespace {

struct DeleteQuestionTexts {
    const char* one;
    const char* several;
};

constexpr DeleteQuestionTexts kRecordEnglish{"Delete current selected record ?", "Delete all selected record ?"};
constexpr DeleteQuestionTexts kRecordIndonesian{"Apakah anda mau menghapus record ini ?",
                                                "Apakah anda ingin hapus semua record yang dipilih ini ?"};
constexpr DeleteQuestionTexts kItemEnglish{"Delete current selected list-item ?", "Delete all selected list-item ?"};
constexpr DeleteQuestionTexts kItemIndonesian{"Apakah anda mau menghapus list-item ini ?",
                                              "Apakah anda ingin hapus semua list-item yang dipilih ini ?"};
constexpr std::uint16_t kNoByDefault = 2;

}  // namespace

bool AskDeleteQuestion(WINDOW* window, DeleteForm form, bool several) {
    // Setting 2 picks English; any other setting picks the Indonesian texts.
    const bool english = LANGUAGEGET() == 2;
    const DeleteQuestionTexts& texts = form == DeleteForm::Record ? (english ? kRecordEnglish : kRecordIndonesian)
                                                                  : (english ? kItemEnglish : kItemIndonesian);
    return BOXASK(window, several ? texts.several : texts.one, kNoByDefault);
}

DeleteWaitPointer::DeleteWaitPointer(WINDOW* window) : window_(window) {
    // A null window leaves the pointer alone, here and in the destructor; the arrow returns when
    // the object goes out of scope, on any exit.
    if (window_) window_->POINTER(POINTER(POINTER::kBusy));
}

DeleteWaitPointer::~DeleteWaitPointer() {
    if (window_) window_->POINTER(POINTER(POINTER::kArrow));
}

std::vector<int> SelectedEntries(const LISTBOX& listBox) {
    std::vector<int> items;
    const int count = listBox.SELECTEDCOUNT();
    // Both the count and an item of 0 or less end the walk: with items 2, 5 and 7 selected and a
    // count of 3, the result is {2, 5, 7}.
    for (int item = listBox.FIRSTSELECTED(); item > 0 && int(items.size()) < count; item = listBox.NEXTSELECTED(item))
        items.push_back(item);
    return items;
}

}  // namespace brinsolate
