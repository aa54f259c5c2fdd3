/*
 * Parses the text of a report form into a ReportForm: each line is split into tokens, each
 * statement fills part of the form, and the rules that span the whole form are checked once all of
 * it is read. Reader keeps the current line's tokens and its line number, so the first fault
 * throws a FormError that names the source and the line where it lies. TABLE and band statements
 * open blocks that are read line by line up to END. Read consumes the input stream, so it can run
 * only once per Reader. LoadReportForm reads a file whole and parses it with its path as the
 * source.
 */
#include "platform/report/form_reader.h"
#include "platform/runtime/text_case.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace brinsolate::report {

namespace {

// One word or quoted text of a line; `quoted` keeps a quoted "PAGE" from being read as a keyword.
struct Token {
    std::string text;
    bool quoted = false;
};

class Reader {
public:
    Reader(const std::string& text, std::string source) : input_(text), source_(std::move(source)) {}

    ReportForm Read() {
        const bool lines = NextLine();
        line_ = std::max(line_, 1);
        if (!lines || Word(0) != "RP3" || tokens_.size() != 2 || tokens_[1].text != "1")
            Fail("not a report form (the first line must be \"RP3 1\")");
        while (NextLine()) Statement();
        // Checked only after every statement, since MAIN, fonts and tables may be used before they
        // are declared.
        Check();
        return std::move(form_);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormError(source_ + ", line " + std::to_string(line_) + ": " + what);
    }

    // Lines that hold only blanks or a comment are counted but skipped, so line_ stays the file's
    // own line number.
    bool NextLine() {
        std::string text;
        while (std::getline(input_, text)) {
            ++line_;
            Tokenize(text);
            if (!tokens_.empty()) return true;
        }
        return false;
    }

