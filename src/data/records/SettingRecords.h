#pragma once
// One record per row of the pattern, timer program, emergency, supervision-factor and log
// tables, with the conventions of the device records (DeviceRecords.h): column names,
// array members with one memory-only element more than their run of columns (except where
// noted), texts never null, keys -1 after a reset.
#include <array>
#include <cstdint>
#include <string>

#include "data/records/SelectionMaps.h"

// A row of baseptn_tbl. Unlike the table and the other patterns, Use precedes Name.
struct typBasePtn {
    int32_t KZId = 0;
    int32_t BasePtnID = 0;
    int32_t Use = 0;
    std::string Name;
    typCoutMap Cout{};
    bool operator==(const typBasePtn&) const = default;
};

// A row of basezone_tbl, eight per base pattern (KZSlotNo 1 to 8).
struct typBaseZone {
    int32_t KZId = 0;
    int32_t BasePtnID = 0;
    int32_t KZSlotNo = 0;
    typZoneMap Zone{};
    bool operator==(const typBaseZone&) const = default;
};

// A row of outptn_tbl, one per control-output pattern.
struct typCOutPtn {
    int32_t KZId = 0;
    int32_t CoutPtnID = 0;
    std::string Name;
    int32_t Use = 0;
    typCoutMap Cout{};
    bool operator==(const typCOutPtn&) const = default;
};
using typCoutPtn = typCOutPtn;

// A row of intptn_tbl, one per interrupt-broadcast pattern.
struct typIntPtn {
    int32_t KZId = 0;
    int32_t IntPtnID = 0;
    std::string Name;
    int32_t Use = 0;
    int32_t KZSlotNo = 0;
    typZoneMap Zone{};
    typCoutMap Cout{};
    bool operator==(const typIntPtn&) const = default;
};

// A row of evptn_tbl, one per EV-broadcast pattern.
struct typEvPtn {
    int32_t KZId = 0;
    int32_t EVPtnID = 0;
    std::string Name;
    int32_t Use = 0;
    int32_t EVNo = 0;
    typZoneMap Zone{};
    typCoutMap Cout{};
    bool operator==(const typEvPtn&) const = default;
};
using typEVPtn = typEvPtn;

// A row of volptn_tbl, one per volume pattern. InOut 0 is an input (KZSlotNo), 1 outputs
// (the amplifiers of Amp).
struct typVolPtn {
    int32_t KZId = 0;
    int32_t VolPtnID = 0;
    std::string Name;
    int32_t Use = 0;
    int32_t InOut = 0;
    int32_t KZSlotNo = 0;
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    typAmpMap Amp{};
    bool operator==(const typVolPtn&) const = default;
};

// A row of timerevent_tbl or of a work table with the same columns. StrTime and EndTime are
// "hhmm" and always present.
struct typTimerEvent {
    int32_t KZId = 0;
    int32_t DayProgramID = 0;
    int32_t Id = 0;
    int32_t Function = 0;
    int32_t VolWidth = 0;
    int32_t IntPtnID = 0;
    int32_t EVPtnID = 0;
    int32_t BasePtnID = 0;
    int32_t CoutPtnID = 0;
    int32_t VolPtnID = 0;
    std::string StrTime;
    std::string EndTime;
    bool operator==(const typTimerEvent&) const = default;
};

// A row of dayprogram_tbl, one per day program.
struct typDayTimer {
    int32_t KZId = 0;
    int32_t DayProgramID = 0;
    std::string Name;
    int32_t Use = 0;
    bool operator==(const typDayTimer&) const = default;
};
using typDayProgram = typDayTimer;

// A row of weekprogram_tbl, one per weekday (Id 1 to 7).
struct typWeekTimer {
    int32_t KZId = 0;
    int32_t Id = 0;
    std::string Name;
    int32_t Use = 0;
    int32_t DayProgramID = 0;
    bool operator==(const typWeekTimer&) const = default;
};
using typWeekProgram = typWeekTimer;

// A row of holidayprogram_tbl; StrDate and EndDate are "yyyymmdd".
struct typHolidayTimer {
    int32_t KZId = 0;
    int32_t Id = 0;
    std::string Name;
    int32_t Use = 0;
    std::string StrDate;
    std::string EndDate;
    int32_t DayProgramID = 0;
    bool operator==(const typHolidayTimer&) const = default;
};
using typHolidayProgram = typHolidayTimer;

