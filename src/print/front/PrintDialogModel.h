#pragma once
// What the print dialog shows and does, without its window. The dialog lists the 31 report
// kinds less the emergency rows that the EV option of KZ unit 1 rules out; a list row maps
// back to its kind. Kinds 0 to 28 preview a report (print mode 2) and the dialog stays open;
// kind 29 (the system diagram pages) sets print mode 3 and closes the dialog, so that the
// main window's print loop captures the pages and shows the dialog again; kind 30 (the RM
// key labels) sets print mode 4 and opens the selection dialog on all RMs.
#include <cstdint>
#include <functional>

#include "data/records/PrintChoice.h"

constexpr int16_t kReportKindCount = 31;
constexpr int16_t kKindDiagram = 29;
constexpr int16_t kKindKeyLabels = 30;

// The rows removed by an EV option: rows From to From + Count - 1.
struct typPrintTrim {
    int16_t From = 0;
    int16_t Count = 0;
};
typPrintTrim gfn_PrintTrim(int32_t evOption);

// The EV option of KZ unit 1, or 0 when no unit is loaded.
int32_t gfn_FirstUnitEvOption();

// What running a kind leaves the dialog to do.
enum enmPrintNext : int16_t { kPrintStay, kPrintClose };

class PrintDialogModel {
  public:
    // available(kind) tells whether the program can print that kind yet.
    PrintDialogModel(int32_t evOption, std::function<bool(int16_t)> available);

    const typPrintTrim& Trim() const { return m_Trim; }
    int16_t RowCount() const { return static_cast<int16_t>(kReportKindCount - m_Trim.Count); }
    // The kind of a list row; -1 outside the list.
    int16_t KindOfRow(int16_t row) const;
    // The list row of a kind; -1 for a removed kind.
    int16_t RowOfKind(int16_t kind) const;
    bool RowEnabled(int16_t row) const;
    // The row selected when the dialog opens: the diagram row when it comes back after the
    // diagram pages (print mode 3), else the first row.
    int16_t InitialRow(int16_t printMode) const;
    // The orientation label shown for a row: 2 (portrait) for the key labels, else 1.
    int16_t OrientationLabel(int16_t row) const;

    // Runs the kind of a row: print mode 2, then the report (report(kind)), the diagram
    // (mode 3, close) or the key labels (mode 4, g_PrintOneRm 0, selection()). The project's
    // new-file flag is left as it was, whatever the kind does. A row that is not enabled does
    // nothing.
    enmPrintNext Run(int16_t row, const std::function<void(int16_t)>& report,
                     const std::function<void()>& selection) const;

  private:
    typPrintTrim m_Trim;
    std::function<bool(int16_t)> m_Available;
};

// Message 32/0 (the printer cannot be set up; reports can still be previewed) for a print
// window that found no printer: shown the first time in a run of the program, since nothing
// the user does in the windows installs a printer, and skipped at every later opening.
void gsb_DspPrinterNotSetUp();

// The print mode after the dialog was closed by Cancel or from its window frame.
constexpr int16_t kPrintCancelled = -1;
