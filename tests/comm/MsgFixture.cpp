/*
 * Builds the project that the message tests send and receive, and drives the text builders and the
 * reply parser without a line. SetUp makes a small project with one KZ and one SF unit;
 * gsb_FillMsgProject then adds units and modules and edits the pattern, timer, key and emergency
 * rows. Texts and Parse set the globals of an operation by hand before they call the message
 * layer, so TearDown clears that state. The rest turns bytes and query results into text that a
 * test can compare.
 */
#include "MsgFixture.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "comm/CommKinds.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/project/CreateDb.h"
#include "data/tables/SystemUpdate.h"
#include "data/tables/TableAccess.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"

namespace {

// Throws instead of using ASSERT, which would leave only the current helper and let the caller go
// on with a half-built project.
void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("fixture step failed: ") + what);
    }
}

// Numbers count from 1, with the lowest bit first: 1 is bit 0 of byte 0, and 10 gives byte (10 -
// 1) / 8 = 1 with mask 1 << 1 = 0x02. n must be at least 1 and lie within the map.
void SetBit(typZoneMap& map, int n) {
    map[static_cast<size_t>((n - 1) / 8)] |= static_cast<uint8_t>(1 << ((n - 1) % 8));
}

// Only a standby unit gets a standby amplifier name, so unit 3 added as standby carries
// "SF3-StandbyAmp" and a regular unit an empty string.
void AddSf(int32_t sfId, bool standby) {
    typSf sf;
    gsb_InitSF(sf, sfId);
    sf.KZId = 1;
    sf.Name = "SF-" + std::to_string(sfId);
    sf.SAmpUse = standby ? 1 : 0;
    sf.SAmpName = standby ? "SF" + std::to_string(sfId) + "-StandbyAmp" : "";
    Check(fnc_SfAdd(sf) == 0, "SF unit");
}

// The amplifier kind is not set in the record here; it goes to fnc_AmpAdd as an argument of its
// own. The SF unit must have been added before.
void AddAmp(int32_t sf, int32_t slot, int32_t kind, int32_t outAtt, int32_t eq, int32_t vol) {
    typAmp amp;
    gsb_InitAmp(amp);
    amp.SFId = sf;
    amp.SFSlotNo = slot;
    amp.OutAtt = outAtt;
    amp.EQ = eq;
    amp.InitVol = vol;
    Check(fnc_AmpAdd(amp, 1, kind) == 0, "amplifier");
}

// A microphone of device and kind, with the emergency button the RM window gives its kind.
void AddRm(int32_t slot, int32_t rmNo, int32_t device, int32_t kind, int32_t unit,
           const std::string& pw) {
    typRm rm;
    gsb_InitRM(rm);
    rm.KZId = 1;
    rm.KZSlotNo = slot;
    rm.RMNo = rmNo;
    rm.Name = "RM-" + std::to_string(rmNo);
    rm.Device = device;
    rm.Unit = unit;
    rm.Kind = kind;
    rm.EmrBtn = kind != 0 ? 1 : 0;
    rm.Password = pw;
    // The flag is 0 for the first microphone of a slot and 1 for one that joins it, as RM 2 does
    // on slot 1.
    Check(fnc_RmUpdate(rm, rmNo == 1 ? 0 : 1) == 0, "RM");
}

void AddMusic(int32_t slot, int32_t module, int32_t bgm, std::vector<int> zones) {
    typMusic m;
    gsb_InitMusic(m);
    m.KZId = 1;
    m.KZSlotNo = slot;
    m.Name = "Ain-" + std::to_string(slot);
    m.BGM = bgm;
    for (int z : zones) {
        // Zones 3 and 4 together give 0x04 | 0x08 = 0x0C in the first byte.
        SetBit(m.Zone, z);
    }
    m.Cout[0] = 0x05;
    Check(fnc_MusicUpdate(m, module) == 0, "music");
}

