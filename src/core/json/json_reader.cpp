// The reading half of JSONPARSER: a recursive descent over the bytes of the
// text. Each routine answers the offset after what it read; after an error
// LOK is FALSE and every caller stops at once.
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "core/json/json_parser.h"
#include "platform/runtime/national_format.h"

namespace brinsolate {
namespace {

constexpr int kEnd = -1;  // BYTEATOFFSET at or past the end: matches no character
const std::string kTooDeep = "Nesting deeper than " + std::to_string(JSONPARSER::kMaxNesting) + " levels";

int HexDigit(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the common number forms "-12" and "12.50" with at most 15 digits in
// all, exactly as the runtime reads them (its slower way stays for the rest):
// the digits make an exact double, and so does a power of ten up to 10^22,
// so one division rounds the quotient correctly, as reading the text does.
bool ReadShortNumber(std::string_view text, JSONVALUE& value) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr std::size_t kMaxDigits = 15;
    const bool negative = text[0] == '-';
    std::size_t at = negative ? 1 : 0;
    std::int64_t digits = 0;
    std::size_t count = 0, point = 0;  // point: the digits before the decimal point, 0 without one
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            if (++count > kMaxDigits) return false;
        } else if (c == '.' && point == 0 && count > 0) {
            point = count;
        } else {
            return false;
        }
    }
    if (count == 0 || (point != 0 && point == count)) return false;
    const double magnitude = static_cast<double>(digits);
    if (point == 0) {
        value.AssignInteger(negative ? -magnitude : magnitude);
    } else {
        const std::size_t decimals = count - point;
        const double number = magnitude / kPowersOfTen[decimals];
        value.VALASFLOAT(negative ? -number : number, static_cast<int>(decimals));
    }
    return true;
}

// The offset of the first quote or backslash from `p` on, or `length`.
// Eight bytes at a time: most strings run a while without either.
static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");
std::size_t NextQuoteOrBackslash(const char* text, std::size_t p, std::size_t length) {
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighBits = 0x8080808080808080;
    for (; p + 8 <= length; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + p, sizeof word);
        // A byte of `quotes` or `backslashes` is zero where the text has that
        // byte; the lowest high bit of `found` marks the first such byte
        // (bits above it may be false).
        const std::uint64_t quotes = word ^ (kOnes * '"'), backslashes = word ^ (kOnes * '\\');
        const std::uint64_t found = (((quotes - kOnes) & ~quotes) | ((backslashes - kOnes) & ~backslashes)) & kHighBits;
        if (found) return p + static_cast<std::size_t>(std::countr_zero(found) / 8);
    }
    while (p < length && text[p] != '"' && text[p] != '\\') ++p;
    return p;
}

// Keys are short: up to sixteen bytes are compared in two overlapping
// pieces instead of a call.
bool SameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const std::size_t n = a.size();
    const auto same = [&]<class Piece>(Piece) {
        Piece a1, a2, b1, b2;
        std::memcpy(&a1, a.data(), sizeof a1);
        std::memcpy(&a2, a.data() + n - sizeof a2, sizeof a2);
        std::memcpy(&b1, b.data(), sizeof b1);
        std::memcpy(&b2, b.data() + n - sizeof b2, sizeof b2);
        return a1 == b1 && a2 == b2;
    };
    if (n > 16) return std::memcmp(a.data(), b.data(), n) == 0;
    if (n >= 8) return same(std::uint64_t{});
    if (n >= 4) return same(std::uint32_t{});
    if (n >= 2) return same(std::uint16_t{});
    return n == 0 || a[0] == b[0];
}

// Bytes 0 to 32 and the separators end a bare value.
bool EndsBareValue(unsigned char c) { return c <= 32 || c == ',' || c == ':' || c == ']' || c == '}'; }

// The pending stacks between texts. Not kept per thread (thread_local): the
// MinGW runtime frees a thread's thread_local storage before the destructors
// of what it holds run at the thread's end, and they crashed there.
template <class Items>
struct SpareList {
    std::mutex lock;
    std::vector<std::unique_ptr<Items>> items;
};

template <class Items>
SpareList<Items>& Spares() {
    static SpareList<Items> spares;
    return spares;
}

}  // namespace

JSONPARSER::PendingLease JSONPARSER::TakePending() {
    SpareList<PendingItems>& spares = Spares<PendingItems>();
    {
        const std::lock_guard guard(spares.lock);
        if (!spares.items.empty()) {
            PendingLease taken(spares.items.back().release());
            spares.items.pop_back();
            return taken;
        }
    }
    return PendingLease(new PendingItems);
}