// The row of emr_tbl (Id 1). KZId has no column: reads leave it 0, writes ignore it.
struct typEmr {
    int32_t KZId = 0;
    int32_t Id = 0;
    std::string Phase1_Name;
    int32_t Phase1_EVNo = 0;
    int32_t Phase1_Continue = 0;
    std::string Phase2_Name;
    int32_t Phase2_EVNo = 0;
    int32_t Phase2_Continue = 0;
    std::string Phase3_Name;
    int32_t Phase3_EVNo = 0;
    int32_t Phase3_Continue = 0;
    typCoutMap Cout{};
    int32_t AfterFM = 0;
    bool operator==(const typEmr&) const = default;
};

// A row of emrptn_tbl. KZId has no column; unlike the table, EVNo follows the phase 3
// zones. There is no phase 3 output map.
struct typEmrPtn {
    int32_t KZId = 0;
    int32_t EmrPtnID = 0;
    std::string Name;
    int32_t Use = 0;
    typZoneMap Phase1_Zone{};
    typZoneMap Phase2_Zone{};
    typZoneMap Phase3_Zone{};
    int32_t EVNo = 0;
    typCoutMap Phase1_Cout{};
    typCoutMap Phase2_Cout{};
    bool operator==(const typEmrPtn&) const = default;
};

// A row of svfact_tbl, one per supervision-factor pattern. Unlike the table, Use precedes
// Name; TermNo is 32-bit (byte column), SAmp and SF are bytes (32-bit columns), and each
// byte of ExtFaultCin and CinFault has a 32-bit column. DS, ExtFaultCin and CinFault have
// exactly as many elements as columns. KZId, SFId, SFSlotNo and TermNo name the control
// output the pattern switches on (all 0 for none).
struct typSavPF {
    using SpLine = std::array<uint8_t, 14>;  // <name>1 to <name>13
    using CinMap = std::array<uint8_t, 16>;  // <name>1 to <name>16

    int32_t SvFactID = 0;
    int32_t Use = 0;
    std::string Name;
    uint8_t RM = 0;
    uint8_t EV = 0;
    uint8_t KZ = 0;
    uint8_t KZ_Sf4_Bus = 0;
    uint8_t SF_Bus_Pickup = 0;
    uint8_t SF_Connect = 0;
    SpLine Sp_Pilot{};
    SpLine Sp_Open{};
    SpLine Sp_Short{};
    SpLine Sp_Ground{};
    SpLine Sp_OpenShort{};
    std::array<uint8_t, 2> DS{};  // DS1, DS2
    typAmpMap Amp{};
    int32_t KZId = 0;
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    int32_t TermNo = 0;
    uint8_t SAmp = 0;
    uint8_t SF = 0;
    CinMap ExtFaultCin{};
    CinMap CinFault{};
    bool operator==(const typSavPF&) const = default;
};

// A row of log_tbl, one per history log record of the unit. The table has LogMvMode
// before LogCode; LogData element k is column LogData<k> (numbered from 0), element 8 is
// memory only. LogDate is "yyyymmdd", LogTime "hhmmss" or "hhmm".
struct typLog {
    int32_t Id = 0;
    std::string LogDate;
    std::string LogTime;
    uint8_t LogCode = 0;
    std::array<uint8_t, 9> LogData{};
    uint8_t LogMvMode = 0;
    bool operator==(const typLog&) const = default;
};

// Initialisers: each resets the record in place; keys become -1 and the caller restores
// them (typTimerEvent keeps DayProgramID 0). typWeekTimer, typEmr and typLog have none.
void gsb_InitBasePtn(typBasePtn& rec);
void gsb_InitBaseZone(typBaseZone& rec);
void gsb_InitCOutPtn(typCOutPtn& rec);
void gsb_InitIntPtn(typIntPtn& rec);
void gsb_InitEVPtn(typEvPtn& rec);
void gsb_InitVolPtn(typVolPtn& rec);
void gsb_InitTimerEvent(typTimerEvent& rec);
void gsb_InitDayTimer(typDayTimer& rec);
void gsb_InitHolidayTimer(typHolidayTimer& rec);  // reads the clock once for both dates
void gsb_InitEmrPtn(typEmrPtn& rec);
void gsb_InitSavPF(typSavPF& rec);
