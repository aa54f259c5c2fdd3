/*
 * Builds the two JSON texts the benchmarks read, each only on the first call, into a
 * function-local static, so every later call returns the same string without rebuilding it. Each
 * text is a fixed head, then an array filled row by row through snprintf into a stack buffer, then
 * a closing "]}".
 */
#include "bench_texts.h"

#include <cstdio>

namespace brinsolate::bench {

const std::string& LargeMemberPage() {
    // The lambda runs once, when the static is first initialized, and C++ makes that
    // initialization thread-safe.
    static const std::string text = [] {
        constexpr int kRows = 50000;
        std::string page = "{\"records\":\"50000\",\"total\":\"812345\",\"page\":\"3\",\"rows\":[";
        char row[512];
        for (int i = 0; i < kRows; ++i) {
            // The leading "," is left out only for row 0, so the array has no stray comma. Each
            // row must fit in 512 bytes, or snprintf cuts it short. For example, i = 2 gives the
            // id 100002 and the code M00000002.
            std::snprintf(
                row, sizeof row,
                "%s{\"id\":\"%d\",\"kode\":\"M%08d\",\"nama\":\"Member Number %d\",\"alamat\":\"Jl. Merdeka No. %d, "
                "Kota Baru\",\"telp\":\"0812%08d\",\"email\":\"member%d@example.com\",\"saldo\":\"%d.%02d\","
                "\"aktif\":\"%d\",\"tgllahir\":\"19%02d-%02d-%02d\",\"tgldaftar\":\"2024-04-04 10:%02d:%02d\","
                "\"cabang\":\"%03d\",\"kartu\":%d}",
                i ? "," : "", 100000 + i, i, i, i % 300, i * 7, i, i * 13 % 5000000, i % 100, i % 2, 40 + i % 60,
                1 + i % 12, 1 + i % 28, i % 60, (i * 7) % 60, i % 40, i * 31 % 1000000);
            page += row;
        }
        page += "]}";
        return page;
    }();
    return text;
}

const std::string& LoginAnswer() {
    static const std::string text = [] {
        std::string answer =
            "{\"status\":\"Ok\",\"userid\":\"KASIR01\",\"nama\":\"Kasir Satu\",\"cabang\":\"001\","
            "\"namacabang\":\"Cabang Pusat Jakarta\",\"company\":\"PT Contoh Kartu Prabayar\",\"level\":\"2\","
            "\"tglserver\":\"2024-04-04 10:11:12\",\"cardkey\":\"A1B2C3D4E5F6\",\"hak\":[";
        char right[160];
        // Writes 24 rights, with "boleh" alternating between 0 and 1 and "batas" set to i*1000
        // plus .50; for example, i = 3 gives 3000.50.
        for (int i = 0; i < 24; ++i) {
            std::snprintf(right, sizeof right,
                          "%s{\"kode\":\"H%03d\",\"nama\":\"Hak akses nomor %d\",\"boleh\":\"%d\",\"batas\":%d.50}",
                          i ? "," : "", i, i, i % 2, i * 1000);
            answer += right;
        }
        answer += "]}";
        return answer;
    }();
    return text;
}

}  // namespace brinsolate::bench
