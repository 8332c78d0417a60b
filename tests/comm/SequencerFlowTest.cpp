#include <gmock/gmock.h>

#include <map>
#include <ostream>

#include "SeqFixture.h"
#include "comm/CommEnd.h"
#include "comm/CommKinds.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/clsCommDrv.h"
#include "comm/messages/CheckMsgs.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/SfEdits.h"
#include "data/tables/LogTable.h"
#include "data/tables/SystemTable.h"
#include "support/FaultVfs.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Test entries for the data kinds of the transfer order: each kind has the number of
// records given in g_Rows (none when missing), one byte per record holding its index, and
// counts 3 messages in the progress total.
std::map<uint8_t, int> g_Rows;
std::vector<Bytes> g_Parsed;

int16_t fn_TestBld() {
    const typDataKind* k = gfn_FindKind(g_SCode);
    const int rows = g_Rows.count(k->OldCode) ? g_Rows[k->OldCode] : 0;
    if (g_FCode == '!') {
        if (g_RecCnt == -1) {
            g_KindFrames = 3;
            g_RecCnt = static_cast<int16_t>(rows);
        }
        if (g_RecCnt < 1) {
            return -1;
        }
        sb_SetDataB(static_cast<uint8_t>(g_RecIdx));
        ++g_RecIdx;
        return 0;
    }
    if (g_FCode == ' ' && rows > 1) {
        sb_SetDataB(static_cast<uint8_t>(g_RecIdx + 1));
        ++g_RecIdx;
        g_RecCnt = static_cast<int16_t>(rows);
        return 0;
    }
    return g_FCode == ' ' ? 0 : -2;
}

bool fn_TestSpr(uint8_t&) {
    g_Parsed.push_back(g_RcvText);
    return true;
}

constexpr uint8_t kChain[] = {0x20, 0x21, 0x3C, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27,
                              0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x32, 0x33, 0x34,
                              0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x4B};

class SeqFlowTest : public SeqTest {
  protected:
    void SetUp() override {
        SeqTest::SetUp();
        for (uint8_t k : kChain) {
            const typDataKind* kind = gfn_FindKind(k);
            m_Kept[k] = {kind->Builder, kind->Parser};
            gsb_SetKindCoders(k, fn_TestBld, fn_TestSpr);
        }
        g_Rows.clear();
        g_Parsed.clear();
        // The test kinds carry one-byte records, which no unit layout has.
        unit.UnitLayouts = false;
        ASSERT_EQ(gfn_SystemAddRs(typSystem{}), 0);
        // The units of a file made for an upload, which an upload must leave showable.
        ASSERT_EQ(fnc_KzAdd(gfn_NewKz(1)), 0);
        typSf sf;
        gsb_InitSF(sf, 1);
        sf.KZId = 1;
        ASSERT_EQ(fnc_SfAdd(sf), 0);
    }
    void TearDown() override {
        for (const auto& [k, coders] : m_Kept) {
            gsb_SetKindCoders(k, coders.first, coders.second);
        }
        SeqTest::TearDown();
    }
    // The program's own builders and parsers, put back after each test.
    std::map<uint8_t, std::pair<BuilderFn, ParserFn>> m_Kept;
    std::vector<Bytes> TextsFrom(uint8_t fcode) {
        std::vector<Bytes> out;
        for (const Bytes& t : Texts()) {
            if (!t.empty() && t[0] == fcode)
                out.push_back(t);
        }
        return out;
    }
};

