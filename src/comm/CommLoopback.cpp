#include "comm/CommLoopback.h"

#include <algorithm>

#include "comm/CommEnd.h"
#include "comm/CommFrame.h"
#include "comm/CommKinds.h"
#include "comm/CommLink.h"
#include "comm/CommProgress.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/UploadStore.h"
#include "comm/messages/MsgLookups.h"
#include "comm/messages/MsgSf.h"
#include "comm/messages/RecordPlace.h"
#include "data/db/DbGlobals.h"
#include "data/tables/SystemTable.h"

namespace {

// No download or upload of a unit comes near this many texts; a builder that never ends its
// kinds fails instead of holding the program.
constexpr int32_t kLoopMaxTexts = 100000;

// The operation's state as a half of the loopback found it, put back when the half ends.
class clsCommStateKeep {
  public:
    clsCommStateKeep()
        : m_State(g_CommState),
          m_Kind(g_CommKind),
          m_UnitNo(g_CommUnitNo),
          m_Result(g_CommResult),
          m_NormalOp(g_NormalOp),
          m_ModeRead(g_ModeRead),
          m_ModeToSend(g_ModeToSend),
          m_FlashFlag(g_FlashFlag),
          m_PendingCmd(g_PendingCmd),
          m_SvIniStarted(g_SvIniStarted),
          m_SvChkPhase(g_SvChkPhase),
          m_CnctChkPhase(g_CnctChkPhase),
          m_System(g_CommSystem),
          m_EqSendRow(g_EqSendRow),
          m_SendTimeText(g_SendTimeText),
          m_GenChkKind(g_GenChkKind),
          m_SvChkMode(g_SvChkMode),
          m_SvChkUserCmd(g_SvChkUserCmd),
          m_CnctChkUserCmd(g_CnctChkUserCmd),
          m_ReqSCode(g_ReqSCode),
          m_ReqRecNo(g_ReqRecNo),
          m_RecIdx(g_RecIdx),
          m_RecCnt(g_RecCnt),
          m_KindFrames(g_KindFrames),
          m_FrameCnt(g_FrameCnt),
          m_StepFrames(g_StepFrames),
          m_DayHalf(g_DayHalf),
          m_ReqRmNo(g_ReqRmNo),
          m_ReqSwNo(g_ReqSwNo),
          m_RmSwReqCnt(g_RmSwReqCnt),
          m_LogRecNo(g_LogRecNo),
          m_RcvText(g_RcvText),
          m_RcvTextLen(g_RcvTextLen),
          m_StepLabel(g_StepLabel),
          m_DetailLabel(g_DetailLabel),
          m_SndText(g_SndText),
          m_SndTextLen(g_SndTextLen),
          m_FCode(g_FCode),
          m_SCode(g_SCode),
          m_SndTextFault(g_SndTextFault),
          m_FwVariant(g_FwVariant),
          m_RecordPlace(g_RecordPlace),
          m_Progress(g_CommProgress),
          m_DlgLoaded(g_CommDlgLoaded) {}

    clsCommStateKeep(const clsCommStateKeep&) = delete;
    clsCommStateKeep& operator=(const clsCommStateKeep&) = delete;

    ~clsCommStateKeep() {
        // The rows the builders and parsers kept belong to this half alone.
        gsb_ForgetKindRows();
        gsb_CloseMsgLookups();
        g_CommState = m_State;
        g_CommKind = m_Kind;
        g_CommUnitNo = m_UnitNo;
        g_CommResult = m_Result;
        g_NormalOp = m_NormalOp;
        g_ModeRead = m_ModeRead;
        g_ModeToSend = m_ModeToSend;
        g_FlashFlag = m_FlashFlag;
        g_PendingCmd = m_PendingCmd;
        g_SvIniStarted = m_SvIniStarted;
        g_SvChkPhase = m_SvChkPhase;
        g_CnctChkPhase = m_CnctChkPhase;
        g_CommSystem = m_System;
        g_EqSendRow = m_EqSendRow;
        g_SendTimeText = m_SendTimeText;
        g_GenChkKind = m_GenChkKind;
        g_SvChkMode = m_SvChkMode;
        g_SvChkUserCmd = m_SvChkUserCmd;
        g_CnctChkUserCmd = m_CnctChkUserCmd;
        g_ReqSCode = m_ReqSCode;
        g_ReqRecNo = m_ReqRecNo;
        g_RecIdx = m_RecIdx;
        g_RecCnt = m_RecCnt;
        g_KindFrames = m_KindFrames;
        g_FrameCnt = m_FrameCnt;
        g_StepFrames = m_StepFrames;
        g_DayHalf = m_DayHalf;
        g_ReqRmNo = m_ReqRmNo;
        g_ReqSwNo = m_ReqSwNo;
        g_RmSwReqCnt = m_RmSwReqCnt;
        g_LogRecNo = m_LogRecNo;
        g_RcvText = m_RcvText;
        g_RcvTextLen = m_RcvTextLen;
        g_StepLabel = m_StepLabel;
        g_DetailLabel = m_DetailLabel;
        g_SndText = m_SndText;
        g_SndTextLen = m_SndTextLen;
        g_FCode = m_FCode;
        g_SCode = m_SCode;
        g_SndTextFault = m_SndTextFault;
        g_FwVariant = m_FwVariant;
        g_RecordPlace = m_RecordPlace;
        g_CommProgress = m_Progress;
        g_CommDlgLoaded = m_DlgLoaded;
    }

