// The unit and SF kinds against the worked values: what a builder sends for chosen rows and
// what a parser stores, refuses or passes over.
#include "MsgFixture.h"
#include "comm/CommKinds.h"
#include "comm/CommProgress.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "data/tables/TableAccess.h"
#include "support/ProjectQuery.h"

namespace {

// Takes its first argument by value and appends to that copy, so a caller's buffer stays as it
// was. The tests reuse `maps` across several replies on the strength of this.
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Adds nothing to MsgTest; it gives these tests a suite name of their own and inherits Parse,
// Reply, Texts and SetVariant.
class MsgUnitKindsTest : public MsgTest {};

TEST_F(MsgUnitKindsTest, KzTextCarriesTheSystemTypeAndTheUnitOptions) {
    gsb_ProjectExec(
        "UPDATE system_tbl SET RunType=2, RunMode=1;"
        "UPDATE kz_tbl SET EVOption=3, TimerOption=1, EQOption=5 WHERE KZId=1;");
    // Reloads g_CommSystem after the UPDATE, so the record in memory agrees with the row before
    // the text is built. After 21 20 come unit 1, RunType 2, RunMode 1, EVOption 3, TimerOption 1
    // and EQOption 5.
    ASSERT_EQ(gfn_SystemSelectRs(g_CommSystem), 0);
    EXPECT_EQ(gfn_Hex(Texts(0x21, 0x20).at(0)), "21 20 01 02 01 03 01 05");
}

TEST_F(MsgUnitKindsTest, KzReplyRewritesTheUnitAndTheSystemType) {
    g_CommProgress.total = 12850;
    // The reply has the text's field order without the two leading bytes: unit 1, RunType 2,
    // RunMode 1, EV option 1, timer 0, EQ 1. A Result of -1 means accepted.
    auto p = Parse(0x20, 1, Reply(0x20, {1, 2, 1, 1, 0, 1}));
    ASSERT_EQ(p.Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT RunType, RunMode FROM system_tbl"), "2|1");
    EXPECT_EQ(gfn_Rows("SELECT Name, EVOption, InitVol1, InitVol11 FROM kz_tbl"), "KZ-8400|1|0|0");
    // The parser updates the table in memory as well as the kz_tbl row; entry 0 belongs to KZ unit
    // 1.
    EXPECT_EQ(g_KzUnitTbl[0].EVOption, 1);
    // EV option 1 takes 500 off the expected total: 12850 - 500 = 12350.
    EXPECT_EQ(g_CommProgress.total, 12350);
    // EV option 3 leaves the total.
    g_CommProgress.total = 12850;
    EXPECT_EQ(Parse(0x20, 1, Reply(0x20, {1, 2, 1, 3, 0, 1})).Result, -1);
    EXPECT_EQ(g_CommProgress.total, 12850);
    // A unit number other than the requested one gives 202; a payload one byte short of six gives
    // 201.
    EXPECT_EQ(Parse(0x20, 1, Reply(0x20, {2, 2, 1, 3, 0, 1})).Code, 202);
    EXPECT_EQ(Parse(0x20, 1, Reply(0x20, {1, 2, 1, 3, 0})).Code, 201);
}

TEST_F(MsgUnitKindsTest, ASourceSlotSendsOnlyTheZonesOfTheUnitsSfUnits) {
    typAmp amp;
    gsb_InitAmp(amp);
    amp.SFId = 1;
    amp.SFSlotNo = 1;
    ASSERT_EQ(fnc_AmpAdd(amp, 10, 2), 0);  // ten zones in SF units 1 to 8
    typMusic m;
    gsb_InitMusic(m);
    m.KZId = 1;
    m.KZSlotNo = 2;
    m.Zone[0] = 0x04;  // zone 3
    m.Zone[1] = 0x08;  // zone 12
    ASSERT_EQ(fnc_MusicUpdate(m, 2), 0);
    // Index 1 is slot 2. The 33 bytes are 2 leading bytes, 5 slot fields, 10 zone maps and 16
    // output maps, so the first zone map is at 2 + 5 = 7.
    const Bytes slot2 = Texts(0x21, 0x21).at(1);
    ASSERT_EQ(slot2.size(), 33u);
    EXPECT_EQ(slot2[7], 0x04);
    EXPECT_EQ(slot2[8], 0x00);
    // Zone 12 lies beyond the ten zones that exist, so its bit is dropped from the text. The
    // stored map keeps it: building a text must not change the project.
    EXPECT_EQ(gfn_ProjectInt("SELECT Zone2 FROM music_tbl WHERE KZSlotNo=2"), 0x08);
    // A kind-9 source sends zeros in both maps; variants 1 and 2 send 30 bytes with '!'.
    gsb_ProjectExec("UPDATE kzslot_tbl SET Module=9 WHERE KZSlotNo=2");
    EXPECT_EQ(Texts(0x21, 0x21).at(1)[7], 0x00);
    SetVariant(2);
    EXPECT_EQ(Texts(0x21, 0x21).at(0), Cat({0x21, 0x21, 1, 0}, gfn_Zeros(26)));
}

TEST_F(MsgUnitKindsTest, KzSlotReplyNamesTheSlotAndAddsItsSource) {
    // Ten zone maps holding 1 to 10, then sixteen output maps of 0x11, which read back as 17.
    // Distinct zone values show a map stored in the wrong column.
    const Bytes maps = Cat(Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Bytes(16, 0x11));
    ASSERT_EQ(Parse(0x21, 5, Reply(0x21, Cat({5, 9, 1, 70, 1}, maps))).Result, -1);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kzslot_tbl WHERE KZSlotNo=5"), "N-62");
    EXPECT_EQ(gfn_Rows("SELECT Name, BGM, Zone1, Zone10, Cout1, Cout16 FROM music_tbl"),
              "Ain-5|1|1|10|17|17");
    EXPECT_EQ(gfn_Rows("SELECT Kind, Pri, PriStyle FROM pri_tbl WHERE KZSlotNo=5"), "2|70|1");
    // Naming the slot and adding a source are separate outcomes: code 25 leaves the name null yet
    // adds a music row, while code 1 below names the slot and adds none.
    ASSERT_EQ(Parse(0x21, 6, Reply(0x21, Cat({6, 25, 0, 70, 0}, maps))).Result, -1);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kzslot_tbl WHERE KZSlotNo=6"), "<null>");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM music_tbl WHERE KZSlotNo=6"), 1);
    ASSERT_EQ(Parse(0x21, 7, Reply(0x21, Cat({7, 1, 0, 70, 0}, maps))).Result, -1);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM music_tbl WHERE KZSlotNo=7"), 0);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kzslot_tbl WHERE KZSlotNo=7"), "KZ-840RA");
    // The same source twice cannot be stored: 203, not a silent success.
    EXPECT_EQ(Parse(0x21, 5, Reply(0x21, Cat({5, 9, 1, 70, 1}, maps))).Code, 203);
    // The reply answers for slot 5 when slot 4 was asked for.
    EXPECT_EQ(Parse(0x21, 4, Reply(0x21, Cat({5, 9, 1, 70, 1}, maps))).Code, 202);
    SetVariant(1);
    // The 31-byte payload that variant 0 accepts has the wrong length under variant 1.
    EXPECT_EQ(Parse(0x21, 5, Reply(0x21, Cat({5, 9, 1, 70, 1}, maps))).Code, 201);
}

