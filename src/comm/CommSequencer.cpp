#include "comm/CommSequencer.h"

#include "comm/CommEnd.h"
#include "comm/CommKinds.h"
#include "comm/CommProgress.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/CommUi.h"
#include "comm/UploadStore.h"
#include "comm/clsCommDrv.h"
#include "comm/messages/MsgLookups.h"
#include "comm/messages/RecordPlace.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterInfTexts.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/tables/SystemTable.h"

clsCommSequencer g_CommSequencer;

namespace {

constexpr uint8_t kAck0 = 0x00;
constexpr uint8_t kAck1 = 0x01;

bool fn_IsCheckRun() {
    return g_CommKind >= kCommSvIni && g_CommKind <= kCommCnctChk;
}

void sb_Report(uint8_t code) {
    gsb_ErrComm(code, 0, 0, 0);
}

void sb_Step(uint8_t no) {
    g_StepLabel = gfn_GetCommInf(0, no);
    typCommUi& ui = gfn_CommUi();
    if (fn_IsCheckRun()) {
        if (ui.Checks != nullptr) {
            ui.Checks->SetComment(g_StepLabel);
        }
    } else if (ui.Dialog != nullptr) {
        ui.Dialog->SetStepText(g_StepLabel);
    }
}

void sb_Name(uint8_t code) {
    if (fn_IsCheckRun()) {
        return;
    }
    g_DetailLabel = code == 0xFF ? std::string() : gfn_GetCommInf(1, code);
    if (ICommDialog* dlg = gfn_CommUi().Dialog) {
        dlg->SetDetailText(g_DetailLabel);
    }
}

// Whether the units an upload stored make a project the program can show; otherwise the
// upload ends with an error and its rows are rolled back (UploadStore.h).
bool fn_UploadStorable() {
    std::string fault;
    const uint8_t code = gfn_UploadUnusable(fault);
    if (code == kCommUnitsUnusable) {
        gsb_ErrCommText(code, fault);
        return false;
    }
    if (code != 0) {
        sb_Report(code);
        return false;
    }
    return true;
}

// Stores what an upload or a history-log read received, before its end says it has finished:
// a program ended while the result is shown keeps what the message reports. The upload
// commits the transaction it began at its start, and its file loses the mark of an
// unfinished upload with that commit (UploadMark.h). The log read commits the transaction
// its caller opened around it (the viewer's receive, which emptied the log in it); a read
// with no transaction around it has stored each record as it came. False after ending the
// operation with the error of a store that failed; the caller's rollback then undoes it all.
bool fn_StoreReceived() {
    if (g_CommKind == kCommUpload) {
        if (!gfn_CommitUpload()) {
            sb_Report(kCommDbFail);
            return false;
        }
    } else if (g_CommKind == kCommGetLog && g_ProjectDb.InTransaction()) {
        if (g_ProjectDb.CommitTrans() != kTrue) {
            sb_Report(kCommLogStoreFail);
            return false;
        }
    }
    return true;
}

// Whether the reply just taken was the last of the SF kind. The SF replies are the only ones
// that add KZ and SF units and write their slots, so from here on the stored units are those
// the upload ends with: a unit whose SF units leave a gap or break their order is refused
// now, not after the rest of the exchange.
bool fn_SfKindAnswered() {
    return g_CommKind == kCommUpload && gfn_KindCode(kKindSf) == g_ReqSCode &&
           g_SCode != g_ReqSCode;
}

// Sends the text of g_FCode and g_SCode; false after reporting 12 when it did not go out
// (with onlyFailure, -1 is not a failure).
bool fn_Send(bool onlyFailure = false) {
    const int16_t r = gfn_SendData();
    if (r == 0 || (onlyFailure && r != -2)) {
        return true;
    }
    sb_Report(kCommSendFail);
    return false;
}

bool fn_IsAck(const std::vector<uint8_t>& text, int16_t length) {
    return length == 2 && text.size() >= 2 && text[0] == kAck0 && text[1] == kAck1;
}

// The codes that follow the six preparatory commands, and the state that sends them.
void sb_AfterPrep() {
    const uint8_t k = g_CommKind;
    struct Row {
        uint8_t FCode, SCode, State;
    };
    Row r{};
    switch (k) {
        case kCommDownload:
            r = {'!', kKindFlash, 7};
            g_FlashFlag = 0;
            break;
        case kCommUpload:
            r = {' ', gfn_KindCode(kKindKz), 17};
            break;
        case kCommInitVol:
            r = {'!', gfn_KindCode(kKindIniVol), 11};
            break;
        case kCommEq:
            r = {'!', gfn_KindCode(kKindEq), 11};
            break;
        case kCommSetClock:
            r = {'!', kKindClock, 11};
            break;
        case kCommGetLog:
            r = {0x40, kKindLog, 19};
            break;
        case kCommSvIni:
            r = {0xA0, gfn_KindCode(kKindSvIni), 22};
            break;
        case kCommGenChk:
            r = {0xA0, kKindGenChk, 24};
            break;
        case kCommSvChk:
            r = {0xA0, kKindSvChk, 26};
            break;
        case kCommCnfgChk:
            r = {0xA0, gfn_KindCode(kKindCnfgChk), 28};
            break;
        case kCommCnctChk:
            r = {0xA0, kKindCnctChk, 30};
            break;
        case kCommFirmware:
            r = {' ', kKindVersion, 33};
            break;
        default:
            r = {' ', kKindClock, 35};
            break;
    }
    g_FCode = r.FCode;
    g_SCode = r.SCode;
    g_CommState = r.State;
}

// State 11: builds the next data record, passing over kinds without records.
void sb_RecordStep() {
    gsb_UpdProgress(10 * g_StepFrames);
    for (;;) {
        const uint8_t sent = g_SCode;
        gsb_StartRecordPlace(sent);
        const int16_t r = gfn_SendData();
        if (r == 0) {
            g_CommState = 12;
            sb_Step(5);
            sb_Name(sent);
            return;
        }
        if (r == -2) {
            sb_Report(kCommSendFail);
            return;
        }
        gsb_UpdProgress(10 * (g_StepFrames - 1));
        if (g_SCode == 0xFF) {
            if (g_CommKind != kCommDownload) {
                // Nothing was sent: a send of one kind without records fails.
                sb_Report(kCommSendFail);
                return;
            }
            g_FCode = '!';
            g_SCode = kKindFlash;
            g_FlashFlag = 1;
            if (!fn_Send()) {
                return;
            }
            g_CommState = 14;
            sb_Step(6);
            sb_Name(0xFF);
            return;
        }
        g_CommState = 12;
        sb_Step(5);
        sb_Name(g_SCode);
    }
}

void sb_Request(uint8_t nextState) {
    gsb_UpdProgress(10);
    g_ReqSCode = g_SCode;
    g_ReqRecNo = g_RecIdx + 1;
    const uint8_t sent = g_SCode;
    if (!fn_Send()) {
        return;
    }
    g_CommState = nextState;
    sb_Step(8);
    sb_Name(sent);
}

// Reply check: false after reporting the code.
bool fn_Reply(const std::vector<uint8_t>& text, int16_t length, uint8_t expFCode, uint8_t misCode,
              uint8_t& code) {
    code = 0;
    if (gfn_SprRcvDat(text.data(), length, code, expFCode, misCode) != 0) {
        return true;
    }
    sb_Report(code);
    return false;
}

bool fn_ModeAccepted(uint8_t mode) {
    return g_NormalOp != 0 ? mode <= 3 : mode >= 1 && mode <= 3;
}

void sb_SvChkTurn() {
    if (g_PendingCmd == 255) {
        if (g_SvChkPhase == 0) {
            g_ReqSCode = 255;
            if (!fn_Send())
                return;
            sb_Step(18);
        } else if (g_SvChkPhase == 1) {
            if (ICheckDisplay* d = gfn_CommUi().Checks)
                d->gsb_StrSvChk();
            g_SvChkPhase = 2;
        }
    } else {
        const uint8_t cmd = g_PendingCmd;
        g_PendingCmd = 255;
        g_FCode = cmd;
        g_SCode = kKindSvChk;
        if (!fn_Send())
            return;
        g_SvChkPhase = cmd == 0xA0 ? 3 : 4;
        sb_Step(cmd == 0xA0 ? 18 : 19);
    }
    g_CommState = 27;
}

void sb_CnctChkTurn() {
    if (g_PendingCmd == 255) {
        if (g_CnctChkPhase == 0) {
            g_ReqSCode = 255;
            if (!fn_Send())
                return;
            sb_Step(23);
        } else if (g_CnctChkPhase == 1) {
            if (ICheckDisplay* d = gfn_CommUi().Checks)
                d->gsb_StrCnctChk();
            g_CnctChkPhase = 2;
        }
    } else {
        g_FCode = g_PendingCmd;
        g_SCode = kKindCnctChk;
        g_PendingCmd = 255;
        if (!fn_Send())
            return;
        g_CnctChkPhase = 3;
        sb_Step(24);
    }
    g_CommState = 31;
}

void sb_SvChkReply(const std::vector<uint8_t>& text, int16_t length) {
    const bool ack = fn_IsAck(text, length);
    uint8_t code = 0;
    switch (g_SvChkPhase) {
        case 0:
        case 3:
            if (!ack) {
                sb_Report(212);
                return;
            }
            g_SvChkPhase = 1;
            g_CommState = 26;
            break;
        case 2:
            // A frame that cannot be read is dropped while the check runs.
            if (gfn_SprRcvDat(text.data(), length, code, 'A', 214) != 0)
                g_CommState = 26;
            break;
        case 4:
            if (ack)
                g_CommState = 32;
            break;
        default:
            break;
    }
}

void sb_CnctChkReply(const std::vector<uint8_t>& text, int16_t length) {
    const bool ack = fn_IsAck(text, length);
    uint8_t code = 0;
    switch (g_CnctChkPhase) {
        case 0:
            if (!ack) {
                sb_Report(219);
                return;
            }
            g_CnctChkPhase = 1;
            g_CommState = 30;
            break;
        case 2:
            if (gfn_SprRcvDat(text.data(), length, code, 'A', 221) != 0)
                g_CommState = 30;
            break;
        case 3:
            if (ack)
                g_CommState = 32;
            break;
        default:
            break;
    }
}

// The steps that wait for the unit's EOT. False when the notice was of the wrong sort.
// True when the state waits for the unit's answer to a text the PC sent and nothing else
// guards the wait. In states 27 and 31 a running supervision or connection check waits for
// the unit's reports, which come at the unit's own pace, and a stop is guarded by the check
// dialog's own time-out; only the start and the restart wait unguarded.
bool fn_AwaitsReply() {
    switch (g_CommState) {
        case 27:
            return g_SvChkPhase == 0 || g_SvChkPhase == 3;
        case 31:
            return g_CnctChkPhase == 0;
        default:
            return true;
    }
}

bool fn_OnEot() {
    switch (g_CommState) {
        case 3:
            gsb_UpdProgress(10);
            if (!fn_Send())
                return true;
            g_ModeToSend = g_ModeRead;
            sb_Step(1);
            g_CommState = 4;
            return true;
        case 37:
            gsb_UpdProgress(10);
            if (!fn_Send(true))
                return true;
            g_CommState = 38;
            return true;
        case 5:
            gsb_UpdProgress(10);
            if (!fn_Send(true))
                return true;
            sb_Step(2);
            g_CommState = 6;
            return true;
        case 7:
            gsb_UpdProgress(10);
            if (!fn_Send())
                return true;
            sb_Step(3);
            g_CommState = 8;
            return true;
        case 9: {
            gsb_UpdProgress(10);
            const uint8_t sent = g_SCode;
            if (!fn_Send())
                return true;
            sb_Step(4);
            sb_Name(sent);
            g_CommState = 10;
            return true;
        }
        case 11:
            sb_RecordStep();
            return true;
        case 13:
            gsb_UpdProgress(10 * g_StepFrames);
            if (!fn_Send())
                return true;
            sb_Step(6);
            sb_Name(0xFF);
            g_CommState = 14;
            return true;
        case 17:
            sb_Request(18);
            return true;
        case 19:
            gsb_UpdProgress(10);
            if (g_LogRecNo == 1) {
                g_ReqSCode = g_SCode;
                if (!fn_Send())
                    return true;
                sb_Step(12);
                sb_Name(0xFF);
            } else {
                // Nothing to send: the unit's next record comes in a turn of its own.
                g_CommDrv.WaitUnitBid();
            }
            g_CommState = 20;
            return true;
        case 21:
            if (g_CommKind == kCommUpload && !fn_UploadStorable()) {
                return true;
            }
            if (!fn_StoreReceived()) {
                return true;
            }
            gsb_UpdProgress(10);
            gsb_EndProgress();
            gsb_EndComm(0, "");
            return true;
        case 22:
            if (g_SvIniStarted == 0) {
                g_ReqSCode = g_SCode;
                if (!fn_Send())
                    return true;
                sb_Step(13);
            } else {
                // Nothing to send: the unit sends its next result frame in a turn of its own,
                // when its SF units are further on, which may take longer than a bid's 10 s.
                // The wait is the dialog's: its time-out ends a run the unit leaves unfinished
                // (checks/CheckFrame.h), as in states 27 and 31.
                sb_Step(14);
            }
            g_CommState = 23;
            return true;
        case 24:
            g_ReqSCode = g_SCode;
            if (!fn_Send())
                return true;
            sb_Step(15);
            g_CommState = 25;
            return true;
        case 26:
            sb_SvChkTurn();
            return true;
        case 28:
            g_ReqSCode = g_SCode;
            if (!fn_Send())
                return true;
            sb_Step(21);
            g_CommState = 29;
            return true;
        case 30:
            sb_CnctChkTurn();
            return true;
        case 32: {
            const uint8_t r =
                g_CommKind == kCommGenChk && g_GenChkRunning == 0 ? kCommGenChkStarted : 1;
            gsb_EndComm(r, "");
            return true;
        }
        case 33:
            sb_Request(34);
            return true;
        case 35:
            sb_Request(36);
            return true;
        case 20:
        case 27:
        case 31:
            // The unit ended its turn without the frame these states wait for. Its reply
            // can only come in a turn of its own, so wait for its next bid as after the
            // PC's EOT: without a timer a unit that stays silent would hold the operation
            // for ever.
            if (fn_AwaitsReply())
                g_CommDrv.WaitUnitBid();
            return true;
        default:
            return false;
    }
}

// An acknowledgement step: refusal code on another 2-byte text; false for another length.
bool fn_AckStep(const std::vector<uint8_t>& text, int16_t length, uint8_t refusal) {
    if (length != 2) {
        return false;
    }
    if (!fn_IsAck(text, length)) {
        sb_Report(refusal);
        return false;
    }
    return true;
}

void sb_OnFrame(const std::vector<uint8_t>& text, int16_t length) {
    uint8_t code = 0;
    switch (g_CommState) {
        case 2: {
            if (length != 3)
                break;
            if (text[0] != 'Q' || text[1] != 'T') {
                sb_Report(kCommBadMode);
                return;
            }
            g_ModeRead = text[2];
            if (!fn_ModeAccepted(text[2])) {
                sb_Report(g_NormalOp != 0 ? kCommModeRefused : kCommChkModeRefused);
                return;
            }
            const bool download = g_CommKind == kCommDownload;
            g_FCode = download ? 'Q' : ' ';
            g_SCode = download ? uint8_t{'T'} : uint8_t{kKindVersion};
            g_CommState = static_cast<uint8_t>(download ? 3 : 37);
            return;
        }
        case 4:
            if (length == 2 && fn_AckStep(text, length, kCommModeNak)) {
                g_FCode = ' ';
                g_SCode = kKindVersion;
                g_CommState = 37;
                return;
            }
            if (length == 2)
                return;
            break;
        case 38:
            if (length != 4)
                break;
            if (text[0] != '!' || text[1] != '/') {
                sb_Report(kCommBadVersion);
                return;
            }
            gsb_ChooseFwVariant(text[2], text[3]);
            g_FCode = 'C';
            g_SCode = 0;
            g_CommState = 5;
            return;
        case 6:
            if (length == 2 && fn_AckStep(text, length, kCommPrepNak)) {
                if (g_FCode != 0xFF) {
                    g_CommState = 5;
                } else {
                    sb_AfterPrep();
                }
                return;
            }
            if (length == 2)
                return;
            break;
        case 8:
            if (length == 2 && fn_AckStep(text, length, kCommFlashStartNak)) {
                g_FCode = 0x22;
                g_SCode = kKindKz;
                g_CommState = 9;
                return;
            }
            if (length == 2)
                return;
            break;
        case 10:
            if (length == 2 && fn_AckStep(text, length, kCommPrepareNak)) {
                if (g_SCode == 0xFF) {
                    g_FCode = '!';
                    g_SCode = kKindKz;
                    g_CommState = 11;
                } else {
                    g_CommState = 9;
                }
                return;
            }
            if (length == 2)
                return;
            break;
        case 12:
            if (length == 2 && fn_AckStep(text, length, kCommRecordNak)) {
                if (g_SCode != 0xFF) {
                    g_CommState = 11;
                } else if (g_CommKind == kCommDownload) {
                    g_FCode = '!';
                    g_SCode = kKindFlash;
                    g_FlashFlag = 1;
                    g_CommState = 13;
                } else {
                    g_CommState = 21;
                }
                return;
            }
            if (length == 2)
                return;
            break;
        case 14:
            if (length == 2 && fn_AckStep(text, length, kCommFlashEndNak)) {
                g_CommState = 21;
                return;
            }
            if (length == 2)
                return;
            break;
        case 18:
            if (fn_Reply(text, length, '!', kCommOtherCodes, code)) {
                if (fn_SfKindAnswered() && !fn_UploadStorable()) {
                    return;
                }
                g_CommState = static_cast<uint8_t>(g_SCode == 0xFF ? 21 : 17);
            }
            return;
        case 19:
        case 20:
            // A record that arrives before the unit's EOT is taken as in state 20.
            if (length == 2) {
                if (!fn_IsAck(text, length)) {
                    sb_Report(205);
                    return;
                }
                g_CommState = 21;
                return;
            }
            if (fn_Reply(text, length, 'A', 204, code)) {
                g_CommState = 19;
            }
            return;
        case 23:
            if (g_SvIniStarted == 0) {
                if (!fn_IsAck(text, length)) {
                    sb_Report(207);
                    return;
                }
                g_SvIniStarted = kTrue;
                g_CommState = 22;
                return;
            }
            if (fn_Reply(text, length, 0xA3, 208, code)) {
                g_CommState = code == 1 ? 32 : 22;
            }
            return;
        case 25:
            if (length != 2)
                break;
            if (!fn_IsAck(text, length)) {
                sb_Report(g_GenChkRunning != 0 ? 211 : 210);
                return;
            }
            g_CommState = 32;
            return;
        case 27:
            sb_SvChkReply(text, length);
            return;
        case 29:
            if (fn_Reply(text, length, 0xA3, 217, code)) {
                if (code == 1) {
                    g_CommState = 32;
                } else {
                    // The request is repeated for the same kind.
                    g_SCode = g_ReqSCode;
                    g_CommState = 28;
                }
            }
            return;
        case 31:
            sb_CnctChkReply(text, length);
            return;
        case 34:
        case 36:
            if (fn_Reply(text, length, '!', kCommOtherCodes, code)) {
                g_SCode = 0xFF;
                g_CommState = 21;
            }
            return;
        case 26:
        case 28:
            return;  // these states ignore frames; state 30 refuses one with 11
        default:
            break;
    }
    sb_Report(kCommBadNotice);
}

}  // namespace