TEST_F(SeqFlowTest, DownloadPreparesEveryKindAndSendsTheRecordsBetweenTheFlashTexts) {
    g_Rows = {{0x20, 1}, {0x29, 2}};
    unit.Minor = 80;  // variant 0: new codes
    ASSERT_TRUE(Run(kCommDownload));
    EXPECT_EQ(g_CommResult, 0);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 36U);
    EXPECT_EQ(texts[1], (Bytes{'Q', 'T', 0}));
    EXPECT_EQ(texts[9], (Bytes{'!', 0x10, 0}));
    const auto prepares = TextsFrom(0x22);
    // EVOption 0: no emergency sequence, patterns nor alarm and evacuation patterns.
    ASSERT_EQ(prepares.size(), 22U);
    EXPECT_EQ(prepares[0], (Bytes{0x22, 0x20}));
    EXPECT_EQ(prepares[1], (Bytes{0x22, 0x61, 0}));
    EXPECT_EQ(prepares[8], (Bytes{0x22, 0x67, 0, 0}));
    EXPECT_EQ(prepares.back(), (Bytes{0x22, 0x4B}));
    EXPECT_EQ(texts.back(), (Bytes{'!', 0x10, 1}));
    EXPECT_EQ(texts[texts.size() - 2], (Bytes{'!', 0x69, 1}));
    EXPECT_EQ(texts[texts.size() - 4], (Bytes{'!', 0x20, 0}));
    EXPECT_EQ(unit.Store[0x69].size(), 2U);
    EXPECT_THAT(Shown(), ElementsAre("msg0[2]"));
}

TEST_F(SeqFlowTest, DownloadWithOldCodesAndAnInitialVolumeSendWithoutRows) {
    unit.Major = 2;
    unit.Minor = 70;  // variant 1: new codes for group A only
    g_Rows = {{0x24, 1}};
    ASSERT_TRUE(Run(kCommDownload));
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_THAT(Texts(), Contains(Bytes{'!', 0x64, 0}));
    EXPECT_THAT(Texts(), Contains(Bytes{0x22, 0x29, 0}));
    // An initial-volume send whose kind has no rows sends no record and fails.
    ASSERT_TRUE(Run(kCommInitVol));
    EXPECT_EQ(g_CommResult, 12);
    EXPECT_THAT(Shown(), ElementsAre("msg0[2]", "msg12[]"));
}

TEST_F(SeqFlowTest, UploadRequestsEveryKindInOneTransaction) {
    g_Rows = {{0x29, 2}};
    ASSERT_TRUE(Run(kCommUpload));
    EXPECT_EQ(g_CommResult, 0);
    const auto requests = TextsFrom(' ');
    EXPECT_EQ(requests[1], (Bytes{' ', 0x20}));
    EXPECT_THAT(requests, Contains(Bytes{' ', 0x69, 2}));
    EXPECT_EQ(g_Parsed.size(), requests.size() - 1);
    EXPECT_EQ(answers.Reloads, 1);
    EXPECT_EQ(answers.Reopens, 0);
    EXPECT_THAT(Shown(), ElementsAre("msg0[3]"));
}

TEST_F(SeqFlowTest, AFailedUploadIsRolledBackAndReopened) {
    unit.Replace.push_back({{' ', 0x22}, {'!', 0x23}});
    ASSERT_TRUE(Run(kCommUpload));
    EXPECT_EQ(g_CommResult, 200);
    EXPECT_EQ(answers.Reloads, 0);
    EXPECT_EQ(answers.Reopens, 1);
    EXPECT_THAT(LogFile(), HasSubstr("SCode=22H"));
    EXPECT_THAT(Shown(), ElementsAre("msg200[]"));
}

// An upload or a history-log read is stored before its end says so: a file that refuses the
// store ends the operation with the store's error, never with "has finished", and an upload
// is then undone and the project reopened. The file refused it as a file (a disk made
// read-only, a full disk), so the message names the file and the cause, as the making of
// the upload's file does; the communication log says the same.
struct typStoreFault {
    const char* Name;
    void (*Fault)(bool on);
    const char* Cause;
};

void PrintTo(const typStoreFault& f, std::ostream* os) {
    *os << f.Name;
}

