// The payment-type list's column headers show their whole captions.
#include "members/payment_types/payment_type_grid.h"
#include "payment_types_fixture.h"
#include "platform/grid/compound_value.h"
#include "platform/gui/font.h"
#include "platform/win32/handles.h"

namespace brinsolate::test {
namespace {

// The room the grid gives each header's text (beside the room of its sort
// marker) holds the text in the header font, so no caption ends in "...".
TEST_F(PaymentTypesLive, EveryColumnHeaderShowsItsWholeCaption) {
    RunList({
        ListHas(3),
        [&] {
            const BLISTTIPEPEMBAYARAN& grid = *list.ODCBBROWSER1;
            const WindowDc dc(grid.HANDLE());
            const SelectedObject font(dc.get(), grid.CAPTIONVIEW()->FONT->HANDLE());
            int headers = 0;
            for (int number = 1; const BDATACOLUMN* column = grid.GETOPENCOLUMN(number); ++number) {
                const auto* caption = dynamic_cast<const BCOMPOUNDVALUE*>(column->CAPTION.AsObject().get());
                if (!caption || caption->VALUELIST().empty()) {
                    ADD_FAILURE() << column->FIELDNAME() << ": no header with a sort marker";
                    continue;
                }
                const auto& text = caption->VALUELIST().front();
                const std::string shown = text.VALUE.AsString();
                ::SIZE extent{};
                ::GetTextExtentPoint32A(dc.get(), shown.c_str(), int(shown.size()), &extent);
                EXPECT_LE(extent.cx, text.WIDTH) << shown;
                ++headers;
            }
            EXPECT_EQ(headers, 9);
            return true;
        },
        EndList(),
    });
}

}  // namespace
}  // namespace brinsolate::test
