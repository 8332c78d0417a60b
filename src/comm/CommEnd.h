#pragma once
// The end of every operation with the unit, its result message and the communication log.
#include <cstdint>
#include <string>

// Result codes of an operation.
enum enmCommError : uint8_t {
    kCommOk = 0,
    kCommChkEnd = 1,
    kCommCancel = 2,
    kCommChkTimeout = 3,
    kCommNoSystem = 9,
    kCommBusy = 10,
    kCommBadNotice = 11,
    kCommSendFail = 12,
    kCommBadMode = 13,
    kCommModeRefused = 14,
    kCommModeNak = 15,
    kCommPrepNak = 16,
    kCommFlashStartNak = 17,
    kCommPrepareNak = 18,
    kCommRecordNak = 19,
    kCommFlashEndNak = 20,
    kCommChkModeRefused = 22,
    kCommBadVersion = 23,
    // A send failure because the serial port took no bytes: the message names the port and
    // the cause. An operation that reads from the unit tells it as nothing read (0/215).
    kCommPortFail = 24,
    // The serial port failed after bytes of the operation went out (the device went away):
    // the message names the port and the cause.
    kCommPortLost = 25,
    kCommOtherCodes = 200,
    kCommBadLength = 201,
    kCommOtherRecord = 202,
    kCommDbFail = 203,
    // The records of a history-log read could not be stored in the project file.
    kCommLogStoreFail = 206,
    // The units an upload stored form no project the program can show (the insert says why).
    kCommUnitsUnusable = 223,
    // 203 and 206 when the project file itself refused the store (a full disk, a failing
    // disk): the message names the file and the cause.
    kCommDbFileFail = 226,
    kCommLogFileFail = 227,
    kCommGenChkStarted = 255,
};

// Ends the running operation: the operation and the driver are reset and every link timer
// stopped at once; the result message, the unloading of the dialog (and of the supervision
// initialise dialog when the connection check opened it) follow as one deferred step.
void gsb_EndComm(uint8_t result, std::string insert);
// Runs the deferred steps of ended operations that have not run yet, oldest first. A start
// calls it before it loads its dialog, so that an earlier end's unloading never reaches the
// dialog of the operation that follows.
void gsb_RunPendingEnds();
// Ends the running operation with an error code and writes its log line after the message.
// Code 10, and any error while no operation runs, is dropped.
void gsb_ErrComm(uint8_t code, uint8_t DrvStaH, uint8_t DrvStaL, uint8_t RcvDat);
// The same for an error whose message and log line carry insert.
void gsb_ErrCommText(uint8_t code, const std::string& insert);
// Appends "yyyy/mm/dd hh:mm:ss text" and CR LF to TeronComm.log in the state folder.
void sb_WrtCommLog(const std::string& text);
// The log text of an error: message 100/1000+code (0/216 when a read sent nothing), the insert
// and the field list.
std::string gfn_CommLogText(uint8_t code, const std::string& insert, uint8_t apiHdl, uint8_t fcode,
                            uint8_t scode, uint8_t DrvStaH, uint8_t DrvStaL, uint8_t RcvDat);
// The SCode field of a log line for the running operation.
uint8_t gfn_LogSCode();
// The name of the unit mode g_ModeRead (print texts 28/1), or the number itself.
std::string gfn_UnitModeName();
