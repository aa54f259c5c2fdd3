// A report form as the runtime holds it after loading an ".rp3" file: the
// paper, the fonts, the tables the report reads (the main table, its child
// tables and theirs) and the bands with their elements.
//
// Lengths are tenths of a millimetre, positions within a band counted from
// its top left corner inside the page margins.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace brinsolate::report {

struct FormFont {
    std::string face;
    int points = 10;
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Center, Right };

struct FormElement {
    enum class Kind { Text, Field, Line, Box };
    Kind kind = Kind::Text;
    int x = 0, y = 0, width = 0, height = 0;  // a line runs from (x, y) to (x + width, y + height)
    int pen = 1;                              // lines and boxes
    std::string font;                         // texts and fields: a font name of the form
    Align align = Align::Left;
    std::string text;          // a text's words, a field's picture ("" shows it plainly)
    std::string table, field;  // fields: TABLE.FIELD
};

// Report header: once, at the top of the first page. Page header: at the top
// of every further page (column titles of a long list). Detail: once per row
// of its table. Footer: once, after the last detail.
enum class BandKind { Header, PageHeader, Detail, Footer };

struct FormBand {
    BandKind kind = BandKind::Header;
    std::string table;  // detail bands
    int height = 0;
    std::vector<FormElement> elements;
};

struct FormTable {
    std::string name;             // upper case
    std::string file;             // the data file
    std::string indexFile;        // optional: the rows come in the order of its first tag
    std::string children;         // child table names, ", "-separated
    std::string linkField;        // a child's field that must equal ...
    std::string parentLinkField;  // ... this field of its parent's current row; none: every row
};

struct ReportForm {
    int pageWidth = 2100, pageHeight = 2970;
    int marginLeft = 100, marginTop = 100, marginRight = 100, marginBottom = 100;
    std::string mainTable;
    std::map<std::string, FormTable> tables;  // by upper-case name
    std::map<std::string, FormFont> fonts;    // by upper-case name
    std::vector<FormBand> bands;

    FormTable* Table(const std::string& name);
    const FormTable* Table(const std::string& name) const;
    // The table that lists `table` among its children; "" for the main table.
    std::string ParentOf(const std::string& table) const;
};

// The names of a ", "-separated list (blank entries dropped).
std::vector<std::string> SplitTableList(const std::string& list);

}  // namespace brinsolate::report