void gsb_EvtDrvNotice(uint8_t notice, const std::vector<uint8_t>& text, int16_t length) {
    gsb_Guard("gsb_EvtDrvNotice", [&] {
        if (g_CommState == 0) {
            sb_Report(kCommBusy);
            return;
        }
        if (g_CommState == 1) {
            return;
        }
        if (length < 0 || static_cast<size_t>(length) > text.size()) {
            sb_Report(kCommBadNotice);
            return;
        }
        if (notice == kNoticeEot) {
            if (!fn_OnEot()) {
                sb_Report(kCommBadNotice);
            }
            return;
        }
        sb_OnFrame(text, length);
    });
}

namespace {

int32_t fn_ProgressTotal(uint8_t kind) {
    switch (kind) {
        case kCommDownload:
            return g_KzEvOptionAboveOne() ? 13130 : 12620;
        case kCommUpload:
            return 12850;
        case kCommGetLog:
            return 20070;
        default:
            return 80;
    }
}

bool fn_HasBar(uint8_t kind) {
    return (kind >= kCommDownload && kind <= kCommGetLog) || kind == kCommFirmware ||
           kind == kCommReadClock;
}

bool fn_HasModalDialog(uint8_t kind) {
    return kind >= kCommDownload && kind <= kCommGetLog;
}

void sb_EvtInitial() {
    if (g_CommState != 0) {
        sb_Report(kCommBusy);
        return;
    }
    sb_InitCommData();
    g_CommDrv.Attach(g_CommDrvPort.Get().Port, g_CommDrvPort.Get().Timers, &g_CommSequencer,
                     &g_CommSequencer);
    g_CommDrv.InitData(0);
    g_CommDrv.InitMSComm();
    g_CommState = 1;
    gsb_InitVerTbl();
}

// A user command of a running supervision or connection check; false when the check is in
// no state to take it.
bool sb_CheckUserCmd(uint8_t kind) {
    const bool sv = kind == kCommSvChk;
    const uint8_t cmd = sv ? g_SvChkUserCmd : g_CnctChkUserCmd;
    const uint8_t waitEot = sv ? 26 : 30;
    const uint8_t waitFrame = sv ? 27 : 31;
    if (g_CommState == waitEot) {
        g_PendingCmd = cmd;
        return true;
    }
    if (g_CommState != waitFrame) {
        return false;
    }
    g_FCode = cmd;
    g_SCode = sv ? kKindSvChk : kKindCnctChk;
    if (gfn_SendData() != 0) {
        g_PendingCmd = cmd;
        return true;
    }
    if (sv) {
        // A restart waits for its acknowledgement like the first start; a stop ends.
        g_SvChkPhase = cmd == 0xA0 ? 3 : 4;
        sb_Step(cmd == 0xA0 ? 18 : 19);
    } else {
        g_CnctChkPhase = 3;
        sb_Step(24);
    }
    return true;
}

// The start procedures of kinds 2 to 14 after the busy test.
void sb_EvtStart(uint8_t kind) {
    sb_Step(0);
    if (kind == kCommGenChk && g_GenChkRunning != 0) {
        sb_Step(16);
        g_FCode = 0xA1;
        g_SCode = kKindGenChk;
        g_CommState = 25;
        fn_Send();
        return;
    }
    if (fn_HasBar(kind)) {
        gsb_InitProgress(fn_ProgressTotal(kind), 0);
    }
    if (kind == kCommGetLog) {
        if (ICommDialog* dlg = gfn_CommUi().Dialog)
            dlg->HideCancel();
    }
    if (kind >= kCommSvIni && kind <= kCommSvChk) {
        g_NormalOp = 0;
    }
    g_FCode = 'P';
    g_SCode = 'T';
    // The state moves before the send, so a text that cannot go out ends the operation
    // with 12 like any other failed send.
    g_CommState = 2;
    fn_Send();
}

// The start procedures of the kinds: each runs the common start with its kind.
void sb_EvtDownload() {
    sb_EvtStart(kCommDownload);
}
void sb_EvtUpload() {
    sb_EvtStart(kCommUpload);
}
void sb_EvtIniVolSet() {
    sb_EvtStart(kCommInitVol);
}
void sb_EvtEqSet() {
    sb_EvtStart(kCommEq);
}
void sb_EvtTimeSet() {
    sb_EvtStart(kCommSetClock);
}
void sb_EvtLogGet() {
    sb_EvtStart(kCommGetLog);
}
void sb_EvtSvIni() {
    sb_EvtStart(kCommSvIni);
}
void sb_EvtGenChk() {
    sb_EvtStart(kCommGenChk);
}
void sb_EvtSvChk() {
    sb_EvtStart(kCommSvChk);
}
void sb_EvtCnfgChk() {
    sb_EvtStart(kCommCnfgChk);
}
void sb_EvtCnctChk() {
    sb_EvtStart(kCommCnctChk);
}
void sb_EvtKzVersion() {
    sb_EvtStart(kCommFirmware);
}
void sb_EvtKzTime() {
    sb_EvtStart(kCommReadClock);
}

// Calls the start procedure of a kind from 2 to 14; any other kind gets the common start.
void sb_EvtStartKind(uint8_t kind) {
    using StartFn = void (*)();
    static constexpr StartFn kStarts[] = {
        sb_EvtDownload, sb_EvtUpload,    sb_EvtIniVolSet, sb_EvtEqSet, sb_EvtTimeSet,
        sb_EvtLogGet,   sb_EvtSvIni,     sb_EvtGenChk,    sb_EvtSvChk, sb_EvtCnfgChk,
        sb_EvtCnctChk,  sb_EvtKzVersion, sb_EvtKzTime};
    if (kind < kCommDownload || kind > kCommReadClock) {
        sb_EvtStart(kind);
        return;
    }
    kStarts[kind - kCommDownload]();
}

// After the upload's result has been shown and its dialog unloaded. A successful upload was
// stored by its end (fn_StoreReceived) and read and drawn before its result was shown
// (CommEnd.cpp); any other is undone here.
void sb_AfterUpload() {
    ICommProjectHost* host = gfn_CommUi().Project;
    if (g_CommResult == 0) {
        return;
    }
    g_ProjectDb.Rollback();
    if (host != nullptr)
        host->ReopenAfterFailedUpload();
}

}  // namespace

