// The list view's Excel export: the rows as texts into a copy of the
// template workbook, which is then opened with its associated program.
#include <algorithm>
#include <vector>

#include "core/boxes/message_boxes.h"
#include "core/files/file_checks.h"
#include "core/files/file_copy.h"
#include "core/files/file_erase.h"
#include "core/settings/global_settings.h"
#include "core/system/program_path.h"
#include "listviews/excel_export/export_file_name.h"
#include "listviews/excel_export/xls_workbook.h"
#include "listviews/list_view/list_view.h"
#include "listviews/list_view/owner_pointer.h"
#include "platform/gui/standard_dialogs.h"
#include "platform/runtime/error_texts.h"
#include "platform/runtime/services.h"
#include "platform/runtime/value_text.h"
#include "utility/busy_windows/process_window.h"

namespace brinsolate {
namespace {

constexpr char kTemplateFile[] = "QZXLS.TEM";

// The columns that go to the sheet, in column order: not declared hidden, not zero wide.
std::vector<std::shared_ptr<LISTVIEWCOLUMN>> ExportedColumns(_LISTVIEW& list) {
    std::vector<std::shared_ptr<LISTVIEWCOLUMN>> columns;
    const auto& hidden = list.ACOLUMNHIDE();
    for (const auto& column : list.COLUMNS())
        if (column->WIDTH() > 0 && std::find(hidden.begin(), hidden.end(), column->NAMESYM()) == hidden.end())
            columns.push_back(column);
    return columns;
}

// NIL leaves its cell empty; every other value as the runtime writes it.
std::string ExportCellText(const Value& value) { return value.IsNil() ? std::string() : ValueText(value); }

// Writes the bytes over the file; "" or the reason it failed.
std::string WriteWholeFile(const std::string& file, const std::string& bytes) {
    HANDLE handle =
        ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return OsErrorText(::GetLastError());
    DWORD written = 0;
    const bool ok =
        ::WriteFile(handle, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
    const DWORD error = ok ? 0 : ::GetLastError();
    const bool closed = ::CloseHandle(handle);
    if (!ok) return OsErrorText(error ? error : ERROR_WRITE_FAULT);
    return closed ? std::string() : OsErrorText(::GetLastError());
}

std::string TooLargeText(int rows, std::size_t columns) {
    return "Export file XLS/Excel: " + std::to_string(rows) + " rows and " + std::to_string(columns) +
           " columns do not fit one sheet (at most " + std::to_string(xls::kMaxRows - 1) + " rows and " +
           std::to_string(xls::kMaxColumns) + " columns) !";
}

std::string ReplaceQuestion(const std::string& file) {
    return file + " already exists.\r\nDo you want to replace it?";
}

}  // namespace

void _LISTVIEW::EXPORT2XLS() {
    const int count = ITEMCOUNT();
    if (count <= 0) return;
    const auto columns = ExportedColumns(*this);
    // Checked before a name is asked, so nothing on disk is touched.
    if (std::size_t(count) + 1 > xls::kMaxRows || columns.size() > xls::kMaxColumns) {
        BOXERROR(OWNER(), TooLargeText(count, columns.size()));
        return;
    }

    // The dialog asks before a chosen file is replaced.
    SAVEASDIALOG dialog(OWNER(), "LVExport.xls");
    dialog.SETSTYLE(OFN_NONETWORKBUTTON | OFN_ENABLESIZING | OFN_OVERWRITEPROMPT, true);
    dialog.SetDefaultExtension("xls");
    dialog.CAPTION("Isikan nama file Excel");
    dialog.SHOW();
    const std::string chosen = dialog.FILENAME();
    if (chosen.empty()) return;
    // The workbook's name may differ from the chosen one ("x.txt" writes
    // "x.xls"): a file the dialog did not ask about is asked about here.
    const std::string file = XlsExportFileName(chosen);
    if (file != chosen && VOFILE(file) && !BOXASK(OWNER(), ReplaceQuestion(file), 2)) return;

    bool done = false;
    std::string failure;
    {
        OwnerPointer busy(OWNER());
        WINPROCESS progress;
        progress.INIT(OWNER());
        progress.ODCINFO1->CAPTION("Export To XLS/Excel file ...");
        progress.SHOW();
        if (VOFILE(file)) VOFERASE(OWNER(), file);
        if (!VOFILE(file) && VOFCOPY(OWNER(), ProgramFolder() + kTemplateFile, file, false, false)) {
            xls::Rows sheet;
            sheet.reserve(std::size_t(count) + 1);
            auto& captions = sheet.emplace_back();
            for (const auto& column : columns)
                captions.push_back(column->CAPTION().empty() ? "#" + column->NAMESYM().Name() : column->CAPTION());
            for (int i = 1; i <= count; ++i) {
                progress.ODCINFO2->CAPTION("Export no. " + std::to_string(i) + "/" + std::to_string(count));
                progress.ODCPROGRESSBAR->POSITION(i * 100 / count);
                auto& cells = sheet.emplace_back();
                const auto item = GETITEMATTRIBUTES(i);
                for (const auto& column : columns)
                    cells.push_back(item ? ExportCellText(item->GETVALUE(column->NAMESYM())) : std::string());
            }
            // The copy keeps the template's attributes; a read-only mark
            // would refuse the workbook and then stay on the user's file.
            ::SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
            failure = WriteWholeFile(file, xls::WorkbookFile("Morvek", sheet));
            // A half-written workbook would pass for an export.
            if (!failure.empty()) ::DeleteFileA(file.c_str());
            done = failure.empty();
        }
        progress.ENDDIALOG();
    }
    if (!failure.empty()) {
        const bool english = LANGUAGEGET() == 2;
        BOXERROR(OWNER(), (english ? "Export file XLS/Excel failed: " : "Export file XLS/Excel gagal: ") +
                              std::string("\r\n") + file + "\r\n" + failure);
    }
    if (!done) return;
    BOXINFO(OWNER(), "Berhasil...", "Export file XLS/Excel berhasil: \r\n" + file);
    ShellOpenRequest open;
    open.owner = OWNER() ? uintptr_t(OWNER()->HANDLE()) : 0;
    open.verb = "Open";
    open.file = file;
    open.showCommand = SW_SHOWMAXIMIZED;
    Services().ShellOpen(open);
}

}  // namespace brinsolate
