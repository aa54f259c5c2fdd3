// The items a fill of the framework's list and combo boxes hands on.
#include <gtest/gtest.h>

#include "choices/choice_basics/choice_items.h"

namespace brinsolate {
namespace {

// Builds one item as a two-element array holding a text and its value. An item may also be a bare
// text with no value, as "Voucher" below.
Value Pair(const char* text, Value value) { return Value(Array{Value(text), std::move(value)}); }

// Reads the text each item shows: the first element of a pair, or the item itself when it is a
// bare text. This lets the cases compare shown texts only.
std::vector<std::string> Texts(const Array& items) {
    std::vector<std::string> texts;
    for (const Value& item : items.Items())
        texts.push_back(item.IsArray() ? item.AsArray()[0].AsString() : item.AsString());
    return texts;
}

TEST(ChoiceItems, NoneEntryAndExclusions) {
    // Card and Bank share the value 2, so excluding 2 drops both of them. Voucher has no value, so
    // only its own text excludes it, and a text "1" excludes nothing because Cash's value is the
    // number 1.
    const Array contents{Pair("Cash", Value(1)), Pair("Card", Value(2)), Value("Voucher"), Pair("Bank", Value(2))};
    const NoneEntry none{"---", 0};
    const struct {
        const char* name;
        bool addNone;
        Array excluded;
        std::vector<std::string> texts;
    } cases[] = {
        {"as given", false, {}, {"Cash", "Card", "Voucher", "Bank"}},
        {"none first", true, {}, {"---", "Cash", "Card", "Voucher", "Bank"}},
        {"every item of an excluded value", true, {Value(2)}, {"---", "Cash", "Voucher"}},
        {"the none entry too", true, {Value(0), Value("Voucher")}, {"Cash", "Card", "Bank"}},
        {"a text is not its number", false, {Value("1")}, {"Cash", "Card", "Voucher", "Bank"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Texts(ChoiceItems(contents, c.addNone, none, c.excluded)), c.texts) << c.name;
    // ChoiceItems works on its own list: all four contents survive every case's exclusions and
    // none entries.
    EXPECT_EQ(contents.Size(), 4u) << "the caller's array stays as it was";
}

}  // namespace
}  // namespace brinsolate
