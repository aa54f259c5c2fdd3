#include "data/repair/driver_values.h"

#include "platform/tables/open_table.h"
#include "platform/tables/table_error.h"

namespace brinsolate {
namespace {

DriverValues DriverValuesWithoutBag(const std::string& path) {
    try {
        tables::OpenTable table(path, true, true);
        const tables::DbfHeader& header = table.File().Header();
        return {true, table.File().RecordCount(), header.headerLength, header.recordLength};
    } catch (const tables::TableError&) {
        return {};
    }
}

}  // namespace

DriverValues ReadDriverValues(tables::WorkAreas& areas, const std::string& path) {
    DriverValues values;
    const int current = areas.Current();
    const bool netErr = areas.NetErr();
    try {
        tables::WorkArea& area = areas.Use(path, "TABLEDBF", false, true);
        values = {true, area.LastRec(), area.HeaderSize(), area.RecordSize()};
        areas.Close(area.Number());
    } catch (const tables::TableError& e) {
        values = {};
        // A damaged index is no fault of the table, which the repair checks
        // by itself; the driver's reading of the table alone still counts.
        if (e.Code() == tables::TableErrorCode::CorruptIndex) values = DriverValuesWithoutBag(path);
    }
    areas.SetNetErr(netErr);
    areas.Select(current);
    return values;
}

}  // namespace brinsolate
