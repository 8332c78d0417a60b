#pragma once
// The pattern parser frame, shared by the pattern and emergency-pattern kinds: the kind's
// length (201), number 0 "nothing here", number asked for (202); read(number, rows) reads the one
// pattern row (none: 203); the row is marked in use and named through gfn_GetPtnNm
// (nameKind, number + nameOffset); store(row) copies the payload and returns 1 when the
// pattern is in use, 0 when empty (the row is then not in use and unnamed), -1 when it failed
// with errCode set; write(row) stores it (203 when nothing was written).
#include <string>
#include <vector>

#include "comm/messages/MsgShapes.h"
#include "data/model/DefaultNames.h"

template <class Rec, class Read, class Store, class Write>
bool gfn_SprPattern(const char* proc, int16_t nameKind, int32_t nameOffset, uint8_t& errCode,
                    Read&& read, Store&& store, Write&& write) {
    return gfn_SprKind(proc, errCode, [&] {
        const uint8_t number = gfn_Pay(0);
        const enmRecNo no = gfn_RecNo(number, errCode);
        if (no != enmRecNo::Match) {
            return no == enmRecNo::Nothing;
        }
        std::vector<Rec> rows;
        if (read(number, rows) < 1 || rows.empty()) {
            errCode = 203;
            return false;
        }
        Rec& rec = rows[0];
        rec.Use = 1;
        gfn_GetPtnNm(nameKind, rec.Name, 1, g_CommUnitNo, number + nameOffset);
        const int inUse = store(rec);
        if (inUse < 0) {
            return false;
        }
        if (inUse == 0) {
            rec.Use = 0;
            rec.Name.clear();
        }
        return fn_Stored([&] { return write(rec); }, errCode);
    });
}