// Gives one control input a function and its parameter. What param means depends on function: an
// interrupt pattern for 1, an emergency pattern for 10, a volume pattern for 6. The other pattern
// numbers are set to 0, so nothing is left over from an earlier function.
void SetCin(int32_t sf, int32_t slot, int32_t term, int32_t function, int32_t param) {
    std::vector<typCIn> rows;
    Check(gfn_CtrInSelectRs(1, sf, slot, rows, 0) > 0, "cin read");
    for (typCIn& c : rows) {
        // Keys 0 read every control input of the unit: keep to the one module.
        if (c.SFId != sf || c.SFSlotNo != slot || c.TermNo != term) {
            continue;
        }
        c.Function = function;
        c.IntPtnID = function == 1 ? param : 0;
        c.EmrPtnID = function == 10 ? param : 0;
        c.VolWidth = function == 6 ? 2 : 0;
        c.VolPtnID = function == 6 ? param : 0;
        Check(gfn_CtrInUpDateRs(c) != -2, "cin write");
    }
}

// The pattern rows exist already, so each is read, changed and written back under its own key. A
// select returns the number of rows and an update returns -2 when it fails, which is what the
// checks rely on. Interrupt pattern 2 and volume pattern 2 are the ones the control inputs set in
// gsb_FillMsgProject refer to.
void FillPatterns() {
    std::vector<typCOutPtn> cout;
    Check(gfn_OutPtnSelectRs(1, 7, cout) > 0, "cout pattern");
    cout[0].Use = 1;
    cout[0].Name = "OUTPTN-7";
    cout[0].Cout[0] = 0x81;
    Check(gfn_OutPtnUpDateRs(cout[0]) != -2, "cout pattern write");
    std::vector<typIntPtn> ints;
    Check(gfn_IntPtnSelectRs(1, 2, ints) > 0, "int pattern");
    ints[0].Use = 1;
    ints[0].Name = "INTPTN-2";
    ints[0].KZSlotNo = 2;
    SetBit(ints[0].Zone, 1);
    ints[0].Cout[1] = 0x02;
    Check(gfn_IntPtnUpDateRs(ints[0]) != -2, "int pattern write");
    std::vector<typEvPtn> evs;
    Check(gfn_EvPtnSelectRs(1, 3, evs) > 0, "ev pattern");
    evs[0].Use = 1;
    evs[0].Name = "EVPTN-3";
    evs[0].EVNo = 2;
    SetBit(evs[0].Zone, 2);
    Check(gfn_EvPtnUpDateRs(evs[0]) != -2, "ev pattern write");
    std::vector<typBasePtn> bases;
    Check(gfn_BasePtnSelectRs(1, 4, bases, 1) > 0, "base pattern");
    bases[0].Use = 1;
    bases[0].Name = "BASEPTN-4";
    bases[0].Cout[2] = 0x10;
    Check(gfn_BasePtnUpDateRs(bases[0]) != -2, "base pattern write");
    std::vector<typBaseZone> bz;
    Check(gfn_BaseZoneSelectRs(1, 4, 3, bz) > 0, "base zone");
    SetBit(bz[0].Zone, 3);
    Check(gfn_BaseZoneUpDateRs(bz[0]) != -2, "base zone write");
    std::vector<typVolPtn> vols;
    // Three rows are changed below, so indexes 0 to 2 must exist.
    Check(gfn_VolPtnSelectRs(1, 0, vols) > 2, "vol patterns");
    vols[0].Use = 1;  // input slot 2
    vols[0].InOut = 0;
    vols[0].KZSlotNo = 2;
    vols[1].Use = 1;  // amplifier 2 alone
    vols[1].InOut = 1;
    vols[1].Amp[0] = 0x02;
    vols[2].Use = 1;  // amplifiers 1 and 3
    vols[2].InOut = 1;
    vols[2].Amp[0] = 0x05;
    for (int i = 0; i < 3; ++i) {
        vols[static_cast<size_t>(i)].Name = "VOLPTN-" + std::to_string(i + 1);
        Check(gfn_VolPtnUpDateRs(vols[static_cast<size_t>(i)]) != -2, "vol pattern write");
    }
}