    // Tokens are split at white space, and a ';' outside quotes starts a comment that runs to the
    // end of the line. A quoted text keeps its blanks and semicolons, and a doubled quote inside
    // it stands for one: FILE "a""b;c" gives the tokens FILE and a"b;c.
    void Tokenize(const std::string& text) {
        tokens_.clear();
        size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == ';') break;
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
                continue;
            }
            Token token;
            if (c == '"') {
                token.quoted = true;
                for (++i;; ++i) {
                    if (i >= text.size()) Fail("a text is not closed with a double quote");
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            token.text += '"';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    token.text += text[i];
                }
            } else {
                // An unquoted word ends at a blank, a quote or a ';', so name"x" gives two tokens.
                while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '"' &&
                       text[i] != ';')
                    token.text += text[i++];
            }
            tokens_.push_back(std::move(token));
        }
    }

    // The word at `index` in upper case; a quoted text or a missing word is a fault.
    std::string Word(size_t index) const {
        // tokens_ is never empty here, because NextLine returns only lines that have tokens, so
        // back() is the last word present.
        if (index >= tokens_.size()) Fail("a word is missing after \"" + tokens_.back().text + "\"");
        if (tokens_[index].quoted) Fail("\"" + tokens_[index].text + "\" must be a name, not a text");
        return UpperText(tokens_[index].text);
    }

    std::string Quoted(size_t index) const {
        if (index >= tokens_.size() || !tokens_[index].quoted)
            Fail("a text in double quotes is expected after " + Word(0));
        return tokens_[index].text;
    }

    // Only a whole number from 0 to kLargestPage passes: "12a" stops from_chars at 'a' and is
    // refused as no length, "-5" parses but is negative, and a number beyond int's range is
    // reported as fitting no page.
    int Number(size_t index) const {
        const std::string word = Word(index);
        int value = 0;
        auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error == std::errc::result_out_of_range || (error == std::errc() && value > kLargestPage))
            Fail("\"" + word + "\" does not fit any page (at most " + std::to_string(kLargestPage) + ")");
        if (error != std::errc() || end != word.data() + word.size() || value < 0)
            Fail("\"" + word + "\" is not a length (a whole number of tenths of a millimetre)");
        return value;
    }

    // Both bounds count the keyword too, so PAGE with Count(3, 3) takes exactly two values; the
    // message subtracts one for the keyword.
    void Count(size_t least, size_t most) const {
        if (tokens_.size() < least) Fail(Word(0) + " needs " + std::to_string(least - 1) + " values");
        if (tokens_.size() > most) Fail("unexpected \"" + tokens_[most].text + "\" after " + Word(0));
    }

    // Keywords are compared upper-cased, so their case is free; a fault quotes the word as it was
    // written.
    void Statement() {
        const std::string keyword = Word(0);
        if (keyword == "PAGE") {
            Count(3, 3);
            form_.pageWidth = Number(1);
            form_.pageHeight = Number(2);
        } else if (keyword == "MARGINS") {
            Count(5, 5);
            form_.marginLeft = Number(1);
            form_.marginTop = Number(2);
            form_.marginRight = Number(3);
            form_.marginBottom = Number(4);
        } else if (keyword == "MAIN") {
            Count(2, 2);
            form_.mainTable = Word(1);
        } else if (keyword == "TABLE") {
            TableBlock();
        } else if (keyword == "FONT") {
            FontLine();
        } else if (keyword == "HEADER" || keyword == "PAGEHEADER" || keyword == "FOOTER" || keyword == "DETAIL") {
            BandBlock(keyword);
        } else {
            Fail("unknown statement \"" + tokens_[0].text + "\"");
        }
    }

    // Settings up to END are read in any order, and a repeated setting overwrites the earlier one.
    // A missing END or FILE is reported at the TABLE line rather than at the end of the file.
    void TableBlock() {
        Count(2, 2);
        FormTable table;
        table.name = Word(1);
        if (form_.tables.count(table.name)) Fail("table " + table.name + " is declared twice");
        const int start = line_;
        for (;;) {
            if (!NextLine()) {
                line_ = start;
                Fail("TABLE " + table.name + " has no END");
            }
            const std::string keyword = Word(0);
            if (keyword == "END") {
                Count(1, 1);
                break;
            }
            if (keyword == "FILE") {
                Count(2, 2);
                table.file = Quoted(1);
            } else if (keyword == "INDEX") {
                Count(2, 2);
                table.indexFile = Quoted(1);
            } else if (keyword == "CHILDREN") {
                Count(2, 2);
                // Upper-cased so that the names match the table names, which Word also
                // upper-cases.
                table.children = UpperText(Quoted(1));
            } else if (keyword == "LINK") {
                Count(4, 4);
                // Count has already assured four tokens; only the text of the third is compared,
                // so a quoted "=" passes too.
                if (tokens_[2].text != "=") Fail("LINK is written as: LINK child-field = parent-field");
                table.linkField = Word(1);
                table.parentLinkField = Word(3);
            } else Fail("unknown table setting \"" + tokens_[0].text + "\"");
        }
        if (table.file.empty()) {
            line_ = start;
            Fail("table " + table.name + " has no FILE");
        }
        form_.tables.emplace(table.name, std::move(table));
    }

    void FontLine() {
        if (tokens_.size() < 4) Fail("FONT is written as: FONT name \"face\" points [BOLD] [ITALIC]");
        FormFont font;
        const std::string name = Word(1);
        font.face = Quoted(2);
        font.points = Number(3);
        // Number already refuses negatives, so only 0 remains to refuse.
        if (font.points == 0) Fail("a font needs a size above 0 points");
        for (size_t i = 4; i < tokens_.size(); ++i) {
            const std::string style = Word(i);
            if (style == "BOLD") font.bold = true;
            else if (style == "ITALIC") font.italic = true;
            else Fail("unknown font style \"" + tokens_[i].text + "\"");
        }
        // The duplicate test comes last, so a faulty style on a repeated font is reported first.
        if (!form_.fonts.emplace(name, font).second) Fail("font " + name + " is declared twice");
    }

    // Only DETAIL names a table; the other kinds leave `table` empty, so the duplicate test allows
    // one HEADER, one PAGEHEADER and one FOOTER, and one DETAIL per table.
    void BandBlock(const std::string& keyword) {
        FormBand band;
        if (keyword == "DETAIL") {
            Count(3, 3);
            band.kind = BandKind::Detail;
            band.table = Word(1);
            band.height = Number(2);
        } else {
            Count(2, 2);
            band.kind = keyword == "HEADER"       ? BandKind::Header
                        : keyword == "PAGEHEADER" ? BandKind::PageHeader
                                                  : BandKind::Footer;
            band.height = Number(1);
        }
        for (const FormBand& other : form_.bands)
            if (other.kind == band.kind && other.table == band.table)
                Fail("a second " + keyword + " band " + band.table);
        const int start = line_;
        // bandStarts_ gets one entry per band and bandLines_ one per element, in the order that
        // form_.bands and their elements are stored, so Check can walk them in step.
        bandStarts_.push_back(start);
        for (;;) {
            if (!NextLine()) {
                line_ = start;
                Fail(keyword + " band has no END");
            }
            const std::string element = Word(0);
            if (element == "END") {
                Count(1, 1);
                break;
            }
            band.elements.push_back(Element(element));
            bandLines_.push_back(line_);
        }
        form_.bands.push_back(std::move(band));
    }

    FormElement Element(const std::string& keyword) {
        FormElement e;
        if (keyword == "LINE" || keyword == "BOX") {
            Count(5, 6);
            e.kind = keyword == "LINE" ? FormElement::Kind::Line : FormElement::Kind::Box;
            e.x = Number(1);
            e.y = Number(2);
            e.width = keyword == "LINE" ? Number(3) - e.x : Number(3);
            e.height = keyword == "LINE" ? Number(4) - e.y : Number(4);
            e.pen = tokens_.size() == 6 ? Number(5) : 1;
            return e;
        }
        if (keyword != "TEXT" && keyword != "FIELD") Fail("unknown band element \"" + tokens_[0].text + "\"");
        e.kind = keyword == "TEXT" ? FormElement::Kind::Text : FormElement::Kind::Field;
        // TEXT takes exactly seven values, the last a quoted text; FIELD takes seven, or eight
        // with a quoted text after its name.
        Count(8, keyword == "TEXT" ? 8 : 9);
        e.x = Number(1);
        e.y = Number(2);
        e.width = Number(3);
        e.height = Number(4);
        e.font = Word(5);
        const std::string align = Word(6);
        if (align == "LEFT") e.align = Align::Left;
        else if (align == "CENTER") e.align = Align::Center;
        else if (align == "RIGHT") e.align = Align::Right;
        else Fail("\"" + tokens_[6].text + "\" is no alignment (LEFT, CENTER or RIGHT)");
        if (e.kind == FormElement::Kind::Text) {
            e.text = Quoted(7);
            return e;
        }
        const std::string name = Word(7);
        const size_t dot = name.find('.');
        // The name is already upper-cased and split at its first dot: "cust.a.b" gives the table
        // CUST and the field A.B.
        if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) Fail("a field is written as TABLE.FIELD");
        e.table = name.substr(0, dot);
        e.field = name.substr(dot + 1);
        if (tokens_.size() == 9) e.text = Quoted(8);
        return e;
    }

    // Whole-form rules, once everything is read.
    void Check() {
        // Each number is at most kLargestPage, so these sums cannot overflow.
        if (form_.pageWidth <= form_.marginLeft + form_.marginRight ||
            form_.pageHeight <= form_.marginTop + form_.marginBottom)
            Fail("the margins leave no room on the page");
        // Faults before the band loop name the last line read, as line_ is not reset for them.
        if (form_.mainTable.empty()) Fail("the form names no MAIN table");
        if (!form_.Table(form_.mainTable)) Fail("the main table " + form_.mainTable + " is not declared");
        // The main table counts as reached, so its being listed as anyone's child is refused as a
        // second parent.
        std::set<std::string> reached{form_.mainTable};
        CheckChildren(form_.mainTable, reached, 1);
        for (const auto& [name, table] : form_.tables) {
            if (!reached.count(name)) Fail("table " + name + " is neither the main table nor a child of one");
            if (name == form_.mainTable && !table.linkField.empty()) Fail("the main table has no parent to LINK to");
        }
        size_t at = 0;
        for (size_t b = 0; b < form_.bands.size(); ++b) {
            const FormBand& band = form_.bands[b];
            // line_ is moved to the band's line, then to each element's, so a fault names the line
            // it concerns.
            line_ = bandStarts_[b];
            if (band.kind == BandKind::Detail && !form_.Table(band.table))
                Fail("DETAIL band of undeclared table " + band.table);
            // Compared with the whole page height, margins not taken off.
            if (band.height > form_.pageHeight) Fail("the band is taller than the page");
            for (const FormElement& e : band.elements) {
                // `at` runs through bandLines_ across all bands, matching the order in which
                // elements were pushed.
                line_ = bandLines_[at++];
                if ((e.kind == FormElement::Kind::Text || e.kind == FormElement::Kind::Field) &&
                    !form_.fonts.count(e.font))
                    Fail("font " + e.font + " is not declared");
                if (e.kind == FormElement::Kind::Field && !form_.Table(e.table))
                    Fail("field of undeclared table " + e.table);
                if (!OnPaper(e.x, e.width, form_.pageWidth) || !OnPaper(e.y, e.height, form_.pageHeight))
                    Fail("the element does not fit the page");
            }
        }
    }

    // From `at` over `length` (negative for a line drawn back), within [0, page].
    static bool OnPaper(int at, int length, int page) { return at <= page && at + length >= 0 && at + length <= page; }

    // Walks depth-first down from the main table. A table reached a second time has two parents or
    // is its own ancestor, and refusing it also stops a cycle from recursing forever. The main
    // table's children are at depth 1, so a child at depth kMaxTableDepth + 1 fails.
    void CheckChildren(const std::string& parent, std::set<std::string>& reached, int depth) {
        // Table(parent) is never null here: the main table is checked before the first call, and
        // each child before its own call.
        for (const std::string& child : SplitTableList(form_.Table(parent)->children)) {
            if (!form_.Table(child)) Fail("child table " + child + " of " + parent + " is not declared");
            if (!reached.insert(child).second)
                Fail("table " + child + " is the child of more than one table, or of itself");
            if (depth > kMaxTableDepth)
                Fail("child tables nest deeper than " + std::to_string(kMaxTableDepth) + " levels below " +
                     form_.mainTable);
            CheckChildren(child, reached, depth + 1);
        }
    }

    // The text copied from the constructor, consumed by NextLine.
    std::istringstream input_;
    std::string source_;
    // The number of the last line read, or the line a fault is to name.
    int line_ = 0;
    std::vector<Token> tokens_;
    std::vector<int> bandLines_;   // the line of each band element, in order
    std::vector<int> bandStarts_;  // the line of each band
    ReportForm form_;
};

}  // namespace

ReportForm ParseReportForm(const std::string& text, const std::string& source) { return Reader(text, source).Read(); }

ReportForm LoadReportForm(const std::string& path) {
    // Binary mode passes the bytes through unchanged; a CR left at a line's end by getline is
    // white space to Tokenize and is skipped.
    std::ifstream file(path, std::ios::binary);
    // Thrown without a line number, as nothing has been read.
    if (!file) throw FormError("The report form " + path + " cannot be opened");
    std::ostringstream text;
    text << file.rdbuf();
    return ParseReportForm(text.str(), path);
}

}  // namespace brinsolate::report
