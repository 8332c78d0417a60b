#pragma once
// The print choice that the print dialog and the RM property window hand to the page and
// microphone selection dialog, beside the shell's print mode g_PrintMode.
#include <cstdint>

#include "data/records/DeviceRecords.h"

// 0: the key labels are for every RM; 1: for the one RM in g_PrintRmRec.
extern int16_t g_PrintOneRm;
// The RM whose key labels the RM property window prints (KZId, KZSlotNo and RMNo count).
extern typRm g_PrintRmRec;
