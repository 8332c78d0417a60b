/*
 * Maps the rows of the print list to report kinds around the gap of emergency rows that the EV
 * option removes, and runs the kind of a chosen row. The gap is fixed when the model is built, and
 * the two mappings undo each other for the rows in the list. Run sets g_PrintMode for the caller,
 * does the work through the callbacks it is given and answers whether the dialog must close.
 */
#include "print/front/PrintDialogModel.h"

#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/records/PrintChoice.h"
#include "shell/ShellGlobals.h"

namespace {

// Keeps the copy of the new-file flag that report inserts write into g_NewUploadFile equal
// to it while a kind runs, and gives it back on every exit.
class NewFileFlagKeeper {
  public:
    NewFileFlagKeeper() : m_Kept(g_NewUploadFileKeep) { g_NewUploadFileKeep = g_NewUploadFile; }
    ~NewFileFlagKeeper() { g_NewUploadFileKeep = m_Kept; }
    NewFileFlagKeeper(const NewFileFlagKeeper&) = delete;
    NewFileFlagKeeper& operator=(const NewFileFlagKeeper&) = delete;

  private:
    int16_t m_Kept;
};

}  // namespace

typPrintTrim gfn_PrintTrim(int32_t evOption) {
    switch (evOption) {
        case 1:
            return {14, 2};  // emergency patterns 51 to 150
        case 3:
            return {12, 2};  // emergency sequence and patterns 1 to 50
        default:
            return {12, 4};
    }
}

int32_t gfn_FirstUnitEvOption() {
    return g_KzUnitTbl.empty() ? 0 : g_KzUnitTbl[0].EVOption;
}

PrintDialogModel::PrintDialogModel(int32_t evOption, std::function<bool(int16_t)> available)
    : m_Trim(gfn_PrintTrim(evOption)), m_Available(std::move(available)) {}

// Rows below the gap keep their number and later ones skip it: with the gap {12, 4} the list has
// 31 - 4 = 27 rows, row 11 is kind 11 and row 12 is kind 12 + 4 = 16.
int16_t PrintDialogModel::KindOfRow(int16_t row) const {
    if (row < 0 || row >= RowCount()) {
        return -1;
    }
    return row < m_Trim.From ? row : static_cast<int16_t>(row + m_Trim.Count);
}

int16_t PrintDialogModel::RowOfKind(int16_t kind) const {
    if (kind < 0 || kind >= kReportKindCount) {
        return -1;
    }
    if (kind < m_Trim.From) {
        return kind;
    }
    if (kind < m_Trim.From + m_Trim.Count) {
        return -1;
    }
    return static_cast<int16_t>(kind - m_Trim.Count);
}

bool PrintDialogModel::RowEnabled(int16_t row) const {
    const int16_t kind = KindOfRow(row);
    return kind >= 0 && m_Available && m_Available(kind);
}

int16_t PrintDialogModel::InitialRow(int16_t printMode) const {
    // The diagram is kind 29, so behind a gap of four it stands in row 29 - 4 = 25.
    return printMode == 3 ? RowOfKind(kKindDiagram) : 0;
}

int16_t PrintDialogModel::OrientationLabel(int16_t row) const {
    return KindOfRow(row) == kKindKeyLabels ? 2 : 1;
}

enmPrintNext PrintDialogModel::Run(int16_t row, const std::function<void(int16_t)>& report,
                                   const std::function<void()>& selection) const {
    if (!RowEnabled(row)) {
        return kPrintStay;
    }
    const NewFileFlagKeeper keeper;
    const int16_t kind = KindOfRow(row);
    g_PrintMode = 2;
    if (kind == kKindDiagram) {
        g_PrintMode = 3;
        return kPrintClose;
    }
    if (kind == kKindKeyLabels) {
        g_PrintMode = 4;
        g_PrintOneRm = 0;
        selection();
        return kPrintStay;
    }
    report(kind);
    return kPrintStay;
}

void gsb_DspPrinterNotSetUp() {
    if (g_PrinterWarned != 0) {
        return;
    }
    // Set before the message is shown, so that a call made while it is open returns at once.
    g_PrinterWarned = kTrue;
    gfn_DspMsg(32, 0, kTrue, "", "", "");
}
