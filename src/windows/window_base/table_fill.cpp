#include "windows/window_base/table_fill.h"

#include <optional>
#include <variant>

#include "core/helpers/number_helpers.h"
#include "platform/gui/app.h"
#include "platform/gui/controls/progress_bar.h"
#include "platform/gui/edits/fixed_text.h"
#include "platform/runtime/national_format.h"
#include "table_functions/table_driver.h"
#include "table_functions/vo_navigation.h"
#include "windows/window_base/control_contracts.h"
#include "table_functions/vo_open.h"
#include "table_functions/vo_seek.h"
#include "windows/window_base/control_contracts.h"
#include "windows/window_base/work_area_scope.h"

namespace brinsolate {
namespace {

std::string CountText(uint32_t number) {
    std::string text = FormatPicture(Value(double(number)), "999,999,999,999");
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// The scope key as the index stores keys; none for a key no field can hold.
std::optional<tables::FieldValue> ScopeKey(const Value& uScopeKey) {
    try {
        return ToFieldValue(uScopeKey);
    } catch (const tables::TableError&) {
        return std::nullopt;
    }
}

// Positions the work area for the fill and answers the number of records
// the bar counts towards.
uint32_t StartFill(const Value& uAlias, const std::string& cOrder, const Value& uScopeKey) {
    uint32_t total = 0;
    InWorkArea(uAlias, [&](tables::WorkArea& area) {
        if (!cOrder.empty()) VOSETORDER(Value(cOrder));
        else if (area.FieldPos("ID")) VOSETORDER(Value("ID"));
        VOGOTOP();
        if (!cOrder.empty() && !uScopeKey.IsNil()) VOSEEK(uScopeKey, false, false);
        // Counted under the order the fill walks, so a table whose
        // controlling order is not "ID" is counted and not refused.
        total = area.Order() > 0 ? VOORDERKEYCOUNT(area.OrderName(area.Order())) : area.LastRec();
    });
    return total;
}

// TRUE while the work area stands on a record of the fill.
bool OnRecordToFill(const Value& uAlias, const Value& uScopeKey, const std::optional<tables::FieldValue>& scope) {
    bool onRecord = false;
    InWorkArea(uAlias, [&](tables::WorkArea& area) {
        if (area.Eof()) return;
        if (uScopeKey.IsNil()) {
            onRecord = true;
        } else if (scope) {
            const auto key = area.KeyValue();
            onRecord = key && *key == *scope;
        }
    });
    return onRecord;
}

}  // namespace

void TakeRecordIntoList(VOBJECT& window, const Value& uArg1, const Value& uArg2, const Value& uArg3,
                        const Value& uArg4) {
    if (auto* browser = dynamic_cast<BrowseWindow*>(&window)) browser->GETDATA(false);
    else if (auto* source = dynamic_cast<ListRowSource*>(&window)) source->GETDATA(uArg1, uArg2, uArg3, uArg4);
    else RaiseMissingMethod(window, "GETDATA"_sym);
}

std::string FillProgressText(uint32_t count, uint32_t total) {
    return "Proses no. : " + CountText(count) + " / " + CountText(total);
}

int FillProgressPercent(uint32_t count, uint32_t total) { return int(VODIVIDE(count, total) * 100); }

void FillListFromTable(const TableFillWindow& target, const Value& uAlias, const std::string& cOrder,
                       FIXEDTEXT* oInfoText, PROGRESSBAR* oProgressBar, const Value& uScopeKey) {
    const uint32_t total = StartFill(uAlias, cOrder, uScopeKey);
    const auto scope = uScopeKey.IsNil() ? std::nullopt : ScopeKey(uScopeKey);

    uint32_t count = 0;
    while (!target.ended() && target.continueProcess && OnRecordToFill(uAlias, uScopeKey, scope)) {
        // The window stays alive, and a cancel button or a close can run.
        ApplicationExec(1);
        // A window ended meanwhile has lost its controls: leave them alone.
        if (target.ended()) break;
        ++count;
        if (oInfoText) oInfoText->CAPTION(FillProgressText(count, total));
        if (oProgressBar) oProgressBar->POSITION(FillProgressPercent(count, total));
        TakeRecordIntoList(target.window, uAlias);
        InWorkArea(uAlias, [](tables::WorkArea&) { VOSKIP(1); });
    }
    if (!target.ended() && oProgressBar && total > 0 && target.continueProcess) oProgressBar->POSITION(100);
}

}  // namespace brinsolate
