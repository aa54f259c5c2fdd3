// The ready-made date combo boxes: the months listed, the date they make
// with the day edit, and the day numbering.
#include <gtest/gtest.h>

#include <memory>

#include "choice_test_windows.h"
#include "edits/date_combos/date_combo_boxes.h"
#include "edits/single_line/single_line_edit.h"

namespace brinsolate::test {
namespace {

// Distinct ids for the three controls the fixture and the day test create inside the one test
// window.
constexpr int kIdDate = 201;
constexpr int kIdDay = 202;
constexpr int kIdDayEdit = 203;

// Each test gets a freshly created, shown window holding a date combo and a day edit; the day
// combo is added only by the test that needs it.
class DateCombos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create());
        window.SHOW();
        // OwnControl takes the unique_ptr and hands back a raw pointer, which the fixture keeps so
        // the tests can reach the control.
        date = window.OwnControl(std::make_unique<_CBDATE>(&window, kIdDate, POINT{10, 10}, DIMENSION{140, 120}));
        dayEdit = window.OwnControl(
            std::make_unique<_SINGLELINEEDIT>(&window, kIdDayEdit, POINT{160, 10}, DIMENSION{40, 20}));
    }
    // Collects the display texts in list order, so a whole list can be compared against one
    // vector.
    std::vector<std::string> Texts(const COMBOBOX& combo) const {
        std::vector<std::string> texts;
        for (const Value& text : combo.DISPLAYVALUES().Items()) texts.push_back(text.AsString());
        return texts;
    }

    // Held for the whole fixture, so the month and day texts the tests expect come out in English.
    const Language english{2};
    TestApplicationKey key;
    CHOICESWINDOW window;
    _CBDATE* date = nullptr;
    _SINGLELINEEDIT* dayEdit = nullptr;
};

TEST_F(DateCombos, MonthsUpToTheMonthOfTheYear) {
    date->MONTH(2);
    // Setting the month alone lists nothing; the items appear only once a year is set as well.
    EXPECT_EQ(date->ITEMCOUNT(), 0) << "no year yet";
    date->YEAR(2024);
    EXPECT_EQ(Texts(*date), (std::vector<std::string>{"January 2024", "February 2024"}));
    // RETVALUES is indexed from 0 here, so index 1 is February's value 2.
    EXPECT_EQ(date->RETVALUES()[1], Value(2));
    date->VALUE(Value(2));
    EXPECT_EQ(date->YYYYMM(), "202402");
    // 2024 is a leap year, so the end of February is day 29.
    EXPECT_EQ(date->EOM(), 29);
}

TEST_F(DateCombos, TheDayRangeFollowsTheMonthAndTheDateIsTheTypedDay) {
    date->YEAR(2023);
    date->MONTH(3);
    // Once the day edit is tied to the combo, each month chosen resets the edit's allowed range.
    date->SLETANGGAL(dayEdit);
    const struct {
        int month;
        int days;
    } cases[] = {{2, 28}, {3, 31}, {1, 31}};
    for (const auto& c : cases) {
        date->VALUE(Value(c.month));
        ASSERT_NE(dayEdit->SLERANGE(), nullptr);
        EXPECT_EQ(dayEdit->SLERANGE()->MIN(), Value(1)) << c.month;
        EXPECT_EQ(dayEdit->SLERANGE()->MAX(), Value(c.days)) << c.month;
    }
    date->YEAR(2024);
    date->VALUE(Value(3));
    ::SetWindowTextA(dayEdit->HANDLE(), "5");
    // The date joins the combo's year 2024, the chosen month 3 and the day 5 typed into the edit.
    EXPECT_EQ(date->TANGGAL(), Date::FromYMD(2024, 3, 5));
    date->DISABLE();
    // A disabled combo gives an empty date although a month and a day are still set.
    EXPECT_TRUE(date->TANGGAL().IsEmpty());
}

TEST_F(DateCombos, DaysFromMondayNumberedEitherWay) {
    auto* day = window.OwnControl(std::make_unique<_CBDAY>(&window, kIdDay, POINT{10, 60}, DIMENSION{140, 120}));
    // The seven days are listed starting from Monday, so item 7 is Sunday.
    EXPECT_EQ(day->ITEMCOUNT(), 7);
    EXPECT_EQ(day->CURRENTITEM(), "Monday");
    day->CURRENTITEMNO(7);
    EXPECT_EQ(day->CURRENTITEM(), "Sunday");
    EXPECT_EQ(day->VALUE(), Value(7));
    // With SUNDAYAS7 off, the numbering shifts: Sunday becomes 1 and Monday, item 1, becomes 2.
    day->SUNDAYAS7 = false;
    EXPECT_EQ(day->VALUE(), Value(1));
    day->CURRENTITEMNO(1);
    EXPECT_EQ(day->VALUE(), Value(2));
}

}  // namespace
}  // namespace brinsolate::test
