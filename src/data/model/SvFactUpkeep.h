#pragma once
// Supervision-factor upkeep. A supervision-factor pattern holds fault factors as bits indexed
// by a device's position: RMs, SF units and standby amplifiers (one byte each), zone positions
// (the Amp and speaker-line maps), two DS bits per SF unit, and control-input positions. When
// a device is inserted or removed at a position, the bits at and above it move up or down one
// place in every pattern that uses that kind of factor, and a pattern left without any factor
// falls out of use: its name and control output go, and the RM keys that named it lose it.
//
//     RM 3 removed from RM byte 45 (RMs 1, 3, 4, 6):  bit 2 dropped  -> 21 (RMs 1, 3, 5)
//     RM 3 inserted into 45:                          bit 2 opened   -> 89 (RMs 1, 4, 5, 7)
//
// The DS bits of SF units 1 to 8 form one 16-bit map over DS1 and DS2, so the pairs of SF 5 to 8
// follow a removed SF of 1 to 4 across the two columns. Supervision factors are numbered
// across the system: every pattern and every RM key is reached. Each run is one transaction;
// the runs of one operation pick their patterns from one read (data/tables/SvFactReach.h).
#include <cstdint>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"

// 1 when any factor counts (Sp_OpenShort, the name and the control output do not), else 0.
int16_t gfn_GetUseStateSvFact(const typSavPF& rec);

// The arguments of one upkeep run; a zero field leaves that kind of factor alone.
struct typSvFactMove {
    uint8_t RM = 0;       // bit mask of the RM
    uint8_t EV = 0;       // 1: the EV factor goes from every pattern
    int32_t ZonePos = 0;  // zone position from 1, in the map of Kind (1 to 4)
    int32_t DsSf = 0;     // SF number whose DS pair goes
    int16_t Dir = 0;      // 1 inserted, otherwise removed
    uint8_t Kind = 0;     // enmSvFactFilter
    uint8_t SF = 0;       // bit mask of the SF unit
    uint8_t SAmp = 0;     // bit mask of the standby amplifier
    int32_t CinPos = 0;   // control-input position from 1, in the map of Kind (6 or 7)
};

// Moves the factor bits of one device in every pattern that uses them. 0 or -2 (nothing
// written then).
int16_t sb_UpdReldatSvFact(const typSvFactMove& move);
// Drops the control output of the patterns that drive an output of the removed block of 16
// starting at firstTermNo of the slot. 0 or -2.
int16_t sb_UpdReldatSvFactEX(int32_t SFId, int32_t SFSlotNo, int32_t firstTermNo);

// Keep the external-fault (Function 28) or control-input-fault (CinFaultCheck 1) bits only at
// the positions of inputs that still have that purpose; Use is recomputed for the patterns
// that changed. One flag per pattern, true when it changed. Nothing is written.
std::vector<bool> gfn_MaskExtFaultCin(std::vector<typSavPF>& patterns,
                                      const std::vector<typCIn>& inputs);
std::vector<bool> gfn_MaskCinFault(std::vector<typSavPF>& patterns,
                                   const std::vector<typCIn>& inputs);
