#pragma once
// One record per row of each device table. A member has the name of its column; a run of
// numbered columns is one array member with one element more than the table has columns
// (the last element lives in memory only). Text members are never null: the empty text
// stands for a Null column. Key members that an initialiser does not receive are set to -1,
// marking a record that belongs to no row yet.
#include <array>
#include <cstdint>
#include <string>

#include "data/db/FixedText.h"
#include "data/records/SelectionMaps.h"

// The single row of system_tbl (Id 1).
struct typSystem {
    int32_t Id = 0;
    int32_t RunType = 0;
    int32_t RunMode = 0;
    int32_t Sv = 0;
    int32_t BatIntvl = 0;
    int32_t SSSv = 0;
    int32_t Mixing = 0;
    FixedText<8> MakeDate;  // "yyyymmdd"
    std::string ProjName;
    std::string MakePerson;
    std::array<int32_t, 4> Version{};  // Version1 to Version3
    std::string SystemName;
    std::string ApExpl;
    std::string Warning;
    std::string SmrTmStr;
    std::string SmrTmEnd;
    std::string ImpTime;
    int32_t ImpIntv = 0;
    int32_t ImpUnit = 0;
    std::string BatTime;
    int32_t BatCycle = 0;
    int32_t SmrTmEnabled = 0;
    int32_t StbySvInterval = 0;
    int32_t StbySvUnit = 0;
    bool operator==(const typSystem&) const = default;
};

// A row of kz_tbl, one per KZ unit.
struct typKz {
    int32_t KZId = 0;
    std::string Name;
    int32_t EQOption = 0;
    int32_t EVOption = 0;
    int32_t TimerOption = 0;
    int32_t LockOut = 0;
    std::array<int32_t, 12> InitVol{};  // InitVol1 to InitVol11
    bool operator==(const typKz&) const = default;
};

// A row of kzslot_tbl (KZSlotNo 1 to 8). InitVol is written when a row is added only.
struct typKzSlot {
    int32_t KZId = 0;
    int32_t KZSlotNo = 0;
    std::string Name;
    int32_t Module = 0;
    int32_t InitVol = 0;
    bool operator==(const typKzSlot&) const = default;
};

// A row of rm_tbl, one per remote microphone.
struct typRm {
    int32_t KZId = 0;
    int32_t KZSlotNo = 0;
    int32_t RMNo = 0;
    std::string Name;
    int32_t Device = 0;
    int32_t Kind = 0;
    int32_t Unit = 0;
    int32_t MicCheck = 0;
    int32_t Compressor = 0;
    std::string Password;
    int32_t EmrBtn = 0;
    bool operator==(const typRm&) const = default;
};

// A row of rmsw_tbl, one per key of a remote microphone. Unlike the table, Cout follows
// EmrPtnID here; Function is 32-bit although its column is a byte.
struct typRmSw {
    int32_t KZId = 0;
    int32_t KZSlotNo = 0;
    int32_t RMNo = 0;
    int32_t SWNo = 0;
    std::string Name;
    int32_t Function = 0;
    typZoneMap Zone{};
    int32_t Pulse_Level = 0;
    int32_t TalkSwType = 0;
    int32_t Timeout = 0;
    int32_t OnChime = 0;
    int32_t OffChime = 0;
    int32_t ChimeNo = 0;
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    int32_t SSNo = 0;
    int32_t EVNo = 0;
    int32_t BasePtnID = 0;
    int32_t CoutPtnID = 0;
    int32_t VolPtnID = 0;
    int32_t EVNo_War = 0;
    int32_t EVNo_Eva = 0;
    int32_t EVNo_Fal = 0;
    int32_t EVNo_Res = 0;
    int32_t SvFactID = 0;
    int32_t EmrPtnID = 0;
    typCoutMap Cout{};
    int32_t TimeoutPass = 0;
    bool operator==(const typRmSw&) const = default;
};

// A row of music_tbl, one per music source (an input slot of a KZ unit).
struct typMusic {
    int32_t KZId = 0;
    int32_t KZSlotNo = 0;
    std::string Name;
    int32_t BGM = 0;
    int32_t InitVol = 0;
    typCoutMap Cout{};
    typZoneMap Zone{};
    bool operator==(const typMusic&) const = default;
};

// A row of kzeq_tbl, one per unit EQ slot.
struct typKzEq {
    int32_t KZId = 0;
    int32_t EQNo = 0;
    std::array<int32_t, 10> EQBand{};  // EQBand1 to EQBand9
    int32_t EQBypass = 0;
    bool operator==(const typKzEq&) const = default;
};

