#include "data/tables/SvFactReach.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/tables/SvFactTable.h"
#include "data/tables/TableFrame.h"

namespace {

// The columns whose value any upkeep run tests before it changes a pattern: the factor bytes
// and maps it moves or clears, and the output a pattern drives.
std::string fn_ReachCondition() {
    std::string columns = "RM|EV|SF|SAmp|DS1|DS2|KZId|SFId|SFSlotNo|TermNo";
    const auto run = [&columns](const char* prefix, int count) {
        for (int n = 1; n <= count; ++n) {
            columns += "|" + std::string(prefix) + std::to_string(n);
        }
    };
    run("Amp", 13);
    run("Sp_Open", 13);
    run("Sp_Short", 13);
    run("Sp_Ground", 13);
    run("ExtFaultCin", 16);
    run("CinFault", 16);
    // A NULL makes the whole expression NULL and the row is read, so that its reader meets the
    // damaged value as it would have met it reading the whole table.
    return "coalesce(" + columns + ",1)<>0";
}

struct typReach {
    int Scopes = 0;
    bool Held = false;
    uint64_t Mark = 0;           // the table's change mark the rows were read at
    std::vector<typSavPF> Rows;  // SvFactID order
};

typReach& fn_Reach() {
    static typReach reach;
    return reach;
}

uint64_t fn_TableMark() {
    return g_ProjectDb.ChangeMark(gfn_SvFactDesc().Table());
}

// Whether the kept rows are still what the file holds: nothing but the reach's own writes has
// changed the table (or rolled back, or failed) since they were read.
bool fn_KeptRowsStand() {
    const typReach& reach = fn_Reach();
    return reach.Held && reach.Mark == fn_TableMark();
}

int16_t fn_ReadReach(std::vector<typSavPF>& rows) {
    static const std::string condition = fn_ReachCondition();
    return gfn_SelectRows("gfn_SerSelectReached", gfn_SvFactDesc(), enmSelShape::B, rows, condition,
                          "SvFactID");
}

}  // namespace

clsSvFactReachScope::clsSvFactReachScope() : m_Owner(fn_Reach().Scopes == 0) {
    ++fn_Reach().Scopes;
}

clsSvFactReachScope::~clsSvFactReachScope() {
    --fn_Reach().Scopes;
    if (m_Owner) {
        gsb_ForgetSvFactReach();
    }
}

int16_t gfn_SerSelectReached(const std::function<bool(const typSavPF&)>& pass,
                             std::vector<typSavPF>& recs) {
    typReach& reach = fn_Reach();
    std::vector<typSavPF> own;
    std::vector<typSavPF>& rows = reach.Scopes > 0 ? reach.Rows : own;
    recs.clear();
    if (reach.Scopes == 0 || !fn_KeptRowsStand()) {
        gsb_ForgetSvFactReach();
        const int16_t read = fn_ReadReach(rows);
        if (read == kTblFailed) {
            return read;
        }
        reach.Held = reach.Scopes > 0;
        reach.Mark = fn_TableMark();
    }
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(recs), pass);
    return recs.empty() ? gfn_ShapeEmpty(enmSelShape::B, kDbNoRows)
                        : static_cast<int16_t>(recs.size());
}

int16_t gfn_SerUpDateReached(const typSavPF& rec) {
    const bool stood = fn_KeptRowsStand();
    const int16_t result = gfn_UpdateRow("gfn_SerUpDateRs", gfn_SvFactDesc(), rec);
    typReach& reach = fn_Reach();
    if (!reach.Held) {
        return result;
    }
    const auto kept = std::find_if(reach.Rows.begin(), reach.Rows.end(),
                                   [&](const typSavPF& r) { return r.SvFactID == rec.SvFactID; });
    if (!stood || result != kDbDone || kept == reach.Rows.end()) {
        gsb_ForgetSvFactReach();  // the file holds what the next read finds, not the copy
    } else {
        *kept = rec;
        reach.Mark = fn_TableMark();  // this write alone moved the mark: the copy follows it
    }
    return result;
}

void gsb_ForgetSvFactReach() {
    typReach& reach = fn_Reach();
    reach.Held = false;
    reach.Rows.clear();
}