class StoreRefusedTest : public SeqFlowTest, public ::testing::WithParamInterface<typStoreFault> {
  protected:
    // The two inserts of the messages that name the file and the cause.
    std::vector<MsgRow> Messages() override {
        std::vector<MsgRow> rows = SeqFlowTest::Messages();
        for (const int n : {kCommDbFileFail, kCommLogFileFail}) {
            rows.push_back({100, n, "msg**[**]", 2, 0});
        }
        return rows;
    }
    // Runs kind on the project file reopened through the fault shim, whose writes fail as
    // the case's disk fails them from then on: every change stays in the engine's cache
    // until the commit fails.
    void RunRefusingWrites(uint8_t kind) {
        const std::string file = g_ProjectDb.FileName();
        g_ProjectDb.CloseDB();
        gsb_InstallFaultVfs();
        ASSERT_EQ(g_ProjectDb.OpenDB(file), kTrue);
        if (kind == kCommGetLog) {
            // As the viewer's receive: the log emptied inside the transaction of the read.
            ASSERT_EQ(g_ProjectDb.BeginTrans(), kTrue);
            ASSERT_EQ(gfn_LogDeleteRs(), 0);
            unit.Log = {Bytes(16, 1), Bytes(16, 1)};
            unit.Log[0][0] = 7;
        }
        GetParam().Fault(true);
        const bool stopped = Run(kind);
        GetParam().Fault(false);
        gsb_RemoveFaultVfs();
        g_ProjectDb.Rollback();
        EXPECT_TRUE(stopped);
    }
    // What the box and the log line say of the file and the cause.
    void ExpectFileAndCause(uint8_t code, const std::string& file) {
        EXPECT_EQ(g_CommResult, code);
        EXPECT_THAT(Shown(), ElementsAre("msg" + file + "[" + GetParam().Cause + "]"));
        EXPECT_THAT(LogFile(), HasSubstr("log" + std::to_string(code) + ":" + file + ": " +
                                         GetParam().Cause + " (ApiHdl="));
    }
};

TEST_P(StoreRefusedTest, AnUploadEndsNamingTheFileAndTheCause) {
    const std::string file = g_ProjectDb.FileName();
    RunRefusingWrites(kCommUpload);
    ExpectFileAndCause(kCommDbFileFail, file);
    EXPECT_EQ(answers.Reloads, 0);
    EXPECT_EQ(answers.Reopens, 1);
}

TEST_P(StoreRefusedTest, AHistoryLogReadEndsNamingTheFileAndTheCause) {
    const std::string file = g_ProjectDb.FileName();
    RunRefusingWrites(kCommGetLog);
    ExpectFileAndCause(kCommLogFileFail, file);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, StoreRefusedTest,
    ::testing::Values(typStoreFault{"ReadOnly", gsb_RefuseDbWrites,
                                    "The file cannot be read or written."},
                      typStoreFault{"Full", gsb_FillDisk, "The disk is full."}),
    [](const ::testing::TestParamInfo<typStoreFault>& p) { return std::string(p.param.Name); });

TEST_F(SeqFlowTest, ARejectedReplyWithoutACodeEndsWith203) {
    gsb_SetKindCoders(0x20, fn_TestBld, [](uint8_t&) { return false; });
    ASSERT_TRUE(Run(kCommUpload));
    EXPECT_EQ(g_CommResult, 203);
    EXPECT_THAT(Shown(), ElementsAre("msg203[]"));
}

// Checks end to end.
TEST_F(SeqTest, SupervisionInitialiseWaitsForTheCompleteResult) {
    unit.Mode = 1;
    unit.SvIniStates = {{0, 1, 0, 0, 0, 0, 0, 0}, {0, 3, 0, 0, 0, 0, 0, 0}};
    ASSERT_TRUE(Run(kCommSvIni));
    EXPECT_EQ(g_CommResult, 1);
    EXPECT_EQ(g_SvIniResult, 254);
    EXPECT_THAT(checks.Events, Contains("state1:busy"));
    EXPECT_EQ(checks.Events.back(), "gsb_EndSvIni");
    EXPECT_THAT(Shown(), ElementsAre("msg1[8]"));
}

