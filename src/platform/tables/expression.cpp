/*
 * Compiles an expression text once into a tree of Nodes checked against a table's fields, then
 * evaluates that tree against one record at a time. Parser is a recursive descent whose methods
 * run from lowest to highest precedence: Or, And, Not, Comparison, Sum, Prefix, Primary. While
 * parsing, it lists each field the expression reads, once each, in order of first use. Level
 * counts the parser's nesting and each node's depth counts the tree's, bounding both recursions by
 * Expression::kMaxDepth. Parse errors raise BadExpression; at evaluation, a value of the wrong
 * kind raises DataType.
 */
#include "platform/tables/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>

#include "platform/tables/dbf_layout.h"
#include "platform/tables/table_error.h"

namespace brinsolate::tables {

// One type serves every kind of node. A constant uses `constant`; a field node uses `field`, an
// index into the table's fields; operators, calls and members use `op`; and operators and calls
// keep their operands in `args`.
struct Expression::Node {
    enum class Kind { Constant, Field, Unary, Binary, Call, Member } kind = Kind::Constant;
    FieldValue constant;
    int field = -1;
    std::string op;  // operator or function name, upper case
    std::vector<Node> args;
    int depth = 1;  // levels of the tree from here down
};

namespace {

using Node = Expression::Node;

// ---- parsing ----

class Parser {
public:
    // Holds references to the fields, the members and the list it fills, so these must outlive the
    // parse. The Expression constructor meets this by parsing within a single statement.
    Parser(std::string_view text, const std::vector<FieldDef>& fields, const std::vector<std::string>& members,
           std::vector<int>& fieldsRead)
        : text_(text), fields_(fields), members_(members), fieldsRead_(fieldsRead) {}

    // The whole text must be consumed: "A B" parses A, then fails on the leftover B.
    Node Parse() {
        Node n = Or();
        Skip();
        if (pos_ != text_.size()) Fail("unexpected text");
        return n;
    }

private:
    // The reported position counts from 1.
    [[noreturn]] void Fail(const std::string& why) const {
        throw TableError(TableErrorCode::BadExpression,
                         "Expression error (" + why + " at " + std::to_string(pos_ + 1) + "): " + std::string(text_));
    }
    void Skip() {
        while (pos_ < text_.size() && std::isspace(uint8_t(text_[pos_]))) ++pos_;
    }
    // Upper-cases each text character and compares it with the token, so tokens must be given in
    // upper case, and ".and." matches ".AND.". Leading white space is skipped even when the token
    // does not match.
    bool Accept(std::string_view token) {  // case-insensitive for dotted words
        Skip();
        if (text_.size() - pos_ < token.size()) return false;
        for (size_t i = 0; i < token.size(); ++i)
            if (std::toupper(uint8_t(text_[pos_ + i])) != token[i]) return false;
        pos_ += token.size();
        return true;
    }
    void Expect(std::string_view token) {
        if (!Accept(token)) Fail("expected " + std::string(token));
    }

    // One level of the parser's own recursion (a parenthesis, an argument, a prefix operator).
    class Level {
    public:
        // Counts nesting that the tree depth alone would not catch, because a node is built only
        // after its operand returns. The destructor undoes the count both on a normal return and
        // when an exception unwinds.
        explicit Level(Parser& parser) : parser_(parser) {
            if (++parser_.depth_ > Expression::kMaxDepth) parser_.Fail("nested too deeply");
        }
        ~Level() { --parser_.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Parser& parser_;
    };

    // Gives the node its arguments and its depth, which a long row of operators also raises.
    void Adopt(Node& n, std::initializer_list<Node*> args) {
        for (Node* a : args) {
            // In "1+2+3" the first + gets depth 2 and the second depth 3. A long row of +
            // therefore fails once it passes kMaxDepth, even without parentheses, because Sum
            // loops instead of recursing.
            n.depth = std::max(n.depth, a->depth + 1);
            n.args.push_back(std::move(*a));
        }
        if (n.depth > Expression::kMaxDepth) Fail("nested too deeply");
    }
    Node Binary(std::string op, Node a, Node b) {
        Node n;
        n.kind = Node::Kind::Binary;
        n.op = std::move(op);
        Adopt(n, {&a, &b});
        return n;
    }
    Node Unary(std::string op, Node a) {
        Node n;
        n.kind = Node::Kind::Unary;
        n.op = std::move(op);
        Adopt(n, {&a});
        return n;
    }