clsSeam<typCommDrvPort> g_CommDrvPort{
    kSeamAtStart, {"SequencerLink::SetPort", "g_CommDrvPort"}, [](const typCommDrvPort& p) {
        return p.Port != nullptr && p.Timers != nullptr;
    }};

bool g_KzEvOptionAboveOne() {
    return !g_KzUnitTbl.empty() && g_KzUnitTbl[0].EVOption > 1;
}

bool gfn_CtrlComm(uint8_t kind, int32_t unit) {
    return gfn_Guard("gsb_CtrlComm", false, [&] {
        if (kind == kCommInit) {
            sb_EvtInitial();
            return g_CommState == 1;
        }
        // A start while another operation runs changes nothing of it; only the user
        // commands of a running supervision or connection check pass.
        if (g_CommState != 1) {
            if ((kind == kCommSvChk || kind == kCommCnctChk) && g_CommKind == kind &&
                sb_CheckUserCmd(kind)) {
                return true;
            }
            sb_Report(kCommBusy);
            return false;
        }
        // An earlier end's message and unloading come before this operation's dialog.
        gsb_RunPendingEnds();
        g_CommUnitNo = unit;
        g_CommKind = kind;
        // A send reads the project's lookup tables once for all its records; an upload
        // writes them, so it reads them afresh each time.
        if (kind == kCommDownload || kind == kCommInitVol || kind == kCommEq) {
            gsb_OpenMsgLookups();
        } else {
            gsb_CloseMsgLookups();
        }
        typCommUi& ui = gfn_CommUi();
        if (kind == kCommUpload && g_CommResult != 0 && ui.Project != nullptr) {
            ui.Project->ReopenProject();
        }
        if (kind == kCommDownload || kind == kCommUpload) {
            if (gfn_SystemSelectRs(g_CommSystem) < 0) {
                gsb_EndComm(kCommNoSystem, "");
                return true;
            }
        }
        // A unit bid left over from an earlier operation must not block this one.
        g_CommDrv.InitData(0);
        // A port that failed (its device went away) or never opened is opened again, so
        // that a device that is back serves this operation without a restart.
        g_CommDrv.ReopenPort();
        if (kind == kCommUpload) {
            g_ProjectDb.BeginTrans();
        }
        if (ui.Dialog != nullptr) {
            ui.Dialog->Load();
        }
        g_CommDlgLoaded = -1;
        sb_EvtStartKind(kind);
        if (fn_HasModalDialog(kind) && ui.Dialog != nullptr) {
            ui.Dialog->ShowModal(kind == kCommUpload ? std::function<void()>(sb_AfterUpload)
                                                     : std::function<void()>());
        } else if (kind == kCommUpload) {
            sb_AfterUpload();
        }
        return true;
    });
}

void gsb_CtrlComm(uint8_t kind, int32_t unit) {
    gfn_CtrlComm(kind, unit);
}

void clsCommSequencer::EvtDrvNotice(uint8_t notice, const std::vector<uint8_t>& text,
                                    int16_t length) {
    gsb_EvtDrvNotice(notice, text, length);
}

void clsCommSequencer::ErrComm(uint8_t code, uint8_t DrvStaH, uint8_t DrvStaL, uint8_t RcvDat) {
    gsb_ErrComm(code, DrvStaH, DrvStaL, RcvDat);
}