void JSONPARSER::GiveBackPending::operator()(PendingItems* items) const {
    std::unique_ptr<PendingItems> owned(items);
    SpareList<PendingItems>& spares = Spares<PendingItems>();
    const std::lock_guard guard(spares.lock);
    try {
        spares.items.push_back(std::move(owned));
    } catch (const std::bad_alloc&) {
        // Not kept: the next read grows its own.
    }
}

template <class Node>
std::shared_ptr<Node> JSONPARSER::NewNode() {
    return std::allocate_shared<Node>(JsonArenaAllocator<Node>());
}

int JSONPARSER::BYTEATOFFSET(std::size_t p) const {
    return p < textLength_ ? static_cast<unsigned char>(text_[p]) : kEnd;
}

std::size_t JSONPARSER::SKIPEMPTY(std::size_t p) const {
    while (p < textLength_ && static_cast<unsigned char>(text_[p]) <= 32) ++p;
    return p;
}

bool JSONPARSER::PARSE(const char* text, std::size_t length) {
    LOK = true;
    CERRMSG.clear();
    text_ = text;
    textLength_ = length;
    bool lArray = false;
    std::size_t p = 0;
    if (textLength_ == 0) {
        Fail("Parse()", "Empty buffer", 0);
    } else {
        p = SKIPEMPTY(0);
        const int c = BYTEATOFFSET(p);
        if (p == textLength_) Fail("Parse()", "No JSON object/array found", p);
        else if (c == '[') lArray = true;
        else if (c != '{') Fail("Parse()", "Expected '{' or '['", p);
    }
    // A failed start leaves an empty object as the root. Text after the
    // root's closing bracket is not looked at.
    if (!LOK) {
        INITROOTJSON(false);
    } else {
        // The nodes hold the arena as long as they need it; the reader only while it reads.
        const std::unique_ptr<JsonArena, void (*)(JsonArena*)> reading(
            JsonArena::Create(), [](JsonArena* arena) { arena->FinishReading(); });
        arena_ = reading.get();
        const PendingLease pending = TakePending();
        pending_ = pending.get();
        pending_->values.clear();
        pending_->pairCounts.clear();
        pending_->keyLists.clear();
        // The old tree goes before the new one is read.
        OROOTJSON = NewNode<JSONVALUE>();
        if (lArray) PARSEARRAY(p, *OROOTJSON->VALASARRAY(NewNode<JSONARRAY>()), 1);
        else PARSEOBJECT(p, *OROOTJSON->VALASOBJECT(NewNode<JSONOBJECT>()), 1);
        pending_->keyLists.clear();  // they belong to the tree now
        pending_ = nullptr;
        arena_ = nullptr;
    }
    text_ = nullptr;
    return LOK;
}

// The plan objects and arrays share, called with nStart at the opening byte:
// items separated by commas up to the closing byte. An empty list may close
// at once; after a comma an item must follow. `readItem` reads one item and
// answers the offset after it; `separatorError` words a missing separator.
template <class ReadItem, class SeparatorError>
std::size_t JSONPARSER::ParseItems(std::size_t nStart, const ListSyntax& syntax, ReadItem readItem,
                                   SeparatorError separatorError) {
    bool lCloseAllowed = true;
    std::size_t p = nStart + 1;
    while (LOK) {
        const std::size_t nMark = p;
        p = SKIPEMPTY(p);
        if (p == textLength_) {
            Fail(syntax.method, "Nothing there", nMark);
            break;
        }
        if (BYTEATOFFSET(p) == syntax.close) {
            ++p;
            if (!lCloseAllowed) Fail(syntax.method, syntax.closeNotAllowed, p - 1);
            break;
        }
        p = readItem(p);
        if (!LOK) break;
        p = SKIPEMPTY(p);
        const int separator = BYTEATOFFSET(p);
        if (separator == ',') {
            ++p;
            lCloseAllowed = false;
        } else if (separator == syntax.close) {
            ++p;
            break;
        } else {
            Fail(syntax.method, separatorError(), p);
        }
    }
    return p;
}

// The keys of an object being read: while they match those of the last
// object read at its depth, it takes that object's list; from the first
// that differs, a list of its own.
struct JSONPARSER::KeysRead {
    JSONOBJECT::KeyList last;
    std::vector<std::string> own;
    bool differ = false;
    std::size_t count = 0;  // keys of the pairs read
    std::string_view key;   // the key being read, or the last one read: in the text or in `decoded`
    std::string decoded;    // a key with escapes

