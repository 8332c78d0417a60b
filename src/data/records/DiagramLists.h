#pragma once
#include <cstdint>
#include <vector>

// Element of the KZ-side diagram lists.
struct typKzDtl {
    int32_t Key1 = 0;    // KZId
    int32_t Key2 = 0;    // KZ slot number; -1 for a panel
    int32_t Key3 = 0;    // RM number
    int32_t Key4 = 0;    // RM device code
    int32_t Key5 = 0;    // function code of a command button, or RM kind
    int16_t SwCnt = 0;   // keys of an RM
    int16_t CtlIdx = 0;  // index of the item's controls in the diagram window
    bool operator==(const typKzDtl&) const = default;
};

// Element of the SF-side diagram lists.
struct typSfDtl {
    int32_t Key1 = 0;  // SFId
    int32_t Key2 = 0;  // SF slot number; -1 for a panel
    int32_t Key3 = 0;  // KZId of the SF unit's KZ unit
    int32_t Key4 = 0;
    int32_t Key5 = 0;
    int32_t Key6 = 0;  // function code of an SF command button
    int32_t Key7 = 0;  // third sort key
    int16_t CtlIdx = 0;
    bool operator==(const typSfDtl&) const = default;
};

// An SF-side diagram list: Cnt elements in Dtl (no storage while Cnt is 0).
struct typSfMng {
    int16_t Cnt = 0;
    std::vector<typSfDtl> Dtl;
};

extern typSfMng g_SfMng;
extern typSfMng g_SfCmdMng;
extern typSfMng g_SAmpMng;
extern typSfMng g_AmpMng;
extern typSfMng g_CinMng;
extern typSfMng g_CoutMng;
extern typSfMng g_WatariMng;
extern typSfMng g_ZoneMng;

// Keys and control index -1, SW count 0.
void gsb_InitKZDtl(typKzDtl& rec);
// All seven keys and the control index -1.
void gsb_InitSFDtl(typSfDtl& rec);
// Empties the eight SF-side lists: counts 0 and their elements released.
void gsb_InitSFMg();

// A KZ-side diagram list: Cnt elements in Dtl (no storage while Cnt is 0).
struct typKzMng {
    int16_t Cnt = 0;
    std::vector<typKzDtl> Dtl;
};

// The diagram's remote microphones, one entry per RM in the order KZ unit, slot, RM number
// (KZId, slot, RM number, Device and Kind copied from the RM's row).
extern typKzMng g_RmMng;

// The KZId of the KZ unit that the diagram's current selection belongs to; the setting
// dialogs work on that unit.
extern int32_t g_CurKzId;