void FillSupervision() {
    typSystem sys;
    Check(gfn_SystemSelectRs(sys) == 0, "system");
    sys.BatIntvl = 3;
    sys.BatCycle = 2;
    sys.BatTime = "0705";
    sys.ImpTime = "2330";
    sys.ImpIntv = 24;
    sys.ImpUnit = 1;
    sys.StbySvInterval = 30;
    sys.StbySvUnit = 0;
    sys.SmrTmEnabled = 1;
    sys.SmrTmStr = "20240331020000";
    sys.SmrTmEnd = "20241027030000";
    Check(gfn_SystemUpDateRs(sys) != -2, "supervision settings");
    std::vector<typSavPF> f;
    Check(gfn_SerSelectRs(12, f) > 0, "supervision factor");
    f[0].Use = 1;
    f[0].Name = "SAVPF-12";
    f[0].RM = 1;
    f[0].Amp[0] = 0x03;
    f[0].DS[0] = 0x01;
    f[0].ExtFaultCin[0] = 0x02;
    std::vector<typCOut> couts;
    // The factor borrows the address of the third control output, so that it points at an output
    // the project really has.
    Check(gfn_CtrOutSelectRs(0, 0, 0, couts) > 2, "control outputs");
    f[0].KZId = couts[2].KZId;
    f[0].SFId = couts[2].SFId;
    f[0].SFSlotNo = couts[2].SFSlotNo;
    f[0].TermNo = couts[2].TermNo;
    Check(gfn_SerUpDateRs(f[0]) != -2, "supervision factor write");
}

// Needs the amplifiers in place, since it edits the first one the select returns. The bands hold
// positive, negative and zero values.
void FillAudio() {
    std::vector<typAmp> amps;
    Check(gfn_AmpSelectRs(0, 0, amps, 0) > 0, "amplifiers");
    amps[0].EQBand = {12, -12, -2, 0, 4, 0, 0, 0, 6, 0};
    amps[0].EQBypass = 1;
    Check(gfn_AmpUpDateRs(amps[0]) != -2, "EQ");
}

// Day program 2 is the centre: its events are filled here, and both the week row and the holiday
// row name it as their day program.
void FillCalendar() {
    std::vector<typDayTimer> days;
    Check(gfn_TimeDaySelectRs(1, 2, days) > 0, "day program");
    days[0].Use = 1;
    days[0].Name = "DAYPROG-2";
    Check(gfn_TimeDayUpDateRs(days[0]) != -2, "day program write");
    std::vector<typTimerEvent> ev;
    // A day program has exactly 32 event rows. Indexes 0 and 17 are changed, so each half of the
    // list, 0 to 15 and 16 to 31, holds one event.
    Check(gfn_TimeEventSelectRs(1, 2, 0, ev, "", kTimerEventTable) == 32, "events");
    ev[0].Function = 2;
    ev[0].EVPtnID = 5;
    ev[0].StrTime = "0800";
    ev[0].EndTime = "0801";
    ev[17].Function = 7;
    ev[17].VolPtnID = 3;
    ev[17].VolWidth = 2;
    ev[17].StrTime = "0915";
    ev[17].EndTime = "0945";
    for (size_t i : {size_t{0}, size_t{17}}) {
        Check(gfn_TimeEventUpDateRs(ev[i], kTimerEventTable) != -2, "event write");
    }
    std::vector<typWeekTimer> week;
    Check(gfn_TimeWeekSelectRs(1, 1, week) > 0, "week");
    week[0].DayProgramID = 2;
    week[0].Use = 1;
    week[0].Name = "WEEKPROG-1";
    Check(gfn_TimeWeekUpDateRs(week[0]) != -2, "week write");
    std::vector<typHolidayTimer> hol;
    Check(gfn_TimeHolidaySelectRs(1, 3, hol) > 0, "holiday");
    hol[0].Use = 1;
    hol[0].Name = "HOLIDAYPROG-3";
    hol[0].StrDate = "20040429";
    hol[0].EndDate = "20040505";
    hol[0].DayProgramID = 2;
    Check(gfn_TimeHolidayUpDateRs(hol[0]) != -2, "holiday write");
}

