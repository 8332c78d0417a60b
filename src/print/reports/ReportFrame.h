#pragma once
// The report frame: every report builder is a description of its report, and one run of the
// frame turns it into a report.
//
//   F1 texts      the caption list (kind/0) and the value lists, in order; a missing list has
//                 shown message 32/1 and ends the builder with False before anything is made
//   F2 name lists the builder's own lists (LoadLists), then gsb_SetPrintInf with its mask,
//                 when it has one
//   F3 table      Temp<Report> as a TEMP table of the open project connection, after dropping
//                 any table of that name; the file itself never holds it
//   F4 key        "PrimaryKey" on SeqNo (or the builder's key field); False ends the builder
//   F5-F6 rows    the builder's fill step inserts its rows, all in one transaction
//   F7 report     the rows in key order; none: message 32/2, result True; otherwise the
//                 layout gets margins 1000/800/567/567, caption 0 as its title, the captions
//                 of its page header, the data fields of its detail and the builder's own
//                 binding, is laid out and, in print mode 2 (any mode for a builder that
//                 asks), handed to the presenter
//   F8 clean-up   a scope guard on every exit: the table dropped, the lists cleared (the
//                 name lists of the mask, and ReleaseLists)
//   F9 errors     a failure in F2 to F7 shows message 0/102 naming the builder; result False
//
// Example, the EV message list (kind 7): lists 7/1, no names, table TempEvMsg (No Long key,
// Name Text 60, Kind Text 50), key No, fill: one insert per evmsg_tbl row, layout dreEvMsg.
// The project stays open all along; a report never changes the project file.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "print/engine/ReportLayout.h"

// 2 shows the report; the print dialog and the log viewer set it before calling a builder.
// It is one of the shell's globals.
extern int16_t g_PrintMode;

struct typRptColumn {
    std::string Name;
    int16_t Type;  // enmFieldType: kFldLong or kFldText
    int16_t Size;
};

struct typRptList {
    int16_t InfNo;
    int16_t InfKind;
};

class ReportRun;

struct typReportBuilder {
    const char* ProcName = "";
    int16_t Kind = 0;               // the InfNo of the captions
    std::vector<typRptList> Lists;  // the value lists after the captions, in load order
    int32_t Mask = 0;               // name lists (enmPrintInfMask), 0 for none
    std::string Table;              // Temp<Report>
    std::vector<typRptColumn> Columns;
    std::string KeyField;  // empty: SeqNo, the last column, which is not bound
    std::function<RptLayout()> Layout;
    std::function<void(ReportRun&)> Fill;
    // Binding beyond the page header's captions and the detail's fields.
    std::function<void(ReportRun&, RptLayout&)> Bind;
    // Shown in any print mode: the system diagram pages come in print mode 3.
    bool AnyPrintMode = false;
    // The entries list k needs (k = 0 the captions); a shorter list shows message 32/1 and
    // ends the builder with False before anything is made.
    std::vector<int16_t> Needed;
    // No rows: result True without message 32/2 (the key-label sheet).
    bool QuietWhenEmpty = false;
    // Lists of the builder's own, loaded after the texts and before the name lists: False
    // ends the builder with False before anything is made (the loader has said why).
    // ReleaseLists undoes them in F8. The log report loads the log texts this way when the
    // print dialog calls it, and borrows the viewer's when the viewer calls it.
    std::function<bool()> LoadLists;
    std::function<void()> ReleaseLists;
    // The caption list (list 0) of a report that is no kind of the print dialog, from the
    // caption table of the window that prints it, in place of the kind's report texts; its
    // count as the report texts' count (the comparison's report).
    std::function<int16_t(std::vector<std::string>&)> Captions;
};

// What a builder's fill and binding steps see of a run.
class ReportRun {
  public:
    explicit ReportRun(const typReportBuilder& b) : m_Builder(b) {}
    // List 0 is the caption list, list k the k-th value list of the description.
    const std::vector<std::string>& List(size_t k) const { return m_Lists.at(k); }
    int16_t Count(size_t k) const { return m_Counts.at(k); }
    // Inserts one row: values is the VALUES list without its parentheses. A row that cannot
    // be inserted is logged to Teron.log (message 99/10, the report kind, the row number)
    // and left out.
    void Insert(const std::string& values);
    // The same for the named fields only; the others stay Null.
    void Insert(const std::string& fields, const std::string& values);
    // Completes rows with an UPDATE; a failure is logged like a failed insert.
    void Update(const std::string& set, const std::string& where);
    int32_t Inserted() const { return m_Inserted; }

  private:
    friend int16_t gfn_RunReport(const typReportBuilder& b);
    const typReportBuilder& m_Builder;
    std::vector<std::vector<std::string>> m_Lists;
    std::vector<int16_t> m_Counts;
    int32_t m_Inserted = 0;
};

// Runs the frame for a builder; the builder's result.
int16_t gfn_RunReport(const typReportBuilder& b);

// Keys a report table: index "PrimaryKey" on field, SeqNo when field is empty.
int16_t fn_SetPrintKey(const std::string& table, const std::string& field);
// Captions of the section's labels lblItemN from the list, in collection order, for the
// first count - 1 of them; a number beyond the list fails (0/102 "sb_SetCaption").
void sb_SetCaption(RptSection& section, int16_t count, const std::vector<std::string>& list);
// Data fields of the section's text boxes txtItemN from g_CreateFldName[N - 1], for the first
// count of them in collection order.
void sb_SetDataFld(RptSection& section, int16_t count);
// Message 32/2: nothing to print.
void sb_CtrlNoData();
