// Caption-click sorting: an order per clicked column on an array server
// (reversed by the next click), or the table's order named after the
// column; a Marlett marker in the caption shows the direction.
#include <cctype>

#include "data/grid/framework_browser.h"
#include "core/private_messages.h"
#include "platform/grid/array_server.h"
#include "platform/tables/dbf_layout.h"

namespace brinsolate {
namespace {

constexpr const char* kAscending = "5";   // Marlett: upward triangle
constexpr const char* kDescending = "6";  // Marlett: downward triangle
// Pixels added to each bound column's width for the marker; numeric columns also start their text
// this far in.
constexpr int kMarkerRoom = 20;

// Once MakeSortCaptions has rebuilt the caption as a compound value, the text comes from its first
// part; a compound with no parts gives "".
std::string CaptionTextOf(const BDATACOLUMN& column) {
    if (const auto* compound = dynamic_cast<const BCOMPOUNDVALUE*>(column.CAPTION.AsObject().get()))
        return compound->VALUELIST().empty() ? std::string() : compound->VALUELIST()[0].VALUE.AsString();
    return column.CAPTION.AsString();
}

}  // namespace

// A column counts as bound when the server has a field named by its FIELDNAME or by its NAMESYM,
// since FIELDPOS answers 0 for no field.
bool _BBROWSER::IsBound(const BDATACOLUMN& column) const {
    const GridDataServer* data = Data();
    return data && (data->FIELDPOS(column.FIELDNAME()) > 0 || data->FIELDPOS(column.NAMESYM.Name()) > 0);
}

// The marker is the compound caption's second part, so a caption MakeSortCaptions has not rebuilt
// is left alone.
void _BBROWSER::SetMarker(BDATACOLUMN& column, const std::string& marker) {
    auto* compound = dynamic_cast<BCOMPOUNDVALUE*>(column.CAPTION.AsObject().get());
    if (compound && compound->VALUELIST().size() >= 2) compound->VALUELIST()[1].VALUE = Value(marker);
}

void _BBROWSER::ENABLESORTMAKER() {
    LSORTMAKER = true;
    const GridDataServer* data = Data();
    // Notes the active order number so RETURNORIGINALSORTINGEX can restore it; the number is 0
    // when the server has no orders.
    DWORIGINALORDER = data && data->ORDERINFO(order_info::kCount).AsLong() > 0
                          ? uint32_t(data->ORDERINFO(order_info::kNumber).AsLong())
                          : 0;
    MENUCONTEXTADD(true, int(msg::kCmdListFirst),
                   HYPERLABEL(Symbol("RETURNORIGINALSORTING"), "Return to Original Sorting"), Value(1));
    MakeSortCaptions();
}

void _BBROWSER::MakeSortCaptions() {
    ENABLECAPTIONCLICK(true);
    const auto marker = std::make_shared<class FONT>(9, "Marlett");
    for (const auto& column : COLUMNLIST()) {
        if (!IsBound(*column)) continue;
        const int w = column->WIDTH;
        auto caption = std::make_shared<BCOMPOUNDVALUE>();
        const bool number = column->VALTYPE() == "N";
        // Numeric columns start the text part at kMarkerRoom and the marker part at 2. Other
        // columns start the text at 0 and the marker at the old width w, inside the room added
        // below. For example, a 100-wide text column gets its marker at 100 and becomes 120 wide.
        caption->ADD(Value(CaptionTextOf(*column)), number ? kMarkerRoom : 0, 0, w - 6, -1);
        caption->ADD(Value(""), number ? 2 : w, -1, 13, -1, marker);
        column->CAPTION = Value(ObjectRef(caption));
        column->WIDTH = w + kMarkerRoom;
    }
    RECALCULATE();
}

bool _BBROWSER::CAPTIONCLICK(BDATACOLUMN* column) {
    // The base handling runs first, and its result is answered whatever the sorting does.
    const bool result = BBROWSER::CAPTIONCLICK(column);
    GridDataServer* data = Data();
    if (!LSORTMAKER || !column || !data || !IsBound(*column)) return result;
    const bool isField = data->FIELDPOS(column->FIELDNAME()) > 0;
    bool descending = false;
    bool ordered = false;
    if (auto* array = dynamic_cast<BARRAYSERVER*>(data)) {
        const std::string name = isField ? column->FIELDNAME() : column->NAMESYM.Name();
        // For example, a field CUSTNAME gives Server:FieldGet("CUSTNAME"); matching this
        // expression is how an order made by an earlier click is found.
        const std::string key = "Server:FieldGet(\"" + name + "\")";
        const int count = array->ORDERINFO(order_info::kCount).AsLong();
        int found = 0;
        for (int i = 1; i <= count && !found; ++i)
            if (array->ORDERINFO(order_info::kExpression, {}, Value(i)) == Value(key)) found = i;
        if (found) {
            // A repeated click reverses the stored direction: the order is cleared, created again
            // the other way round and selected under the same number.
            descending = !array->ORDERINFO(order_info::kDescending, {}, Value(found)).AsLogic();
            array->CLEARORDER(Value(found));
            ordered = array->CREATEORDER(key, {}, {}, descending) && array->SETORDER(Value(found));
        } else {
            ordered = array->CREATEORDER(key, {}, {}, false);
            // When there were no orders before, the created order counts as in force without
            // SETORDER; otherwise it is selected as number count + 1.
            if (ordered && count > 0) ordered = array->SETORDER(Value(count + 1));
        }
    } else {
        // On other servers only an existing order named with the column's upper-case name is
        // selected; none is created, and the marker shows ascending.
        const std::string name = tables::UpperName(isField ? column->FIELDNAME() : column->NAMESYM.Name());
        const int count = data->ORDERINFO(order_info::kCount).AsLong();
        for (int i = 1; i <= count && !ordered; ++i)
            if (data->ORDERINFO(order_info::kName, {}, Value(i)) == Value(name)) ordered = data->SETORDER(Value(i));
    }
    // Captions change only once an order was actually set.
    if (!ordered) return result;
    for (const auto& other : COLUMNLIST())
        if (IsBound(*other))
            SetMarker(*other, other->NAMESYM == column->NAMESYM ? (descending ? kDescending : kAscending) : "");
    REDRAW(Symbol("CAPTION"));
    return result;
}

void _BBROWSER::RETURNORIGINALSORTING() {
    for (const auto& column : COLUMNLIST())
        if (IsBound(*column)) SetMarker(*column, "");
    RETURNORIGINALSORTINGEX();
    REDRAW(Symbol("CAPTION"));
}

void _BBROWSER::RETURNORIGINALSORTINGEX() {
    if (GridDataServer* data = Data()) {
        // This is order 0 when ENABLESORTMAKER found no orders.
        data->SETORDER(Value(int64_t(DWORIGINALORDER)));
        data->GOTOP();
    }
}

void _BBROWSER::RESETSORT() {
    GridDataServer* data = Data();
    if (!LSORTMAKER || !data) return;
    // Order 0 leaves the server with no active order.
    data->SETORDER(Value(0));
    // Columns bound only through their name keep their marker.
    for (const auto& column : COLUMNLIST())
        if (data->FIELDPOS(column->FIELDNAME()) > 0) SetMarker(*column, "");
    REDRAW(Symbol("CAPTION"));
}

}  // namespace brinsolate
