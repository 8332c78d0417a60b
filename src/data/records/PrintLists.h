#pragma once
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"

// One name list of the reports: Cnt records of a project table.
template <class T>
struct typPrintList {
    int16_t Cnt = 0;
    std::vector<T> Rec;
};

// The name lists that report and log texts look names up in, in the order of their mask
// bits.
struct typPrintLists {
    typPrintList<typRm> Rm;              // 0x1
    typPrintList<typMusic> Music;        // 0x2
    typPrintList<typEvMsg> EvMsg;        // 0x4
    typPrintList<typDayTimer> DayTimer;  // 0x8
    typPrintList<typAmp> Amp;            // 0x10
    typPrintList<typCIn> CIn;            // 0x20
    typPrintList<typCOutPtn> COutPtn;    // 0x40
    typPrintList<typIntPtn> IntPtn;      // 0x80
    typPrintList<typEvPtn> EvPtn;        // 0x100
    typPrintList<typBasePtn> BasePtn;    // 0x200
    typPrintList<typVolPtn> VolPtn;      // 0x400
    typPrintList<typCOut> COut;          // 0x800
    typPrintList<typSavPF> SavPF;        // 0x1000
    typPrintList<typEmrPtn> EmrPtn;      // 0x2000
};

extern typPrintLists g_PrintLists;

// Sets every count to 0 and releases every list's records.
void gsb_InitPrintInf();