  private:
    uint8_t m_State;
    uint8_t m_Kind;
    int32_t m_UnitNo;
    uint8_t m_Result;
    int16_t m_NormalOp;
    uint8_t m_ModeRead;
    uint8_t m_ModeToSend;
    uint8_t m_FlashFlag;
    uint8_t m_PendingCmd;
    int16_t m_SvIniStarted;
    uint8_t m_SvChkPhase;
    uint8_t m_CnctChkPhase;
    typSystem m_System;
    int32_t m_EqSendRow;
    std::string m_SendTimeText;
    uint8_t m_GenChkKind;
    uint8_t m_SvChkMode;
    uint8_t m_SvChkUserCmd;
    uint8_t m_CnctChkUserCmd;
    uint8_t m_ReqSCode;
    int32_t m_ReqRecNo;
    int16_t m_RecIdx;
    int16_t m_RecCnt;
    int32_t m_KindFrames;
    int32_t m_FrameCnt;
    int32_t m_StepFrames;
    int32_t m_DayHalf;
    int32_t m_ReqRmNo;
    int32_t m_ReqSwNo;
    int32_t m_RmSwReqCnt;
    int32_t m_LogRecNo;
    std::vector<uint8_t> m_RcvText;
    int16_t m_RcvTextLen;
    std::string m_StepLabel;
    std::string m_DetailLabel;
    std::array<uint8_t, 256> m_SndText;
    int16_t m_SndTextLen;
    uint8_t m_FCode;
    uint8_t m_SCode;
    bool m_SndTextFault;
    uint8_t m_FwVariant;
    typRecordPlace m_RecordPlace;
    typCommProgress m_Progress;
    int16_t m_DlgLoaded;
};

// The state an operation of kind starts from, as the sequencer's start leaves it, with the
// system row of the project on g_ProjectDb. False when that row cannot be read.
bool fn_LoopStart(uint8_t kind, uint8_t variant) {
    sb_InitCommData();
    g_CommKind = kind;
    g_CommUnitNo = 1;
    g_FwVariant = variant;
    return gfn_SystemSelectRs(g_CommSystem) >= 0;
}

// Builds the text of g_FCode and g_SCode as gfn_SendData does, without handing it to the
// driver: the builder's result, and -2 for a text with a lost byte or too long for a frame.
int16_t fn_LoopBuild() {
    gsb_ClrSndText();
    sb_SetDataB(g_FCode);
    sb_SetDataB(g_SCode);
    const int16_t built = gfn_BuildKindText();
    if (built != 0) {
        return built;
    }
    std::vector<uint8_t> frame;
    const auto length = static_cast<size_t>(g_SndTextLen);
    return g_SndTextFault || !gfn_BuildFrame(g_SndText.data(), length, frame) ? int16_t{-2}
                                                                              : int16_t{0};
}

// The amplifiers of the unit: the amplifier modules of the SF unit records it holds.
int32_t fn_LoopAmps(const typLoopbackRecords& records) {
    int32_t amps = 0;
    if (const auto sf = records.Records.find(kKindSf); sf != records.Records.end()) {
        for (const std::vector<uint8_t>& payload : sf->second) {
            amps += gfn_SfRecordAmps(payload);
        }
    }
    return amps;
}

// Whether the unit answers a request for a record it was not sent with the record blank.
bool fn_LoopBlank(const typLoopbackRecords& records, enmUnsent unsent,
                  const std::vector<uint8_t>& asked) {
    switch (unsent) {
        case enmUnsent::Blank:
            return true;
        case enmUnsent::PerAmplifier:
            return !asked.empty() && asked[0] >= 1 && asked[0] <= fn_LoopAmps(records);
        default:
            return false;
    }
}

// The unit's answer to the request in the send text.
std::vector<uint8_t> fn_LoopAnswer(const typLoopbackRecords& records) {
    const uint8_t code = g_SndText[1];
    const std::vector<uint8_t> asked(g_SndText.begin() + 2, g_SndText.begin() + g_SndTextLen);
    std::vector<uint8_t> reply = {0x21, code};
    const typDataKind* kind = gfn_FindKind(code);
    if (kind == nullptr) {
        return reply;
    }
    if (const auto held = records.Records.find(kind->OldCode); held != records.Records.end()) {
        const auto& texts = held->second;
        const auto found = std::find_if(texts.rbegin(), texts.rend(), [&](const auto& payload) {
            return payload.size() >= asked.size() &&
                   std::equal(asked.begin(), asked.end(), payload.begin());
        });
        if (found != texts.rend()) {
            reply.insert(reply.end(), found->begin(), found->end());
            return reply;
        }
    }
    const int16_t length = gfn_KindTextLen(code, records.Variant);
    reply.resize(static_cast<size_t>(std::max<int16_t>(length, 2)), 0);
    if (fn_LoopBlank(records, kind->Unsent, asked)) {
        std::copy_n(asked.begin(), std::min(asked.size(), reply.size() - 2), reply.begin() + 2);
    }
    return reply;
}

// Whether the reply just taken was the last of the SF kind (see the sequencer's own test).
bool fn_LoopSfAnswered() {
    return gfn_KindCode(kKindSf) == g_ReqSCode && g_SCode != g_ReqSCode;
}

// Every request of the upload, each answered and parsed: 0, or the code it ends with.
uint8_t fn_LoopRequests(const typLoopbackRecords& records, std::string& fault) {
    g_FCode = 0x20;  // requests, as the upload sends them
    g_SCode = gfn_KindCode(kKindKz);
    for (int32_t texts = 0; g_SCode != kFCodeNone; ++texts) {
        g_ReqSCode = g_SCode;
        g_ReqRecNo = g_RecIdx + 1;
        if (texts == kLoopMaxTexts || fn_LoopBuild() != 0) {
            return kCommSendFail;
        }
        const std::vector<uint8_t> reply = fn_LoopAnswer(records);
        uint8_t code = 0;
        if (gfn_SprRcvDat(reply.data(), static_cast<int16_t>(reply.size()), code, 0x21,
                          kCommOtherCodes) == 0) {
            return code;
        }
        if (fn_LoopSfAnswered()) {
            if (const uint8_t unusable = gfn_UploadUnusable(fault); unusable != 0) {
                return unusable;
            }
        }
    }
    return gfn_UploadUnusable(fault);
}

}  // namespace

