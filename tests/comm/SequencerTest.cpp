#include <gmock/gmock.h>

#include "SeqFixture.h"
#include "comm/CommEnd.h"
#include "comm/CommKinds.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/clsCommDrv.h"
#include "data/db/DbGlobals.h"
#include "data/tables/LogTable.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

std::vector<Bytes> fn_Concat(std::vector<Bytes> a, const std::vector<Bytes>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SeqTest, FirmwareVersionReadsTheVersionAfterTheOpening) {
    unit.Major = 1;
    unit.Minor = 5;
    ASSERT_TRUE(Run(kCommFirmware));
    EXPECT_EQ(Texts(), fn_Concat(gfn_Opening(), {{' ', '/'}}));
    EXPECT_EQ(answers.Version, "Ver. 1.05");
    EXPECT_THAT(Shown(), ElementsAre("msg0[Firmware]"));
    EXPECT_EQ(g_CommState, 1);
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_EQ(g_FwVariant, 2);
    EXPECT_EQ(dialog.Unloads, 1);
    EXPECT_FALSE(dialog.Modal);
    EXPECT_EQ(LogFile(), "");
    EXPECT_EQ(dialog.Bar.back(), "clear") << "unloading clears the bar";
}

TEST_F(SeqTest, ClockReadFillsTheOptionsDialog) {
    unit.ClockStart = {2024, 12, 5, 9, 7, 0};
    ASSERT_TRUE(Run(kCommReadClock));
    EXPECT_EQ(Texts().back(), (Bytes{' ', '?'}));
    EXPECT_EQ(answers.Clock, (std::array<std::string, 5>{"2024", "12", "5", "9", "7"}));
    EXPECT_THAT(Shown(), ElementsAre("msg0[Read clock]"));
}

TEST_F(SeqTest, ClockSetSendsTheClockTextWithItsWeekday) {
    g_SendTimeText = "20240517143000";
    ASSERT_TRUE(Run(kCommSetClock));
    EXPECT_TRUE(dialog.Modal || dialog.Unloads == 1);
    EXPECT_EQ(Texts().back(), (Bytes{0x21, 0x3F, 0x07, 0xE8, 0x05, 0x11, 0x0E, 0x1E, 0x00, 0x05}));
    EXPECT_THAT(Shown(), ElementsAre("msg0[Set clock]"));
    EXPECT_EQ(g_SendTimeText, "") << "inputs are cleared at the end";
}

TEST_F(SeqTest, LogReadStoresEachRecordInItsOwnTurn) {
    for (uint8_t i = 1; i <= 3; ++i) {
        unit.Log.push_back({0x07, 0xE8, 5, i, 10, 20, i == 3 ? uint8_t{255} : uint8_t{30}, 0x35, 1,
                            2, 3, 4, 5, 6, 7, i});
    }
    ASSERT_TRUE(Run(kCommGetLog));
    EXPECT_TRUE(dialog.CancelHidden);
    EXPECT_EQ(Texts().back(), (Bytes{0x40, 0xFF}));
    std::vector<typLog> rows;
    ASSERT_EQ(gfn_LogSelectRs(rows, ""), 3);
    EXPECT_EQ(rows[0].Id, 1);
    EXPECT_EQ(rows[2].Id, 3);
    EXPECT_EQ(rows[0].LogDate, "20240501");
    EXPECT_EQ(rows[0].LogTime, "102030");
    EXPECT_EQ(rows[2].LogTime, "1020");
    EXPECT_EQ(rows[1].LogMvMode, 3);
    EXPECT_EQ(rows[1].LogCode, 5);
    EXPECT_EQ(rows[2].LogData[7], 3);
    EXPECT_THAT(Shown(), ElementsAre("msg0[Get log]"));
}

// A unit that falls silent after a log record no longer hangs the log read, whose dialog
// has no Cancel: the missing bid is reported like any missing bid, and the rows stay.
TEST_F(SeqTest, SilenceAfterALogRecordEndsWith106AndKeepsTheRows) {
    unit.Log = {Bytes(16, 1), Bytes(16, 1)};
    unit.Log[0][0] = 7;
    unit.SilentAfterLogRecord = true;
    ASSERT_TRUE(Run(kCommGetLog));
    EXPECT_EQ(g_CommResult, 106);
    std::vector<typLog> rows;
    EXPECT_EQ(gfn_LogSelectRs(rows, ""), 1);
    EXPECT_THAT(Shown(), ElementsAre("msg106[]"));
}

// End codes of the opening: message, log line byte for byte.
struct EndCase {
    const char* Name;
    uint8_t Kind;
    Bytes Key;
    Bytes Reply;
    uint8_t Code;
    const char* Line;
};

