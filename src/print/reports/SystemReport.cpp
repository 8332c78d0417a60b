// Kind 0: the system sheet. One hidden detail row per KZ unit; the sheet itself is the page
// header, filled from the system record.
#include <memory>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/master/Punct.h"
#include "data/model/Topology.h"
#include "platform/RuntimeFault.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportLayouts.h"
#include "print/reports/ReportNames.h"
#include "ui/common/PathsAndLists.h"

namespace {

std::string Time(const std::string& hhmm) {
    return gfn_CnvStrToTime(hhmm, 0);
}

// Short date and time of a stored yyyymmddhhmm.
std::string StampText(const std::string& stamp) {
    // The last four characters are the time and the first eight the date: 202403150830 gives
    // 20240315 and 0830. A text shorter than four is passed on whole, as the subtraction would
    // otherwise wrap around.
    const std::string time = stamp.size() >= 4 ? stamp.substr(stamp.size() - 4) : stamp;
    return gfn_CnvStrToDate_ST(stamp.substr(0, 8)) + " " + Time(time);
}

// Raises a fault that names the control, so a label renamed in the layout shows up at once and not
// as a null pointer. The reference is good only while the section's control list is not changed.
RptControl& Control(RptSection& section, const char* name) {
    RptControl* c = section.Find(name);
    if (c == nullptr) {
        throw RuntimeFault(kFaultItemNotFound, std::string("Control ") + name + " not found.");
    }
    return *c;
}

// Gives 0 when the select fails or finds no row; with several rows the last one counts.
int32_t AfterEmergency() {
    std::unique_ptr<clsRecordSet> rs;
    int32_t value = 0;
    if (g_ProjectDb.SelectDB(rs, "*", "emr_tbl", "", "Id=1", "") == kDbDone) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            value = static_cast<int32_t>(rs->Fields("AfterFM").AsLong());
        }
    }
    return value;
}

}  // namespace

// Writes into the labels made by gfn_LayoutSystem. counts runs from 0 while the lists are numbered
// from 1, so counts[0] belongs to list1. It needs six entries, as the access is range-checked.
void sb_SetSystemData(RptSection& section, const std::vector<int16_t>& counts,
                      const std::vector<std::string>& list1, const std::vector<std::string>& list2,
                      const std::vector<std::string>& list3, const std::vector<std::string>& list4,
                      const std::vector<std::string>& list5, const std::vector<std::string>& list6,
                      int32_t afterEmergency) {
    gsb_Guard("sb_SetSystemData", [&] {
        const typSystem& s = g_System;
        // Takes the list number from 1: text(5, code) looks code up in list5 with counts[4].
        auto text = [&](int list, int32_t code) {
            const std::vector<std::string>* lists[] = {&list1, &list2, &list3,
                                                       &list4, &list5, &list6};
            return fn_SetCnvData(code, counts.at(static_cast<size_t>(list - 1)), *lists[list - 1]);
        };
        Control(section, "lblDat1").Caption = gfn_CnvStrToDate(std::string(s.MakeDate));
        Control(section, "lblDat2").Caption = s.ProjName;
        Control(section, "lblDat3").Caption = s.MakePerson;
        Control(section, "lblDat4").Caption = std::to_string(s.Version[0]) + "." +
                                              std::to_string(s.Version[1]) + "." +
                                              std::to_string(s.Version[2]);
        // The schedule in the language's brackets: "Every month   ( Monthly on day 15 08:30 )",
        // "1か月ごと（毎月15日 08:30）".
        std::string battery = text(1, s.BatIntvl);
        // Intervals 2, 3 and 4 get a bracket with the schedule; another value shows its text from
        // list 1 alone.
        if (s.BatIntvl == 2) {
            battery += gfn_ComposeMsg(gfn_Punct(kPunctDailySchedule),
                                      {text(2, s.BatIntvl), Time(s.BatTime)});
        } else if (s.BatIntvl == 3 || s.BatIntvl == 4) {
            // The interval is also the number of the list for the cycle: weekly, 3, reads BatCycle
            // from list 3, and monthly, 4, from list 4. Renumbering the lists would break this.
            battery += gfn_ComposeMsg(
                gfn_Punct(s.BatIntvl == 3 ? kPunctWeeklySchedule : kPunctMonthlySchedule),
                {text(2, s.BatIntvl), text(s.BatIntvl, s.BatCycle), Time(s.BatTime)});
        }
        Control(section, "lblDat5").Caption = battery;
        Control(section, "lblDat6").Caption = Time(s.ImpTime);
        Control(section, "lblDat7").Caption = std::to_string(s.ImpIntv) + text(5, s.ImpUnit);
        if (s.SmrTmEnabled == 1) {
            Control(section, "lblDat8").Caption = StampText(s.SmrTmStr);
            Control(section, "lblDat9").Caption = StampText(s.SmrTmEnd);
        } else {
            // Only the three captions are hidden. The value labels lblDat8 and lblDat9 are just
            // not written, so they stay as the layout made them.
            for (const char* name : {"lblItem10", "lblItem11", "lblItem12"}) {
                Control(section, name).Visible = false;
            }
        }
        Control(section, "lblDat10").Caption = text(6, afterEmergency);
        // Shares the unit texts of list 5 with lblDat7, so both units use the same codes.
        Control(section, "LblDat11").Caption =
            std::to_string(s.StbySvInterval) + text(5, s.StbySvUnit);
    });
}

int16_t gfn_PrintSystem() {
    typReportBuilder b;
    b.ProcName = "gfn_PrintSystem";
    b.Kind = 0;
    // The order matters: these become lists 1 to 6 of the run, and sb_SetSystemData relies on the
    // positions. The sixth, from kind 23, holds the texts for the setting after an emergency.
    b.Lists = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {23, 5}};
    b.Table = "TempSystem";
    b.Columns = {gfn_RptLong("No"), gfn_RptLong("SeqNo")};
    b.Layout = gfn_LayoutSystem;
    b.Fill = [](ReportRun& run) {
        // The rows differ only in SeqNo. Without KZ units none is inserted.
        for (int i = 0; i < g_KzStatus.KzCnt; ++i) {
            run.Insert("'" + std::to_string(g_System.Id) + "'," + std::to_string(i + 1));
        }
    };
    b.Bind = [](ReportRun& run, RptLayout& layout) {
        const int32_t after = AfterEmergency();
        std::vector<int16_t> counts;
        // Starts at 1 because list 0 is not one of the six; the count of list 1 thus lands in
        // counts[0], as sb_SetSystemData expects.
        for (size_t k = 1; k <= 6; ++k) {
            counts.push_back(run.Count(k));
        }
        sb_SetSystemData(layout.Section("sctHdr"), counts, run.List(1), run.List(2), run.List(3),
                         run.List(4), run.List(5), run.List(6), after);
    };
    return gfn_RunReport(b);
}