    void AddKey() {
        if (!differ && last && count < last->size() && SameBytes((*last)[count], key)) {
            ++count;
            return;
        }
        if (!differ && last) own.assign(last->begin(), last->begin() + static_cast<std::ptrdiff_t>(count));
        differ = true;
        own.emplace_back(key);
        ++count;
    }
    JSONOBJECT::KeyList Keys() {
        if (count == 0) return nullptr;
        if (differ) return std::make_shared<std::vector<std::string>>(std::move(own));
        if (count == last->size()) return last;
        return std::make_shared<std::vector<std::string>>(last->begin(),
                                                          last->begin() + static_cast<std::ptrdiff_t>(count));
    }
};

std::size_t JSONPARSER::PARSEOBJECT(std::size_t nStart, JSONOBJECT& object, int nLevel) {
    static const ListSyntax kObject{"ParseObject()", '}', "End of object '}' not allowed"};
    // Room made for as many pairs as the last object at this depth had, and
    // its keys taken while they match: the rows of a page share their keys.
    auto& pairCounts = pending_->pairCounts;
    auto& keyLists = pending_->keyLists;
    const auto depth = static_cast<std::size_t>(nLevel);
    if (pairCounts.size() <= depth) {
        pairCounts.resize(depth + 1, 0);
        keyLists.resize(depth + 1);
    }
    object.AVALUES_.reserve(pairCounts[depth]);
    KeysRead keys;
    keys.last = keyLists[depth];
    const std::size_t p = ParseItems(
        nStart, kObject, [&](std::size_t at) { return ParseMember(at, object, keys, nLevel); },
        [&] { return "Expected ',' or '}' after key = '" + std::string(keys.key) + "'"; });
    if (object.AVALUES_.capacity() > object.AVALUES_.size()) object.AVALUES_.shrink_to_fit();
    const bool differ = keys.differ;
    object.AKEYS_ = keys.Keys();
    if (differ) keyLists[depth] = object.AKEYS_;
    pairCounts[depth] = object.AVALUES_.size();
    return p;
}

// One key, its colon and its value, called at the key's opening quote. The
// key counts once its value stands.
std::size_t JSONPARSER::ParseMember(std::size_t p, JSONOBJECT& object, KeysRead& keys, int nLevel) {
    static const char* const kMethod = "ParseObject()";
    if (BYTEATOFFSET(p) != '"') {
        Fail(kMethod, "Expected a key - string enclosed by double quotes", p);
        return p;
    }
    p = ReadString(p, keys.decoded, keys.key);
    // An unclosed key is reported as empty too: this message replaces the string reader's.
    if (!LOK || keys.key.empty()) {
        Fail(kMethod, "Empty key", p);
        return p;
    }
    p = SKIPEMPTY(p);
    if (BYTEATOFFSET(p) != ':') {
        Fail(kMethod, "No colon ':' found for key '" + std::string(keys.key) + "'", p);
        return p;
    }
    p = ParseValue(SKIPEMPTY(p + 1), nLevel, kMethod, object.AVALUES_, keys.key);
    if (object.AVALUES_.size() > keys.count) keys.AddKey();
    return p;
}

// An array's length has no good guess: its values wait on the pending stack
// and move into it in one piece when it is done (or the read fails).
std::size_t JSONPARSER::PARSEARRAY(std::size_t nStart, JSONARRAY& array, int nLevel) {
    static const ListSyntax kArray{"ParseArray()", ']', "End of array ']' not allowed"};
    auto& pending = pending_->values;
    const std::size_t valueBase = pending.size();
    const std::size_t p = ParseItems(
        nStart, kArray, [&](std::size_t at) { return ParseValue(at, nLevel, kArray.method, pending, {}); },
        [] { return std::string("Expected ',' or ']'"); });
    array.AVALUES_.reserve(pending.size() - valueBase);
    std::move(pending.begin() + static_cast<std::ptrdiff_t>(valueBase), pending.end(),
              std::back_inserter(array.AVALUES_));
    pending.resize(valueBase);
    return p;
}

