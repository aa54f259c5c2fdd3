/*
 * Implements the runtime object the program drives: it loads a form, holds the copies and
 * ask-before-printing settings, reads and changes table attributes by number, and prints or
 * previews. Each print or preview reads the tables afresh with ReadReportData and lays them out
 * with LayOutReport. Data or index files changed through SETTABLESTRINGATTRIBUTE therefore take
 * effect at the next call. CREATEEMBEDDING must succeed before LOADREPORT loads anything. Errors
 * appear in a message box captioned from the runtime texts, and the call answers false.
 */
#include "platform/report/rp3_runtime.h"

#include "platform/gui/window.h"
#include "platform/report/form_reader.h"
#include "platform/report/preview_window.h"
#include "platform/report/print_progress.h"
#include "platform/report/report_printer.h"
#include "platform/report/runtime_texts.h"
#include "platform/runtime/services.h"
#include "platform/tables/dbf_layout.h"

namespace brinsolate {

using namespace report;

namespace {

constexpr int kOnlySection = 1;

// The compare ignores case, so a ProgID or a "y" in any case matches.
bool SameName(const std::string& a, const std::string& b) { return ::lstrcmpiA(a.c_str(), b.c_str()) == 0; }

}  // namespace

RP3RUNTIME::RP3RUNTIME(WINDOW* owner) : owner_(owner), texts_(std::make_unique<RuntimeTexts>()) {}

RP3RUNTIME::~RP3RUNTIME() = default;

bool RP3RUNTIME::CREATEEMBEDDING(const std::string& progId) {
    embedded_ = SameName(progId, kProgId);
    return embedded_;
}

bool RP3RUNTIME::LOADREPORT(const std::string& file) {
    // The old form is dropped first, so a failed load leaves ISVALID false instead of keeping the
    // previous form.
    form_.reset();
    if (!embedded_) {
        ShowError("The report runtime is not embedded; " + file + " is not loaded", owner_);
        return false;
    }
    try {
        form_ = LoadReportForm(file);
    } catch (const FormError& e) {
        ShowError(e.what(), owner_);
    }
    return ISVALID();
}

bool RP3RUNTIME::SETREPORTSTRINGATTRIBUTE(int attribute, const std::string& value) {
    if (attribute != kPrintWithoutAsking) return false;
    // Any value other than Y, in any case, turns asking back on.
    printWithoutAsking_ = SameName(value, "Y");
    return true;
}

bool RP3RUNTIME::SETREPORTINTATTRIBUTE(int attribute, int value) {
    if (attribute != kCopies) return false;
    // Copies are at least 1, so 0 or -3 become 1.
    copies_ = std::max(1, value);
    return true;
}

bool RP3RUNTIME::SETLANGUAGEDLL(const std::string& path) { return texts_->Load(path); }

std::string RP3RUNTIME::GETSECTIONSTRINGATTRIBUTE(int section, int attribute) const {
    return form_ && section == kOnlySection && attribute == kMainTable ? form_->mainTable : std::string();
}

const FormTable* RP3RUNTIME::Table(int section, const std::string& name) const {
    // The form's tables are keyed by upper-case name, so the caller's name is upper-cased first.
    return form_ && section == kOnlySection ? form_->Table(tables::UpperName(name)) : nullptr;
}

FormTable* RP3RUNTIME::Table(int section, const std::string& name) {
    return form_ && section == kOnlySection ? form_->Table(tables::UpperName(name)) : nullptr;
}

std::string RP3RUNTIME::GETTABLESTRINGATTRIBUTE(int section, const std::string& name, int attribute) const {
    const FormTable* table = Table(section, name);
    if (!table) return {};
    switch (attribute) {
        case kChildTables: return table->children;
        case kDataFile: return table->file;
        case kIndexFile: return table->indexFile;
        default: return {};
    }
}

bool RP3RUNTIME::SETTABLESTRINGATTRIBUTE(int section, const std::string& name, int attribute,
                                         const std::string& value) {
    FormTable* table = Table(section, name);
    if (!table) return false;
    // Only the data and index files can be changed; the child tables cannot be set here.
    if (attribute == kDataFile) table->file = value;
    else if (attribute == kIndexFile) table->indexFile = value;
    else return false;
    return true;
}

std::optional<ReportDocument> RP3RUNTIME::Document() {
    if (!form_) return std::nullopt;
    try {
        return LayOutReport(*form_, ReadReportData(*form_));
    } catch (const DataError& e) {
        ShowError(e.what(), owner_);
        return std::nullopt;
    }
}

bool RP3RUNTIME::Print(const ReportDocument& document, bool ask, int copies, WINDOW* over) {
    std::string printer = DefaultPrinterName();
    HWND overHandle = over ? over->HANDLE() : nullptr;
    // The dialog opens with the current copies. Its chosen printer and copy count then replace the
    // default ones, and cancelling answers false with no error box.
    if (ask) {
        PrintDialogRequest request;
        request.owner = reinterpret_cast<uintptr_t>(overHandle);
        request.flags = PD_NOPAGENUMS | PD_NOSELECTION;
        request.copies = uint16_t(copies);
        if (!Services().ShowPrintDialog(request)) return false;
        printer = request.printerName;
        copies = std::max<int>(1, request.copies);
    }
    std::string failure;
    {
        // The progress window is scoped so it closes before any error box appears. printCaption_
        // also names the print job.
        PrintProgress progress(overHandle, printCaption_, printMessage_);
        failure = PrintDocument(document, printer, copies, printCaption_);
    }
    if (!failure.empty()) ShowError(failure, over);
    return failure.empty();
}

bool RP3RUNTIME::PRINTREPORT() {
    const std::optional<ReportDocument> document = Document();
    return document && Print(*document, !printWithoutAsking_, copies_, owner_);
}

bool RP3RUNTIME::PREVIEWREPORT() {
    const std::optional<ReportDocument> document = Document();
    if (!document) return false;
    // The printer dialog stands over the preview, which has the focus back after it.
    PreviewWindow preview(*document, *texts_, [&](WINDOW& over) { Print(*document, /*ask=*/true, copies_, &over); });
    return preview.Show(owner_, printCaption_);
}

void RP3RUNTIME::CLOSE() {
    form_.reset();
    // Unloading drops any language library, so later texts are English. The embedding stays in
    // place.
    texts_->Unload();
}

void RP3RUNTIME::ShowError(const std::string& text, WINDOW* over) const {
    MessageBoxRequest box;
    box.owner = reinterpret_cast<uintptr_t>(over ? over->HANDLE() : nullptr);
    box.text = text;
    box.caption = texts_->Text(TextId::ErrorCaption);
    box.style = MB_OK | MB_ICONSTOP;
    Services().ShowMessageBox(box);
}

DEFINE_CLASS(RP3RUNTIME)
DECLARE_METHODS(RP3RUNTIME, CREATEEMBEDDING, LOADREPORT, ISVALID, SETREPORTSTRINGATTRIBUTE, SETREPORTINTATTRIBUTE,
                SETLANGUAGEDLL, GETSECTIONSTRINGATTRIBUTE, GETTABLESTRINGATTRIBUTE, SETTABLESTRINGATTRIBUTE,
                PRINTREPORT, PREVIEWREPORT, CLOSE)
DECLARE_ACCESSES(RP3RUNTIME, PRINTCAPTION, PRINTMESSAGE)

}  // namespace brinsolate