// A row of pri_tbl; the first four members are the row's key.
struct typPri {
    int32_t KZId = 0;
    int32_t KZSlotNo = 0;
    int32_t RMNo = 0;
    int32_t EVNo = 0;
    int32_t Kind = 0;
    int32_t Pri = 0;
    int32_t PriStyle = 0;
    bool operator==(const typPri&) const = default;
};

// A row of evmsg_tbl, one per EV message of a KZ unit.
struct typEvMsg {
    int32_t KZId = 0;
    int32_t EVNo = 0;
    std::string Name;
    int32_t Kind = 0;
    bool operator==(const typEvMsg&) const = default;
};
using typEVMsg = typEvMsg;

// A row of sf_tbl, one per SF unit.
struct typSf {
    int32_t SFId = 0;
    std::string Name;
    int32_t KZId = 0;
    int32_t Ds1 = 0;
    int32_t Ds2 = 0;
    int32_t Amp = 0;
    int32_t StandbyAmp = 0;
    int32_t SAmpUse = 0;
    std::string SAmpName;
    bool operator==(const typSf&) const = default;
};

// A row of sfslot_tbl (SFSlotNo 1 to 10).
struct typSfSlot {
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    std::string Name;
    int32_t Module = 0;
    bool operator==(const typSfSlot&) const = default;
};

// A row of amp_tbl, one per amplifier module. Unlike the table, EQ comes before InitVol.
struct typAmp {
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    std::string Name;
    int32_t StandbyFlg = 0;
    int32_t EQ = 0;
    int32_t InitVol = 0;
    std::array<int32_t, 10> EQBand{};  // EQBand1 to EQBand9
    int32_t OutAtt = 0;
    int32_t EQBypass = 0;
    bool operator==(const typAmp&) const = default;
};

// A row of zone_tbl, one per output zone.
struct typOutZone {
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    int32_t SSNo = 0;
    std::string Name;
    bool operator==(const typOutZone&) const = default;
};

// A row of cout_tbl, one per control output terminal.
struct typCOut {
    int32_t KZId = 0;
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    int32_t TermNo = 0;
    std::string Name;
    bool operator==(const typCOut&) const = default;
};

// A row of cin_tbl, one per control input terminal.
struct typCIn {
    int32_t KZId = 0;
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    int32_t TermNo = 0;
    std::string Name;
    int32_t Function = 0;
    int32_t VolWidth = 0;
    int32_t Monitor_SFID = 0;
    int32_t Monitor_SFSlotNo = 0;
    int32_t Monitor_SSNo = 0;
    int32_t IntPtnID = 0;
    int32_t EVPtnID = 0;
    int32_t BasePtnID = 0;
    int32_t CoutPtnID = 0;
    int32_t VolPtnID = 0;
    int32_t EmrPtnID = 0;
    int32_t CoutTermNo = 0;
    int32_t CinFaultCheck = 0;
    bool operator==(const typCIn&) const = default;
};

// A row of ss_tbl.
struct typSS {
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    std::string Name;
    int32_t SSNum = 0;
    bool operator==(const typSS&) const = default;
};

// A row of watari_tbl.
struct typWatari {
    int32_t SFId = 0;
    int32_t SFSlotNo = 0;
    std::string Name;
    bool operator==(const typWatari&) const = default;
};

// Initialisers: each sets the record to the default values of a new or cleared row.
// Keys they do not receive become -1; the caller sets or restores them.
void gsb_InitSystem(typSystem& rec);  // reads the clock once for the summer-time texts
void gsb_InitKZ(typKz& rec, int32_t KZId);
void gsb_InitKZSlot(typKzSlot& rec, const typKz& kz, int32_t KZSlotNo);
void gsb_InitKZSlotEX(typKzSlot& rec);
void gsb_InitRM(typRm& rec);
void gsb_InitRMSW(typRmSw& rec);
void gsb_InitMusic(typMusic& rec);
void gsb_InitKZEQ(typKzEq& rec);
void gsb_InitEVMsg(typEvMsg& rec);
void gsb_InitSF(typSf& rec, int32_t SFId);
void gsb_InitSFSlot(typSfSlot& rec, const typSf& sf, int32_t SFSlotNo);
void gsb_InitSFSlotEX(typSfSlot& rec);
void gsb_InitAmp(typAmp& rec);
void gsb_InitOutZone(typOutZone& rec);
void gsb_InitCOut(typCOut& rec);
void gsb_InitCIn(typCIn& rec);
void gsb_InitSS(typSS& rec);
void gsb_InitWatari(typWatari& rec);
