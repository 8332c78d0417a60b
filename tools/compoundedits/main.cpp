// Runs one fixed series of the configuration model's compound edits on a project file, in
// place: module slots of SF units 1 and 2 emptied, the last SF unit deleted four times as the
// diagram deletes it, the last KZ unit deleted, a KZ slot emptied, then a KZ unit and an SF
// unit added. Like the diagram, it deletes an SF unit only while its KZ unit keeps another;
// the only SF unit of a KZ unit goes with its KZ unit, and KZ unit 1 keeps its own, so the
// file stays one the program opens. Two builds of the program run on copies of one file must
// leave the same file: compare `sqlite3 FILE .dump` of the two copies.
//
//     build/bin/teron_compound_edits FILE
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "data/records/KzStatus.h"
#include "diagram/edit/UnitEdits.h"

namespace {

// The largest key of a table, 0 when it has no row.
int fn_Max(const char* column, const char* table) {
    const std::string sql = std::string("SELECT MAX(") + column + ") FROM " + table;
    sqlite3_stmt* st = nullptr;
    int value = 0;
    if (sqlite3_prepare_v2(g_ProjectDb.Handle(), sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW) {
        value = sqlite3_column_int(st, 0);
    }
    sqlite3_finalize(st);
    return value;
}

// Runs one edit and reads the project's lists again, as the program does after it.
bool fn_Step(const char* name, int16_t result) {
    std::printf("%s: %d\n", name, result);
    return gfn_ReadData() == 0;
}

// Whether the KZ unit of the last SF unit keeps another SF unit: only then does the diagram
// offer to delete the SF unit on its own.
bool fn_LastSfHasSibling() {
    const int32_t KZId = g_SfUnitTbl.back().KZId;
    return KZId >= 1 && KZId <= 8 &&
           g_KzStatus.KzSf.at(static_cast<std::size_t>(KZId - 1)).SfCnt > 1;
}

// Whether the last SF unit may go: on its own, or with its KZ unit, the last one, unless that
// is KZ unit 1.
bool fn_LastSfMayGo() {
    return !g_SfUnitTbl.empty() && (fn_LastSfHasSibling() || g_SfUnitTbl.back().KZId > 1);
}

// Deletes the last SF unit as the diagram does: on its own while its KZ unit keeps another,
// else with its KZ unit.
bool fn_DelLastSf() {
    if (fn_LastSfHasSibling()) {
        gsb_DelSF(g_SfUnitTbl.back().SFId, false);
        return fn_Step("gsb_DelSF", 0);
    }
    gsb_DelKZ(g_SfUnitTbl.back().KZId);
    return fn_Step("gsb_DelKZ", 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: teron_compound_edits FILE\n");
        return 2;
    }
    if (g_ProjectDb.OpenDB(argv[1]) != kTrue || gfn_ReadData() != 0) {
        std::fprintf(stderr, "%s cannot be opened as a project\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (int sf = 1; sf <= 2 && ok; ++sf) {
        for (int slot = 9; slot >= 3 && ok; slot -= 2) {
            ok = fn_Step("fnc_SfSlotDelete", fnc_SfSlotDelete(sf, slot));
        }
    }
    for (int i = 0; i < 4 && ok && fn_LastSfMayGo(); ++i) {
        ok = fn_DelLastSf();
    }
    if (const int kz = fn_Max("KZId", "kz_tbl"); ok && kz > 1) {
        gsb_DelKZ(kz);
        ok = fn_Step("gsb_DelKZ", 0);
    }
    ok = ok && fn_Step("fnc_KzSlotDelete", fnc_KzSlotDelete(1, 3));
    if (ok) {
        gsb_AddKZ();
        ok = fn_Step("gsb_AddKZ", 0);
    }
    if (ok) {
        gsb_AddSF();
        ok = fn_Step("gsb_AddSF", 0);
    }
    g_ProjectDb.CloseDB();
    return ok ? 0 : 1;
}
