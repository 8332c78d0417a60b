#include "comm/CommEnd.h"

#include <cstdio>
#include <deque>
#include <functional>
#include <vector>

#include "comm/CommKinds.h"
#include "comm/CommProgress.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/CommUi.h"
#include "comm/clsCommDrv.h"
#include "comm/messages/MsgLookups.h"
#include "comm/messages/RecordPlace.h"
#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/app/OwnLog.h"
#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterInfTexts.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"

namespace {

// The deferred steps of ended operations, oldest first.
std::deque<std::function<void()>> s_PendingEnds;

std::string fn_Hex(uint8_t v) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%X", v);
    return buf;
}

bool fn_IsCheckKind(uint8_t kind) {
    return kind >= kCommSvIni && kind <= kCommCnctChk;
}

// The operations that read from the unit: an upload, a log read, a clock read and the version
// read. A port that took no bytes ended them before anything was read, and their message says
// so; message 100/24 tells of a send ("Nothing could be sent to the KZ main unit.").
bool fn_IsReadKind(uint8_t kind) {
    return kind == kCommUpload || kind == kCommGetLog || kind == kCommReadClock ||
           kind == kCommFirmware;
}

// The message of a result (form and number) and the message that starts its log line.
struct typResultMsg {
    int16_t FormID;
    int16_t MsgNo;
    int16_t LogFormID;
    int16_t LogMsgNo;
};
constexpr int16_t kMsgNothingRead = 215;
constexpr int16_t kMsgNothingReadLog = 216;

typResultMsg fn_ResultMsg(uint8_t result, uint8_t kind) {
    if (result == kCommPortFail && fn_IsReadKind(kind)) {
        return {0, kMsgNothingRead, 0, kMsgNothingReadLog};
    }
    return {100, result, 100, static_cast<int16_t>(1000 + result)};
}

void sb_EndCheck(uint8_t kind, uint8_t result) {
    ICheckDisplay* d = gfn_CommUi().Checks;
    if (d == nullptr) {
        return;
    }
    switch (kind) {
        case kCommSvIni:
            d->gsb_EndSvIni();
            break;
        case kCommGenChk:
            if (result == kCommGenChkStarted && g_GenChkRunning == 0) {
                d->gsb_StrGenChk();
            } else {
                d->gsb_EndGenChk();
            }
            break;
        case kCommSvChk:
            d->gsb_EndSvChk();
            break;
        case kCommCnfgChk:
            d->gsb_EndCnfgChk();
            break;
        default:
            d->gsb_EndCnctChk();
            break;
    }
}

void sb_EndComm(uint8_t result, std::string insert, const std::string& logText,
                const std::string& insert2 = "") {
    const uint8_t kind = g_CommKind;
    sb_InitCommData();
    gsb_CloseMsgLookups();
    g_CommDrv.InitData(0);
    g_CommDrv.StopAllTimers();
    g_CommResult = result;
    typCommUi& ui = gfn_CommUi();
    if (fn_IsCheckKind(kind)) {
        sb_EndCheck(kind, result);
    } else if (ui.Dialog != nullptr) {
        const uint8_t step = result == 0 ? 9 : result == 2 ? 11 : 10;
        ui.Dialog->SetStepText(gfn_GetCommInf(0, step));
        ui.Dialog->SetDetailText("");
    }
    if (result <= 3) {
        insert = gfn_GetCommInf(2, kind);
    }
    auto finish = [result, insert, insert2, logText, kind] {
        // A stored upload is read and drawn before its result is shown, so that the window
        // behind "Upload has finished." shows the uploaded project, not the empty new file.
        ICommProjectHost* host = kind == kCommUpload ? gfn_CommUi().Project : nullptr;
        if (host != nullptr && result == 0) {
            host->ReloadAfterUpload();
        }
        const bool told = host != nullptr && host->ShowUploadEnd(result, insert, insert2);
        if (!told && result != kCommGenChkStarted) {
            const typResultMsg msg = fn_ResultMsg(result, kind);
            gfn_DspMsg(msg.FormID, msg.MsgNo, kTrue, insert, insert2, "");
        }
        typCommUi& u = gfn_CommUi();
        gsb_ClrProgress();
        if (u.Dialog != nullptr) {
            u.Dialog->Unload();
        }
        if (kind == kCommSvIni && g_SvIniByCnctChk == 1 && u.Checks != nullptr) {
            u.Checks->UnloadSvIni();
        }
        if (!logText.empty()) {
            sb_WrtCommLog(logText);
        }
    };
    if (ui.Deferred != nullptr) {
        s_PendingEnds.push_back(finish);
        ui.Deferred->Post([] {
            if (!s_PendingEnds.empty()) {
                auto step = std::move(s_PendingEnds.front());
                s_PendingEnds.pop_front();
                step();
            }
        });
    } else {
        finish();
    }
}

}  // namespace

void gsb_RunPendingEnds() {
    while (!s_PendingEnds.empty()) {
        auto step = std::move(s_PendingEnds.front());
        s_PendingEnds.pop_front();
        step();
    }
}

void gsb_EndComm(uint8_t result, std::string insert) {
    gsb_Guard("gsb_EndComm", [&] { sb_EndComm(result, std::move(insert), ""); });
}