TEST_F(SeqTest, ConfigurationCheckRepeatsItsRequestForTheSameKind) {
    unit.Mode = 0;
    unit.CnfgPayload.assign(35 + 21 * 8 - 2, 0);
    ASSERT_TRUE(Run(kCommCnfgChk));
    EXPECT_EQ(g_CommResult, 1);
    const auto texts = Texts();
    EXPECT_EQ(texts[texts.size() - 1], (Bytes{0xA0, 0xB3}));
    EXPECT_EQ(texts[texts.size() - 2], (Bytes{0xA0, 0xB3}));
    EXPECT_THAT(Shown(), ElementsAre("msg1[11]"));
}

// Each grid is hidden while its marks change; the unit column goes through the writers.
TEST_F(SeqTest, ConfigurationCheckWritesTheUnitColumnAndMarksEachGrid) {
    unit.Mode = 0;
    unit.CnfgPayload.assign(35 + 21 * 8 - 2, 0);
    g_CnfgChkPrjKz = {};
    g_CnfgChkPrjRm = {};
    g_CnfgChkPrjSf = {};
    g_CnfgChkPrjKz[3] = 7;      // slot 2 differs
    g_CnfgChkPrjRm[1][2] = 4;   // RM 2's expansion units differ
    g_CnfgChkPrjSf[0][1] = 10;  // the unit's 0 is no amplifier either
    ASSERT_TRUE(Run(kCommCnfgChk));
    const auto first = std::find(checks.Events.rbegin(), checks.Events.rend(), "rm8@3").base() - 1;
    std::vector<std::string> last(first, first + 18);
    EXPECT_THAT(last, ElementsAre("rm8@3", "kz0@4", "sf8@5", "hide0", "clr1", "diffRM6", "show0",
                                  "count0=1", "hide1", "clr2", "diffKZ3", "show1", "count1=1",
                                  "hide2", "clr4", "diffSF2", "show2", "count2=1"));
    EXPECT_EQ(checks.Events.back(), "gsb_EndCnfgChk");
    EXPECT_THAT(Shown(), ElementsAre("msg1[11]"));
}

TEST_F(SeqTest, GeneralCheckStartsThenStops) {
    unit.Mode = 2;
    g_GenChkKind = 2;
    ASSERT_TRUE(Run(kCommGenChk));
    EXPECT_EQ(g_CommResult, 255);
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_EQ(Texts().back(), (Bytes{0xA0, 0xA1, 2}));
    EXPECT_EQ(checks.Events.back(), "gsb_StrGenChk");
    g_GenChkRunning = kTrue;
    const size_t before = Texts().size();
    ASSERT_TRUE(Run(kCommGenChk));
    EXPECT_EQ(Texts().size(), before + 1);
    EXPECT_EQ(Texts().back(), (Bytes{0xA1, 0xA1}));
    EXPECT_EQ(g_CommResult, 1);
    EXPECT_THAT(Shown(), ElementsAre("msg1[9]"));
}

// A restart sent at once waits for its acknowledgement and the check goes on running.
TEST_F(SeqTest, SupervisionCheckRestartKeepsItRunningAndStopEndsIt) {
    unit.Mode = 1;
    gsb_CtrlComm(kCommSvChk, 1);
    ASSERT_TRUE(clock.RunUntil([] { return g_SvChkPhase == 2 && g_CommState == 27; }, 60'000'000));
    g_SvChkUserCmd = 0xA0;
    gsb_CtrlComm(kCommSvChk, 1);
    EXPECT_EQ(g_SvChkPhase, 3);
    ASSERT_TRUE(clock.RunUntil([] { return g_SvChkPhase == 2; }, 60'000'000));
    EXPECT_EQ(g_CommState, 27);
    EXPECT_EQ(std::count(checks.Events.begin(), checks.Events.end(), "gsb_StrSvChk"), 2);
    g_SvChkUserCmd = 0xA1;
    gsb_CtrlComm(kCommSvChk, 1);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(g_CommResult, 1);
    EXPECT_EQ(Texts().back(), (Bytes{0xA1, 0xA2, 0}));
    EXPECT_THAT(Shown(), ElementsAre("msg1[10]"));
}