TEST_F(MsgUnitKindsTest, RmRepliesNumberTheMicrophonesOfASlotAndAddTheirKeys) {
    // Both microphones sit on slot 4. Their ordinals 3 and 4 make the names RM-3 and RM-4, while
    // RMNo counts within the slot and becomes 1 and 2.
    ASSERT_EQ(Parse(0x22, 3, Reply(0x22, {3, 4, 0, 1, 1, 40, 0, 0, 1, 2, 3, 4})).Result, -1);
    ASSERT_EQ(Parse(0x22, 4, Reply(0x22, {4, 4, 1, 1, 1, 41, 1, 2, 1, 6, 3, 4})).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT RMNo, Name, Device, Unit, Password, MicCheck FROM rm_tbl "
                       "ORDER BY RMNo"),
              "1|RM-3|0|0|1234|1\n2|RM-4|1|2|<null>|1");
    // The number of key rows depends on the microphone: 15 for device 0 with unit 0, 25 for device
    // 1 with unit 2. Key names join slot, RMNo and key number, as in SW-4-2-1.
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE RMNo=1"), 15);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE RMNo=2"), 25);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM rmsw_tbl WHERE RMNo=2 AND SWNo=1"), "SW-4-2-1");
    EXPECT_EQ(gfn_Rows("SELECT RMNo, Kind, Pri FROM pri_tbl ORDER BY RMNo"), "1|1|40\n2|1|41");
    // "Nothing here" is taken and stores nothing; a wrong ordinal is 202.
    EXPECT_EQ(Parse(0x22, 5, Reply(0x22, gfn_Zeros(12))).Result, -1);
    EXPECT_EQ(Parse(0x22, 5, Reply(0x22, {6, 4, 0, 1, 1, 40, 0, 0, 0, 0, 0, 0})).Code, 202);
}

