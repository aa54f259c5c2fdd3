/*
 * Builds the shared grid test fixtures: an in-memory history table filled with rows, a dialog that
 * hosts a counting grid over any data server, and helpers that drive the real pointer and
 * keyboard. Create lays the grid out in the dialog's client area, attaches the server with the
 * chosen field names and shows it. GridWindowTest::Show then brings the window to the front,
 * focuses the grid, pumps messages and clears the log, so each test starts from an empty log. The
 * input helpers go through the system input queue, so their effects arrive only after Settle pumps
 * messages.
 */
#include "grid_test_window.h"

#include "platform/gui/testing/pointer_input.h"

namespace brinsolate::test {

Array HistoryTableStructure() {
    return Array{Array{"TANGGAL", "D", 8, 0},  Array{"PUKUL", "C", 5, 0},    Array{"CATATAN", "C", 300, 0},
                 Array{"DEBET", "N", 14, 4},   Array{"KREDIT", "N", 14, 4},  Array{"SALDO", "N", 16, 4},
                 Array{"CABANG", "C", 100, 0}, Array{"INPUTIP", "C", 30, 0}, Array{"INPUTCOM", "C", 30, 0},
                 Array{"ID", "N", 15, 0}};
}

std::shared_ptr<_BARRAYSERVER> HistoryTable(int rows) {
    auto table = std::make_shared<_BARRAYSERVER>(HistoryTableStructure(), Value(), Value(2), Value(1));
    // Rows are numbered from 1, and ID is set to that number; zero rows leaves an empty table.
    for (int i = 1; i <= rows; ++i) {
        table->APPEND();
        // The day stays at 28 or below, so every month gives a valid date: i = 12 gives month 1,
        // day 13.
        table->FIELDPUT("TANGGAL", Date::FromYMD(2024, 1 + i % 12, 1 + i % 28));
        table->FIELDPUT("PUKUL", "10:" + std::to_string(10 + i % 50));
        // Notes in an order of their own: sorting by them reorders the rows.
        table->FIELDPUT("CATATAN", "note " + std::to_string((i * 7919) % 1000 + 1000));
        // Every third row is a credit and the rest are debits: i = 3 gives DEBET 0 and KREDIT
        // 1500.
        table->FIELDPUT("DEBET", Value::Float(i % 3 ? 1000.0 * i : 0, 4));
        table->FIELDPUT("KREDIT", Value::Float(i % 3 ? 0 : 500.0 * i, 4));
        table->FIELDPUT("SALDO", Value::Float(100.0 * i, 4));
        table->FIELDPUT("CABANG", "Branch " + std::to_string(i % 5));
        table->FIELDPUT("INPUTIP", "10.0.0." + std::to_string(i % 250));
        table->FIELDPUT("INPUTCOM", "PC" + std::to_string(i % 9));
        table->FIELDPUT("ID", i);
    }
    // The appends leave the table on its last record, so this rewinds it before the grid opens it.
    table->GOTOP();
    return table;
}

bool GRIDTESTWINDOW::Create(std::shared_ptr<GridDataServer> server, std::vector<std::string> fields) {
    PREINIT();
    if (!INIT(nullptr, "GridWindow", false)) return false;
    RECT client{};
    ::GetClientRect(HANDLE(), &client);
    // The grid sits 4 pixels in from each side and 40 from the top, leaving 4 pixels below it.
    grid = OwnControl(
        std::make_unique<CountingGrid>(this, 100, POINT{4, 40}, DIMENSION{client.right - 8, client.bottom - 44}));
    grid->HyperLabel(HYPERLABEL("BBROWSER1"_sym));
    data = std::move(server);
    Array names;
    for (const auto& f : fields) names.Add(Value(f));
    grid->USE(std::dynamic_pointer_cast<VOBJECT>(data), names);
    grid->SHOW();
    POSTINIT();
    return true;
}

void GRIDTESTWINDOW::MENUCOMMAND(MENUCOMMANDEVENT& e) {
    Note("MENUCOMMAND " + std::to_string(e.ITEMID()));
    // The command is logged and then passed on, so default handling still runs.
    _DIALOGWINDOW::MENUCOMMAND(e);
}

void GridWindowTest::Show(std::shared_ptr<GridDataServer> server, std::vector<std::string> fields) {
    ASSERT_TRUE(window.Create(std::move(server), std::move(fields)));
    window.SHOW();
    ::SetForegroundWindow(window.HANDLE());
    window.grid->SETFOCUS();
    Settle();
    // Notes logged while the window was shown and focused are dropped.
    window.log.clear();
}

void Settle() { testing::PumpFor(60); }

::POINT CellOnScreen(const BBROWSER& grid, int openColumn, int row) {
    // Row 0, the captions, has no edit rectangle, so row 1 supplies the x; the y is then half the
    // caption height.
    const RECT cell = grid.GETEDITRECT(openColumn, std::max(row, 1), 0);
    ::POINT at{(cell.left + cell.right) / 2, row == 0 ? grid.ICAPTIONHEIGHT() / 2 : (cell.top + cell.bottom) / 2};
    ::ClientToScreen(grid.HANDLE(), &at);
    return at;
}

void MoveTo(::POINT at) { testing::MovePointerToScreen(at.x, at.y); }

void PressAt(::POINT at) {
    MoveTo(at);
    testing::LeftButton(true);
}

void Release() { testing::LeftButton(false); }

// The modifiers go down before the key and come up after it, in reverse order, all in one
// SendInput call so other input cannot come between them.
void TypeKey(WORD key, bool ctrl, bool alt) {
    std::vector<INPUT> inputs;
    const auto add = [&](WORD vk, bool up) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(in);
    };
    if (ctrl) add(VK_CONTROL, false);
    if (alt) add(VK_MENU, false);
    add(key, false);
    add(key, true);
    if (alt) add(VK_MENU, true);
    if (ctrl) add(VK_CONTROL, true);
    ::SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

DEFINE_CLASS(GRIDTESTWINDOW)

}  // namespace brinsolate::test
