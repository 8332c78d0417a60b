#pragma once
#include <cstdint>
#include <string>

// Records a failed read or write of the project database as one line of Teron.log in the
// state folder: sequence number, quoted local time, quoted first line of message
// 99/MsgNo, DlgNo, Key1 and Key2. Nothing is shown to the user, unless the log cannot be
// written: that is told once in a run, naming the log and what stands under its name when it is
// no file (messages 0/132 and 0/133).
void gsb_CtrlDBErr(int16_t& LogFlag, int16_t MsgNo, int16_t DlgNo, int32_t Key1, int32_t Key2);

// Records a failure that the user is told about in plain words with its details for the
// maintainer (a routine, a table, the failure's own text): a record as above with text in
// place of the message, DlgNo, 0 and 0.
void gsb_LogDbFailureText(const std::string& text, int16_t DlgNo);

// The path of the database error log.
std::string gfn_DbErrLogPath();

// The sequence number that the next record of a log file gets: the number of the last
// readable record plus 1, or 1 when there is none.
int32_t gfn_NextDbErrSeq(const std::string& path);
