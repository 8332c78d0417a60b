#include "UnitBytesRun.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

#include "MsgFixture.h"
#include "comm/CommEnd.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "support/ProjectQuery.h"

namespace {

// The operations whose replies the sequencer parses, checks and the configuration's
// transfers included.
constexpr uint8_t kKinds[] = {kCommFirmware, kCommReadClock, kCommSetClock, kCommGetLog,
                              kCommSvIni,    kCommCnfgChk,   kCommGenChk,   kCommDownload,
                              kCommUpload,   kCommInitVol,   kCommEq,       kCommSvChk,
                              kCommCnctChk};
constexpr int64_t kDelayStepUs = 20'000;
constexpr int64_t kLimitUs = 600'000'000;
// How long a check runs on the unit's results before the user stops it.
constexpr int64_t kCheckRunUs = 10'000'000;
// The supervision initialisation waits for the unit's results at the unit's own pace; its
// dialog ends a run the unit leaves unfinished at the third tick of its 60 s time-out
// (checks/CheckFrame.h) with code 3.
constexpr int64_t kSvIniTimeoutUs = 180'000'000;
constexpr uint8_t kSvIniTimeoutCode = 3;

void Require(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("unit-bytes run set-up failed: ") + what);
    }
}

}  // namespace

void UnitTextEdits::Apply(Bytes& text) {
    if (m_Pos >= m_Size) {
        return;
    }
    const uint8_t op = fn_Next();
    switch (op % 4) {
        case 1:
            for (int n = (op / 4) % 4 + 1; n > 0; --n) {
                const uint8_t pos = fn_Next();
                const uint8_t value = fn_Next();
                if (!text.empty()) {
                    text[pos % text.size()] = value;
                }
            }
            break;
        case 2:
            text.resize(fn_Next() % (text.size() + 2), fn_Next());
            break;
        case 3:
            text.resize(std::min<size_t>(text.size(), 2));
            for (int n = (op / 4) % 48; n > 0 && m_Pos < m_Size; --n) {
                text.push_back(fn_Next());
            }
            break;
        default:
            break;
    }
}

void UnitBytesRun::Start() {
    SetUp();
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    gsb_WriteEvCaptions(Folder.File("Teron.mdb"));
    Require(g_MasterDb.OpenDB(Folder.File("Teron.mdb")) == kTrue, "master database");
    m_Blank = Folder.File("blank.md2");
    m_Project = Folder.File("project.md2");
    m_Target = Folder.File("upload.md2");
    gsb_NewUploadTarget(m_Blank);
    m_BlankDump = gfn_ProjectDump();
    g_ProjectDb.CloseDB();
    gsb_NewUploadTarget(m_Project);
    gsb_FillMsgProject(3);
    g_EqSendRow = 1;
    Require(Run(kCommDownload) && g_CommResult == 0 && EndedWithItsOwnBox(),
            "download of the project");
    Presenter.Boxes.clear();
    m_UnitRecords = unit.Records;
    // In text mode every reply of the unit is edited before it is framed.
    auto answer = link.Unit().Answer;
    link.Unit().Answer = [this, answer](const Bytes& text) {
        Bytes reply = answer(text);
        if (m_Editing) {
            m_Edits.Apply(reply);
        }
        return reply;
    };
}

void UnitBytesRun::sb_PrepareUnit(uint8_t kind, UnitTextEdits* edits) {
    g_SendTimeText = "20240517143000";
    g_EqSendRow = 1;
    unit.Mode = 1;
    unit.Records = m_UnitRecords;
    unit.SvIniStates = {Bytes(8, 2)};
    unit.CnfgPayload.assign(35 + 21 * 8 - 2, 0);
    unit.Log = {Bytes(16, 1), Bytes(16, 2)};
    const uint8_t mark = kind == kCommSvChk ? 0x61 : 0x71;
    unit.CheckFrames = {gfn_SimCheckRecord(mark, 1, 1, 1, 1),
                        gfn_SimCheckRecord(mark, 0x27, 4, 1, 1),
                        gfn_SimCheckRecord(mark, 0x27, 4, 2, 0)};
    if (edits != nullptr) {
        for (auto* texts : {&unit.SvIniStates, &unit.CheckFrames}) {
            for (Bytes& t : *texts) {
                edits->Apply(t);
            }
        }
        for (Bytes& t : unit.Log) {
            edits->Apply(t);
        }
    }
    // The recordings of earlier runs go, so that a long fuzzing session keeps its memory.
    link.PcWrites.clear();
    link.TimerLog.clear();
    link.Unit().Received.clear();
    Presenter.Boxes.clear();
    dialog.Steps.clear();
    dialog.Details.clear();
    dialog.Bar.clear();
    checks.Events.clear();
}

