/*
 * Builds page items by walking the form's bands over the rows that were read. The header comes
 * once, then a detail band for each main-table row, each followed recursively by its child tables'
 * rows, then the footer. Layout keeps a vertical cursor y_, the top of the current page's body,
 * and current_, the row each table's field elements print from. Place decides page breaks before
 * Put copies a band's elements onto the last page at the cursor, turning field elements into text.
 */
#include "platform/report/report_layout.h"

#include "platform/report/field_text.h"

namespace brinsolate::report {

namespace {

class Layout {
public:
    Layout(const ReportForm& form, const ReportData& data) : form_(form), data_(data) {
        document_.pageWidth = form.pageWidth;
        document_.pageHeight = form.pageHeight;
        document_.fonts = form.fonts;
        document_.pages.emplace_back();
        y_ = pageTop_ = form.marginTop;
    }

    ReportDocument Run() {
        // The header shows the first row of every table, the footer the last rows the details reached.
        PositionOnFirstRows(form_.mainTable, nullptr);
        Place(Band(BandKind::Header, {}));
        const TableRows& main = data_.at(form_.mainTable);
        for (const Row& row : main.rows) Details(form_.mainTable, row);
        Place(Band(BandKind::Footer, {}));
        return std::move(document_);
    }

private:
    // Header, page header and footer bands carry an empty table name. When the form has no
    // matching band this returns nullptr, and Place ignores that.
    const FormBand* Band(BandKind kind, const std::string& table) const {
        for (const FormBand& band : form_.bands)
            if (band.kind == kind && band.table == table) return &band;
        return nullptr;
    }

    void PositionOnFirstRows(const std::string& table, const Row* parentRow) {
        const std::vector<const Row*> rows = RowsOf(table, parentRow);
        current_[table] = rows.empty() ? nullptr : rows.front();
        for (const std::string& child : SplitTableList(form_.Table(table)->children))
            PositionOnFirstRows(child, current_[table]);
    }

    // The main table's rows, or a child's rows that belong to its parent's row.
    std::vector<const Row*> RowsOf(const std::string& table, const Row* parentRow) const {
        const TableRows& rows = data_.at(table);
        std::vector<const Row*> result;
        if (table == form_.mainTable) {
            for (const Row& row : rows.rows) result.push_back(&row);
            return result;
        }
        if (!parentRow) return result;
        return ChildRows(*form_.Table(table), rows, data_.at(form_.ParentOf(table)), *parentRow);
    }

    void Details(const std::string& table, const Row& row) {
        current_[table] = &row;
        // Clearing the children keeps this row's detail band from showing values left over from
        // the previous parent row's children.
        for (const std::string& child : SplitTableList(form_.Table(table)->children)) current_[child] = nullptr;
        Place(Band(BandKind::Detail, table));
        for (const std::string& child : SplitTableList(form_.Table(table)->children))
            for (const Row* childRow : RowsOf(child, &row)) Details(child, *childRow);
    }

    void Place(const FormBand* band) {
        if (!band) return;
        const int bottom = form_.pageHeight - form_.marginBottom;
        // A band moves to a new page only when it overflows and the page already holds a band. A
        // band taller than the page is therefore placed once rather than breaking forever. With
        // height 2970 and bottom margin 100, the bottom is 2870, so at y_ 2800 a band of 100
        // reaches 2900 and moves on.
        if (y_ + band->height > bottom && y_ > pageTop_) {
            document_.pages.emplace_back();
            y_ = form_.marginTop;
            if (const FormBand* pageHeader = Band(BandKind::PageHeader, {})) Put(*pageHeader);
            // Setting pageTop_ below the page header means the header alone does not count as
            // content at the next break test.
            pageTop_ = y_;
        }
        Put(*band);
    }

    void Put(const FormBand& band) {
        ReportPage& page = document_.pages.back();
        for (const FormElement& e : band.elements) {
            PageItem item{e.kind, form_.marginLeft + e.x, y_ + e.y, e.width, e.height, e.pen, e.font, e.align, e.text};
            if (e.kind == FormElement::Kind::Field) {
                item.kind = FormElement::Kind::Text;
                item.text = FieldValueText(e);
            }
            page.items.push_back(std::move(item));
        }
        y_ += band.height;
    }

    std::string FieldValueText(const FormElement& e) const {
        const auto at = current_.find(e.table);
        if (at == current_.end() || !at->second) return {};
        const TableRows& rows = data_.at(e.table);
        const int index = rows.FieldIndex(e.field);
        // With data from ReadReportData of this form, every field element's field was checked, so
        // index is not -1. The element's text serves as the picture.
        return FieldText(rows.fields[size_t(index)], (*at->second)[size_t(index)], e.text);
    }

    const ReportForm& form_;
    const ReportData& data_;
    ReportDocument document_;
    std::map<std::string, const Row*> current_;  // each table's row being printed
    int y_ = 0;
    int pageTop_ = 0;  // where the bands of the current page begin (below its page header)
};

}  // namespace

ReportDocument LayOutReport(const ReportForm& form, const ReportData& data) { return Layout(form, data).Run(); }

}  // namespace brinsolate::report