    Node Or() {
        // Every parenthesis and every function argument enters here, so each one takes a Level.
        const Level level(*this);
        Node n = And();
        while (Accept(".OR.")) n = Binary(".OR.", std::move(n), And());
        return n;
    }
    Node And() {
        Node n = Not();
        while (Accept(".AND.")) n = Binary(".AND.", std::move(n), Not());
        return n;
    }
    Node Not() {
        Skip();
        // "!" means NOT only when another character follows and that character is not "=", so "!="
        // is left for Comparison. A lone "!" at the end falls through and fails as an unexpected
        // character.
        const bool bang = pos_ + 1 < text_.size() && text_[pos_] == '!' && text_[pos_ + 1] != '=';
        if (bang) ++pos_;
        if (bang || Accept(".NOT.")) {
            // Each NOT nests, so "!!x" costs two Levels.
            const Level level(*this);
            return Unary(".NOT.", Not());
        }
        return Comparison();
    }
    Node Comparison() {
        Node n = Sum();
        // Two-character operators are tried first, so "<=" is not read as "<" followed by "=".
        // Only one comparison is taken: in "a = b = c" the second "=" is left over and the parse
        // fails.
        for (const char* op : {"==", "!=", "<>", "<=", ">=", "=", "#", "<", ">", "$"})
            if (Accept(op)) return Binary(op, std::move(n), Sum());
        return n;
    }
    Node Sum() {
        Node n = Prefix();
        for (;;) {
            if (Accept("+")) n = Binary("+", std::move(n), Prefix());
            else if (Accept("-")) n = Binary("-", std::move(n), Prefix());
            else return n;
        }
    }
    Node Prefix() {
        // Unary minus binds tighter than + and -, so "-a + b" is (-a) + b.
        if (!Accept("-")) return Primary();
        const Level level(*this);
        return Unary("-", Prefix());
    }
    Node Primary() {
        Skip();
        if (pos_ >= text_.size()) Fail("missing operand");
        if (Accept("(")) {
            Node n = Or();
            Expect(")");
            return n;
        }
        Node n;
        // These are checked before numbers because a number may also start with a point. ".5"
        // matches neither, so it is read as a number.
        if (Accept(".T.")) return n.constant = true, n;
        if (Accept(".F.")) return n.constant = false, n;
        const char c = text_[pos_];
        // Either quote ends only at the next quote of the same kind. There is no escape, so "it's"
        // needs double quotes.
        if (c == '"' || c == '\'') {
            const size_t end = text_.find(c, pos_ + 1);
            if (end == std::string_view::npos) Fail("unterminated text");
            n.constant = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
            pos_ = end + 1;
            return n;
        }
        if (std::isdigit(uint8_t(c)) || c == '.') {
            double value = 0;
            // from_chars in its default format also accepts an exponent, so "1e3" reads as 1000. A
            // lone "." fails as a bad number.
            const auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), value);
            if (ec != std::errc()) Fail("bad number");
            pos_ = size_t(end - text_.data());
            return n.constant = value, n;
        }
        if (!std::isalpha(uint8_t(c)) && c != '_') Fail("unexpected character");
        const size_t start = pos_;
        while (pos_ < text_.size() && (std::isalnum(uint8_t(text_[pos_])) || text_[pos_] == '_')) ++pos_;
        const std::string name = UpperName(std::string(text_.substr(start, pos_ - start)));
        // SERVER without a colon is an ordinary field name. White space may come before the "(" of
        // a call, because Accept skips it.
        if (name == "SERVER" && Accept(":")) return ServerMember();
        if (Accept("(")) return Call(name);
        return FieldNode(name);
    }
    // Unlike in Primary, a name here may start with a digit. It is upper-cased like every other
    // name.
    std::string Name() {
        Skip();
        const size_t start = pos_;
        while (pos_ < text_.size() && (std::isalnum(uint8_t(text_[pos_])) || text_[pos_] == '_')) ++pos_;
        if (start == pos_) Fail("missing name");
        return UpperName(std::string(text_.substr(start, pos_ - start)));
    }
    // Memo fields are refused at parse time. fieldsRead_ gets each field index once, in order of
    // first use, so "A + B + A" gives A, B.
    Node FieldNode(const std::string& name) {
        Node n;
        n.field = FieldIndex(fields_, name);
        if (n.field < 0) Fail("unknown field " + name);
        if (fields_[size_t(n.field)].type == 'M') Fail("memo field " + name + " in a key or condition");
        n.kind = Node::Kind::Field;
        if (std::find(fieldsRead_.begin(), fieldsRead_.end(), n.field) == fieldsRead_.end())
            fieldsRead_.push_back(n.field);
        return n;
    }
    // After "Server:": FieldGet("NAME"), a field name or a member name.
    Node ServerMember() {
        const std::string name = Name();
        if (name == "FIELDGET" && Accept("(")) {
            Skip();
            if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\'')) Fail("expected a field name");
            const size_t end = text_.find(text_[pos_], pos_ + 1);
            if (end == std::string_view::npos) Fail("unterminated text");
            const std::string field = UpperName(std::string(text_.substr(pos_ + 1, end - pos_ - 1)));
            pos_ = end + 1;
            Expect(")");
            return FieldNode(field);
        }
        if (std::find(members_.begin(), members_.end(), name) != members_.end()) {
            Node n;
            n.kind = Node::Kind::Member;
            n.op = name;
            return n;
        }
        return FieldNode(name);
    }
    Node Call(const std::string& name) {
        struct Arity {
            const char* name;
            size_t min, max;
        };
        // Gives each function's smallest and largest argument count. The count is checked only
        // after all arguments have been parsed.
        static const Arity kFunctions[] = {
            {"UPPER", 1, 1},   {"LOWER", 1, 1}, {"TRIM", 1, 1},  {"RTRIM", 1, 1},   {"LTRIM", 1, 1},
            {"ALLTRIM", 1, 1}, {"STR", 1, 3},   {"DTOS", 1, 1},  {"LEFT", 2, 2},    {"RIGHT", 2, 2},
            {"SUBSTR", 2, 3},  {"VAL", 1, 1},   {"EMPTY", 1, 1}, {"DELETED", 0, 0}, {"RECNO", 0, 0},
        };
        const auto* f =
            std::find_if(std::begin(kFunctions), std::end(kFunctions), [&](const Arity& a) { return name == a.name; });
        if (f == std::end(kFunctions)) Fail("unknown function " + name);
        Node n;
        n.kind = Node::Kind::Call;
        n.op = name;
        // An empty list "()" gives no arguments, which only DELETED and RECNO accept. "f(a,)"
        // fails at the ")" as an unexpected character.
        if (!Accept(")")) {
            do {
                Node arg = Or();
                Adopt(n, {&arg});
            } while (Accept(","));
            Expect(")");
        }
        if (n.args.size() < f->min || n.args.size() > f->max) Fail("wrong argument count for " + name);
        return n;
    }

    std::string_view text_;
    const std::vector<FieldDef>& fields_;
    const std::vector<std::string>& members_;
    std::vector<int>& fieldsRead_;
    size_t pos_ = 0;
    int depth_ = 0;
};

