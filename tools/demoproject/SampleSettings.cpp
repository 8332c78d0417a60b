#include "SampleSettings.h"

#include <algorithm>
#include <array>
#include <set>

#include "SampleProject.h"
#include "SampleWrite.h"
#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/PriRanges.h"
#include "data/model/SfEdits.h"
#include "data/model/SvFactUpkeep.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/tables/CtrTables.h"
#include "data/tables/KzTables.h"
#include "data/tables/SfTables.h"
#include "data/tables/SystemTable.h"
#include "data/tables/SystemUpdate.h"

namespace demo {
namespace site {
namespace {

constexpr int16_t kFailed = -2;
constexpr int16_t kMsgNo = 0;
constexpr int32_t kKz1 = 1;
// The project's zones and amplifiers fill bytes 1 to 10 of their maps; the 16 control
// outputs of a KZ unit and the 16 of the control-output module fill bytes 1 to 4 of an
// output map.
constexpr std::size_t kUsedMapBytes = 10;
constexpr std::size_t kUsedCoutBytes = 4;
constexpr int32_t kCinModule = 6;
// The purpose code of an external-fault input, as the control input dialog stores it.
constexpr int32_t kExtFaultFunction = 28;

std::size_t At(int32_t i) {
    return static_cast<std::size_t>(i);
}

// clang-format off
const std::vector<typFixedColumn> kFixed = {
    // Keys and kinds fixed by design.
    {"system_tbl", "Id", 0, 0, "the key of the one system row"},
    {"system_tbl", "RunType", 0, 0, "a system of SF units (0): only it has zones and SF units"},
    {"emr_tbl", "Id", 0, 0, "the key of the one emergency row"},
    {"kzeq_tbl", "KZId", 0, 0, "the unit EQ belongs to KZ unit 1 alone"},
    {"evmsg_tbl", "KZId", 0, 0, "only KZ unit 1 has the EV option"},
    {"rm_tbl", "MicCheck", 0, 0, "every write of a microphone turns its check on"},
    {"amp_tbl", "StandbyFlg", 0, 0, "the unit does not carry a standby amplifier module (1); the "
                                    "standby amplifiers it knows are those of sf_tbl (SAmpUse)"},
    {"kzslot_tbl", "InitVol", 0, 0, "written only when a slot row is added; the unit keeps the "
                                    "input volumes in kz_tbl"},
    {"music_tbl", "InitVol", 0, 0, "the unit keeps the input volumes in kz_tbl"},
    // The sample's modules and options.
    {"kz_tbl", "InitVol", 10, 10, "the second EV input exists only with EV option 2 or 3; KZ "
                                  "unit 1 has option 1"},
    {"emrptn_tbl", "EVNo", 0, 0, "only alarm and evacuation patterns (51 to 150) have one, and "
                                 "the unit does not carry them with KZ unit 1's EV option 1"},
    {"sf_tbl", "Ds1", 0, 0, "no SF unit has a DS module"},
    {"sf_tbl", "Ds2", 0, 0, "no SF unit has a DS module"},
    {"sf_tbl", "Amp", 0, 0, "set only behind an SF unit with a link module (8), which the unit "
                            "does not carry"},
    {"sf_tbl", "StandbyAmp", 0, 0, "... likewise"},
    {"ss_tbl", "SSNum", 0, 0, "the unit carries amplifiers of one zone only (modules 2, 9, 10 "
                              "and 11): one of more zones (4) or an SS module (3, 5) would not "
                              "come back from an upload"},
    {"zone_tbl", "SSNo", 0, 0, "... likewise"},
    // Empty tables.
    {"watari_tbl", "SFId", 0, 0, "empty: the unit does not carry a link module (8), so an "
                                 "upload could not give one back"},
    {"watari_tbl", "SFSlotNo", 0, 0, "... likewise"},
    {"watari_tbl", "Name", 0, 0, "... likewise"},
    {"log_tbl", "Id", 0, 0, "empty: the history log is read from the unit on its own, and "
                            "neither a download nor an upload carries it"},
    {"log_tbl", "LogDate", 0, 0, "... likewise"},
    {"log_tbl", "LogTime", 0, 0, "... likewise"},
    {"log_tbl", "LogMvMode", 0, 0, "... likewise"},
    {"log_tbl", "LogCode", 0, 0, "... likewise"},
    {"log_tbl", "LogData", 0, 7, "... likewise"},
    // Zone maps keep the zones in bytes 1 to 10; bytes 11 to 13 hold zones 81 to 104, beyond
    // the unit's 80. Output maps keep a KZ unit's 16 outputs in bytes 1 and 2 and those of
    // the one control-output module in bytes 3 and 4; bytes 5 to 16 hold the outputs of
    // further control-output modules, for which more SF slots would give up an amplifier.
    {"music_tbl", "Zone", 11, 13, "zones beyond the unit's 80"},
    {"basezone_tbl", "Zone", 11, 13, "zones beyond the unit's 80"},
    {"intptn_tbl", "Zone", 11, 13, "zones beyond the unit's 80"},
    {"evptn_tbl", "Zone", 11, 13, "zones beyond the unit's 80"},
    {"rmsw_tbl", "Zone", 11, 13, "zones beyond the unit's 80"},
    {"emrptn_tbl", "Phase1_Zone", 11, 13, "zones beyond the unit's 80"},
    {"emrptn_tbl", "Phase2_Zone", 11, 13, "zones beyond the unit's 80"},
    {"volptn_tbl", "Amp", 11, 13, "amplifiers beyond the unit's 80"},
    {"svfact_tbl", "Amp", 11, 13, "amplifiers beyond the unit's 80"},
    {"svfact_tbl", "Sp_Open", 11, 13, "amplifiers beyond the unit's 80"},
    {"svfact_tbl", "Sp_Short", 11, 13, "amplifiers beyond the unit's 80"},
    {"svfact_tbl", "Sp_Ground", 11, 13, "amplifiers beyond the unit's 80"},
    {"music_tbl", "Cout", 5, 16, "outputs of further control-output modules"},
    {"baseptn_tbl", "Cout", 5, 16, "outputs of further control-output modules"},
    {"outptn_tbl", "Cout", 5, 16, "outputs of further control-output modules"},
    {"intptn_tbl", "Cout", 5, 16, "outputs of further control-output modules"},
    {"evptn_tbl", "Cout", 5, 16, "outputs of further control-output modules"},
    {"rmsw_tbl", "Cout", 5, 16, "outputs of further control-output modules"},
    {"emr_tbl", "Cout", 5, 16, "outputs of further control-output modules"},
    {"emrptn_tbl", "Phase1_Cout", 5, 16, "outputs of further control-output modules"},
    {"emrptn_tbl", "Phase2_Cout", 5, 16, "outputs of further control-output modules"},
    // Never carried by the unit: an upload gives back a new project's value, so a sample
    // value other than that would only show as a difference the unit cannot help.
    {"system_tbl", "Sv", 0, 0, "the unit does not carry it"},
    {"system_tbl", "SSSv", 0, 0, "the unit does not carry it"},
    {"system_tbl", "Version2", 0, 0, "the unit does not carry it"},
    {"system_tbl", "Version3", 0, 0, "the unit does not carry it"},
    {"kz_tbl", "LockOut", 0, 0, "the unit does not carry it"},
    {"kzeq_tbl", "EQBand", 1, 9, "the unit does not carry the unit EQ"},
    {"kzeq_tbl", "EQBypass", 0, 0, "the unit does not carry the unit EQ"},
    {"rm_tbl", "Compressor", 0, 0, "the unit does not carry it"},
    {"volptn_tbl", "SFId", 0, 0, "the unit does not carry it: an output pattern names its "
                                 "amplifiers in Amp"},
    {"volptn_tbl", "SFSlotNo", 0, 0, "... likewise"},
    {"emr_tbl", "Phase1_Name", 0, 0, "the unit does not carry the phase names"},
    {"emr_tbl", "Phase2_Name", 0, 0, "the unit does not carry the phase names"},
    {"emr_tbl", "Phase3_Name", 0, 0, "the unit does not carry the phase names"},
    {"emr_tbl", "Phase3_EVNo", 0, 0, "the unit does not carry phase 3"},
    {"emr_tbl", "Phase3_Continue", 0, 0, "the unit does not carry phase 3"},
    {"emrptn_tbl", "Phase3_Zone", 1, 13, "the unit does not carry phase 3"},
    {"rmsw_tbl", "Pulse_Level", 0, 0, "the unit does not carry it"},
    {"rmsw_tbl", "EVNo_Fal", 0, 0, "no key function carries it"},
    {"svfact_tbl", "KZ_Sf4_Bus", 0, 0, "the unit does not carry it"},
    {"svfact_tbl", "SF_Bus_Pickup", 0, 0, "the unit does not carry it"},
    {"svfact_tbl", "SF_Connect", 0, 0, "the unit does not carry it"},
    {"svfact_tbl", "Sp_Pilot", 1, 13, "the unit does not carry it"},
    {"svfact_tbl", "Sp_OpenShort", 1, 13, "the unit does not carry it"},
    {"svfact_tbl", "CinFault", 1, 16, "the unit does not carry it"},
    // KZ unit 1 has 32 control inputs (its own 16 and the 16 of the control-input module of
    // SF unit 1): an external-fault map keeps them in bytes 1 to 4.
    {"svfact_tbl", "ExtFaultCin", 5, 16, "inputs beyond KZ unit 1's 32"},
};
// clang-format on

// A zone, amplifier or output map with one bit in each byte the project fills, so that every
// used byte of the map differs from an empty one. The bits stay below 6: byte 10 of a zone or
// amplifier map holds only the zones and amplifiers 73 to 78 there are.
template <class Map>
Map Spread(std::size_t bytes, int shift) {
    Map map{};
    for (std::size_t b = 0; b < bytes; ++b) {
        map.at(b) = static_cast<uint8_t>(1U << ((b + static_cast<std::size_t>(shift)) % 6));
    }
    return map;
}

typZoneMap Zones(int shift = 0) {
    return Spread<typZoneMap>(kUsedMapBytes, shift);
}

typCoutMap Couts(int shift = 0) {
    return Spread<typCoutMap>(kUsedCoutBytes, shift);
}

// Reads the rows of a table (of KZ unit key, or all for key 0), lets change edit each and
// writes back the rows it changed, the way a dialog saves its edited rows.
template <class Row, class Read, class Write, class Change>
void EditRows(int32_t key, Read read, Write write, Change change) {
    std::vector<Row> rows;
    const int16_t n = read(rows, key, kMsgNo);
    gsb_StepAs(n >= 1 ? 0 : kFailed, kFailed);
    std::vector<int16_t> flags(At(n), 0);
    for (int32_t i = 0; i < n; ++i) {
        if (change(rows[At(i)])) {
            flags[At(i)] = kTrue;
        }
    }
    gsb_Step(WriteWhole(write, rows, n, flags, key));
}

// Control inputs and control outputs in slots of SF unit 1 in place of two amplifiers, named
// as the SF dialog names them.
void SetSfModules(int32_t SFId) {
    gsb_Step(fnc_CtrInAdd(SFId, kSampleCinSlot, kCinModule));
    gsb_Step(fnc_CtrOutAdd(SFId, kSampleCoutSlot));
    std::vector<typAmp> amps;
    const int16_t nAmp = gfn_ReadAmp(amps, 0, 0, kMsgNo);
    gsb_SetDefAmpNm(amps, nAmp);
    gsb_Step(gsb_WriteAmp(amps, nAmp, std::vector<int16_t>(At(nAmp), kTrue), 0, 101));
    std::vector<typOutZone> zones;
    const int16_t nZone = gfn_ReadOutZone(zones, 0, kMsgNo);
    gsb_SetDefOutZoneNm(zones, nZone, amps, nAmp);
    gsb_Step(gsb_WriteOutZone(zones, nZone, std::vector<int16_t>(At(nZone), kTrue), 0, 221));
    gsb_Step(gsb_SetDefCinNm());
    gsb_Step(gsb_SetDefCoutNm());
}

// The system information and supervision settings of a site: the battery checked weekly (day
// 2) at 08:30, the impedance at 12:15 every 45 minutes, the standby amplifiers every 30
// minutes, and summer time from the end of March to the end of October.
void SetSystem() {
    typSystem sys;
    gsb_StepAs(gfn_SystemSelectRs(sys) == 0 ? 0 : kFailed, kFailed);
    sys.RunMode = 1;
    sys.Version = {1, 0, 0, 0};
    sys.ApExpl = "Paging, background music and emergency announcements of the whole site";
    sys.Warning = "Keep the emergency microphone free for emergency announcements";
    sys.BatIntvl = 3;
    sys.BatCycle = 2;
    sys.BatTime = "0830";
    sys.ImpTime = "1215";
    sys.ImpIntv = 45;
    sys.ImpUnit = 0;
    sys.StbySvInterval = 30;
    sys.StbySvUnit = 0;
    sys.SmrTmEnabled = 1;
    sys.SmrTmStr = sys.MakeDate.str().substr(0, 4) + "0329020000";
    sys.SmrTmEnd = sys.MakeDate.str().substr(0, 4) + "1025030000";
    gsb_Step(fnc_SystemUpdate(sys));
}

// KZ unit 1: the EQ option and the volumes of the inputs it has (slots 1 to 8, the EV input
// and its own input), 2 dB apart down to the lowest volume, -21 dB.
void SetKzUnit() {
    std::vector<typKz> rows;
    gsb_StepAs(gfn_KZSelectRs(kKz1, rows) >= 1 ? 0 : kFailed, kFailed);
    typKz kz = rows.front();
    kz.EQOption = 1;
    for (int32_t input : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
        kz.InitVol[At(input - 1)] = -std::min(2 * input, 21);
    }
    gsb_Step(fnc_KzUpdate(kz));
}

// The amplifiers of SF unit 1: volumes 1 dB apart, an EQ on the first three (the second
// bypassed), an output attenuation on the seventh.
void SetAmps() {
    EditRows<typAmp>(
        0, [](auto& rows, int32_t, int16_t m) { return gfn_ReadAmp(rows, 1, 0, m); }, gsb_WriteAmp,
        [](typAmp& amp) {
            amp.InitVol = -amp.SFSlotNo;
            if (amp.SFSlotNo <= 3) {
                amp.EQ = 1;
                amp.EQBypass = amp.SFSlotNo == 2 ? 1 : 0;
                for (std::size_t b = 0; b < 9; ++b) {
                    amp.EQBand[b] = (b % 2 == 0 ? 2 : -2) * amp.SFSlotNo;
                }
            }
            amp.OutAtt = amp.SFSlotNo == 7 ? 1 : 0;
            return true;
        });
}

// The contact-started music sources of KZ unit 1: the zones and outputs they start on.
void SetMusic() {
    EditRows<typMusic>(
        kKz1, [](auto& rows, int32_t k, int16_t m) { return gfn_ReadMusic(rows, k, 0, m); },
        gsb_WriteMusic,
        [](typMusic& music) {
            if (music.BGM != 0) {
                return false;
            }
            music.Zone = Zones(music.KZSlotNo);
            music.Cout = Couts(music.KZSlotNo);
            return true;
        });
}

// The microphones of KZ unit 1: a password on the emergency microphone, of the digits 1 to 5
// the unit takes.
void SetRms() {
    std::vector<typRm> rows;
    const int16_t n = gfn_ReadRM(rows, kKz1, 0, 0, kMsgNo);
    gsb_StepAs(n >= 1 ? 0 : kFailed, kFailed);
    for (int32_t i = 0; i < n; ++i) {
        typRm& rm = rows[At(i)];
        rm.Password = i == 0 ? "1234" : "";
    }
    gsb_Step(gsb_WriteRM(rows, n, std::vector<int16_t>(At(n), kTrue), kKz1, kMsgNo));
}

// The EV messages of KZ unit 1 that the keys, patterns and the emergency sequence start, each
// of its kind and named after it as the EV message dialog names a kind; their priorities
// follow their kinds.
void SetEvMessages() {
    struct typEvKind {
        int32_t EVNo;
        int32_t Kind;
        const char* Name;
    };
    static const typEvKind kKinds[] = {{2, 3, "Emergency alarm"},
                                       {3, 2, "Emergency evacuation"},
                                       {4, 5, "Emergency recovery"},
                                       {5, 1, "Business"},
                                       {6, 4, "Emergency false alarm"}};
    std::vector<int32_t> groups, zeros, numbers;
    EditRows<typEVMsg>(kKz1, gfn_ReadEVMsg, gsb_WriteEVMsg, [&](typEVMsg& ev) {
        for (const typEvKind& k : kKinds) {
            if (ev.EVNo == k.EVNo) {
                ev.Kind = k.Kind;
                ev.Name = k.Name;
                groups.push_back(gfn_EvPriGroup(ev.Kind));
                zeros.push_back(0);
                numbers.push_back(ev.EVNo);
                return true;
            }
        }
        return false;
    });
    gsb_Step(gsb_UpdPri(groups, kKz1, zeros, zeros, numbers, kTrue));
}

// The priorities of KZ unit 1: the microphones and the contact-started sources interrupt
// (style 1), the BGM sources do not. The priority dialog keeps one rule per priority value:
// the rule set on a source goes to every source at its value, so the EV messages that share
// a value with such a source take it too.
void SetPriorities() {
    std::vector<typPri> rows;
    gsb_StepAs(gfn_ReadPri(rows, kKz1, kMsgNo) >= 1 ? 0 : kFailed, kFailed);
    std::set<int32_t> interrupting;
    for (const typPri& pri : rows) {
        if (pri.EVNo == 0 && (pri.RMNo != 0 || pri.KZSlotNo % 2 == 1)) {
            interrupting.insert(pri.Pri);
        }
    }
    EditRows<typPri>(kKz1, gfn_ReadPri, gsb_WritePri, [&](typPri& pri) {
        if (interrupting.count(pri.Pri) == 0 || pri.PriStyle == 1) {
            return false;
        }
        pri.PriStyle = 1;
        return true;
    });
}

// One key of each kind on the emergency microphone of KZ unit 1, named as the RM key dialog
// names a key in use.
void SetKeys() {
    EditRows<typRmSw>(
        kKz1, [](auto& rows, int32_t k, int16_t m) { return gfn_ReadRMSW(rows, k, 1, 1, m); },
        [](auto& rows, int16_t n, ChgFlags flags, int32_t k, int16_t m) {
            return gsb_WriteRMSW(rows, n, flags, k, m);
        },
        [](typRmSw& key) {
            switch (key.SWNo) {
                case 1:
                    key.Function = 14;  // zones
                    key.Zone = Zones(1);
                    key.Cout = Couts(1);
                    break;
                case 2:
                    key.Function = 3;  // base pattern
                    key.BasePtnID = 1;
                    break;
                case 3:
                    key.Function = 4;  // output pattern
                    key.CoutPtnID = 1;
                    break;
                case 4:
                    key.Function = 5;  // monitor of an amplifier
                    key.SFId = 1;
                    key.SFSlotNo = 2;
                    key.SSNo = 1;
                    break;
                case 5:
                    key.Function = 6;  // volume up
                    key.VolPtnID = 1;
                    break;
                case 6:
                    key.Function = 7;  // volume down
                    key.VolPtnID = 2;
                    break;
                case 7:
                    key.Function = 8;  // supervision accept
                    key.SvFactID = 2;
                    break;
                case 8:
                    key.Function = 10;  // emergency start
                    key.EmrPtnID = 1;
                    break;
                case 9:
                    key.Function = 11;  // emergency recovery
                    key.EVNo_Res = 4;
                    break;
                case 10:
                    key.Function = 18;  // business EV
                    key.EVNo = 5;
                    break;
                case 11:
                    key.Function = 19;  // chime
                    key.ChimeNo = 2;
                    break;
                case 12:
                    key.Function = 20;  // alarm EV
                    key.EVNo_War = 2;
                    break;
                case 13:
                    key.Function = 21;  // evacuation EV
                    key.EVNo_Eva = 3;
                    break;
                case 14:
                    key.Function = 17;  // talk
                    key.TalkSwType = 1;
                    key.Timeout = 5;
                    key.OnChime = 1;
                    key.OffChime = 2;
                    break;
                case 15:
                    key.Function = 27;  // password
                    key.TimeoutPass = 3;
                    break;
                default:
                    return false;
            }
            // The default name of a key in use.
            key.Name = gfn_GetDefNm("SW-", 0, key.KZSlotNo, "SW-", key.RMNo, key.SWNo);
            return true;
        });
}

// Whether a control input of KZ unit 1 reports an external fault: its own inputs 1 and 12 and
// inputs 3 and 14 of the control-input module, one in each byte of an external-fault map.
bool IsExtFaultInput(const typCIn& cin) {
    if (cin.SFId == 0) {
        return cin.TermNo == 1 || cin.TermNo == 12;
    }
    return cin.SFId == kSampleModuleSf && cin.SFSlotNo == kSampleCinSlot &&
           (cin.TermNo == 3 || cin.TermNo == 14);
}

// The position of a control input of KZ unit 1 in the unit's input list: its own 16, then
// the 16 of the control-input module.
int32_t InputPosition(const typCIn& cin) {
    return (cin.SFId == 0 ? 0 : 16) + cin.TermNo;
}

// The control inputs of KZ unit 1: its own inputs 2 to 9 each start a pattern of another
// kind; the external-fault inputs (IsExtFaultInput) take the purpose the control input dialog
// offers for them, which has no parameter. Each input in use is named as that dialog names
// one: by its position in the unit's list.
void SetControlInputs() {
    EditRows<typCIn>(kKz1, gfn_ReadCIn, gsb_WriteCIn, [](typCIn& cin) {
        if (IsExtFaultInput(cin)) {
            cin.Function = kExtFaultFunction;
            cin.Name = "Cin-" + std::to_string(InputPosition(cin));
            return true;
        }
        if (cin.SFId != 0) {
            return false;
        }
        cin.CinFaultCheck = cin.TermNo % 2;
        switch (cin.TermNo - 1) {
            case 1:
                cin.Function = 1;
                cin.IntPtnID = 1;
                break;
            case 2:
                cin.Function = 2;
                cin.EVPtnID = 1;
                break;
            case 3:
                cin.Function = 3;
                cin.BasePtnID = 1;
                break;
            case 4:
                cin.Function = 4;
                cin.CoutPtnID = 1;
                break;
            case 5:
                cin.Function = 5;
                cin.Monitor_SFID = 2;
                cin.Monitor_SFSlotNo = 3;
                cin.Monitor_SSNo = 1;
                break;
            case 6:
                cin.Function = 6;
                cin.VolPtnID = 1;
                cin.VolWidth = 6;
                break;
            case 7:
                cin.Function = 8;
                cin.CoutTermNo = 3;
                break;
            case 8:
                cin.Function = 10;
                cin.EmrPtnID = 2;
                break;
            default:
                return cin.CinFaultCheck != 0;
        }
        cin.Name = "Cin-" + std::to_string(InputPosition(cin));
        return true;
    });
}

// Pattern 1 of each kind in use on KZ unit 1, with zones and outputs; volume pattern 1 on an
// input, 2 on amplifiers.
void SetPatterns() {
    EditRows<typBasePtn>(kKz1, gfn_ReadBasePtn, gsb_WriteBasePtn, [](typBasePtn& ptn) {
        ptn.Cout = Couts(ptn.BasePtnID);
        return ptn.BasePtnID == 1;
    });
    std::vector<typBaseZone> zones;
    const int16_t nZone = gfn_ReadBaseZone(zones, kKz1, kMsgNo);
    std::vector<int16_t> flags(At(std::max<int16_t>(nZone, 0)), 0);
    for (int32_t i = 0; i < nZone; ++i) {
        typBaseZone& row = zones[At(i)];
        if (row.BasePtnID == 1 && row.KZSlotNo == 4) {
            const typZoneMap more = Zones(3);
            for (std::size_t b = 0; b < more.size(); ++b) {
                row.Zone.at(b) |= more.at(b);
            }
            flags[At(i)] = kTrue;
        }
    }
    int16_t start = 0;
    gsb_Step(gsb_WriteBaseZone(zones, nZone, start, flags, kKz1, kMsgNo));
    EditRows<typCoutPtn>(kKz1, gfn_ReadCoutPtn, gsb_WriteCoutPtn, [](typCoutPtn& ptn) {
        if (ptn.CoutPtnID != 1) {
            return false;
        }
        ptn.Use = 1;
        ptn.Cout = Couts(2);
        gfn_GetPtnNm(kPtnNameCout, ptn.Name, 1, kKz1, 1);
        return true;
    });
    EditRows<typIntPtn>(kKz1, gfn_ReadIntPtn, gsb_WriteIntPtn, [](typIntPtn& ptn) {
        if (ptn.IntPtnID != 1) {
            return false;
        }
        ptn.Zone = Zones(4);
        ptn.Cout = Couts(4);
        return true;
    });
    EditRows<typEVPtn>(kKz1, gfn_ReadEVPtn, gsb_WriteEVPtn, [](typEVPtn& ptn) {
        if (ptn.EVPtnID != 1) {
            return false;
        }
        ptn.Use = 1;
        ptn.EVNo = 5;
        ptn.Zone = Zones(5);
        ptn.Cout = Couts(5);
        gfn_GetPtnNm(kPtnNameEV, ptn.Name, 1, kKz1, 1);
        return true;
    });
    EditRows<typVolPtn>(kKz1, gfn_ReadVolPtn, gsb_WriteVolPtn, [](typVolPtn& ptn) {
        if (ptn.VolPtnID > 2) {
            return false;
        }
        ptn.Use = 1;
        if (ptn.VolPtnID == 1) {
            ptn.InOut = 0;
            ptn.KZSlotNo = 4;
        } else {
            ptn.InOut = 1;
            ptn.Amp = Spread<typAmpMap>(kUsedMapBytes, 6);
        }
        gfn_GetPtnNm(kPtnNameVol, ptn.Name, 1, kKz1, ptn.VolPtnID);
        return true;
    });
}

// The emergency sequence: EV message 2 in phase 1, which waits for the operator instead of
// going on by itself, then message 3 in phase 2, which goes on; its outputs, and the FM
// return after it.
void SetEmergency() {
    std::vector<typEmr> rows;
    const int16_t n = gfn_ReadEmr(rows, 0, kMsgNo);
    gsb_StepAs(n == 1 ? 0 : kFailed, kFailed);
    typEmr& emr = rows.front();
    emr.Phase1_EVNo = 2;
    emr.Phase1_Continue = 0;
    emr.Phase2_EVNo = 3;
    emr.Phase2_Continue = 1;
    emr.Cout = Couts(6);
    emr.AfterFM = 1;
    gsb_Step(gsb_WriteEmr(rows, n, kTrue, 0, kMsgNo));
    EditRows<typEmrPtn>(0, gfn_ReadEmrPtn, gsb_WriteEmrPtn, [](typEmrPtn& ptn) {
        if (ptn.EmrPtnID > 2) {
            return false;
        }
        ptn.Use = 1;
        ptn.Phase1_Zone = Zones(ptn.EmrPtnID);
        ptn.Phase1_Cout = Couts(ptn.EmrPtnID);
        ptn.Phase2_Zone = Zones(ptn.EmrPtnID + 1);
        ptn.Phase2_Cout = Couts(ptn.EmrPtnID + 1);
        gfn_GetPtnNm(kPtnNameEmr, ptn.Name, 1, 0, ptn.EmrPtnID);
        return true;
    });
}

// The bits of a one-byte factor map for the units that meet has: bit s-1 for the s-th unit,
// taken in turn by patterns 1 and 2 (pattern 1 the first, third, ...).
template <class Row, class Has>
uint8_t TakenInTurn(const std::vector<Row>& units, int pattern, Has has) {
    uint8_t bits = 0;
    int n = 0;
    for (std::size_t i = 0; i < units.size() && i < 8; ++i) {
        if (has(units[i]) && n++ % 2 == pattern - 1) {
            bits = static_cast<uint8_t>(bits | (1U << i));
        }
    }
    return bits;
}

// The external-fault map of a pattern: bit p-1 for the input at position p of KZ unit 1's
// input list whose purpose is an external fault, those inputs taken in turn by patterns 1
// and 2. The supervision-factor dialog offers only those inputs, and drops the bits of any
// other input when it opens.
typSavPF::CinMap ExtFaultBits(const std::vector<typCIn>& inputs, int pattern) {
    typSavPF::CinMap map{};
    int n = 0;
    for (std::size_t p = 0; p < inputs.size() && p / 8 < map.size(); ++p) {
        if (inputs[p].Function == kExtFaultFunction && n++ % 2 == pattern - 1) {
            map.at(p / 8) = static_cast<uint8_t>(map.at(p / 8) | (1U << (p % 8)));
        }
    }
    return map;
}

// Supervision-factor patterns 1 and 2: what each reports, and the output it switches on (one
// of KZ unit 1's own, one of the control-output module of SF unit 1). Each factor holds only
// what the dialog offers on KZ unit 1: the EV unit (bit 0, the unit has the EV option) and the
// unit's internal bus (bit 0) in pattern 1, the standby amplifiers of the SF units that have
// one, and the external-fault inputs.
void SetSupervisionFactors() {
    std::vector<typSf> sfs;
    gsb_StepAs(gfn_SFSelectRs(0, sfs, 0) >= 1 ? 0 : kFailed, kFailed);
    std::vector<typCIn> inputs;
    gsb_StepAs(gfn_CtrInSelectRs(kKz1, 0, 0, inputs, 0) >= 1 ? 0 : kFailed, kFailed);
    EditRows<typSavPF>(
        0, gfn_ReadSavPF,
        [](auto& rows, int16_t n, ChgFlags flags, int32_t k, int16_t m) {
            return gsb_WriteSavPF(rows, n, flags, k, m);
        },
        [&](typSavPF& f) {
            if (f.SvFactID > 2) {
                return false;
            }
            const int s = f.SvFactID;
            f.RM = static_cast<uint8_t>(0x81 >> (s - 1));
            f.EV = static_cast<uint8_t>(s == 1 ? 1 : 0);
            f.KZ = static_cast<uint8_t>(s == 1 ? 1 : 0);
            f.SF = static_cast<uint8_t>(0x81 >> (s - 1));
            f.SAmp = TakenInTurn(sfs, s, [](const typSf& sf) { return sf.SAmpUse == 1; });
            f.Amp = Spread<typAmpMap>(kUsedMapBytes, s);
            f.Sp_Open = Spread<typSavPF::SpLine>(kUsedMapBytes, s + 1);
            f.Sp_Short = Spread<typSavPF::SpLine>(kUsedMapBytes, s + 2);
            f.Sp_Ground = Spread<typSavPF::SpLine>(kUsedMapBytes, s + 3);
            f.DS = {static_cast<uint8_t>(s), static_cast<uint8_t>(s + 1)};
            f.ExtFaultCin = ExtFaultBits(inputs, s);
            f.KZId = kKz1;
            f.SFId = s == 1 ? 0 : kSampleModuleSf;
            f.SFSlotNo = s == 1 ? 0 : kSampleCoutSlot;
            f.TermNo = 10 + s;
            f.Use = gfn_GetUseStateSvFact(f) != 0 ? 1 : 0;
            gfn_GetPtnNm(kPtnNameSavPF, f.Name, f.Use, 0, f.SvFactID);
            return true;
        });
}

// Timer events of day program 1 beside its base pattern, and a holiday on 24 to 26
// December running day program 1.
void SetTimerPrograms() {
    EditRows<typTimerEvent>(kKz1, gfn_ReadTimerEvent, gsb_WriteTimerEvent, [](typTimerEvent& ev) {
        if (ev.DayProgramID != 1 || ev.Id < 2 || ev.Id > 6) {
            return false;
        }
        static const std::array<int32_t, 5> kFunctions = {1, 2, 4, 6, 7};
        ev.Function = kFunctions.at(At(ev.Id - 2));
        ev.StrTime = "1" + std::to_string(ev.Id) + "00";
        // An EV event has no end time: the timer dialog stores the start plus one minute.
        ev.EndTime = gfn_ChkTmrAbi(ev.Function) == kTrue ? "1" + std::to_string(ev.Id) + "15"
                                                         : gfn_EdtTimeData(ev.StrTime);
        ev.IntPtnID = ev.Function == 1 ? 1 : 0;
        ev.EVPtnID = ev.Function == 2 ? 1 : 0;
        ev.CoutPtnID = ev.Function == 4 ? 1 : 0;
        ev.VolPtnID = ev.Function == 6 ? 1 : (ev.Function == 7 ? 2 : 0);
        ev.VolWidth = ev.VolPtnID != 0 ? 3 : 0;
        return true;
    });
    EditRows<typHolidayProgram>(kKz1, gfn_ReadHolidayTimer, gsb_WriteHolidayTimer,
                                [](typHolidayProgram& day) {
                                    if (day.Id != 1) {
                                        return false;
                                    }
                                    day.Use = 1;
                                    day.DayProgramID = 1;
                                    day.StrDate = day.StrDate.substr(0, 4) + "1224";
                                    day.EndDate = day.EndDate.substr(0, 4) + "1226";
                                    gfn_GetPtnNm(kPtnNameHoliday, day.Name, 1, kKz1, 1);
                                    return true;
                                });
}

}  // namespace
}  // namespace site

const std::vector<typFixedColumn>& gfn_SampleFixedColumns() {
    return site::kFixed;
}

bool gfn_IsSampleFixedColumn(const std::string& table, const std::string& column) {
    return std::any_of(site::kFixed.begin(), site::kFixed.end(), [&](const typFixedColumn& f) {
        if (table != f.Table) {
            return false;
        }
        if (f.Last == 0) {
            return column == f.Column;
        }
        for (int n = f.First; n <= f.Last; ++n) {
            if (column == f.Column + std::to_string(n)) {
                return true;
            }
        }
        return false;
    });
}

void gsb_AddSampleSettings() {
    site::SetSfModules(kSampleModuleSf);
    site::SetSystem();
    site::SetKzUnit();
    site::SetAmps();
    site::SetMusic();
    site::SetRms();
    site::SetEvMessages();
    site::SetPriorities();
    site::SetPatterns();
    site::SetKeys();
    site::SetControlInputs();
    site::SetEmergency();
    site::SetSupervisionFactors();
    site::SetTimerPrograms();
}

}  // namespace demo
