// What the edit-family tests drive: one dialog on the framework's base with
// an edit of each family, shown in front under the application object.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "edits/date_edits/dated_texts.h"
#include "edits/day_month_edits/day_month_edits.h"
#include "edits/multi_line/multi_line_edits.h"
#include "edits/rich_edit/rich_edit_menu.h"
#include "edits/time_edits/time_edits.h"
#include "families_test_ids.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/runtime/testing/recording_services.h"
#include "windows/app/app_object.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

class EDITFAMILIES : public _DIALOGWINDOW {
    DECLARE_CLASS(EDITFAMILIES, _DIALOGWINDOW)
    bool Create();

    _SLEDATEENTRY* date = nullptr;
    _SLEDATEENTRY* readOnlyDate = nullptr;
    _SLEFROMTO* tanggal = nullptr;  // the companions' owner and the "from" of a pair
    _SINGLELINEEDIT* info = nullptr;
    FIXEDTEXT* dayText = nullptr;
    FIXEDTEXT* dateText = nullptr;
    _SLEDATEENTRY* to = nullptr;
    _SLEWEEK* week = nullptr;
    _SINGLELINEEDIT* weekLater = nullptr;
    _SLETIME24* time = nullptr;
    _SLETIME1* time1 = nullptr;
    _SLETIME24RUNNING* clock = nullptr;
    _SLEDAY* day = nullptr;
    _SLEMONTHYEAR* monthYear = nullptr;
    _SINGLELINEEDIT* flat = nullptr;
    _SINGLELINEEDIT* flatPassword = nullptr;
    _SINGLELINEEDIT* flatStars = nullptr;
    SINGLELINEEDIT* plain = nullptr;  // a platform edit: the additions are on every edit
    _MULTILINEEDIT* multi = nullptr;
    _RICHEDIT* rich = nullptr;
    _MONTHCALENDAR* calendar = nullptr;
};

// Runs the application's queue-only passes for a moment.
void Settle(unsigned milliseconds = 80);
// Runs them until `done` answers TRUE (at most two seconds); answers its last answer.
bool SettleUntil(const std::function<bool()>& done);
// The focus moves to `control` (from wherever it was), so a later move away is a focus loss.
void FocusOn(CONTROL& control);
// Sends a typed character or a key press straight to a control's window.
void TypeChar(CONTROL& control, char c);
void PressDown(CONTROL& control, WORD key);
// What the combo edit answers to 0x1303: TRUE while its choice is open.
bool ChoiceOpen(const _BCOMBOEDIT& edit);
// A real click on the day `date` of the month calendar `calendar` (it must
// show that day's month); FALSE when no such day shows.
bool ClickDay(HWND calendar, Date date);

// The user-interface language while the scope lasts.
class LanguageScope {
public:
    explicit LanguageScope(long language);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    long previous_;
};

// The dialog shown in front under the application object, in English as
// the program starts, with the services' double (its clock at 4 April
// 2024, 10:20:30).
class ShownFamilies : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingServices seam;
    LanguageScope english{2};
    _APP app;
    EDITFAMILIES window;
};

}  // namespace brinsolate::test
