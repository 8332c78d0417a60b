#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One message row as read from the master table DspMsg.
struct typMsgRec {
    std::string Text;
    int32_t Icon = 0;
    int32_t Buttons = 0;
};

// Reads message FormID/MsgNo in the current language into rec. 0 when a row was read,
// -2 when none matched or the read failed; rec keeps what it held when no row is read.
int16_t gfn_MsgCtrlSelectRs(int16_t FormID, int16_t MsgNo, typMsgRec& rec);

// The text of message FormID/MsgNo in the current language, read from the master text
// database at masterPath through a connection of its own that is closed again; empty when it
// cannot be read. Shows nothing: for the start, before the database is the program's own.
std::string gfn_MsgTextInFile(const std::string& masterPath, int16_t FormID, int16_t MsgNo);

// Shows message FormID/MsgNo: beeps when Beep is True (-1), turns each "//" into a line
// break and each "**" into the next insert, and returns the button pressed (0 when the box
// could not be shown).
int16_t gfn_DspMsg(int16_t FormID, int16_t MsgNo, int16_t Beep, const std::string& Ins1,
                   const std::string& Ins2, const std::string& Ins3);

// The first line of a message, without inserts and without showing it.
void gsb_SetMsgContent(int16_t FormID, int16_t MsgNo, std::string& text);

// The text gfn_DspMsg shows for a message text and three inserts.
std::string gfn_ComposeMsg(const std::string& text, const std::string& Ins1,
                           const std::string& Ins2, const std::string& Ins3);

// The same for any number of inserts: "**" beyond the last insert leaves nothing.
std::string gfn_ComposeMsg(const std::string& text, const std::vector<std::string>& inserts);

// The text of message FormID/MsgNo in the chosen language with its inserts, without showing it.
std::string gfn_MsgText(int16_t FormID, int16_t MsgNo, const std::vector<std::string>& inserts);

// The platform style value of a row's icon and button codes.
int gfn_MsgStyle(int32_t icon, int32_t buttons);