void UnitBytesRun::sb_FeedChunks(const uint8_t* data, size_t size) {
    for (size_t i = 0; i + 1 < size;) {
        const size_t count = std::min<size_t>(data[i + 1], size - i - 2);
        clock.RunFor(data[i] * kDelayStepUs);
        link.InjectToPc(Bytes(data + i + 2, data + i + 2 + count));
        i += 2 + count;
    }
}

void UnitBytesRun::sb_StopCheck(uint8_t kind, int before) {
    const bool sv = kind == kCommSvChk;
    if (!sv && kind != kCommCnctChk) {
        return;
    }
    // The user's stop is taken while the check waits for the unit's turn or frame.
    const uint8_t waitEot = sv ? 26 : 30;
    const uint8_t waitFrame = sv ? 27 : 31;
    clock.RunFor(kCheckRunUs);
    const bool ready = clock.RunUntil(
        [&] { return ended > before || g_CommState == waitEot || g_CommState == waitFrame; },
        kLimitUs);
    if (ready && ended == before) {
        (sv ? g_SvChkUserCmd : g_CnctChkUserCmd) = 0xA1;
        gsb_CtrlComm(kind, 1);
    }
}

void UnitBytesRun::sb_TimeOutSvIni(uint8_t kind, int before) {
    if (kind == kCommSvIni && !clock.RunUntil([&] { return ended > before; }, kSvIniTimeoutUs)) {
        gsb_EndComm(kSvIniTimeoutCode, "");
    }
}

bool UnitBytesRun::Feed(const uint8_t* data, size_t size) {
    if (size == 0 || g_CommState != 1) {
        return g_CommState == 1;
    }
    const uint8_t kind = kKinds[(data[0] & 0x7F) % std::size(kKinds)];
    const bool textMode = (data[0] & 0x80) != 0;
    m_Edits = textMode ? UnitTextEdits(data + 1, size - 1) : UnitTextEdits();
    sb_PrepareUnit(kind, textMode ? &m_Edits : nullptr);
    m_Editing = textMode;
    const bool upload = kind == kCommUpload;
    if (upload) {
        // Each upload reads into a new empty file, as the program makes one.
        g_ProjectDb.CloseDB();
        std::filesystem::copy_file(m_Blank, m_Target,
                                   std::filesystem::copy_options::overwrite_existing);
        Require(g_ProjectDb.OpenDB(m_Target) == kTrue, "upload target");
    }
    const int before = ended;
    gsb_CtrlComm(kind, 1);
    if (!textMode) {
        sb_FeedChunks(data + 1, size - 1);
    }
    sb_StopCheck(kind, before);
    sb_TimeOutSvIni(kind, before);
    const bool done = clock.RunUntil([&] { return ended > before; }, kLimitUs);
    m_Editing = false;
    bool kept = true;
    if (upload) {
        kept = !done || g_CommResult == 0 || gfn_ProjectDump() == m_BlankDump;
        g_ProjectDb.CloseDB();
        Require(g_ProjectDb.OpenDB(m_Project) == kTrue && gfn_ReadData() == 0, "project");
    }
    return done && g_CommState == 1 && kept && EndedWithItsOwnBox();
}

bool UnitBytesRun::EndedWithItsOwnBox() const {
    // A started general check ends without a box; any other end shows the text of its
    // result last. Before it only a log date the unit cannot mean may be reported.
    const auto& boxes = Presenter.Boxes;
    if (g_CommResult == kCommGenChkStarted) {
        return boxes.empty();
    }
    if (boxes.empty() ||
        boxes.back().Text.rfind("msg" + std::to_string(g_CommResult) + "[", 0) != 0) {
        return false;
    }
    for (size_t i = 0; i + 1 < boxes.size(); ++i) {
        if (boxes[i].Text.find("Failure in fn_GetDate") == std::string::npos) {
            return false;
        }
    }
    return true;
}
