/*
 * Reads and writes the rows of pri_tbl and evmsg_tbl as typPri and typEvMsg records. One
 * descriptor per table pairs its columns with record members, and the selects, writers and deletes
 * of that table take it, or its table name, from there. The functions add the condition and the
 * row order and leave the database work to the shared row helpers. A key that is not given is
 * marked differently in the two selects: by -1 throughout for pri_tbl, by 0 for EVNo and -1 for
 * Kind in evmsg_tbl.
 */
#include "data/tables/PriEvMsgTables.h"

#include "data/tables/TableConditions.h"
#include "data/tables/TableFrame.h"

namespace {
// Needed beside 0 because 0 is a value that can be searched for in these columns.
constexpr int32_t kNotGiven = -1;
}

const clsTableDesc<typPri>& gfn_PriDesc() {
    using R = typPri;
    static const clsTableDesc<R> desc("pri_tbl", Col("KZId", &R::KZId),
                                      Col("KZSlotNo", &R::KZSlotNo), Col("RMNo", &R::RMNo),
                                      Col("EVNo", &R::EVNo), Col("Kind", &R::Kind),
                                      Col("Pri", &R::Pri), Col("PriStyle", &R::PriStyle));
    return desc;
}

const clsTableDesc<typEvMsg>& gfn_EvMsgDesc() {
    using R = typEvMsg;
    static const clsTableDesc<R> desc("evmsg_tbl", Col("KZId", &R::KZId), Col("EVNo", &R::EVNo),
                                      Col("Name", &R::Name), Col("Kind", &R::Kind));
    return desc;
}

int16_t gfn_PriSelectRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t EVNo,
                        std::vector<typPri>& recs) {
    auto where = [&] {
        if (KZId == 0) {
            return std::string();
        }
        std::vector<std::string> terms{gfn_KeyTerm("KZId", KZId)};
        const typKeyArg rest[] = {{"KZSlotNo", KZSlotNo}, {"RMNo", RMNo}, {"EVNo", EVNo}};
        // The first key not given ends the chain, even if a later one holds a value: KZId 3, slot
        // 0, RM -1, message 5 tests KZId 3 and slot 0 and ignores the 5.
        for (const auto& k : rest) {
            if (k.Value == kNotGiven) {
                break;
            }
            terms.push_back(gfn_KeyTerm(k.Column, k.Value));
        }
        return gfn_JoinTerms(terms);
    };
    return gfn_SelectRows("gfn_PriSelectRs", gfn_PriDesc(), enmSelShape::B, recs, where, "");
}

int16_t gfn_PriUpDateRs(const typPri& rec) {
    return gfn_UpdateRow("gfn_PriUpDateRs", gfn_PriDesc(), rec);
}

int16_t gfn_PriUpDateChanged(const typPri& before, const typPri& rec) {
    return gfn_UpdateChangedFoundRow("gfn_PriUpDateRs", gfn_PriDesc(), before, rec);
}

int16_t gfn_PriAddRs(const typPri& rec) {
    return gfn_AddRow("gfn_PriAddRs", gfn_PriDesc(), rec);
}

int16_t gfn_PriDeleteRs(int32_t KZId, int32_t KZSlotNo, int32_t RMNo, int32_t EVNo, int32_t mode) {
    std::string where;
    // The mode alone decides which keys count; the others are ignored. Mode 3 passes over slot and
    // RM, so KZId 2 with EVNo 7 takes message 7 in each slot and RM of unit 2.
    switch (mode) {
        case 0:
            where = gfn_KeyTerms({{"KZId", KZId}});
            break;
        case 1:
            where = gfn_KeyTerms({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}});
            break;
        case 2:
            where = gfn_KeyTerms({{"KZId", KZId}, {"KZSlotNo", KZSlotNo}, {"RMNo", RMNo}});
            break;
        case 3:
            where = gfn_KeyTerms({{"KZId", KZId}, {"EVNo", EVNo}});
            break;
        default:
            break;
    }
    return gfn_DeleteRows("gfn_PriDeleteRs", gfn_PriDesc().Table(), where);
}

int16_t gfn_EvMsgSelectRs(int32_t KZId, int32_t EVNo, int32_t Kind, std::vector<typEvMsg>& recs) {
    auto where = [&] {
        if (KZId == 0) {
            return std::string();
        }
        // Kind narrows on its own, also when EVNo is 0; Kind 0 is a real filter. With KZId 0
        // neither is looked at.
        return gfn_JoinTerms({gfn_KeyCascade({{"KZId", KZId}, {"EVNo", EVNo}}),
                              Kind != kNotGiven ? gfn_KeyTerm("Kind", Kind) : ""});
    };
    return gfn_SelectRows("gfn_EvMsgSelectRs", gfn_EvMsgDesc(), enmSelShape::A, recs, where,
                          "KZId,EVNo");
}

int16_t gfn_EvMsgUpDateRs(const typEvMsg& rec) {
    return gfn_UpdateRow("gfn_EvMsgUpDateRs", gfn_EvMsgDesc(), rec);
}

int16_t gfn_EvMsgAddRs(const typEvMsg& rec) {
    return gfn_AddRow("gfn_EvMsgAddRs", gfn_EvMsgDesc(), rec);
}

int16_t gfn_EvMsgDeleteRs(int32_t KZId, int32_t EVNo) {
    return gfn_DeleteRows("gfn_EvMsgDeleteRs", gfn_EvMsgDesc().Table(),
                          gfn_KeyCascade({{"KZId", KZId}, {"EVNo", EVNo}}));
}