// The emergency button does not travel: an uploaded microphone gets the one the RM window
// gives its device and kind, never "none" on an emergency microphone.
TEST_F(MsgUnitKindsTest, RmRepliesGiveTheEmergencyButtonTheWindowGivesTheKind) {
    struct Case {
        uint8_t Device, Kind;
        int EmrBtn;
    };
    const Case cases[] = {{0, 0, 0}, {0, 1, 1}, {1, 1, 1}, {1, 2, 1}};
    uint8_t n = 0;
    for (const Case& c : cases) {
        // Incremented before use because ordinals start at 1. Each case adds one microphone to
        // slot 4, so n is also the RMNo the query below looks for.
        ++n;
        ASSERT_EQ(
            Parse(0x22, n, Reply(0x22, {n, 4, c.Device, c.Kind, 1, 40, 0, 0, 0, 0, 0, 0})).Result,
            -1);
        EXPECT_EQ(gfn_ProjectInt("SELECT EmrBtn FROM rm_tbl WHERE RMNo=" + std::to_string(n)),
                  c.EmrBtn)
            << "device " << int{c.Device} << ", kind " << int{c.Kind};
    }
}

TEST_F(MsgUnitKindsTest, RmTextCarriesOrdinalPriorityAndPasswordDigits) {
    typRm rm;
    gsb_InitRM(rm);
    rm.KZId = 1;
    rm.KZSlotNo = 2;
    rm.RMNo = 1;
    rm.Password = "1294";
    ASSERT_EQ(fnc_RmUpdate(rm, 0), 0);
    // Runs after fnc_RmUpdate because an UPDATE needs an existing priority row to change. Priority
    // 33 goes out as 0x21, and the password goes out one digit per byte, not as characters.
    gsb_ProjectExec("UPDATE pri_tbl SET Pri=33, PriStyle=1 WHERE KZSlotNo=2");
    EXPECT_EQ(gfn_Hex(Texts(0x21, 0x22).at(0)), "21 22 01 02 00 00 01 21 01 00 01 02 09 04");
}

