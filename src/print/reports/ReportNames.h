#pragma once
// The name lookups of the report rows: a key turned into the name it stands for, already
// shaped as a value fragment of an INSERT's VALUES list ('name', with the comma where the
// routine adds one), and the code-to-word routine of the report texts. They read only the
// name lists g_PrintLists; the builder loads them (gsb_SetPrintInf) first. A key that matches
// nothing gives the blank fragment "' ',"; the first entry of a key wins.
#include <cstdint>
#include <string>
#include <vector>

// 'text' with apostrophes doubled: the quoted text of a name as stored.
std::string gfn_RptQuoted(const std::string& text);

// RMNo -1: the first RM of the slot.
std::string fn_GetRMName(int32_t KZId, int32_t KZSlotNo, int32_t RMNo);
std::string fn_GetMusicName(int32_t KZId, int32_t KZSlotNo);
// Kind receives the message's kind, or 0 when none is found.
std::string fn_GetEvMsgName(int32_t KZId, int32_t EVNo, int32_t& Kind);
// Without a comma.
std::string fn_GetDayProgramName(int32_t KZId, int32_t DayProgramID);
// The zone is named by the amplifier of its SF slot.
std::string fn_GetZoneName(int32_t SFId, int32_t SFSlotNo);
std::string fn_GetCoutNameEX(int32_t KZId, int32_t SFId, int32_t SFSlotNo, int32_t TermNo);
// The n-th control output of the whole list (from 1), without a comma; "' '" outside.
std::string fn_GetCoutName(int32_t n);
// The BGM flag of a music source; -1 when it is not in the list.
int16_t fn_GetMusicBGM(int32_t KZId, int32_t KZSlotNo);
// texts[code], or the code in decimal when code < 0 or code >= count.
std::string fn_SetCnvData(int32_t code, int16_t count, const std::vector<std::string>& texts);