class SeqEndTest : public SeqTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SeqEndTest, EndsWithItsCodeMessageAndLogLine) {
    const EndCase& c = GetParam();
    unit.Replace.push_back({c.Key, c.Reply});
    ASSERT_TRUE(Run(c.Kind));
    EXPECT_EQ(g_CommResult, c.Code);
    EXPECT_EQ(g_CommState, 1);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_THAT(Presenter.Boxes[0].Text, HasSubstr("msg" + std::to_string(c.Code) + "["));
    EXPECT_EQ(LogFile(), std::string("2026/03/04 05:06:07 ") + c.Line + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Codes, SeqEndTest,
    ::testing::Values(
        EndCase{"ModeCodes",
                13,
                {'P', 'T'},
                {'Q', 'X', 0},
                13,
                "log13: (ApiHdl=2,FCode=50H,SCode=FEH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"ModeLength",
                13,
                {'P', 'T'},
                {'Q', 'T'},
                11,
                "log11: (ApiHdl=2,FCode=50H,SCode=FEH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"Mode4",
                13,
                {'P', 'T'},
                {'Q', 'T', 4},
                14,
                "log14:4 (ApiHdl=2,FCode=50H,SCode=FEH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"ChkMode0",
                10,
                {'P', 'T'},
                {'Q', 'T', 0},
                22,
                "log22:M0 (ApiHdl=2,FCode=50H,SCode=FEH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"VersionCodes",
                14,
                {' ', '/'},
                {'!', '?', 1, 1},
                23,
                "log23: (ApiHdl=38,FCode=20H,SCode=2EH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"PrepRefused",
                14,
                {'U', 0},
                {0, 0},
                16,
                "log16: (ApiHdl=6,FCode=56H,SCode=1H,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"ClockOtherCodes",
                14,
                {' ', '?'},
                {'!', '/', 1, 2},
                200,
                "log200: (ApiHdl=36,FCode=20H,SCode=3EH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"ClockShort",
                14,
                {' ', '?'},
                {'!'},
                201,
                "log201: (ApiHdl=36,FCode=20H,SCode=3EH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"ClockEmpty",
                14,
                {' ', '?'},
                {},
                201,
                "log201: (ApiHdl=36,FCode=20H,SCode=3EH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"ClockLength",
                14,
                {' ', '?'},
                {'!', '?', 1},
                201,
                "log201: (ApiHdl=36,FCode=20H,SCode=3EH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"LogEndRefused",
                7,
                {0x40},
                {0, 0},
                205,
                "log205: (ApiHdl=20,FCode=40H,SCode=FEH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"LogOtherCodes",
                7,
                {0x40},
                {'B', 0xFF, 1},
                204,
                "log204: (ApiHdl=20,FCode=40H,SCode=FEH,DrvStaH=0,DrvStaL=0,RcvDat=0)"},
        EndCase{"LogLength",
                7,
                {0x40},
                {'A', 0xFF, 1},
                205,
                "log205: (ApiHdl=20,FCode=40H,SCode=FEH,DrvStaH=0,DrvStaL=0,RcvDat=0)"}),
    [](const auto& p) { return std::string(p.param.Name); });

TEST_F(SeqTest, ModesAcceptedByKind) {
    // Mode 0 is accepted for a configuration check (normal) and refused for a check of
    // kinds 8 to 10; mode 3 passes both.
    unit.Mode = 0;
    ASSERT_TRUE(Run(kCommFirmware));
    EXPECT_EQ(g_CommResult, 0);
    unit.Mode = 3;
    ASSERT_TRUE(Run(kCommFirmware));
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_THAT(Shown(), ElementsAre("msg0[Firmware]", "msg0[Firmware]"));
}

TEST_F(SeqTest, VersionChoosesTheVariant) {
    gsb_InitVerTbl();
    struct C {
        uint8_t Major, Minor, Variant;
    };
    for (C c : {C{2, 70, 1}, C{2, 64, 2}, C{2, 65, 2}, C{2, 75, 0}, C{1, 95, 0}, C{5, 0, 2},
                C{0, 5, 1}, C{0, 0, 1}}) {
        gsb_ChooseFwVariant(c.Major, c.Minor);
        EXPECT_EQ(g_FwVariant, c.Variant) << int(c.Major) << "." << int(c.Minor);
    }
}

TEST_F(SeqTest, AnErrorWhileIdleAndABusyStartAreDropped) {
    gsb_ErrComm(104, 1, 2, 3);
    EXPECT_TRUE(Presenter.Boxes.empty());
    gsb_CtrlComm(kCommFirmware, 1);
    const uint8_t state = g_CommState;
    gsb_CtrlComm(kCommReadClock, 1);
    EXPECT_EQ(g_CommKind, kCommFirmware) << "a refused start changes nothing";
    EXPECT_EQ(g_CommState, state);
    ASSERT_TRUE(RunToEnd());
    EXPECT_THAT(Shown(), ElementsAre("msg0[Firmware]"));
    EXPECT_EQ(LogFile(), "");
}

TEST_F(SeqTest, TwoErrorsInARowEndOnce) {
    gsb_CtrlComm(kCommFirmware, 1);
    gsb_ErrComm(104, 0, 0, 0);
    gsb_ErrComm(105, 0, 0, 0);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(g_CommResult, 104);
    EXPECT_THAT(Shown(), ElementsAre("msg104[]"));
}

// A unit that never answers may hang on another port: the message and the log line name
// the device the bid went out on.
TEST_F(SeqTest, AnUnansweredBidNamesTheDevice) {
    link.Device = "/dev/ttyUSB0";
    link.Unit().Inject(SimFault::IgnoreEnq, kSimAlways);
    ASSERT_TRUE(Run(kCommFirmware));
    EXPECT_EQ(g_CommResult, kErrEnqTimeout);
    EXPECT_THAT(Shown(), ElementsAre("msg104[/dev/ttyUSB0]"));
    EXPECT_THAT(LogFile(), HasSubstr("log104:/dev/ttyUSB0 ("));
}

TEST_F(SeqTest, CancelShowsTheOperationAndWritesNoLine) {
    gsb_CtrlComm(kCommGetLog, 1);
    clock.RunFor(1000);
    gsb_EndComm(2, "");
    ASSERT_TRUE(RunToEnd());
    EXPECT_THAT(Shown(), ElementsAre("msg2[Get log]"));
    EXPECT_EQ(LogFile(), "");
    EXPECT_FALSE(link.TimerRunning(0));
    for (int16_t n = 0; n < kLinkTimerCount; ++n) {
        EXPECT_FALSE(link.TimerRunning(n)) << n;
    }
}

// A start before the earlier end's deferred step ran: that step's message and unloading
// belong to the operation that ended, not to the dialog of the next one.
TEST_F(SeqTest, AnEarlierEndsDeferredStepRunsBeforeTheNextStart) {
    gsb_CtrlComm(kCommReadClock, 1);
    ASSERT_TRUE(clock.RunUntil([] { return g_CommState == 1; }, 60'000'000));
    EXPECT_EQ(dialog.Unloads, 0) << "the end's step is still to come";
    g_SendTimeText = "20240517143000";
    gsb_CtrlComm(kCommSetClock, 1);
    EXPECT_EQ(dialog.Unloads, 1);
    EXPECT_THAT(Shown(), ElementsAre("msg0[Read clock]"));
    EXPECT_TRUE(dialog.Loaded && dialog.Modal);
    ASSERT_TRUE(clock.RunUntil([this] { return dialog.Unloads == 2; }, 60'000'000));
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_THAT(Shown(), ElementsAre("msg0[Read clock]", "msg0[Set clock]"));
}

// A bid of the unit left over between operations does not block the next start.
TEST_F(SeqTest, AStartFromIdleResetsTheDriver) {
    link.InjectToPc({kENQ});
    clock.RunFor(10'000);
    ASSERT_TRUE(Run(kCommFirmware));
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_THAT(Shown(), ElementsAre("msg0[Firmware]"));
}

// A clock text with a day that does not exist is not sent.
TEST_F(SeqTest, ABadClockTextSendsNothingAndEndsWith12) {
    g_SendTimeText = "20240231120000";
    ASSERT_TRUE(Run(kCommSetClock));
    EXPECT_EQ(g_CommResult, 12);
    EXPECT_EQ(Texts().back(), (Bytes{'W', 0}));
    // The builder reports the date it cannot convert, and the operation ends with 12.
    EXPECT_THAT(Shown(), ElementsAre(HasSubstr("Failure in fn_BldTime"), "msg12[]"));
}

// A value out of range makes the text fail rather than go out one byte short, and is
// reported as the failure of the append.
using SendTextTest = DataTest;

TEST_F(SendTextTest, AFailedAppendFailsTheText) {
    gsb_ClrSndText();
    gsb_SetDataL(256);
    EXPECT_THAT(Presenter.Texts(), ElementsAre(HasSubstr("Failure in gsb_SetDataL")));
    EXPECT_TRUE(g_SndTextFault);
    EXPECT_EQ(g_SndTextLen, 0);
    gsb_ClrSndText();
    EXPECT_FALSE(g_SndTextFault);
}

}  // namespace

namespace {

// A frame where a check's turn waits for the unit's EOT: the supervision check's turn and the
// request turn of the selection check ignore it; the connection check's turn refuses it as a
// notice of the wrong sort (11).
TEST_F(SeqTest, AFrameWhereATurnAwaitsTheEotIsIgnoredOrRefusedByState) {
    struct Case {
        uint8_t Kind;
        uint8_t State;
        int16_t Result;   // -1: ignored, the operation goes on
        const char* Box;  // the box at the end
    };
    const Case cases[] = {{kCommSvChk, 26, -1, "msg2[10]"}, {kCommCnctChk, 30, 11, "msg11[]"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.State));
        gsb_CtrlComm(c.Kind, 1);
        g_CommState = c.State;
        g_CommResult = -1;
        const std::vector<uint8_t> ack{0x06, 0x00};
        gsb_EvtDrvNotice(kNoticeFrame, ack, 2);
        if (c.Result < 0) {
            EXPECT_EQ(g_CommState, c.State);
            gsb_EndComm(2, "");
        }
        ASSERT_TRUE(RunToEnd());
        EXPECT_EQ(g_CommResult, c.Result < 0 ? 2 : c.Result);
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().back(), c.Box);
    }
}

}  // namespace
