#pragma once
// The report layouts (positions in twips as each report specifies them).
#include "print/engine/ReportLayout.h"

RptLayout gfn_LayoutSystem();          // dreSystem, kind 0
RptLayout gfn_LayoutKz();              // dreKz, kind 1
RptLayout gfn_LayoutKzSlot();          // dreKzSlot, kind 2
RptLayout gfn_LayoutSf();              // dreSf, kind 3
RptLayout gfn_LayoutSfSlot();          // dreSfSlot, kind 4
RptLayout gfn_LayoutRm();              // dreRm, kind 5
RptLayout gfn_LayoutCoutName();        // dreCoutName, kind 6
RptLayout gfn_LayoutEvMsg();           // dreEvMsg, kind 7
RptLayout gfn_LayoutPriority();        // drePriority, kind 8
RptLayout gfn_LayoutInitVolM();        // dreInitVolM, kind 9
RptLayout gfn_LayoutInitVolA();        // dreInitVolA, kind 10
RptLayout gfn_LayoutEq();              // dreEq, kind 11
RptLayout gfn_LayoutEmrSeq();          // dreEmrSeq, kind 12
RptLayout gfn_LayoutEmrPtn();          // dreEmrPtn, kind 13
RptLayout gfn_LayoutEmrPtnEX();        // dreEmrPtnEX, kinds 14 and 15
RptLayout gfn_LayoutEmrCout();         // dreEmrCout, kind 16
RptLayout gfn_LayoutCoutPtn();         // dreCoutPtn, kind 17
RptLayout gfn_LayoutIntPtn();          // dreIntPtn, kind 18
RptLayout gfn_LayoutEvPtn();           // dreEvPtn, kind 19
RptLayout gfn_LayoutBasePtn();         // dreBasePtn, kind 20
RptLayout gfn_LayoutVolPtn();          // dreVolPtn, kind 21
RptLayout gfn_LayoutSvrcFact();        // dreSvrcFact, kind 22
RptLayout gfn_LayoutRmSw();            // dreRmSw, kind 23
RptLayout gfn_LayoutCin();             // dreCin, kind 24
RptLayout gfn_LayoutDayProgram();      // dreDayProgram, kind 25
RptLayout gfn_LayoutWeekProgram();     // dreWeekProgram, kind 26
RptLayout gfn_LayoutHolidayProgram();  // dreHolidayProgram, kind 27
RptLayout gfn_LayoutLog();             // dreLog, kind 28