// One value of an object (key given) or an array, added to `into`. Objects
// and arrays are added before they are filled, strings even when they are
// not closed, so a failed read leaves the tree read so far.
std::size_t JSONPARSER::ParseValue(std::size_t p, int nLevel, const char* method, std::vector<JsonValueRef>& into,
                                   std::string_view key) {
    const int opening = BYTEATOFFSET(p);
    // Refused before a node exists, so the partial tree stays within the
    // limit and its text reads back.
    if ((opening == '{' || opening == '[') && nLevel >= kMaxNesting) {
        Fail(opening == '{' ? "ParseObject()" : "ParseArray()", kTooDeep, p);
        return p;
    }
    switch (opening) {
        case '"': {
            // A short one's bytes go into the value itself, a longer one's
            // to the arena, beside the node.
            JSONVALUE& value = *into.emplace_back(NewNode<JSONVALUE>());
            value.DWJSONTYPE = kJsonString;
            std::string_view bytes;
            p = ReadString(p, pending_->text, bytes);
            if (bytes.size() <= JsonText::kInPlace) value.UVALUE.emplace<JsonText>(bytes);
            else value.UVALUE.emplace<JsonText>(JsonText::Placed(), arena_->CopyText(bytes));
            return p;
        }
        case '{': {
            JSONVALUE& value = *into.emplace_back(NewNode<JSONVALUE>());
            JSONOBJECT& object = *value.VALASOBJECT(NewNode<JSONOBJECT>());
            return PARSEOBJECT(p, object, nLevel + 1);
        }
        case '[': {
            JSONVALUE& value = *into.emplace_back(NewNode<JSONVALUE>());
            JSONARRAY& array = *value.VALASARRAY(NewNode<JSONARRAY>());
            return PARSEARRAY(p, array, nLevel + 1);
        }
        default: {
            const std::size_t nMark = p;
            std::string_view text;
            p = GETSTRINGAT(p, text);
            if (auto simple = PARSEOTHERSIMPLEVALUE(text)) {
                into.push_back(std::move(simple));
            } else {
                std::string message = "Invalid value = '" + std::string(text) + "'";
                if (!key.empty()) message += " for key = '" + std::string(key) + "'";
                Fail(method, message, nMark);
            }
            return p;
        }
    }
}

// Called with nStart at the opening quote: the bytes of a string without
// escapes (most are) where they stand in the text, else those PARSESTRING
// gives, in `decoded`.
std::size_t JSONPARSER::ReadString(std::size_t nStart, std::string& decoded, std::string_view& bytes) {
    const std::size_t end = NextQuoteOrBackslash(text_, nStart + 1, textLength_);
    if (end < textLength_ && text_[end] == '"') {
        bytes = std::string_view(text_ + nStart + 1, end - nStart - 1);
        return end + 1;
    }
    const std::size_t p = PARSESTRING(nStart, decoded);
    bytes = decoded;
    return p;
}

// Called with nStart at the opening quote. A backslash followed by b, f, n,
// r, t, a quote, "/" or a backslash gives that byte; "u" and four hex digits
// the byte with that code below 256, else a blank; anything else a blank.
// Every other byte, control characters included, is taken as it is. One
// pass over the bytes: a long run of escapes without a closing quote stays
// linear.
std::size_t JSONPARSER::PARSESTRING(std::size_t nStart, std::string& text) {
    text.clear();
    std::size_t p = nStart + 1;
    std::size_t run = p;  // start of the bytes taken as they are
    while ((p = NextQuoteOrBackslash(text_, p, textLength_)) < textLength_) {
        text.append(text_ + run, p - run);
        if (text_[p] == '"') return p + 1;
        ++p;
        int c = BYTEATOFFSET(p);
        switch (c) {
            case 'b': c = 8; break;
            case 'f': c = 12; break;
            case 'n': c = 10; break;
            case 'r': c = 13; break;
            case 't': c = 9; break;
            case '"':
            case '/':
            case '\\': break;
            case 'u': {
                // Up to four hexadecimal digits; p ends on the last byte taken.
                int code = 0;
                bool digits = true;
                for (int i = 0; i < 4 && p + 1 < textLength_; ++i) {
                    ++p;
                    const int digit = HexDigit(BYTEATOFFSET(p));
                    if (digit < 0) digits = false;
                    if (digits) code = code * 16 + digit;
                }
                c = code < 256 ? code : ' ';
                break;
            }
            default: c = ' '; break;
        }
        text.push_back(static_cast<char>(c));
        ++p;
        run = p;
    }
    text.clear();
    Fail("ParseString()", "No closing double quote found", nStart);
    return textLength_;
}

std::size_t JSONPARSER::GETSTRINGAT(std::size_t p, std::string_view& text) const {
    const std::size_t start = p;
    while (p < textLength_ && !EndsBareValue(static_cast<unsigned char>(text_[p]))) ++p;
    text = std::string_view(text_ + start, p - start);
    return p;
}

// null, false, true and numbers; no object for anything else.
JsonValueRef JSONPARSER::PARSEOTHERSIMPLEVALUE(std::string_view text) {
    auto value = NewNode<JSONVALUE>();
    if (text == "null") return value;
    if (text == "false" || text == "true") {
        value->VALASLOGIC(text == "true");
        return value;
    }
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || text[0] == '-')) return nullptr;
    if (ReadShortNumber(text, *value)) return value;
    const Value number = TextToNumber(text, '.');
    if (text.find_first_of(".eE") != std::string_view::npos) value->VALASFLOAT(number.AsFloat(), number.Decimals());
    else value->AssignInteger(number.AsFloat());
    return value;
}

}  // namespace brinsolate
