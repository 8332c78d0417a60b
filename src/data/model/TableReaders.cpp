#include "data/model/TableReaders.h"

#include "data/model/TableIo.h"
#include "data/tables/TableAccess.h"

int16_t gfn_ReadRM(std::vector<typRm>& rows, int32_t KZId, int32_t KZSlotNo, int32_t RMNo,
                   int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadRM", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_RmSelectRs(KZId, KZSlotNo, RMNo, r); });
}

int16_t gfn_ReadRMSW(std::vector<typRmSw>& rows, int32_t KZId, int32_t KZSlotNo, int32_t RMNo,
                     int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadRMSW", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_RmSwSelectRs(KZId, KZSlotNo, RMNo, 0, r, 0); });
}

int16_t gfn_ReadMusic(std::vector<typMusic>& rows, int32_t KZId, int32_t KZSlotNo, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadMusic", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_MusicSelectRs(KZId, KZSlotNo, r); });
}

int16_t gfn_ReadAmp(std::vector<typAmp>& rows, int32_t SFId, int32_t SFSlotNo, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadAmp", rows, SFId, MsgNo,
                         [&](auto& r) { return gfn_AmpSelectRs(SFId, SFSlotNo, r, 1); });
}

int16_t gfn_ReadSS(std::vector<typSS>& rows, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadSS", rows, 0, MsgNo,
                         [&](auto& r) { return gfn_SSSelectRs(0, 0, r); });
}

int16_t gfn_ReadOutZone(std::vector<typOutZone>& rows, int32_t SFId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadOutZone", rows, SFId, MsgNo,
                         [&](auto& r) { return gfn_OutZoneSelectRs(SFId, 0, 0, r, 1); });
}

int16_t gfn_ReadCIn(std::vector<typCIn>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadCIn", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_CtrInSelectRs(KZId, 0, 0, r, 0); });
}

int16_t gfn_ReadCout(std::vector<typCOut>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadCout", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_CtrOutSelectRs(KZId, 0, 0, r); });
}

int16_t gfn_ReadWatari(std::vector<typWatari>& rows, int32_t SFId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadWatari", rows, SFId, MsgNo,
                         [&](auto& r) { return gfn_WatariSelectRs(SFId, 0, r); });
}

int16_t gfn_ReadEVMsg(std::vector<typEVMsg>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadEVMsg", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_EvMsgSelectRs(KZId, 0, -1, r); });
}

int16_t gfn_ReadKZEQ(std::vector<typKzEq>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadKZEQ", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_KzEqSelectRs(KZId, 0, r); });
}

int16_t gfn_ReadPri(std::vector<typPri>& rows, int32_t KZId, int16_t MsgNo) {
    return gfn_ReadTable("gfn_ReadPri", rows, KZId, MsgNo,
                         [&](auto& r) { return gfn_PriSelectRs(KZId, -1, -1, -1, r); });
}
