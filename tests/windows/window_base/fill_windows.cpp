/*
 * Implements the recording windows. Every GETDATA call goes through FillLog::Record. It stores the
 * given arguments as text, the row object when the first argument is one, MEMBER's current record,
 * and the count text and bar position at that moment. RowsListView answers the row lookup that the
 * list update relies on. Create builds the FillForm dialog or data window with the count text, the
 * bar and the cancel button; the dialog also gets its rows list.
 */
#include "fill_windows.h"

#include "platform/gui/controls/push_button.h"
#include "platform/runtime/value_text.h"
#include "table_functions/table_driver.h"
#include "window_base_test_ids.h"

namespace brinsolate::test {

void FillLog::Record(const Args& args, const FIXEDTEXT* info, const PROGRESSBAR* bar) {
    // The arguments up to the last one given: GETDATA(uAlias) reads "MEMBER".
    size_t given = args.size();
    while (given > 0 && args[given - 1].IsNil()) --given;
    std::string text;
    for (size_t i = 0; i < given; ++i) text += (i ? ", " : "") + ValueText(args[i]);
    // The result of Find is dereferenced without a check, so MEMBER must be open whenever a
    // GETDATA is recorded.
    const uint32_t record = TableAreas().Find("MEMBER")->RecNo();
    const ObjectRef row = !args.empty() && args[0].IsObject() ? args[0].AsObject() : nullptr;
    calls.push_back({text, row, record, info->CAPTION(), bar->POSITION()});
    // Runs after the call is logged, which lets a test act from inside GETDATA.
    if (onRecord) onRecord(record);
}

std::vector<uint32_t> FillLog::Records() const {
    std::vector<uint32_t> records;
    for (const GetDataCall& call : calls) records.push_back(call.record);
    return records;
}

// Scans every row, comparing its text in `column` with the value's text; the select flag is
// ignored.
int RowsListView::FINDVALUEEX(const Value& value, const Value& column, bool) {
    for (int row = 1; row <= ITEMCOUNT(); ++row)
        if (GETITEMATTRIBUTES(row)->GETTEXT(column.AsSymbol()) == ValueText(value)) return row;
    return 0;
}

template <class Base>
void FillRecorder<Base>::MakeFillControls() {
    info = this->OwnControl(std::make_unique<FIXEDTEXT>(this, ID_INFO));
    bar = this->OwnControl(std::make_unique<PROGRESSBAR>(this, ID_BAR));
    this->OwnControl(std::make_unique<PUSHBUTTON>(this, ID_CANCEL))->NAMESYM("BUTTONBATAL"_sym);
}

bool FILLDIALOG::Create(const WindowOwner& owner) {
    // Every control is made after INIT and before POSTINIT.
    PREINIT();
    // If the form cannot be loaded, false is returned before any control is made.
    if (!INIT(owner, "FillForm", false)) return false;
    MakeFillControls();
    rows = OwnControl(std::make_unique<RowsListView>(this, ID_ROWS));
    POSTINIT();
    return true;
}

bool FILLWINDOW::Create(const WindowOwner& owner) {
    if (!INIT(owner, "FillForm")) return false;
    MakeFillControls();
    return true;
}

DEFINE_CLASS(RowsListView)
DEFINE_CLASS(FILLDIALOG)
DEFINE_CLASS(FILLWINDOW)
DEFINE_CLASS(_DWBROWSER)
DEFINE_CLASS(_DWDATABROWSER)
DECLARE_METHODS(FILLDIALOG, GETDATA, BUTTONBATAL)
DECLARE_METHODS(FILLWINDOW, GETDATA, BUTTONBATAL)

}  // namespace brinsolate::test