// Gives the first six keys of one microphone a different function each, with just the fields that
// function uses. The microphone must have been added before, as its key rows are only updated
// here.
void FillKeys(int32_t evOption) {
    std::vector<typRmSw> keys;
    Check(gfn_RmSwSelectRs(1, 1, 1, 0, keys, 0) >= 15, "keys");
    keys[0].Function = 8;  // supervision accept
    keys[0].SvFactID = 300;
    keys[1].Function = 10;  // emergency start
    // With EV option 3 the key starts pattern 120, one of those FillEmergency fills for that
    // option.
    keys[1].EmrPtnID = evOption == 3 ? 120 : 20;
    keys[2].Function = 17;  // talk, PTT
    keys[2].TalkSwType = 0;
    keys[2].Timeout = 21;
    keys[3].Function = 14;  // zone select
    SetBit(keys[3].Zone, 2);
    keys[3].Cout[0] = 0x01;
    keys[4].Function = 5;  // voice monitor of the second regular amplifier
    keys[4].SFId = 1;
    keys[4].SFSlotNo = 2;
    keys[4].SSNo = 1;
    keys[5].Function = 27;  // password lock
    keys[5].TimeoutPass = 5;
    for (int i = 0; i < 6; ++i) {
        keys[static_cast<size_t>(i)].Name = "SW-1-1-" + std::to_string(i + 1);
        Check(gfn_RmSwUpDateRs(keys[static_cast<size_t>(i)]) != -2, "key write");
    }
}

void FillEvMessages(int32_t evOption) {
    std::vector<typEvMsg> evs;
    // A project without the full list of EV messages is a valid case, so this returns quietly
    // where the other helpers would throw.
    if (gfn_EvMsgSelectRs(1, 0, -1, evs) < 16) {
        return;
    }
    for (auto [ev, kind] : {std::pair{2, 1}, {3, 3}, {10, 2}}) {
        if (ev > 8 && evOption != 3) {
            continue;  // the dialog offers the second list with EV option 3 only
        }
        // Message numbers count from 1 and the rows from 0.
        typEvMsg& m = evs[static_cast<size_t>(ev - 1)];
        m.Kind = kind;
        m.Name = "EV " + std::to_string(ev);
        Check(gfn_EvMsgUpDateRs(m) != -2, "EV message");
    }
}

void FillEmergency(int32_t evOption) {
    std::vector<typEmr> emr;
    Check(gfn_EmSelectRs(emr) > 0, "emr");
    if (evOption == 1) {  // the sequence travels with the two-phase layout only
        emr[0].Phase1_EVNo = 2;
        emr[0].Phase1_Continue = 3;
        emr[0].Phase2_EVNo = 4;
        emr[0].Phase2_Continue = 5;
    }
    emr[0].Cout[0] = 0x0F;
    emr[0].AfterFM = 1;
    Check(gfn_EmUpDateRs(emr[0]) != -2, "emr write");
    for (int32_t id : {5, 57, 120}) {
        // Patterns up to 50 belong to EV option 1 and those above to the other options, while
        // option 0 fills none. Option 1 therefore keeps only 5, and option 3 keeps 57 and 120.
        if ((evOption == 1) != (id <= 50) || evOption == 0) {
            continue;
        }
        std::vector<typEmrPtn> p;
        Check(gfn_EmPtnSelectRs(id, p, kEmPtnOne) > 0, "emr pattern");
        p[0].Use = 1;
        // Names count from 1 within each range, so pattern 57 becomes EMRPTN-7 and 120 becomes
        // EMRPTN-70.
        p[0].Name = "EMRPTN-" + std::to_string(id <= 50 ? id : id - 50);
        SetBit(p[0].Phase1_Zone, 2);
        p[0].Phase2_Cout[0] = id <= 50 ? 0x01 : 0x00;
        p[0].EVNo = id <= 50 ? 0 : 3;
        Check(gfn_EmPtnUpDateRs(p[0]) != -2, "emr pattern write");
    }
}

}  // namespace

