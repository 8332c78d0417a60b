/*
 * Reads texts by group from the master text database, one as a single string and one as a list
 * with an empty end marker.
 */
#include "data/master/MasterInfTexts.h"

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterRead.h"
#include "data/records/DspCtrlInf.h"

std::string gfn_GetCommInf(uint8_t InfNo, uint8_t InfDatNo) {
    return gfn_Guard("gfn_GetCommInf", std::string(), [&] {
        // The preset doubles as the fallback: number 7 without a row reads "7".
        std::string text = std::to_string(InfDatNo);
        gfn_MasterEachRow(
            g_DatCol, "CommInf",
            "InfNo=" + std::to_string(InfNo) + " and InfDatNo=" + std::to_string(InfDatNo),
            "InfNo,InfDatNo", [&](const clsRecordSet& rs) { text = rs.Fields(0).AsText(); });
        return text;
    });
}

int16_t gfn_GetPrintInf(int16_t InfNo, int16_t InfKind, std::vector<std::string>& texts) {
    texts.clear();
    return gfn_Guard("gfn_GetPrintInf", static_cast<int16_t>(kDbFailure), [&] {
        int16_t n = 0;
        gfn_MasterEachRow(
            g_PrnCol, "PrintInf",
            "InfNo=" + std::to_string(InfNo) + " and InfKind=" + std::to_string(InfKind),
            "InfNo,InfKind,InfDatNo",
            [&](const clsRecordSet& rs) { n = gfn_StoreListText(texts, n, rs.Fields(0)); });
        // The query's result code is not looked at, so a failed query and an empty group both
        // arrive here.
        if (n == 0) {
            gfn_DspMsg(32, 1, kTrue, "", "", "");
            return static_cast<int16_t>(kDbFailure);
        }
        // The list holds exactly n texts here; the extra element is the empty end marker.
        texts.resize(static_cast<size_t>(n) + 1);
        return n;
    });
}
