// Writes the table fuzz target's seeds into the folder given: every damaged
// file of the damaged-file test, and tables with bags as the engine writes them.
//   table_fuzz_seeds FOLDER
#include <filesystem>
#include <fstream>
#include <iterator>

#include "damaged_files.h"
#include "platform/runtime/testing/scratch_folder.h"
#include "platform/tables/work_areas.h"

using namespace brinsolate::tables;

namespace {

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A member table of every field type with a few records and its bag of two
// orders; `logged`: commits after the orders leave their changes in the bag's key log.
std::string MemberTable(const std::filesystem::path& dir, bool pending, bool logged) {
    const std::string table = (dir / "MEMBER.DBF").string();
    const std::string bag = WorkArea::StructuralBagPath(table);
    std::filesystem::remove(bag);
    WorkAreas areas;
    areas.Create(
        table,
        {{"ID", 'N', 6, 0}, {"NAMA", 'C', 12, 0}, {"SALDO", 'N', 12, 2}, {"TGL", 'D', 8, 0}, {"AKTIF", 'L', 1, 0}});
    WorkArea& t = areas.Use(table, "", false, false);
    const struct {
        double id;
        const char* name;
        double saldo;
        const char* date;
        bool active;
    } rows[] = {
        {30, "Citra", 1500.5, "20240301", true}, {10, "Ani", -20, "20240101", false}, {20, "Budi", 0, "", true}};
    for (const auto& r : rows) {
        t.Append(false);
        t.Put(1, r.id);
        t.Put(2, std::string(r.name));
        t.Put(3, r.saldo);
        t.Put(4, DbfDate::FromText(r.date));
        t.Put(5, r.active);
    }
    t.CreateOrder(bag, {"ID", "ID", "", false});
    t.CreateOrder(bag, {"NAMA", "UPPER(NAMA)+DTOS(TGL)", "AKTIF .AND. SALDO >= 0", true});
    if (logged) {
        t.Append(false);
        t.Put(1, 40.0);
        t.Put(2, std::string("Dewi"));
        t.Put(5, true);
        t.Commit();
        t.GoTo(1);
        t.Put(2, std::string("Cici"));
        t.Put(5, false);
        t.Commit();
    }
    areas.CloseAll();
    std::string bagBytes = Bytes(bag);
    if (pending) bagBytes[7] = 2;
    return Bytes(table) + bagBytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path dir = argv[1];
    int n = 0;
    const auto write = [&](const std::string& bytes) {
        std::ofstream(dir / ("seed" + std::to_string(n++)), std::ios::binary | std::ios::trunc) << bytes;
    };
    for (const testing::DamagedFile& file : testing::DamagedFiles()) write(testing::FuzzInput(file));
    const brinsolate::testing::ScratchFolder scratch("table_fuzz_seeds");
    write(MemberTable(scratch.Path(), false, false));
    write(MemberTable(scratch.Path(), true, false));
    write(MemberTable(scratch.Path(), false, true));
    return 0;
}
