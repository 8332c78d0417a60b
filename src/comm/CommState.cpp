/*
 * Holds the state that the steps of an operation share, and puts it back to idle between
 * operations. The variables start with the same values that sb_InitCommData assigns, except
 * g_CommState, which is 0 until the first reset makes it 1. A changed default therefore has to be
 * changed in both places.
 */
#include "comm/CommState.h"

#include "comm/CommKinds.h"
#include "comm/CommLink.h"
#include "comm/CommText.h"
#include "comm/messages/RecordPlace.h"

uint8_t g_CommState = 0;
uint8_t g_CommKind = 0;
int32_t g_CommUnitNo = 1;
uint8_t g_CommResult = 0;
int16_t g_NormalOp = -1;
uint8_t g_ModeRead = 2;
uint8_t g_ModeToSend = 0;
uint8_t g_FlashFlag = 0;
uint8_t g_PendingCmd = 255;
int16_t g_SvIniStarted = 0;
uint8_t g_SvChkPhase = 0;
uint8_t g_CnctChkPhase = 0;
typSystem g_CommSystem;

int32_t g_EqSendRow = 0;
std::string g_SendTimeText;
uint8_t g_GenChkKind = 0;
uint8_t g_SvChkMode = 0;
uint8_t g_SvChkUserCmd = 255;
uint8_t g_CnctChkUserCmd = 255;
// The reset leaves this flag and the next two values alone, so they outlast an operation.
int16_t g_GenChkRunning = 0;
int16_t g_SvIniByCnctChk = 0;
uint8_t g_SvIniResult = 254;

uint8_t g_ReqSCode = 255;
int32_t g_ReqRecNo = 0;
int16_t g_RecIdx = 0;
int16_t g_RecCnt = -1;
int32_t g_KindFrames = 1;
int32_t g_FrameCnt = 0;
int32_t g_StepFrames = 1;
int32_t g_DayHalf = 1;
int32_t g_ReqRmNo = 1;
int32_t g_ReqSwNo = 1;
int32_t g_RmSwReqCnt = 0;
int32_t g_LogRecNo = 1;
std::vector<uint8_t> g_RcvText;
int16_t g_RcvTextLen = 0;
std::string g_StepLabel;
std::string g_DetailLabel;

// Clears the callers' inputs too, such as g_EqSendRow and g_SendTimeText, so they must be set
// after this call and before the start.
void sb_InitCommData() {
    g_CommUnitNo = 1;
    g_CommState = 1;
    g_CommKind = 0;
    g_CommResult = 0;
    g_CommDlgLoaded = 0;
    g_PendingCmd = 255;
    g_FCode = 255;
    g_SCode = 255;
    g_StepLabel.clear();
    g_DetailLabel.clear();
    gsb_ClearRecordPlace();
    gsb_ForgetKindRows();
    // Also drops g_SndTextFault, so a failed append cannot block the next operation's text.
    gsb_ClrSndText();
    g_DayHalf = 1;
    g_RecIdx = 0;
    g_RecCnt = -1;
    g_StepFrames = 1;
    g_FrameCnt = 0;
    g_KindFrames = 1;
    g_ReqRmNo = 1;
    g_ReqSwNo = 1;
    g_RmSwReqCnt = 0;
    g_EqSendRow = 0;
    g_SendTimeText.clear();
    g_ModeToSend = 0;
    g_ModeRead = 2;
    g_FlashFlag = 0;
    g_LogRecNo = 1;
    g_RcvText.clear();
    g_RcvTextLen = 0;
    g_ReqSCode = 255;
    g_ReqRecNo = 0;
    g_NormalOp = -1;
    g_SvIniStarted = 0;
    g_SvChkPhase = 0;
    g_CnctChkPhase = 0;
    g_GenChkKind = 0;
    g_SvChkMode = 0;
    g_SvChkUserCmd = 255;
    g_CnctChkUserCmd = 255;
}
