// The supervision, audio, calendar and RM-key kinds against the worked values: what a
// parser stores, how it numbers, and where an upload kind ends early.
#include "MsgFixture.h"
#include "comm/CommKinds.h"
#include "comm/CommProgress.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/messages/MsgAudio.h"
#include "data/model/SfEdits.h"
#include "data/tables/TableAccess.h"
#include "platform/Clock.h"
#include "support/ProjectQuery.h"

namespace {

class FixedDay : public IClock {
  public:
    LocalDateTime Now() const override { return {2026, 3, 4, 5, 6, 7}; }
};

class MsgSettingKindsTest : public MsgTest {
  protected:
    void SetUp() override {
        MsgTest::SetUp();
        gsb_SetClock(&m_Clock);
    }
    void TearDown() override {
        gsb_SetClock(nullptr);
        MsgTest::TearDown();
    }
    FixedDay m_Clock;
};

TEST(MsgGainCode, TheTwoDirectionsOfTheGainCode) {
    struct Case {
        int32_t Db, Code;
    };
    for (Case c : {Case{0, 0}, {2, 1}, {12, 6}, {-2, 9}, {-4, 10}, {-12, 14}}) {
        EXPECT_EQ(fn_CnvGain(c.Db, 0), c.Code) << c.Db;
        EXPECT_EQ(fn_CnvGain(c.Code, 1), c.Db) << c.Code;
    }
    for (int32_t code : {7, 8, 15, 255}) {
        EXPECT_EQ(fn_CnvGain(code, 1), 0) << code;
    }
    // Odd gains round half to even.
    EXPECT_EQ(fn_CnvGain(3, 0), 2);
    EXPECT_EQ(fn_CnvGain(5, 0), 2);
    EXPECT_EQ(fn_CnvGain(-1, 0), 8);
    EXPECT_EQ(fn_CnvGain(-3, 0), 10);
}

TEST_F(MsgSettingKindsTest, BuildersSendTheWorkedValues) {
    gsb_FillMsgProject(3);
    // Weekly battery check at 07:05 on weekday 2, impedance every 24 hours from 23:30,
    // standby supervision every 30 minutes.
    EXPECT_EQ(gfn_Hex(Texts(0x21, 0x26).at(0)), "21 26 03 03 07 05 02 17 1E 05 A0 00 1E");
    // Holiday 3 from 29 April to 5 May 2004 with day program 2.
    EXPECT_EQ(gfn_Hex(Texts(0x21, 0x2C).at(0)), "21 2C 03 07 D4 04 1D 07 D4 05 05 02");
    // EQ of amplifier 1: bypass, then +12, -12, -2, 0, +4 dB ... +6 dB as gain codes.
    EXPECT_EQ(gfn_Hex(Texts(0x21, 0x29).at(0)), "21 69 01 01 06 0E 09 00 02 00 00 00 03");
    // An EV-pattern event at 08:00 has no end time.
    const Bytes day = Texts(0x21, 0x2A).at(0);
    EXPECT_EQ(gfn_Hex(Bytes(day.begin() + 4, day.begin() + 16)),
              "08 00 02 01 00 05 FF FF 02 00 00 05");
    // Supervision accept of pattern 300, emergency start of pattern 120 with EV option 3.
    const auto keys = Texts(0x21, 0x32);
    EXPECT_EQ(gfn_Hex(Bytes(keys.at(0).end() - 2, keys.at(0).end())), "01 2C");
    EXPECT_EQ(keys.at(1).back(), 70);
    // SF unit 3's standby amplifier: 83, or 53 for the older units.
    EXPECT_EQ(Texts(0x21, 0x3C).at(2)[6], 83);
    SetVariant(1);
    EXPECT_EQ(Texts(0x21, 0x3C).at(2)[6], 53);
}

TEST_F(MsgSettingKindsTest, SupervisionReplyReadsTheIntervalsAsMinutes) {
    struct Case {
        uint8_t High, Low;
        const char* Stored;  // ImpIntv|ImpUnit
    };
    // 0x80 0x00 is 32768 minutes: read unsigned, not as a negative number.
    for (Case c : {Case{0, 59, "59|0"},
                   {0, 60, "1|1"},
                   {0, 90, "2|1"},
                   {0, 150, "2|1"},
                   {5, 160, "24|1"},
                   {0x80, 0x00, "546|1"}}) {
        ASSERT_EQ(
            Parse(0x26, 1, Reply(0x26, {4, 31, 7, 5, 2, 23, 30, c.High, c.Low, 0, 30})).Result, -1);
        EXPECT_EQ(gfn_Rows("SELECT ImpIntv, ImpUnit FROM system_tbl"), c.Stored);
    }
    EXPECT_EQ(
        gfn_Rows("SELECT BatIntvl, BatCycle, BatTime, ImpTime, StbySvInterval, StbySvUnit FROM "
                 "system_tbl"),
        "4|30|0705|2330|30|0");
    ASSERT_EQ(Parse(0x26, 1, Reply(0x26, {3, 31, 7, 5, 2, 23, 30, 0, 1, 0, 1})).Result, -1);
    EXPECT_EQ(gfn_ProjectInt("SELECT BatCycle FROM system_tbl"), 2);
    EXPECT_EQ(Parse(0x26, 1, Reply(0x26, gfn_Zeros(10))).Code, 201);
}

TEST_F(MsgSettingKindsTest, SupervisionFactorReplyNamesThePatternAndFindsItsOutput) {
    gsb_FillMsgProject(1);
    Bytes p = gfn_Zeros(83);
    p[1] = 12;
    p[2] = 1;
    p[3] = 4;   // RM faults
    p[50] = 3;  // the third control output
    p[51] = 9;  // external fault inputs
    ASSERT_EQ(Parse(0x27, 12, Reply(0x27, p)).Result, -1);
    EXPECT_EQ(
        gfn_Rows("SELECT Use, Name, RM, ExtFaultCin1, TermNo FROM svfact_tbl WHERE SvFactID=12"),
        "1|SAVPF-12|4|9|3");
    EXPECT_EQ(Parse(0x27, 11, Reply(0x27, p)).Code, 202);
    p.pop_back();
    EXPECT_EQ(Parse(0x27, 12, Reply(0x27, p)).Code, 201);
}

TEST_F(MsgSettingKindsTest, InitialVolumesComeBackNegative) {
    gsb_FillMsgProject(1);
    Bytes p = gfn_Zeros(91);
    p[0] = 21;
    p[10] = 6;
    p[11] = 21;  // the first amplifier
    ASSERT_EQ(Parse(0x25, 1, Reply(0x25, p)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT InitVol1, InitVol2, InitVol11 FROM kz_tbl"), "-21|0|-6");
    EXPECT_EQ(gfn_Rows("SELECT InitVol FROM amp_tbl ORDER BY SFId, SFSlotNo LIMIT 2"), "-21\n0");
    SetVariant(1);
    EXPECT_EQ(Parse(0x25, 1, Reply(0x25, p)).Code, 201);
}

TEST_F(MsgSettingKindsTest, EqualiserRepliesReachTheAmplifierTheDownloadNumbered) {
    gsb_FillMsgProject(1);
    // A standby amplifier with EQ in SF 1, before the fourth regular amplifier (SF 3).
    typAmp standby;
    gsb_InitAmp(standby);
    standby.SFId = 1;
    standby.SFSlotNo = 6;
    standby.StandbyFlg = 1;
    standby.EQ = 1;
    ASSERT_EQ(gfn_AmpAddRs(standby), 0);
    gsb_ProjectExec("UPDATE amp_tbl SET EQ=1 WHERE SFId=3");
    Bytes p = {4, 1, 6, 14, 9, 0, 2, 0, 0, 0, 3};  // number, bypass, nine gain codes
    ASSERT_EQ(Parse(0x29, 4, Reply(0x29, p)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT SFId, EQBypass, EQBand1, EQBand2, EQBand9 FROM amp_tbl WHERE "
                       "SFId=3 OR StandbyFlg=1 ORDER BY SFId"),
              "1|0|0|0|0\n3|1|12|-12|6");
    // The amplifier of number 2 has no EQ: taken, nothing stored.
    p[0] = 2;
    ASSERT_EQ(Parse(0x29, 2, Reply(0x29, p)).Result, -1);
    EXPECT_EQ(gfn_ProjectInt("SELECT EQBypass FROM amp_tbl WHERE SFId=1 AND SFSlotNo=2"), 0);
    for (uint8_t v : {0, 2}) {
        SetVariant(v);
        gsb_InitProgress(100000, 0);
        g_RecCnt = v == 0 ? 80 : 50;
        ASSERT_EQ(Parse(0x29, 5, Reply(0x29, gfn_Zeros(11))).Result, -1);
        EXPECT_EQ(g_SCode, v == 0 ? 0x6A : 0x2A);
        EXPECT_EQ(g_CommProgress.done, (v == 0 ? 75 : 45) * 10);
    }
}

// An upload that ends after its first equaliser reply (a refusal, a lost link) keeps none
// of the amplifier rows that reply read: a later operation sees the amplifiers as they are
// by then, here amplifier 4 given an equaliser in between.
TEST_F(MsgSettingKindsTest, AnEndedOperationKeepsNoEqualiserRows) {
    gsb_FillMsgProject(1);
    Bytes p = {1, 1, 6, 14, 9, 0, 2, 0, 0, 0, 3};
    ASSERT_EQ(Parse(0x29, 1, Reply(0x29, p)).Result, -1);
    sb_InitCommData();  // what every end of an operation runs
    gsb_ProjectExec("UPDATE amp_tbl SET EQ=1 WHERE SFId=3");
    p[0] = 4;
    ASSERT_EQ(Parse(0x29, 4, Reply(0x29, p)).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT EQBypass, EQBand1, EQBand9 FROM amp_tbl WHERE SFId=3"), "1|12|6");
}

TEST_F(MsgSettingKindsTest, DayProgramReplyStoresOneHalf) {
    Bytes p = gfn_Zeros(194);
    p[0] = 4;
    p[1] = 2;
    const Bytes ev1 = {8, 0, 2, 1, 0, 5, 255, 255, 2, 0, 0, 5};
    const Bytes ev2 = {23, 59, 3, 1, 0, 2, 255, 255, 3, 0, 0, 2};
    const Bytes ev3 = {9, 15, 7, 1, 2, 3, 9, 45, 7, 0, 2, 3};
    std::copy(ev1.begin(), ev1.end(), p.begin() + 2);
    std::copy(ev2.begin(), ev2.end(), p.begin() + 14);
    std::copy(ev3.begin(), ev3.end(), p.begin() + 26);
    g_DayHalf = 1;  // the request asked for half 2
    ASSERT_EQ(Parse(0x2A, 4, Reply(0x2A, p)).Result, -1);
    EXPECT_EQ(
        gfn_Rows("SELECT Id, Function, StrTime, EndTime, EVPtnID, BasePtnID, VolPtnID, VolWidth "
                 "FROM timerevent_tbl WHERE DayProgramID=4 AND Id IN (17, 18, 19, 20)"),
        "17|2|0800|0801|5|0|0|0\n18|3|2359|2400|0|2|0|0\n19|7|0915|0945|0|0|3|2\n"
        "20|0|0000|0015|0|0|0|0");
    EXPECT_EQ(gfn_Rows("SELECT Use, Name FROM dayprogram_tbl WHERE DayProgramID=4"), "1|DAYPROG-4");
    EXPECT_EQ(Parse(0x2A, 4, Reply(0x2A, gfn_Zeros(194))).Result, -1);
    EXPECT_EQ(Parse(0x2A, 5, Reply(0x2A, p)).Code, 202);
    EXPECT_EQ(Parse(0x2A, 4, Reply(0x2A, gfn_Zeros(193))).Code, 201);
}

TEST_F(MsgSettingKindsTest, WeekHolidayAndSummerReplies) {
    // A name the file holds that begins with the prefix but is no default name stays.
    gsb_ProjectExec("UPDATE weekprogram_tbl SET Name='WEEKPROG-Sundays' WHERE Id=7");
    ASSERT_EQ(Parse(0x2B, 1, Reply(0x2B, {1, 0, 0, 0, 0, 0, 2})).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Id, DayProgramID, Use, Name FROM weekprogram_tbl WHERE Use=1"),
              "1|1|1|WEEKPROG-1\n7|2|1|WEEKPROG-Sundays");
    ASSERT_EQ(Parse(0x2C, 3, Reply(0x2C, {3, 7, 212, 4, 29, 7, 212, 5, 5, 3})).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Use, Name, StrDate, EndDate, DayProgramID FROM holidayprogram_tbl "
                       "WHERE Id=3"),
              "1|HOLIDAYPROG-3|20040429|20040505|3");
    ASSERT_EQ(Parse(0x2C, 3, Reply(0x2C, {3, 0, 0, 0, 0, 0, 0, 0, 0, 3})).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT Use, Name, StrDate, EndDate, DayProgramID FROM holidayprogram_tbl "
                       "WHERE Id=3"),
              "0|<null>|20260304|20260304|0");
    ASSERT_EQ(Parse(0x2D, 1, Reply(0x2D, {7, 232, 3, 31, 2, 0, 0, 7, 232, 10, 27, 3, 0, 0})).Result,
              -1);
    EXPECT_EQ(gfn_Rows("SELECT SmrTmEnabled, SmrTmStr, SmrTmEnd FROM system_tbl"),
              "1|20240331020000|20241027030000");
    ASSERT_EQ(Parse(0x2D, 1, Reply(0x2D, gfn_Zeros(14))).Result, -1);
    EXPECT_EQ(gfn_Rows("SELECT SmrTmEnabled, SmrTmStr, SmrTmEnd FROM system_tbl"),
              "0|20260304000000|20260304000000");
}

TEST_F(MsgSettingKindsTest, KeyRepliesWalkTheKeysOfEachRm) {
    gsb_FillMsgProject(3);
    g_ReqRmNo = 1;
    g_ReqSwNo = 1;
    Bytes p = gfn_Zeros(35);
    p[0] = 1;
    p[1] = 1;
    p[2] = 8;
    p[33] = 1;
    p[34] = 44;
    ASSERT_EQ(Parse(0x32, 1, Reply(0x32, p)).Result, -1);
    EXPECT_EQ(gfn_ProjectInt("SELECT SvFactID FROM rmsw_tbl WHERE KZSlotNo=1 AND RMNo=1 AND "
                             "SWNo=1"),
              300);
    p[1] = 2;
    p[2] = 10;
    p[33] = 0;
    p[34] = 70;
    ASSERT_EQ(Parse(0x32, 2, Reply(0x32, p)).Result, -1);
    EXPECT_EQ(gfn_ProjectInt("SELECT EmrPtnID FROM rmsw_tbl WHERE KZSlotNo=1 AND RMNo=1 AND "
                             "SWNo=2"),
              120);
    EXPECT_EQ(g_ReqSwNo, 3);
    p[1] = 4;
    EXPECT_EQ(Parse(0x32, 3, Reply(0x32, p)).Code, 202);
    // The empty reply moves on to the next RM; after the eighth the kind ends.
    g_RecIdx = 2;
    ASSERT_EQ(Parse(0x32, 3, Reply(0x32, gfn_Zeros(35))).Result, -1);
    EXPECT_EQ(g_ReqRmNo, 2);
    EXPECT_EQ(g_ReqSwNo, 1);
    g_ReqRmNo = 8;
    ASSERT_EQ(Parse(0x32, 500, Reply(0x32, gfn_Zeros(35))).Result, -1);
    EXPECT_EQ(g_SCode, 0x33);
    EXPECT_EQ(g_ReqRmNo, 1);
    EXPECT_EQ(g_RecCnt, -1);
}

}  // namespace