void MsgTest::SetUp() {
    DataTest::SetUp();
    // The captions are written to the same file through a separate raw call, so the master
    // database is closed first and opened again to see the new table.
    g_MasterDb.CloseDB();
    gsb_WriteEvCaptions(Folder.File("Teron.mdb"));
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    gsb_NewUploadTarget(Folder.File("msg.md2"));
    sb_InitCommData();
    g_CommUnitNo = 1;
    g_CommKind = kCommDownload;
    // Reads the system row that gsb_NewUploadTarget has just written, so it cannot come earlier.
    ASSERT_EQ(gfn_SystemSelectRs(g_CommSystem), 0);
    SetVariant(0);
}

void MsgTest::TearDown() {
    // Clears the operation's globals and the firmware variant, which would otherwise carry over
    // into the next test, and closes the project before the base class tears down.
    sb_InitCommData();
    SetVariant(0);
    g_ProjectDb.CloseDB();
    DataTest::TearDown();
}

void MsgTest::SetVariant(uint8_t variant) {
    g_FwVariant = variant;
}

// Collects the texts of one data kind in the order they would be sent. The record counters start
// afresh, then gfn_BuildKindText is called again and again; it moves the globals on itself, and
// the kind is finished when it changes g_SCode.
std::vector<Bytes> MsgTest::Texts(uint8_t fcode, uint8_t oldCode) {
    std::vector<Bytes> texts;
    g_FCode = fcode;
    g_SCode = gfn_KindCode(oldCode);
    const uint8_t kind = g_SCode;
    g_RecIdx = 0;
    g_RecCnt = -1;
    g_DayHalf = 1;
    g_FrameCnt = 0;
    // The limit of 2000 rounds ends the test if a builder never leaves its kind.
    for (int guard = 0; guard < 2000 && g_SCode == kind; ++guard) {
        gsb_ClrSndText();
        // Function code and kind code head every text, and the builder appends its payload after
        // them.
        sb_SetDataB(g_FCode);
        sb_SetDataB(g_SCode);
        const int16_t r = gfn_BuildKindText();
        if (r == 0) {
            texts.emplace_back(g_SndText.begin(), g_SndText.begin() + g_SndTextLen);
        } else if (r == -2) {
            // A failed build leaves the marker ERR as the last entry, so it shows up in a
            // comparison. Results other than 0 and -2 add no text and the loop goes on.
            texts.push_back({'E', 'R', 'R'});
            break;
        }
    }
    return texts;
}

// Sets the globals as if the PC had just asked for this kind and record, then hands the reply to
// the parser. The length is passed as int16_t, so a reply may have at most 32767 bytes.
MsgTest::Parsed MsgTest::Parse(uint8_t oldCode, int32_t recNo, const Bytes& reply) {
    g_ReqSCode = gfn_KindCode(oldCode);
    g_SCode = g_ReqSCode;
    g_ReqRecNo = recNo;
    g_RecIdx = static_cast<int16_t>(recNo);
    Parsed p;
    p.Result = gfn_SprRcvDat(reply.data(), static_cast<int16_t>(reply.size()), p.Code, 0x21, 200);
    return p;
}

// Builds a reply as Parse expects it: 0x21, the kind code, then the payload from byte 2 on. An
// empty payload gives a text of two bytes.
Bytes MsgTest::Reply(uint8_t oldCode, const Bytes& payload) {
    Bytes text(2 + payload.size());
    text[0] = 0x21;
    text[1] = gfn_KindCode(oldCode);
    std::copy(payload.begin(), payload.end(), text.begin() + 2);
    return text;
}

// Adds 25 captions, cap0 to cap24, in the English column only; the other languages stay NULL. The
// table is created without a test for an existing one, so call this once per file.
void gsb_WriteEvCaptions(const std::string& masterPath) {
    std::string sql =
        "CREATE TABLE EVMsgSet (Name_Jap TEXT, Name_Eng TEXT, Name_Ger TEXT, Name_Fra TEXT, "
        "Name_Other TEXT);";
    for (int i = 0; i < 25; ++i) {
        sql += "INSERT INTO EVMsgSet (Name_Eng) VALUES ('cap" + std::to_string(i) + "');";
    }
    gsb_ExecRaw(masterPath, sql);
}