TEST_F(SeqTest, ConnectionCheckShowsSpeakerLineFaultsAcrossFrames) {
    auto frame = [](uint8_t line, uint8_t kind, uint8_t status) {
        Bytes f(18, 0);
        f[0] = 'A';
        f[1] = 0xFF;
        f[9] = 0x71;
        f[10] = 0x27;
        f[11] = line;
        f[12] = kind;
        f[13] = status;
        return f;
    };
    g_CnctSpFault = {};
    unit.CheckFrames = {frame(4, 1, 1), frame(4, 2, 1), frame(4, 2, 0), frame(4, 1, 0)};
    gsb_CtrlComm(kCommCnctChk, 1);
    ASSERT_TRUE(clock.RunUntil([&] { return checks.Events.size() > 12; }, 60'000'000));
    clock.RunFor(5'000'000);
    std::vector<std::string> cells;
    for (const auto& e : checks.Events) {
        if (e.rfind("msgSP", 0) == 0)
            cells.push_back(e);
    }
    EXPECT_THAT(cells, ElementsAre("msgSP(0)4,1=NG", "msgSP(0)4,2=short", "msgSP(0)4,1=NG",
                                   "msgSP(0)4,2=open", "msgSP(0)4,1=NG", "msgSP(0)4,2=short",
                                   "msgSP(0)4,1=OK", "msgSP(0)4,2="));
    g_CnctChkUserCmd = 0xA1;
    gsb_CtrlComm(kCommCnctChk, 1);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(g_CommResult, 1);
    EXPECT_THAT(Shown(), ElementsAre("msg1[12]"));
}

// A second log record in the same turn is stored, not acknowledged and lost.
TEST_F(SeqTest, ALogRecordInState19IsStored) {
    Bytes rec = {'A', 0xFF, 0x07, 0xE8, 1, 2, 3, 4, 5, 0x12, 0, 0, 0, 0, 0, 0, 0, 0};
    unit.Replace.push_back({{0x40}, rec});
    gsb_CtrlComm(kCommGetLog, 1);
    ASSERT_TRUE(clock.RunUntil([] { return g_CommState == 20; }, 60'000'000));
    link.Unit().Inject(SimFault::TwoFrames);
    ASSERT_TRUE(RunToEnd());
    std::vector<typLog> rows;
    EXPECT_EQ(gfn_LogSelectRs(rows, ""), 2);
    // The unit then falls silent: the operation ends with 106, the rows kept.
    EXPECT_THAT(Shown(), ElementsAre("msg106[]"));
}

}  // namespace

// A unit frame longer than any unit text is refused at its end; a 0x04 inside it is not
// taken for the unit's EOT.
#include "LinkFixture.h"
namespace {
TEST_F(LinkTest, ALongUnitFrameIsRefusedAtItsEndAndItsBytesAreNotControls) {
    link.InjectToPc({kENQ});
    clock.RunFor(100'000);
    Bytes frame = {kDLE, kSTX};
    uint8_t bcc = 0;
    for (int i = 0; i < 300; ++i) {
        const uint8_t b = i == 280 ? uint8_t{kEOT} : static_cast<uint8_t>('a' + i % 20);
        frame.push_back(b);
        bcc ^= b;
    }
    bcc ^= kETX;
    frame.insert(frame.end(), {kDLE, kETX, bcc});
    link.InjectToPc(frame);
    clock.RunFor(1'000'000);
    EXPECT_EQ(seq.Eots, 0);
    EXPECT_TRUE(seq.Frames.empty());
    EXPECT_EQ(link.PcControlTimes(kNAK).size(), 1U);
}
}  // namespace
