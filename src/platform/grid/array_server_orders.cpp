/*
 * Keeps each order as a list of record numbers in key order plus a table from record number to
 * position. Both are built lazily: Invalidate marks orders dirty, and CurrentOrder rebuilds the
 * current one before it is read. Orders sit in numbered slots: CLEARORDER empties a slot and
 * CREATEORDER reuses the first empty one. current_ 0 means natural record order.
 */
#include <algorithm>

#include "platform/grid/array_server_order.h"

namespace brinsolate {
namespace {

// Keys of one order are of one type; texts compare byte by byte (unsigned).
bool KeyLess(const tables::FieldValue& a, const tables::FieldValue& b) {
    // Values of different types are ordered by their variant index, so a key with mixed types
    // still has a strict order.
    if (a.index() != b.index()) return a.index() < b.index();
    if (const auto* s = std::get_if<std::string>(&a)) {
        const std::string& t = std::get<std::string>(b);
        return std::lexicographical_compare(s->begin(), s->end(), t.begin(), t.end(),
                                            [](char x, char y) { return uint8_t(x) < uint8_t(y); });
    }
    if (const auto* d = std::get_if<double>(&a)) return *d < std::get<double>(b);
    if (const auto* t = std::get_if<tables::DbfDate>(&a)) return t->Text() < std::get<tables::DbfDate>(b).Text();
    // For logical keys, false sorts before true.
    return !std::get<bool>(a) && std::get<bool>(b);
}

}  // namespace

bool BARRAYSERVER::Order::Reads(int pos) const {
    const auto& read = keyExpression.FieldsRead();
    // An order depends on a field when either its key or its condition reads that field.
    if (std::find(read.begin(), read.end(), pos) != read.end()) return true;
    if (!condition) return false;
    const auto& cond = condition->FieldsRead();
    return std::find(cond.begin(), cond.end(), pos) != cond.end();
}

void BARRAYSERVER::Build(Order& order) const {
    if (!order.dirty) return;
    // dirty is cleared before evaluation, so a failing key leaves an empty order that is not
    // rebuilt until the next change.
    order.dirty = false;
    order.recnos.clear();
    // Records that the condition skips keep position 0 and get no key.
    order.positions.assign(count_, 0);
    std::vector<tables::FieldValue> keys(count_);
    try {
        for (uint32_t recno = 1; recno <= count_; ++recno) {
            const tables::RecordView view = ViewOf(recno, nullptr);
            if (order.condition) {
                const tables::FieldValue keep = order.condition->Evaluate(view);
                // A condition that is not logical excludes the record, just as false does.
                if (!std::holds_alternative<bool>(keep) || !std::get<bool>(keep)) continue;
            }
            keys[recno - 1] = order.keyExpression.Evaluate(view);
            order.recnos.push_back(recno);
        }
    } catch (const tables::TableError& failure) {
        RaiseArrayServerError(failure, "CreateOrder");
        // After a failure the order is left empty, so PositionCount gives 0 while it is current.
        order.recnos.clear();
    }
    // Equal keys keep record order, also descending.
    std::stable_sort(order.recnos.begin(), order.recnos.end(), [&](uint32_t a, uint32_t b) {
        // Swapping the arguments, instead of negating KeyLess, keeps equal keys equivalent, which
        // the stable sort needs in order to keep record order.
        return order.descending ? KeyLess(keys[b - 1], keys[a - 1]) : KeyLess(keys[a - 1], keys[b - 1]);
    });
    // Example: recnos {3, 1} gives positions[2] = 1 and positions[0] = 2, and record 2 is left at
    // 0.
    for (size_t i = 0; i < order.recnos.size(); ++i) order.positions[order.recnos[i] - 1] = uint32_t(i + 1);
}

void BARRAYSERVER::Invalidate(int pos) {
    for (auto& order : orders_)
        if (order && (pos < 0 || order->Reads(pos))) order->dirty = true;
}

BARRAYSERVER::Order* BARRAYSERVER::CurrentOrder() const {
    // current_ 0 or a freed slot means natural order, which is answered with nullptr.
    if (current_ < 1 || current_ > int(orders_.size())) return nullptr;
    Order* order = orders_[size_t(current_ - 1)].get();
    if (order) Build(*order);
    return order;
}

BARRAYSERVER::Order* BARRAYSERVER::OrderArg(const Value& order) const {
    const int number = order.IsNil() ? current_ : order.AsLong();
    return number >= 1 && number <= int(orders_.size()) ? orders_[size_t(number - 1)].get() : nullptr;
}

uint32_t BARRAYSERVER::PositionCount() const {
    const Order* order = CurrentOrder();
    return order ? uint32_t(order->recnos.size()) : count_;
}

uint32_t BARRAYSERVER::RecnoAt(uint32_t position) const {
    const Order* order = CurrentOrder();
    if (!order) return position >= 1 && position <= count_ ? position : 0;
    return position >= 1 && position <= order->recnos.size() ? order->recnos[position - 1] : 0;
}

uint32_t BARRAYSERVER::PositionOf(uint32_t recno) const {
    if (recno < 1 || recno > count_) return 0;
    const Order* order = CurrentOrder();
    // Under an order, a record outside its condition has position 0.
    return order ? order->positions[recno - 1] : recno;
}

Value BARRAYSERVER::ORDERINFO(int kind, const Value&, const Value& order) const {
    if (kind == order_info::kCount) return Value(int(orders_.size()));
    // kNumber gives the number asked for only when that slot holds an order; otherwise it gives 0.
    if (kind == order_info::kNumber) return Value(order.IsNil() ? current_ : OrderArg(order) ? order.AsLong() : 0);
    const Order* o = OrderArg(order);
    switch (kind) {
        case order_info::kExpression: return Value(o ? o->key : std::string());
        case order_info::kName: return Value(std::string());  // the orders of an array server have no names
        case order_info::kDescending: return Value(o && o->descending);
        default: return Value();
    }
}

bool BARRAYSERVER::CREATEORDER(const std::string& key, const Value&, const Value& condition, bool descending) {
    std::unique_ptr<Order> order;
    try {
        // Both expressions are parsed against fields_ here, so an unreadable key or condition
        // fails before any slot is taken.
        order.reset(new Order{key, descending, tables::Expression(key, fields_), std::nullopt, {}, {}, true});
        if (condition.IsString() && !condition.Empty()) order->condition.emplace(condition.AsString(), fields_);
    } catch (const tables::TableError& failure) {
        RaiseArrayServerError(failure, "CreateOrder");
        return false;
    }
    // This is checked before insertion: the new order becomes current only when no other order
    // exists.
    const bool first = std::none_of(orders_.begin(), orders_.end(), [](const auto& o) { return o != nullptr; });
    auto slot = std::find(orders_.begin(), orders_.end(), nullptr);
    if (slot == orders_.end()) slot = orders_.insert(orders_.end(), nullptr);
    *slot = std::move(order);
    if (first) {
        current_ = int(slot - orders_.begin()) + 1;
        Notify(ServerChange::Order);
    }
    return true;
}

bool BARRAYSERVER::CLEARORDER(const Value& order) {
    const int number = order.IsNil() ? current_ : order.AsLong();
    // A nil argument clears the current order. A freed or out-of-range number is refused.
    if (number < 1 || number > int(orders_.size()) || !orders_[size_t(number - 1)]) return false;
    orders_[size_t(number - 1)].reset();
    // Clearing the current order falls back to natural order. Other orders keep their slots, so
    // their numbers do not change.
    if (current_ == number) {
        current_ = 0;
        Notify(ServerChange::Order);
    }
    return true;
}

bool BARRAYSERVER::SETORDER(const Value& order) {
    const int number = order.AsLong();
    if (number != 0 && !OrderArg(Value(number))) return false;
    current_ = number;
    Notify(ServerChange::Order);
    return true;
}

}  // namespace brinsolate
