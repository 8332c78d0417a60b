#pragma once
// The name lists of the reports (g_PrintLists) loaded from the open project.
#include <cstdint>

#include "data/records/PrintLists.h"

// The bits of enmPrintInfMask: one name list each.
enum enmPrintInfMask : int32_t {
    kPrintRm = 0x1,
    kPrintMusic = 0x2,
    kPrintEvMsg = 0x4,
    kPrintDayTimer = 0x8,
    kPrintAmp = 0x10,
    kPrintCIn = 0x20,
    kPrintCOutPtn = 0x40,
    kPrintIntPtn = 0x80,
    kPrintEvPtn = 0x100,
    kPrintBasePtn = 0x200,
    kPrintVolPtn = 0x400,
    kPrintCOut = 0x800,
    kPrintSavPF = 0x1000,
    kPrintEmrPtn = 0x2000,
};

// Loads, for every set bit, its list over every KZ unit. A list whose table is empty or
// cannot be read has the count 0 (the reader logs the failure). Lists of clear bits are
// left as they are.
void gsb_SetPrintInf(int32_t mask);