uint8_t gfn_LogSCode() {
    if (g_SCode == 0x32 || g_SCode == 0x72) {
        return static_cast<uint8_t>(g_SCode - 5);
    }
    if (g_CommKind == kCommUpload) {
        return g_ReqSCode;
    }
    const int v = g_SCode - 1;
    return static_cast<uint8_t>(v < 0 ? -v : v);
}

std::string gfn_UnitModeName() {
    std::vector<std::string> names;
    const int16_t n = gfn_GetPrintInf(28, 1, names);
    if (n > g_ModeRead && static_cast<size_t>(g_ModeRead) < names.size()) {
        return names[g_ModeRead];
    }
    return std::to_string(g_ModeRead);
}

std::string gfn_CommLogText(uint8_t code, const std::string& insert, uint8_t apiHdl, uint8_t fcode,
                            uint8_t scode, uint8_t DrvStaH, uint8_t DrvStaL, uint8_t RcvDat) {
    typMsgRec rec;
    std::string text;
    const typResultMsg msg = fn_ResultMsg(code, g_CommKind);
    if (gfn_MsgCtrlSelectRs(msg.LogFormID, msg.LogMsgNo, rec) == 0) {
        text = rec.Text;
    }
    return text + insert + " (ApiHdl=" + std::to_string(apiHdl) + ",FCode=" + fn_Hex(fcode) +
           "H,SCode=" + fn_Hex(scode) + "H,DrvStaH=" + std::to_string(DrvStaH) +
           ",DrvStaL=" + std::to_string(DrvStaL) + ",RcvDat=" + std::to_string(RcvDat) + ")";
}

namespace {

void sb_ErrComm(uint8_t code, const std::string& insert, uint8_t DrvStaH, uint8_t DrvStaL,
                uint8_t RcvDat, const std::string& insert2 = "") {
    if (code == kCommBusy || g_CommState <= 1) {
        return;
    }
    const uint8_t apiHdl = g_CommState;
    const uint8_t fcode = g_FCode;
    const uint8_t scode = gfn_LogSCode();
    const std::string logInsert = insert2.empty() ? insert : insert + ": " + insert2;
    sb_EndComm(code, insert,
               gfn_CommLogText(code, logInsert, apiHdl, fcode, scode, DrvStaH, DrvStaL, RcvDat),
               insert2);
}

// A store of received data that the project file refused as a file (a full disk, a failing
// disk), not for what the data held: the message names the file and the cause, as the
// making of the upload's file does. The code of the last failed statement of the operation's
// transaction tells which (clsDataBase::LastErrorCode).
bool fn_FileRefusedStore(uint8_t& code, std::string& file, std::string& cause) {
    if (code != kCommDbFail && code != kCommLogStoreFail) {
        return false;
    }
    const int engine = g_ProjectDb.LastErrorCode();
    if (!g_ProjectDb.IsOpen() || !gfn_DbFileFailure(engine)) {
        return false;
    }
    code = code == kCommDbFail ? kCommDbFileFail : kCommLogFileFail;
    file = g_ProjectDb.FileName();
    cause = gfn_DbWriteWords(engine);
    return true;
}

}  // namespace

void gsb_ErrComm(uint8_t code, uint8_t DrvStaH, uint8_t DrvStaL, uint8_t RcvDat) {
    gsb_Guard("gsb_ErrComm", [&] {
        std::string insert;
        if (code == kCommModeRefused || code == kCommChkModeRefused) {
            insert = g_CommState > 1 ? gfn_UnitModeName() : "";
        } else if (code == kCommRecordNak) {
            // Say which record: its data kind, unit and slot.
            insert = gfn_RecordPlaceWords();
        } else if (code == kErrEnqTimeout && g_CommDrv.Port() != nullptr) {
            // No answer at all: the unit may hang on another port, so say which one was used.
            insert = g_CommDrv.Port()->DeviceName();
        } else if (code == kCommSendFail && !g_CommDrv.PortFault().empty()) {
            // The port failed: say which port and why, and whether the unit may have taken
            // part of the operation.
            code = g_CommDrv.SentAny() ? kCommPortLost : kCommPortFail;
            insert = g_CommDrv.PortFault();
        }
        std::string cause;
        fn_FileRefusedStore(code, insert, cause);
        sb_ErrComm(code, insert, DrvStaH, DrvStaL, RcvDat, cause);
    });
}

void gsb_ErrCommText(uint8_t code, const std::string& insert) {
    gsb_Guard("gsb_ErrComm", [&] { sb_ErrComm(code, insert, 0, 0, 0); });
}

void sb_WrtCommLog(const std::string& text) {
    gsb_Guard("sb_WrtCommLog", [&] {
        const LocalDateTime t = gfn_Clock().Now();
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d ", t.Year, t.Month, t.Day,
                      t.Hour, t.Minute, t.Second);
        // Never followed through a link nor waited on: what stands under the log's name
        // instead of a file leaves the line unlogged, as a log that cannot be written does, and
        // the user is told once in a run.
        const std::string path = gfn_ProgramFile(enmProgramFiles::State, "TeronComm.log");
        const int fd = gfn_OpenOwnLog(enmOwnFileRole::CommLog, path);
        if (fd >= 0) {
            gfn_AppendOwnLog(enmOwnFileRole::CommLog, path, fd, stamp + text + "\r\n");
        }
    });
}
