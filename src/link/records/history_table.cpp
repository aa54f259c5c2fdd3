#include "link/records/history_table.h"

namespace brinsolate {

DEFINE_CLASS(BASMUTATION)

Array BASMUTATION::Structure() {
    auto field = [](const char* name, const char* type, int length, int decimals) {
        return Value(Array{Value(name), Value(type), Value(length), Value(decimals)});
    };
    return Array{
        field("TANGGAL", "D", 8, 0),  field("PUKUL", "C", 5, 0),    field("CATATAN", "C", 300, 0),
        field("DEBET", "N", 14, 4),   field("KREDIT", "N", 14, 4),  field("SALDO", "N", 16, 4),
        field("CABANG", "C", 100, 0), field("INPUTIP", "C", 30, 0), field("INPUTCOM", "C", 30, 0),
        field("ID", "N", 15, 0),
    };
}

// The component's two further numbers, 2 and 1, are kept as the history always gave them.
BASMUTATION::BASMUTATION() : BARRAYSERVER(Structure(), Value(), Value(2), Value(1)) {}

}  // namespace brinsolate
