/*
 * Maps a report kind number to the function that builds its data and runs it on request.
 * gfn_ReportKinds holds the one table, and gfn_RunReportKind searches it and hands back the
 * builder's result. A new report needs only a new entry here.
 */
#include "print/reports/ReportKinds.h"

#include "print/reports/ReportBuilders.h"

const std::vector<typReportKind>& gfn_ReportKinds() {
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    // Each lambda captures nothing, which lets it convert to the plain function pointer Run, and
    // it fixes the builder's arguments. Kinds 14 and 15 share one builder and pass their own
    // number to tell it which of the two is wanted.
    static const std::vector<typReportKind> kinds = {
        {0, "gfn_PrintSystem", [] { return gfn_PrintSystem(); }},
        {1, "gfn_PrintKz", [] { return gfn_PrintKz(0); }},
        {2, "gfn_PrintKzSlot", [] { return gfn_PrintKzSlot(0); }},
        {3, "gfn_PrintSf", [] { return gfn_PrintSf(0); }},
        {4, "gfn_PrintSfSlot", [] { return gfn_PrintSfSlot(0); }},
        {5, "gfn_PrintRm", [] { return gfn_PrintRm(0); }},
        {6, "gfn_PrintCoutName", [] { return gfn_PrintCoutName(0); }},
        {7, "gfn_PrintEvMsg", [] { return gfn_PrintEvMsg(0); }},
        {8, "gfn_PrintPriority", [] { return gfn_PrintPriority(0); }},
        {9, "gfn_PrintInitVolM", [] { return gfn_PrintInitVolM(0); }},
        {10, "gfn_PrintInitVolA", [] { return gfn_PrintInitVolA(0); }},
        {11, "gfn_PrintEq", [] { return gfn_PrintEq(0); }},
        {12, "gfn_PrintEmrSeq", [] { return gfn_PrintEmrSeq(); }},
        {13, "gfn_PrintEmrPtn", [] { return gfn_PrintEmrPtn(); }},
        {14, "gfn_PrintEmrPtnEX", [] { return gfn_PrintEmrPtnEX(14); }},
        {15, "gfn_PrintEmrPtnEX", [] { return gfn_PrintEmrPtnEX(15); }},
        {16, "gfn_PrintEmrCout", [] { return gfn_PrintEmrCout(); }},
        {17, "gfn_PrintCoutPtn", [] { return gfn_PrintCoutPtn(0); }},
        {18, "gfn_PrintIntPtn", [] { return gfn_PrintIntPtn(0); }},
        {19, "gfn_PrintEvPtn", [] { return gfn_PrintEvPtn(0); }},
        {20, "gfn_PrintBasePtn", [] { return gfn_PrintBasePtn(0); }},
        {21, "gfn_PrintVolPtn", [] { return gfn_PrintVolPtn(0); }},
        {22, "gfn_PrintSvrcFact", [] { return gfn_PrintSvrcFact(); }},
        {23, "gfn_PrintRmSw", [] { return gfn_PrintRmSw(0); }},
        {24, "gfn_PrintCin", [] { return gfn_PrintCin(0); }},
        {25, "gfn_PrintDayProgram", [] { return gfn_PrintDayProgram(0); }},
        {26, "gfn_PrintWeekProgram", [] { return gfn_PrintWeekProgram(0); }},
        {27, "gfn_PrintHolidayProgram", [] { return gfn_PrintHolidayProgram(0); }},
        {28, "gfn_PrintLog", [] { return gfn_PrintLog(0, ""); }},
    };
    return kinds;
}

// The search compares the Kind field and does not use the number as an index, so a gap or another
// order in the table does no harm here. A negative or unknown kind runs nothing and gives 0.
int16_t gfn_RunReportKind(int16_t kind) {
    for (const auto& k : gfn_ReportKinds()) {
        if (k.Kind == kind) {
            return k.Run();
        }
    }
    return 0;
}
