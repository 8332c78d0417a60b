/*
 * Picks a mark by row position: kPunctListSep (2) takes the third row returned, and later rows are
 * still read.
 */
#include "data/master/Punct.h"

#include "data/master/MasterRead.h"
#include "data/records/DspCtrlInf.h"

std::string gfn_Punct(typPunct mark) {
    std::string text;
    int16_t row = 0;
    gfn_MasterEachRow(g_NameCol, kPunctTable, "", "", [&](const clsRecordSet& rs) {
        if (row++ == mark) {
            text = rs.Fields(0).AsTextOrEmpty();
        }
    });
    return text;
}