uint8_t gfn_LoopbackDownload(uint8_t variant, typLoopbackRecords& records) {
    records = {};
    records.Variant = variant;
    if (g_CommState > 1) {
        return kCommBusy;
    }
    const clsCommStateKeep keep;
    if (!fn_LoopStart(kCommDownload, variant)) {
        return kCommNoSystem;
    }
    gsb_OpenMsgLookups();
    g_FCode = 0x21;  // data texts, as the download sends them
    g_SCode = kKindKz;
    for (int32_t texts = 0; g_SCode != kFCodeNone; ++texts) {
        const int16_t built = texts == kLoopMaxTexts ? int16_t{-2} : fn_LoopBuild();
        if (built == -2) {
            records.Records.clear();
            return kCommSendFail;
        }
        if (built == 0) {
            const typDataKind* kind = gfn_FindKind(g_SndText[1]);
            records.Records[kind != nullptr ? kind->OldCode : g_SndText[1]].emplace_back(
                g_SndText.begin() + 2, g_SndText.begin() + g_SndTextLen);
        }
    }
    return 0;
}

uint8_t gfn_LoopbackUpload(const typLoopbackRecords& records, std::string& fault) {
    fault.clear();
    if (g_CommState > 1) {
        return kCommBusy;
    }
    const clsCommStateKeep keep;
    if (!fn_LoopStart(kCommUpload, records.Variant)) {
        return kCommNoSystem;
    }
    if (g_ProjectDb.BeginTrans() != kTrue) {
        return kCommDbFail;
    }
    uint8_t code = fn_LoopRequests(records, fault);
    if (code == 0 && !gfn_CommitUpload()) {
        code = kCommDbFail;
    }
    if (code != 0 && g_ProjectDb.InTransaction()) {
        g_ProjectDb.Rollback();
    }
    return code;
}
