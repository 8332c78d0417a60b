#include "data/model/TableWriters.h"

#include "data/model/TableIo.h"
#include "data/tables/TableAccess.h"

namespace {

// A writer of a single row: the row as a list of one.
template <class Row, class Update>
int16_t WriteOne(const char* procName, Row& row, int16_t flag, int32_t logKey, int16_t MsgNo,
                 Update update) {
    std::vector<Row> one{row};
    const int16_t result = gfn_WriteTable(
        procName, one, 1, typRowFlags{.All = flag, .Single = true}, logKey, MsgNo, update);
    row = one[0];
    return result;
}

}  // namespace

int16_t gsb_WriteSystem(typSystem& row, int16_t flag, int32_t logKey, int16_t MsgNo) {
    return WriteOne("gsb_WriteSystem", row, flag, logKey, MsgNo,
                    [](typSystem& r) { return gfn_SystemUpDateRs(r); });
}

int16_t gsb_WriteKZ(typKz& row, int16_t flag, int32_t logKey, int16_t MsgNo) {
    return WriteOne("gsb_WriteKZ", row, flag, logKey, MsgNo,
                    [](typKz& r) { return gfn_KZUpDateRs(r); });
}

int16_t gsb_WriteRM(std::vector<typRm>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                    int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteRM", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typRm& r) { return gfn_RmUpDateRs(r); });
}

int16_t gsb_WriteRMSW(std::vector<typRmSw>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteRMSW", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typRmSw& r) { return gfn_RmSwUpDateRs(r); });
}

int16_t gsb_WriteMusic(std::vector<typMusic>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteMusic", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typMusic& r) { return gfn_MusicUpDateRs(r); });
}

int16_t gsb_WriteAmp(std::vector<typAmp>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                     int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteAmp", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typAmp& r) { return gfn_AmpUpDateRs(r); });
}

int16_t gsb_WriteOutZone(std::vector<typOutZone>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                         int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteOutZone", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typOutZone& r) { return gfn_OutZoneUpDateRs(r); });
}

int16_t gsb_WriteCIn(std::vector<typCIn>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                     int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteCIn", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typCIn& r) { return gfn_CtrInUpDateRs(r); });
}

int16_t gsb_WriteCout(std::vector<typCOut>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteCout", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typCOut& r) { return gfn_CtrOutUpDateRs(r); });
}

int16_t gsb_WriteEVMsg(std::vector<typEVMsg>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                       int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteEVMsg", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typEVMsg& r) { return gfn_EvMsgUpDateRs(r); });
}

int16_t gsb_WriteKZEQ(std::vector<typKzEq>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                      int16_t MsgNo) {
    return gfn_WriteTable("gsb_WriteKZEQ", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typKzEq& r) { return gfn_KzEqUpDateRs(r); });
}

int16_t gsb_WritePri(std::vector<typPri>& rows, int16_t n, ChgFlags flags, int32_t logKey,
                     int16_t MsgNo) {
    return gfn_WriteTable("gsb_WritePri", rows, n, typRowFlags{.PerRow = flags}, logKey, MsgNo,
                          [](typPri& r) { return gfn_PriUpDateRs(r); });
}
