/*
 * Runs the communication sequencer in-process: the simulated line and unit share one virtual
 * clock, and recording doubles stand in for the dialog, check display and answer views. SeqTest's
 * setup builds the databases before it attaches the line, because attaching already starts
 * operation kind 1, which must leave g_CommState at 1. Deferred work comes back through Post,
 * whose counter tells RunToEnd that an operation has ended.
 */
#include "SeqFixture.h"

#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/clsCommDrv.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "support/MasterFixture.h"
#include "support/TempFolder.h"

namespace {
SeqTest* g_Current = nullptr;
}

void RecDialog::Unload() {
    Loaded = false;
    Modal = false;
    ++Unloads;
    if (m_After) {
        // The callback is moved out and the member emptied before the call, so a callback that
        // shows the dialog again can store a new one without it being cleared afterwards.
        auto after = std::move(m_After);
        m_After = nullptr;
        after();
    }
}

SimLine::SimLine()
    : link(g_CommDrv, clock),
      unit(
          link.Unit(), [this](int64_t d, std::function<void()> t) { clock.After(d, std::move(t)); },
          [this] { return clock.Now(); }) {}

void SimLine::AttachLine(IDeferredCalls* deferred) {
    gsb_SetClock(&fixedClock);
    typCommUi& ui = gfn_CommUi();
    ui = {&dialog, &dialog, &checks, &answers, &answers, deferred};
    link.Open({});
    g_CommState = 0;
    g_CommDrvPort.Fill({&link, &link});
    gsb_CtrlComm(1, 1);
}

// Timers stop first, so none fires into the emptied interfaces. The globals are process-wide: a
// check left marked as running would otherwise carry over into the next test.
void SimLine::DetachLine() {
    link.StopAllTimers();
    gfn_CommUi() = {};
    g_CommDrv.Attach(nullptr, nullptr, nullptr, nullptr);
    g_CommDrvPort.Fill({});
    sb_InitCommData();
    g_CommState = 0;
    g_GenChkRunning = 0;
    g_SvIniByCnctChk = 0;
    gsb_SetClock(nullptr);
}

std::vector<MsgRow> SeqTest::Messages() {
    std::vector<MsgRow> rows = StandardMessages();
    // Static, so the c_str() pointers outlive the call; the next call invalidates them. The 512
    // strings pushed fit the 600 reserved, so no reallocation moves them meanwhile.
    static std::vector<std::string> texts;
    texts.clear();
    texts.reserve(600);
    for (int n = 0; n <= 255; ++n) {
        texts.push_back("msg" + std::to_string(n) + "[**]");
        rows.push_back({100, n, texts.back().c_str(), 2, 0});
        texts.push_back("log" + std::to_string(n) + ":");
        // Log lines sit 1000 above their message: code 24 gives "msg24[**]" at 24 and "log24:" at
        // 1024.
        rows.push_back({100, 1000 + n, texts.back().c_str(), 2, 0});
    }
    // A read that sent nothing, and its log line.
    rows.push_back({0, 215, "read[**]", 0, 0});
    rows.push_back({0, 216, "readlog:", 0, 0});
    return rows;
}

void SeqTest::SetUp() {
    DataTest::SetUp();
    g_Current = this;
    g_MasterDb.CloseDB();
    gsb_ExecRaw(Folder.File("Teron.mdb"),
                "CREATE TABLE CommInf (InfNo LONG, InfDatNo LONG, Dat_Jap TEXT, Dat_Eng TEXT, "
                "Dat_Ger TEXT, Dat_Fra TEXT, Dat_Other TEXT);"
                "INSERT INTO CommInf (InfNo, InfDatNo, Dat_Eng) VALUES (2, 13, 'Firmware'),"
                "(2, 14, 'Read clock'), (2, 6, 'Set clock'), (2, 7, 'Get log'), (0, 0, 'start'),"
                "(0, 9, 'done'), (0, 10, 'failed'), (0, 11, 'cancelled'), (3, 1, 'busy'),"
                "(3, 0, 'idle'), (10, 0, 'OK'), (10, 1, 'NG'), (14, 1, 'short'), (14, 2, 'open'),"
                "(14, 3, 'earth');"
                "CREATE TABLE PrintInf (InfNo LONG, InfKind LONG, InfDatNo LONG, Prn_Jap TEXT, "
                "Prn_Eng TEXT, Prn_Ger TEXT, Prn_Fra TEXT, Prn_Other TEXT);"
                "INSERT INTO PrintInf (InfNo, InfKind, InfDatNo, Prn_Eng) VALUES (28, 1, 0, 'M0'),"
                "(28, 1, 1, 'M1'), (28, 1, 2, 'M2'), (28, 1, 3, 'M3');");
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    ASSERT_EQ(gfn_Newm_mdb(Folder.File("seq.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
              kTrue);
    AttachLine(this);
    ASSERT_EQ(g_CommState, 1);
}

void SeqTest::TearDown() {
    DetachLine();
    if (g_ProjectDb.IsOpen()) {
        g_ProjectDb.CloseDB();
    }
    g_Current = nullptr;
    DataTest::TearDown();
}

void SeqTest::Post(std::function<void()> work) {
    clock.After(0, [this, work = std::move(work)] {
        work();
        // Counted only after the work has run, so a test that sees the new count also sees its
        // effects.
        ++ended;
    });
}

bool SeqTest::Run(uint8_t kind, int64_t limitUs) {
    gsb_CtrlComm(kind, 1);
    return RunToEnd(limitUs);
}

bool SeqTest::RunToEnd(int64_t limitUs) {
    // Waits for a rise, not a total, so one test can run several operations in turn.
    const int before = ended;
    return clock.RunUntil([&] { return ended > before; }, limitUs);
}

std::string SeqTest::LogFile() const {
    return TempFolder::ReadAll(Folder.File("TeronComm.log"));
}

std::vector<Bytes> gfn_Opening() {
    return {{'P', 'T'}, {' ', '/'}, {'C', 0}, {'S', 0}, {'T', 0}, {'U', 0}, {'V', 0}, {'W', 0}};
}
