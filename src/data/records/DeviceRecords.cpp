/*
 * Gives each device record its defaults by assigning a whole new value, so nothing of a reused
 * record's old contents stays except the array elements that are saved and put back. Members a
 * designated initialiser leaves out take the default from their declaration, 0 or empty text. Slot
 * initialisers take their unit key from the parent record, so the parent's key has to be set
 * first.
 */
#include "data/records/DeviceRecords.h"

#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"

void gsb_InitSystem(typSystem& rec) {
    gsb_Guard("gsb_InitSystem", [&] {
        // Both summer-time texts share this one string, so a date change between two clock reads
        // cannot make them differ.
        const std::string summerTime = gfn_TodayText() + "0000";
        // Version1 to Version3 sit in elements 0 to 2; element 3 has no column, so it is saved
        // here before the assignment below would zero it.
        const int32_t memoryOnlyVersion = rec.Version[3];
        rec = typSystem{.Id = 1,
                        .SmrTmStr = summerTime,
                        .SmrTmEnd = summerTime,
                        .ImpTime = "0000",
                        .ImpIntv = 24,
                        .ImpUnit = 1,
                        .BatTime = "0000",
                        .StbySvInterval = 24,
                        .StbySvUnit = 1};
        rec.Version[3] = memoryOnlyVersion;
    });
}

void gsb_InitKZ(typKz& rec, int32_t KZId) {
    gsb_Guard("gsb_InitKZ", [&] {
        // Element 11 lies past InitVol11, which is element 10, and has to outlive the assignment
        // in the same way.
        const int32_t memoryOnlyVol = rec.InitVol[11];
        rec = typKz{.KZId = KZId};
        rec.InitVol[11] = memoryOnlyVol;
    });
}

// Only KZId is read from kz; the slot takes none of the unit's other values.
void gsb_InitKZSlot(typKzSlot& rec, const typKz& kz, int32_t KZSlotNo) {
    gsb_Guard("gsb_InitKZSlot", [&] { rec = typKzSlot{.KZId = kz.KZId, .KZSlotNo = KZSlotNo}; });
}

void gsb_InitKZSlotEX(typKzSlot& rec) {
    gsb_Guard("gsb_InitKZSlotEX", [&] { rec = typKzSlot{.KZId = -1, .KZSlotNo = -1}; });
}

// The name is the bare prefix; no number is added here.
void gsb_InitRM(typRm& rec) {
    gsb_Guard("gsb_InitRM",
              [&] { rec = typRm{.KZId = -1, .KZSlotNo = -1, .RMNo = -1, .Name = "RM-"}; });
}

void gsb_InitRMSW(typRmSw& rec) {
    gsb_Guard("gsb_InitRMSW", [&] {
        rec = typRmSw{.KZId = -1, .KZSlotNo = -1, .RMNo = -1, .SWNo = -1, .Name = "SW-"};
    });
}

void gsb_InitMusic(typMusic& rec) {
    gsb_Guard("gsb_InitMusic", [&] { rec = typMusic{.KZId = -1, .KZSlotNo = -1, .Name = "Ain-"}; });
}

void gsb_InitKZEQ(typKzEq& rec) {
    gsb_Guard("gsb_InitKZEQ", [&] { rec = typKzEq{.KZId = -1, .EQNo = -1}; });
}

void gsb_InitEVMsg(typEvMsg& rec) {
    gsb_Guard("gsb_InitEVMsg", [&] { rec = typEvMsg{.KZId = -1, .EVNo = -1}; });
}

// KZId is not received and stays 0 rather than -1, since here it is the link to a KZ unit and not
// the record's own key.
void gsb_InitSF(typSf& rec, int32_t SFId) {
    gsb_Guard("gsb_InitSF", [&] { rec = typSf{.SFId = SFId}; });
}

void gsb_InitSFSlot(typSfSlot& rec, const typSf& sf, int32_t SFSlotNo) {
    gsb_Guard("gsb_InitSFSlot", [&] { rec = typSfSlot{.SFId = sf.SFId, .SFSlotNo = SFSlotNo}; });
}

void gsb_InitSFSlotEX(typSfSlot& rec) {
    gsb_Guard("gsb_InitSFSlotEX", [&] { rec = typSfSlot{.SFId = -1, .SFSlotNo = -1}; });
}

void gsb_InitAmp(typAmp& rec) {
    gsb_Guard("gsb_InitAmp", [&] { rec = typAmp{.SFId = -1, .SFSlotNo = -1, .Name = "Zone-"}; });
}

void gsb_InitOutZone(typOutZone& rec) {
    gsb_Guard("gsb_InitOutZone",
              [&] { rec = typOutZone{.SFId = -1, .SFSlotNo = -1, .SSNo = -1, .Name = "Zone-"}; });
}

// SFId is set to -1 because its default 0 already has a meaning: a terminal of the KZ unit itself,
// not of an SF module.
void gsb_InitCOut(typCOut& rec) {
    gsb_Guard("gsb_InitCOut",
              [&] { rec = typCOut{.KZId = -1, .SFId = -1, .SFSlotNo = -1, .TermNo = -1}; });
}

void gsb_InitCIn(typCIn& rec) {
    gsb_Guard("gsb_InitCIn",
              [&] { rec = typCIn{.KZId = -1, .SFId = -1, .SFSlotNo = -1, .TermNo = -1}; });
}

void gsb_InitSS(typSS& rec) {
    gsb_Guard("gsb_InitSS", [&] { rec = typSS{.SFId = -1, .SFSlotNo = -1}; });
}

void gsb_InitWatari(typWatari& rec) {
    gsb_Guard("gsb_InitWatari", [&] { rec = typWatari{.SFId = -1, .SFSlotNo = -1}; });
}