TEST_F(MsgUnitKindsTest, EvReplyStoresSixteenMessagesNamedByTheirKind) {
    // Sixteen messages of three bytes, the kind first. Message m starts at 3 * (m - 1): message 2
    // at 3, message 16 at 45.
    Bytes payload = gfn_Zeros(48);
    payload[3] = 1;  // message 2: business
    payload[4] = 70;
    payload[45] = 5;  // message 16: recovery
    ASSERT_EQ(Parse(0x23, 1, Reply(0x23, payload)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT EVNo, Name, Kind FROM evmsg_tbl WHERE Kind<>0"),
              "2|cap5|1\n16|cap9|5");
    // Messages of kind 0 are stored too, with a null name, and each of the sixteen gets a priority
    // row.
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM evmsg_tbl"), 16);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM pri_tbl WHERE Kind=3"), 16);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM evmsg_tbl WHERE EVNo=1"), "<null>");
}

// A kind the EV dialog has no name for refuses the reply with a code, not an internal error.
TEST_F(MsgUnitKindsTest, EvReplyWithAnUnnamedKindIsRefusedWith203) {
    Bytes payload = gfn_Zeros(48);
    payload[3] = 200;  // message 2
    const Parsed p = Parse(0x23, 1, Reply(0x23, payload));
    // A refusal returns Result 0 and puts the reason in Code, where an accepted reply returns -1.
    EXPECT_EQ(p.Result, 0);
    EXPECT_EQ(p.Code, 203);
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM evmsg_tbl WHERE EVNo=2"), 0);
}

TEST_F(MsgUnitKindsTest, EvTextLeavesOutWhatTheEvOptionDoesNotCarry) {
    gsb_FillMsgProject(1);
    // The indexes below add 2 for the leading bytes: message 10 has its kind at 2 + 3 * 9 = 29.
    const Bytes ev1 = Texts(0x21, 0x23).at(0);
    EXPECT_EQ(ev1[2 + 3], 1);      // message 2 business
    EXPECT_EQ(ev1[2 + 3 * 9], 0);  // message 10 is left out with EV option 1
    gsb_ProjectExec("UPDATE kz_tbl SET EVOption=0");
    // The option lives in both the row and this table, so the test changes both to keep them in
    // step. With option 0 the text keeps its full length, filled with zeros.
    g_KzUnitTbl[0].EVOption = 0;
    EXPECT_EQ(Texts(0x21, 0x23).at(0), Cat({0x21, 0x23}, gfn_Zeros(48)));
}