// ---- evaluation ----

[[noreturn]] void TypeError(const std::string& op) {
    throw TableError(TableErrorCode::DataType, "Data type error in expression: " + op);
}

// Returns the value when it holds T; otherwise it raises a DataType error naming the operator or
// function.
template <class T>
const T& As(const FieldValue& v, const std::string& op) {
    const T* p = std::get_if<T>(&v);
    if (!p) TypeError(op);
    return *p;
}

// For an all-space text, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is an
// empty string.
std::string RightTrimmed(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
std::string LeftTrimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// Right-aligns the fixed text in `length` characters, or fills all of them with '*' when it does
// not fit: Str(3.14159, 6, 2) gives "  3.14", and Str(123456, 5, 0) gives "*****".
std::string Str(double value, int length, int decimals) {
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    const std::string digits(buf, ec == std::errc() ? end : buf);
    if (ec != std::errc() || int(digits.size()) > length) return std::string(size_t(length), '*');
    return std::string(size_t(length) - digits.size(), ' ') + digits;
}

// A count or position from a number, clamped to [0, most]; NaN gives 0. A
// plain conversion of a number out of range would be undefined.
size_t Clamped(double value, size_t most) { return value >= double(most) ? most : value > 0 ? size_t(value) : 0; }

// Values of different kinds are a type error. Texts compare byte by byte, dates by their Text(),
// and false is below true. A NaN is neither below nor above another number, so it compares as
// equal.
int Compare(const FieldValue& a, const FieldValue& b, const std::string& op) {
    if (a.index() != b.index()) TypeError(op);
    if (const auto* s = std::get_if<std::string>(&a)) return s->compare(std::get<std::string>(b));
    if (const auto* d = std::get_if<double>(&a))
        return *d < std::get<double>(b) ? -1 : *d > std::get<double>(b) ? 1 : 0;
    if (const auto* t = std::get_if<DbfDate>(&a)) return t->Text().compare(std::get<DbfDate>(b).Text());
    return int(std::get<bool>(a)) - int(std::get<bool>(b));
}

// For EMPTY, these count as empty: text of only blanks, tabs, CR or LF, zero, an empty date, and
// false.
bool IsEmpty(const FieldValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return s->find_first_not_of(" \t\r\n") == std::string::npos;
    if (const auto* d = std::get_if<double>(&v)) return *d == 0;
    if (const auto* t = std::get_if<DbfDate>(&v)) return t->Empty();
    return !std::get<bool>(v);
}

FieldValue Evaluate(const Node& n, const RecordView& r);

FieldValue EvaluateCall(const Node& n, const RecordView& r) {
    const std::string& f = n.op;
    // DELETED and RECNO read the record itself, with no arguments; a deleted record's deletion
    // byte is '*'.
    if (f == "DELETED") return r.record[0] == '*';
    if (f == "RECNO") return double(r.recno);
    std::vector<FieldValue> a;
    // All arguments are evaluated before the function is chosen, so a type error in any one of
    // them surfaces.
    for (const Node& arg : n.args) a.push_back(Evaluate(arg, r));
    if (f == "STR") {
        // STR defaults to length 10 and no decimals, so STR(42) gives eight spaces then "42". A
        // NaN length or NaN decimals fails the range test, because every comparison with NaN is
        // false.
        const double length = a.size() > 1 ? As<double>(a[1], f) : 10;
        const double decimals = a.size() > 2 ? As<double>(a[2], f) : 0;
        if (!(length >= 1 && length <= 255 && decimals >= 0 && decimals <= 15)) TypeError(f);
        return Str(As<double>(a[0], f), int(length), int(decimals));
    }
    if (f == "DTOS") return As<DbfDate>(a[0], f).Text();
    if (f == "EMPTY") return IsEmpty(a[0]);
    // Every remaining function takes a text first argument, so a number or date there is a type
    // error.
    const std::string& s = As<std::string>(a[0], f);
    if (f == "UPPER" || f == "LOWER") {
        std::string out = s;
        for (char& c : out) c = char(f == "UPPER" ? std::toupper(uint8_t(c)) : std::tolower(uint8_t(c)));
        return out;
    }
    if (f == "TRIM" || f == "RTRIM") return RightTrimmed(s);
    if (f == "LTRIM") return LeftTrimmed(s);
    if (f == "ALLTRIM") return LeftTrimmed(RightTrimmed(s));
    // VAL("  12abc") gives 12. VAL("abc") gives 0, because ReadPlainNumber leaves `value`
    // untouched when it reads nothing.
    if (f == "VAL") {
        double value = 0;
        ReadPlainNumber(LeftTrimmed(s), value);  // the number the text begins with, else 0
        return value;
    }
    if (f == "LEFT") return s.substr(0, Clamped(As<double>(a[1], f), s.size()));
    // RIGHT("abcde", 2) takes from index 3, giving "de". A count above the length gives the whole
    // text.
    if (f == "RIGHT") return s.substr(s.size() - Clamped(As<double>(a[1], f), s.size()));
    // SUBSTR: start from 1; a start before the text counts from 1, past it gives "".
    const size_t start = std::max<size_t>(Clamped(As<double>(a[1], f), s.size() + 1), 1) - 1;
    // SUBSTR("abcde", 2, 3) turns start 2 into index 1 and gives "bcd". SUBSTR("abc", 9) clamps to
    // 4, which is index 3, past the text.
    if (start >= s.size()) return std::string();
    // Without a length, the rest of the text is taken.
    const size_t length = a.size() > 2 ? Clamped(As<double>(a[2], f), s.size()) : std::string::npos;
    return s.substr(start, length);
}

FieldValue EvaluateBinary(const Node& n, const RecordView& r) {
    const std::string& op = n.op;
    // .AND. and .OR. stop after the left side when it decides the result, so the right side is
    // then neither evaluated nor type-checked: .T. .OR. 5 gives true.
    if (op == ".AND.") return As<bool>(Evaluate(n.args[0], r), op) && As<bool>(Evaluate(n.args[1], r), op);
    if (op == ".OR.") return As<bool>(Evaluate(n.args[0], r), op) || As<bool>(Evaluate(n.args[1], r), op);
    const FieldValue a = Evaluate(n.args[0], r), b = Evaluate(n.args[1], r);
    if (op == "+" || op == "-") {
        const bool plus = op == "+";
        // "+" joins two texts. "-" on texts falls through to the number case and fails as a type
        // error.
        if (plus && std::holds_alternative<std::string>(a)) return std::get<std::string>(a) + As<std::string>(b, op);
        // Moves a date by a number of days, forward or back. The empty date, whose day number is
        // 0, cannot be moved.
        if (const auto* d = std::get_if<DbfDate>(&a)) {
            if (d->DayNumber() == 0) TypeError(op);
            const double delta = As<double>(b, op);
            const double day = d->DayNumber() + (plus ? delta : -delta);
            // Beyond the calendar (or NaN) is the empty date, as a day past year 9999 is.
            return std::fabs(day) < 1e8 ? DbfDate::FromDayNumber(int32_t(day)) : DbfDate();
        }
        const double x = As<double>(a, op), y = As<double>(b, op);
        return plus ? x + y : x - y;
    }
    // Tests whether the left text occurs in the right: "ab" $ "xabc" is true.
    if (op == "$") return As<std::string>(b, op).find(As<std::string>(a, op)) != std::string::npos;
    // "abc" = "ab" is true, "ab" = "abc" is false, and any text = "" is true; "==" compares whole
    // texts.
    if (op == "=" && std::holds_alternative<std::string>(a)) {
        // "=" on texts compares only as far as the right-hand text goes.
        const std::string& right = As<std::string>(b, op);
        return std::get<std::string>(a).compare(0, right.size(), right) == 0;
    }
    const int c = Compare(a, b, op);
    if (op == "=" || op == "==") return c == 0;
    if (op == "!=" || op == "<>" || op == "#") return c != 0;
    if (op == "<") return c < 0;
    if (op == ">") return c > 0;
    if (op == "<=") return c <= 0;
    // The only operator left here is ">=".
    return c >= 0;
}

// A field is decoded from the record's bytes at its offset on every visit. The node's index
// assumes the RecordView's fields are in the same order as the fields the expression was parsed
// against.
FieldValue Evaluate(const Node& n, const RecordView& r) {
    switch (n.kind) {
        case Node::Kind::Constant: return n.constant;
        case Node::Kind::Field: {
            const FieldDef& f = r.fields[size_t(n.field)];
            return DecodeField(f, std::string_view(r.record + r.offsets[size_t(n.field)], size_t(f.length)));
        }
        case Node::Kind::Unary: {
            const FieldValue v = Evaluate(n.args[0], r);
            // Unary minus needs a number, and .NOT. needs a logical value.
            if (n.op == "-") return -As<double>(v, n.op);
            return !As<bool>(v, n.op);
        }
        case Node::Kind::Binary: return EvaluateBinary(n, r);
        case Node::Kind::Call: return EvaluateCall(n, r);
        case Node::Kind::Member:
            // A member needs a provider in the RecordView; without one, it is a type error naming
            // the member.
            if (!r.members) TypeError("Server:" + n.op);
            return r.members->Member(n.op, r.recno);
    }
    // Reached only for a Kind value not listed above.
    return {};
}

}  // namespace

// Parses at once, so a bad text throws BadExpression here, and fieldsRead_ is complete when
// construction ends. The fields and members are used only during the parse.
Expression::Expression(std::string_view text, const std::vector<FieldDef>& fields,
                       const std::vector<std::string>& members)
    : text_(text) {
    root_ = std::make_unique<Node>(Parser(text, fields, members, fieldsRead_).Parse());
}
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

// Needs an Expression that has not been moved from, because a move leaves root_ empty.
FieldValue Expression::Evaluate(const RecordView& record) const { return tables::Evaluate(*root_, record); }

}  // namespace brinsolate::tables
