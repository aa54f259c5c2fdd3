/*
 * Builds the item list a list or combo box is filled with. An optional none entry goes first, and
 * every item whose return value appears in the excluded array is then removed, the none entry
 * included.
 */
#include "choices/choice_basics/choice_items.h"

#include <algorithm>

namespace brinsolate {

Value ItemReturnValue(const Value& element) {
    // For example, "B" gives "B", {"Bee", 2} gives 2, {"A"} gives "A", and {} gives nil.
    if (!element.IsArray()) return element;
    const Array pair = element.AsArray();
    if (pair.IsEmpty()) return Value();
    return pair.Size() > 1 ? pair[1] : pair[0];
}

Array ChoiceItems(const Array& contents, bool addNone, const NoneEntry& none, const Array& excluded) {
    Array items;
    // The none entry is added before the filter runs, so excluding its value removes it too.
    if (addNone) items.Add(Value(Array{Value(none.text), Value(none.value)}));
    for (const Value& element : contents.Items()) items.Add(element);
    auto& list = items.Items();
    // The erase-remove step keeps the remaining items in their original order.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Value& element) {
                                  const Value value = ItemReturnValue(element);
                                  const auto& out = excluded.Items();
                                  return std::find(out.begin(), out.end(), value) != out.end();
                              }),
               list.end());
    return items;
}

}  // namespace brinsolate