TEST_F(MsgUnitKindsTest, SfReplyRebuildsTheSfUnitAndItsModules) {
    // SF 2 on KZ 1 with a standby amplifier (83 under variant 0), amplifier modules of codes
    // 2 and 3, a control-input module numbered from 17 and an empty slot.
    Bytes p = {2, 1};
    const std::vector<Bytes> slots = {
        {2, 5, 82, 0, 0, 1}, {3, 6, 82, 0, 0, 0}, {7, 0, 82, 17, 0, 0}, {0, 0, 82, 0, 0, 0}};
    for (size_t j = 0; j < 10; ++j) {
        // Pads to ten slots of six bytes; with the two leading bytes, SF and KZ number, the
        // payload is 62 bytes.
        p = Cat(p, j < slots.size() ? slots[j] : Bytes{0, 0, 82, 0, 0, 0});
    }
    ASSERT_EQ(Parse(0x3C, 2, Reply(0x3C, p)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Name, KZId, SAmpUse, SAmpName FROM sf_tbl WHERE SFId=2"),
              "SF-2|1|1|SF2-StandbyAmp");
    // Module codes in the reply differ from the stored ones: 2 stays 2, but 3 is stored as 9 and 7
    // as 6.
    EXPECT_EQ(gfn_Rows("SELECT SFSlotNo, Module, Name FROM sfslot_tbl WHERE SFId=2 AND "
                       "SFSlotNo<=4"),
              "1|2|KZ-840PA\n2|9|KZ-840PB\n3|6|KZ-840PC\n4|0|Slot-4");
    // The second byte of an amplifier slot, 5 or 6, numbers the amplifier and also names its SS
    // and zone rows.
    EXPECT_EQ(gfn_Rows("SELECT SFSlotNo, Name, EQ, OutAtt FROM amp_tbl WHERE SFId=2"),
              "1|Zone-5|1|1\n2|Zone-6|0|0");
    EXPECT_EQ(gfn_Rows("SELECT Name, SSNum FROM ss_tbl WHERE SFId=2"), "SS-5|1\nSS-6|1");
    EXPECT_EQ(gfn_Rows("SELECT Name, SSNo FROM zone_tbl WHERE SFId=2"), "Zone-5|1\nZone-6|1");
    // Sixteen inputs from 17 end at 17 + 16 - 1 = 32. MIN and MAX compare names as text, which
    // works here because both numbers have two digits.
    EXPECT_EQ(gfn_Rows("SELECT MIN(Name), MAX(Name), COUNT(*) FROM cin_tbl WHERE SFId=2"),
              "Cin-17|Cin-32|16");
    // 53 is no standby amplifier under variant 0; SF 0 is "nothing here".
    p[4] = 53;
    // Moves the buffer on to SF 3, because SF 2 is now stored and a second reply for it would be
    // refused with 203.
    p[0] = 3;
    ASSERT_EQ(Parse(0x3C, 3, Reply(0x3C, p)).Result, -1);
    EXPECT_EQ(gfn_ProjectInt("SELECT SAmpUse FROM sf_tbl WHERE SFId=3"), 0);
    EXPECT_EQ(Parse(0x3C, 4, Reply(0x3C, gfn_Zeros(62))).Result, -1);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM sf_tbl"), 3);
}

TEST_F(MsgUnitKindsTest, SfReplyFailsWhenItCannotBeStored) {
    Bytes p = Cat({2, 1}, gfn_Zeros(60));
    ASSERT_EQ(Parse(0x3C, 2, Reply(0x3C, p)).Result, -1);
    EXPECT_EQ(Parse(0x3C, 2, Reply(0x3C, p)).Code, 203);  // SF 2 exists
    p[0] = 3;
    p[1] = 8;  // no installation has a KZ unit 8: seven at most
    EXPECT_EQ(Parse(0x3C, 3, Reply(0x3C, p)).Code, 203);
    // The failed reply leaves nothing behind: no SF row, and no KZ units added on the way to 8.
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM sf_tbl WHERE SFId=3"), 0);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM kz_tbl"), 1);
    // The buffer still names SF 3 and KZ 8, yet the code is 202, not 203: the number is checked
    // before storing is tried.
    EXPECT_EQ(Parse(0x3C, 4, Reply(0x3C, p)).Code, 202);
}

TEST_F(MsgUnitKindsTest, SfReplyOnAKzUnitTheProjectLacksAddsTheUnitsUpToIt) {
    // Only KZ 1 exists at first, so a reply naming KZ 3 must create units 2 and 3, which are named
    // one lower, Local1 and Local2.
    const Bytes p = Cat({2, 3}, gfn_Zeros(60));
    ASSERT_EQ(Parse(0x3C, 2, Reply(0x3C, p)).Result, -1);
    EXPECT_EQ(gfn_ProjectRows("SELECT KZId, Name FROM kz_tbl WHERE KZId>1"),
              "2|Local1\n3|Local2\n");
    EXPECT_EQ(gfn_ProjectInt("SELECT KZId FROM sf_tbl WHERE SFId=2"), 3);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM kzslot_tbl WHERE KZId=3"), 8);
}

