// RP3RUNTIME: the report runtime as the program drives it. It loads a report
// form (".rp3"), lets the caller read and re-point the form's tables through
// numbered attributes, and prints the report or shows it in the preview.
//
//   RP3RUNTIME runtime(owner);
//   runtime.CREATEEMBEDDING("ReportPro.Runtime");
//   runtime.LOADREPORT(form);
//   if (runtime.ISVALID()) { runtime.SETREPORTINTATTRIBUTE(11002, 2); runtime.PRINTREPORT(); }
//   runtime.CLOSE();
//
// Failures (a form that cannot be read, a table that cannot, a printer that
// refuses) are shown in an error box on the owner and answered FALSE.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/gui/hyperlabel.h"
#include "platform/report/report_form.h"
#include "platform/report/report_layout.h"

namespace brinsolate {

class WINDOW;
namespace report {
class RuntimeTexts;
}

class RP3RUNTIME : public VOBJECT {
    DECLARE_CLASS(RP3RUNTIME, VOBJECT)
    static constexpr const char* kProgId = "ReportPro.Runtime";

    // Attribute numbers. Report: 11002 copies (a number, at least 1), 11016
    // "Y" prints on the default printer without asking which one. Section 1
    // (the report's only one): 12014 the main table. Table: 1012 its child
    // tables, ", "-separated; 1007 its data file; 1003 its index file.
    static constexpr int kCopies = 11002;
    static constexpr int kPrintWithoutAsking = 11016;
    static constexpr int kMainTable = 12014;
    static constexpr int kChildTables = 1012;
    static constexpr int kDataFile = 1007;
    static constexpr int kIndexFile = 1003;

    explicit RP3RUNTIME(WINDOW* owner);

    const HYPERLABEL& HyperLabel() const { return hyperLabel_; }
    void HyperLabel(HYPERLABEL label) { hyperLabel_ = std::move(label); }

    // TRUE for the runtime's own ProgID; nothing works before it.
    bool CREATEEMBEDDING(const std::string& progId);
    // Reads the form; ISVALID tells whether it could be used.
    bool LOADREPORT(const std::string& file);
    bool ISVALID() const { return form_.has_value(); }

    // The title of the print job and the preview; the text shown while printing.
    const std::string& PRINTCAPTION() const { return printCaption_; }
    void PRINTCAPTION(const std::string& caption) { printCaption_ = caption; }
    const std::string& PRINTMESSAGE() const { return printMessage_; }
    void PRINTMESSAGE(const std::string& message) { printMessage_ = message; }

    // FALSE for an attribute this runtime does not have.
    bool SETREPORTSTRINGATTRIBUTE(int attribute, const std::string& value);
    bool SETREPORTINTATTRIBUTE(int attribute, int value);
    // The library whose string table holds the runtime's own texts in
    // another language; FALSE when it cannot be loaded (the texts stay English).
    bool SETLANGUAGEDLL(const std::string& path);

    // "" for an unknown section, table or attribute, or when no form is loaded.
    std::string GETSECTIONSTRINGATTRIBUTE(int section, int attribute) const;
    std::string GETTABLESTRINGATTRIBUTE(int section, const std::string& table, int attribute) const;
    // Sets a table's data file (1007) or index file (1003).
    bool SETTABLESTRINGATTRIBUTE(int section, const std::string& table, int attribute, const std::string& value);

    // Print on the default printer (with 11016 "Y") or the one the operator
    // chooses; show the preview until the operator closes it.
    bool PRINTREPORT();
    bool PREVIEWREPORT();
    // Lets go of the form.
    void CLOSE();

    ~RP3RUNTIME() override;

private:
    std::optional<report::ReportDocument> Document();
    // The printer dialog, the progress window and a failure's box stand
    // over `over` (the owner, or the preview printing).
    bool Print(const report::ReportDocument& document, bool ask, int copies, WINDOW* over);
    void ShowError(const std::string& text, WINDOW* over) const;
    report::FormTable* Table(int section, const std::string& name);
    const report::FormTable* Table(int section, const std::string& name) const;

    WINDOW* owner_;
    HYPERLABEL hyperLabel_;
    bool embedded_ = false;
    std::optional<report::ReportForm> form_;
    std::string printCaption_, printMessage_;
    int copies_ = 1;
    bool printWithoutAsking_ = false;
    std::unique_ptr<report::RuntimeTexts> texts_;
};

}  // namespace brinsolate