// Writes the least a project needs, from the top down: the system row, KZ unit 1, then SF unit 1
// below it. The model is read last because it is loaded from these rows.
void gsb_NewUploadTarget(const std::string& file) {
    Check(gfn_Newm_mdb(file, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") == kTrue, "new file");
    typSystem sys;
    gsb_InitSystem(sys);
    sys.Id = 1;
    Check(fnc_SystemUpdate(sys) == 0, "system row and supervision factors");
    typKz kz;
    gsb_InitKZ(kz, 1);
    kz.Name = "KZ-1";
    Check(fnc_KzAdd(kz) == 0, "KZ unit 1");
    AddSf(1, false);
    Check(gfn_ReadData() == 0, "read model");
}

// Expects the project of gsb_NewUploadTarget, whose KZ unit 1 and SF unit 1 it extends. Units and
// modules come first, because the Fill helpers and SetCin only edit rows that must already be
// there. evOption decides which emergency patterns and EV messages are filled.
void gsb_FillMsgProject(int32_t evOption) {
    typSystem sys;
    Check(gfn_SystemSelectRs(sys) == 0, "system");
    sys.RunType = 0;  // an installation with SF units, so the model loads them
    sys.RunMode = 1;
    Check(gfn_SystemUpDateRs(sys) != -2, "system write");
    std::vector<typKz> kz;
    Check(gfn_KZSelectRs(1, kz) > 0, "KZ unit");
    kz[0].EVOption = evOption;
    kz[0].TimerOption = 1;
    kz[0].EQOption = 1;
    kz[0].InitVol[0] = -21;
    kz[0].InitVol[10] = -6;
    Check(fnc_KzUpdate(kz[0]) == 0, "KZ options");
    AddSf(2, false);
    AddSf(3, true);
    AddAmp(1, 1, 2, 0, 1, -3);
    AddAmp(1, 2, 10, 1, 0, 0);
    AddAmp(1, 3, 9, 0, 1, -21);
    Check(fnc_CtrInAdd(1, 4, 6) == 0, "cin module");
    Check(fnc_CtrOutAdd(1, 5) == 0, "cout module");
    AddAmp(3, 1, 2, 0, 0, -10);
    AddRm(1, 1, 0, 1, 0, "1234");
    AddRm(1, 2, 1, 1, 2, "5");
    AddMusic(2, 2, 1, {3, 4});
    AddMusic(3, 9, 1, {1});
    AddRm(4, 1, 0, 0, 1, "");  // business
    SetCin(0, 0, 1, 1, 2);
    // Both numbers mean the seventh pattern of their range, as 57 - 50 = 7.
    SetCin(0, 0, 2, 10, evOption == 3 ? 57 : 7);
    // Terminal 3 of the input module added to SF unit 1 in slot 4 above, set to volume pattern 2.
    SetCin(1, 4, 3, 6, 2);
    FillPatterns();
    FillSupervision();
    FillAudio();
    FillCalendar();
    FillKeys(evOption);
    FillEvMessages(evOption);
    FillEmergency(evOption);
    Check(gfn_ReadData() == 0, "read model");
    // SetUp read g_CommSystem before the run type and supervision settings were changed, so the
    // copy has to be read again.
    Check(gfn_SystemSelectRs(g_CommSystem) == 0, "the operation's system row");
}

// Two capital digits per byte with single spaces between: 5 and 175 give "05 AF", and no bytes
// give an empty string.
std::string gfn_Hex(const Bytes& bytes) {
    std::string s;
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        if (!s.empty()) {
            s += ' ';
        }
        s += buf;
    }
    return s;
}

// The reverse of gfn_Hex, for any white space between the tokens. A token that does not start as a
// hex number makes std::stoi throw, and one above FF keeps only its low byte.
Bytes gfn_Unhex(const std::string& text) {
    Bytes out;
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        out.push_back(static_cast<uint8_t>(std::stoi(tok, nullptr, 16)));
    }
    return out;
}

std::string gfn_Rows(const std::string& sql) {
    std::string rows = gfn_ProjectRows(sql);
    // Drops just the newline after the last row, so a single row compares equal to plain text;
    // newlines between rows stay.
    if (!rows.empty() && rows.back() == '\n') {
        rows.pop_back();
    }
    return rows;
}
