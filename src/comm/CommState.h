#pragma once
// The state of the running operation with the main unit, shared by the sequencer, the
// message layer and the end of an operation. One operation runs at a time; between
// operations g_CommState is 1 and every field here holds its reset value.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"

// Operation kinds.
enum enmCommKind : uint8_t {
    kCommInit = 1,
    kCommDownload = 2,
    kCommUpload = 3,
    kCommInitVol = 4,
    kCommEq = 5,
    kCommSetClock = 6,
    kCommGetLog = 7,
    kCommSvIni = 8,
    kCommGenChk = 9,
    kCommSvChk = 10,
    kCommCnfgChk = 11,
    kCommCnctChk = 12,
    kCommFirmware = 13,
    kCommReadClock = 14,
};

// 0 before the link was opened, 1 idle, 2 to 38 the steps of an operation.
extern uint8_t g_CommState;
extern uint8_t g_CommKind;
extern int32_t g_CommUnitNo;
// The result of the last ended operation.
extern uint8_t g_CommResult;
// -1 for every kind but 8, 9 and 10, which accept other unit modes.
extern int16_t g_NormalOp;
extern uint8_t g_ModeRead;
extern uint8_t g_ModeToSend;
extern uint8_t g_FlashFlag;
// A user command of the supervision or connection check waiting for the unit's EOT; 255 none.
extern uint8_t g_PendingCmd;
extern int16_t g_SvIniStarted;
extern uint8_t g_SvChkPhase;
extern uint8_t g_CnctChkPhase;
// The operation's copy of the system row (download and upload).
extern typSystem g_CommSystem;

// Inputs of the callers, set just before a start and cleared at every end.
extern int32_t g_EqSendRow;
extern std::string g_SendTimeText;
extern uint8_t g_GenChkKind;
extern uint8_t g_SvChkMode;
extern uint8_t g_SvChkUserCmd;
extern uint8_t g_CnctChkUserCmd;
// Kept by the check dialogs.
extern int16_t g_GenChkRunning;
extern int16_t g_SvIniByCnctChk;
extern uint8_t g_SvIniResult;

// Record iteration of the current data kind and the message layer's reply state.
extern uint8_t g_ReqSCode;
extern int32_t g_ReqRecNo;
extern int16_t g_RecIdx;
extern int16_t g_RecCnt;
extern int32_t g_KindFrames;
extern int32_t g_FrameCnt;
extern int32_t g_StepFrames;
extern int32_t g_DayHalf;
extern int32_t g_ReqRmNo;
extern int32_t g_ReqSwNo;
extern int32_t g_RmSwReqCnt;
extern int32_t g_LogRecNo;
extern std::vector<uint8_t> g_RcvText;
extern int16_t g_RcvTextLen;
// Step text and data-kind name of the running operation.
extern std::string g_StepLabel;
extern std::string g_DetailLabel;

// Resets every operation field above (not the firmware variant, nor the check dialogs'
// own flags), forgets the rows the message kinds kept (gsb_ForgetKindRows) and closes the
// timer gate; g_CommState becomes 1.
void sb_InitCommData();
