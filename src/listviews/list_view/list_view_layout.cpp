// Settable columns: the owner declares the columns, and the list view
// builds them in the order and with the widths the user saved under its
// registry key ("\LVColumn": width in pixels, "\LVColumnPosition":
// 1-based position, one value per column name).
#include <algorithm>

#include "core/registry/registry_functions.h"
#include "core/registry/window_registry.h"
#include "listviews/list_view/list_view.h"
#include "listviews/store/stored_layout.h"

namespace brinsolate {

void _LISTVIEW::SETABLECOLUMN(bool lOn) {
    settableDeclarations_.clear();
    settableColumns_ = lOn;
}

void _LISTVIEW::LVSETABLECOLUMNSHOW() {
    const std::string key = ControlRegistryKey(*this);
    std::vector<std::optional<std::int32_t>> positions;
    std::vector<std::optional<std::int32_t>> widths;
    for (const SettableColumn& declared : settableDeclarations_) {
        if (!OREGISTRYHKCU) {  // nothing stored: the readers' zeros would hide every column
            widths.emplace_back();
            positions.emplace_back();
            continue;
        }
        const std::string name = declared.name.Name();
        const std::int32_t width = QZREGGETINT(key + "\\LVColumn", name);
        widths.push_back(QZREGSUCCESS() ? std::optional(width) : std::nullopt);
        const std::int32_t position = QZREGGETINT(key + "\\LVColumnPosition", name);
        positions.push_back(QZREGSUCCESS() ? std::optional(position) : std::nullopt);
    }
    const auto declarations = settableDeclarations_;  // the columns are made in settable mode's absence
    for (const std::size_t i : StoredColumnOrder(positions)) {
        const SettableColumn& e = declarations[i];
        auto column = std::make_shared<LISTVIEWCOLUMN>(e.width, e.caption, e.name, ColumnFormat(e.alignment));
        ADDCOLUMN(column, CodeBlock(), CodeBlock(), e.textColor, e.backColor, e.font);
        if (std::find(hiddenColumns_.begin(), hiddenColumns_.end(), e.name) != hiddenColumns_.end())
            column->WIDTHPIXEL(0);
        else if (widths[i] && StoredWidthApplies(*widths[i])) column->WIDTHPIXEL(*widths[i]);
    }
}

int _LISTVIEW::LVSETABLECOLUMNWIDTH(Symbol symColumn, std::optional<int> nFallback) const {
    for (const SettableColumn& declared : settableDeclarations_)
        if (declared.name == symColumn) return declared.width == 0 && nFallback ? *nFallback : declared.width;
    return 0;
}

void _LISTVIEW::DISABLECOLUMNCONFIG(bool lOn) {
    disableColumnConfig_ = lOn;
    if (lOn) MENUCONTEXTDISABLE(8003);
    else MENUCONTEXTENABLE(8003);
}

void _LISTVIEW::AUTOSIZE() {
    for (int n = 1; n <= COLUMNCOUNT(); ++n) {
        const auto column = GETCOLUMN(n);
        const Symbol name = column->NAMESYM();
        if (name != "RECNO"_sym &&
            std::find(hiddenColumns_.begin(), hiddenColumns_.end(), name) == hiddenColumns_.end())
            column->AUTOSIZE();
    }
}

}  // namespace brinsolate
