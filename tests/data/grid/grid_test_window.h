// A dialog with a framework grid over a history table of 1,000 rows, its
// owner hooks written to a log; and the real mouse and keys to drive it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/grid/framework_array_server.h"
#include "data/grid/framework_browser.h"
#include "platform/grid/grid_control.h"
#include "windows/app/app_object.h"
#include "windows/dialog/dialog_window.h"

namespace brinsolate::test {

// The transaction history's structure (id, date, time, note, debit, credit, balance, branch, ip, computer).
Array HistoryTableStructure();
std::shared_ptr<_BARRAYSERVER> HistoryTable(int rows);

// The framework grid, counting the mouse messages that reach it.
class CountingGrid : public _BBROWSER {
public:
    using _BBROWSER::_BBROWSER;
    LRESULT DISPATCH(EVENT& e) override {
        if (e.MESSAGE() == WM_MOUSEMOVE) ++moves;
        if (e.MESSAGE() == WM_LBUTTONUP) ++releases;
        if (e.MESSAGE() == WM_VSCROLL) ++lineSteps;
        if (e.MESSAGE() == WM_HSCROLL) ++columnSteps;
        return _BBROWSER::DISPATCH(e);
    }
    Value RESIZEROW(const Value& row, const Value& height, const Value& option = {}) override {
        ++rowResizes;
        return _BBROWSER::RESIZEROW(row, height, option);
    }
    int moves = 0, releases = 0, lineSteps = 0, columnSteps = 0, rowResizes = 0;
};

class GRIDTESTWINDOW : public _DIALOGWINDOW, public GridDoubleClickOwner {
    DECLARE_CLASS(GRIDTESTWINDOW, _DIALOGWINDOW)
    bool Create(std::shared_ptr<GridDataServer> server, std::vector<std::string> fields);

    // The owner hooks the grid calls.
    void BROWSERFOCUSCHANGE(uint32_t nId, bool lGot) override {
        Note("BROWSERFOCUSCHANGE " + std::string(lGot ? "got" : "lost"));
    }
    Value NOTIFYBBROWSER(uint32_t nId, int nCode, const Value&) override {
        ++notifications;
        return notifyAnswer;
    }
    void BROWSERCHECKCOLUMNEVENT(uint32_t nId) override { ++checkEvents; }
    void CELLDOUBLECLICK() override { Note("CELLDOUBLECLICK"); }
    void MENUCOMMAND(MENUCOMMANDEVENT& e) override;

    CountingGrid* grid = nullptr;
    std::shared_ptr<GridDataServer> data;
    std::vector<std::string> log;
    int notifications = 0;
    int checkEvents = 0;
    Value notifyAnswer;

private:
    void Note(const std::string& what) { log.push_back(what); }
};

// Runs the queue for a moment.
void Settle();
// The middle of a visible cell (row 0: the captions) on the screen.
::POINT CellOnScreen(const BBROWSER& grid, int openColumn, int row);
// The left button pressed at a screen point; the moves and the release
// follow from the script's steps.
void PressAt(::POINT at);
void MoveTo(::POINT at);
void Release();
// A key with modifiers through the input queue.
void TypeKey(WORD key, bool ctrl = false, bool alt = false);

class GridWindowTest : public ::testing::Test {
protected:
    void Show(std::shared_ptr<GridDataServer> server = HistoryTable(1000),
              std::vector<std::string> fields = {"TANGGAL", "PUKUL", "CATATAN", "DEBET", "KREDIT", "SALDO", "CABANG",
                                                 "INPUTIP", "INPUTCOM", "ID"});
    void SetUp() override { SetAppObject_(&app); }
    void TearDown() override { SetAppObject_(nullptr); }

    _APP app;
    GRIDTESTWINDOW window;
};

}  // namespace brinsolate::test