TEST_F(MsgUnitKindsTest, ControlInputTextsAdaptToTheOlderUnit) {
    gsb_FillMsgProject(3);
    gsb_ProjectExec(
        "UPDATE cin_tbl SET Function=30, CinFaultCheck=1 WHERE SFId=0 AND TermNo=3;"
        "UPDATE cin_tbl SET Function=3, BasePtnID=6 WHERE SFId=0 AND TermNo=4;"
        "UPDATE cin_tbl SET Function=28 WHERE SFId=0 AND TermNo=5;");
    // Sets the variant before building, and it stays set after the call. Text n - 1 belongs to
    // TermNo n.
    const auto texts = [&](uint8_t v) {
        SetVariant(v);
        return Texts(0x21, 0x24);
    };
    const auto v0 = texts(0);
    EXPECT_EQ(gfn_Hex(v0.at(1)), "21 64 02 0A 00 00 07");  // pattern 57 as 7
    EXPECT_EQ(gfn_Hex(v0.at(2)), "21 64 03 1E 01 00 00");
    const auto v1 = texts(1);
    // Variant 1 gets function 30 (0x1E) and function 3 as zeros, their parameters included, but
    // still gets 28 (0x1C). Variant 2 loses 28 as well and has the kind byte 0x24 without the
    // added 0x40.
    EXPECT_EQ(gfn_Hex(v1.at(2)), "21 64 03 00 00 00 00");
    EXPECT_EQ(gfn_Hex(v1.at(3)), "21 64 04 00 00 00 00");
    EXPECT_EQ(gfn_Hex(v1.at(4)), "21 64 05 1C 00 00 00");
    const auto v2 = texts(2);
    EXPECT_EQ(gfn_Hex(v2.at(4)), "21 24 05 00 00 00 00");
    // The substitution happens in the text alone; the row keeps function 30.
    EXPECT_EQ(gfn_ProjectInt("SELECT Function FROM cin_tbl WHERE SFId=0 AND TermNo=3"), 30);
}

TEST_F(MsgUnitKindsTest, ControlInputRepliesAndTheirEarlyEnd) {
    gsb_FillMsgProject(3);
    // Reverses the text builder's offset of 50: 7 in the reply is stored as pattern 57.
    ASSERT_EQ(Parse(0x24, 1, Reply(0x24, {1, 10, 0, 0, 7})).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Name, EmrPtnID FROM cin_tbl WHERE SFId=0 AND TermNo=1"), "Cin-1|57");
    ASSERT_EQ(Parse(0x24, 2, Reply(0x24, {2, 10, 0, 0, 0})).Result, -1);  // 0 keeps the pattern
    EXPECT_EQ(gfn_ProjectInt("SELECT EmrPtnID FROM cin_tbl WHERE SFId=0 AND TermNo=2"), 57);
    // The amplifier's running number 3 is resolved to its place: SF 1, slot 3, SS 1.
    ASSERT_EQ(Parse(0x24, 3, Reply(0x24, {3, 5, 0, 0, 3})).Result, -1);  // third amplifier
    EXPECT_EQ(gfn_Rows("SELECT Monitor_SFID, Monitor_SFSlotNo, Monitor_SSNo FROM cin_tbl "
                       "WHERE SFId=0 AND TermNo=3"),
              "1|3|1");
    ASSERT_EQ(Parse(0x24, 4, Reply(0x24, {4, 0, 0, 0, 0})).Result, -1);
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM cin_tbl WHERE SFId=0 AND TermNo=4"), "<null>");
    EXPECT_EQ(Parse(0x24, 100, Reply(0x24, {100, 1, 0, 0, 1})).Result, -1);  // beyond the rows
    EXPECT_EQ(Parse(0x24, 5, Reply(0x24, {6, 1, 0, 0, 1})).Code, 202);
    for (uint8_t v : {0, 2}) {
        SetVariant(v);
        gsb_InitProgress(100000, 0);
        const int32_t before = g_CommProgress.done;
        // Number 0 does not match request 20 but is no 202: it ends the kind early. g_SCode moves
        // to the next kind, 0x25, plus 0x40 under variant 0, and progress advances by 1080 under
        // both variants.
        ASSERT_EQ(Parse(0x24, 20, Reply(0x24, {0, 0, 0, 0, 0})).Result, -1);
        EXPECT_EQ(g_SCode, v == 0 ? 0x65 : 0x25);
        EXPECT_EQ(g_CommProgress.done - before, 1080);
        EXPECT_EQ(g_RecCnt, -1);
    }
}

}  // namespace
