#include "data/model/RefUpkeep.h"

#include "data/model/Checked.h"
#include "data/model/CompoundEdit.h"
#include "data/model/SvFactUpkeep.h"
#include "data/model/UpdData.h"
#include "data/tables/SvFactTable.h"
#include "platform/RuntimeFault.h"

namespace {

// The bit of device number n (1 to 8) in a supervision-factor byte.
uint8_t fn_DeviceBit(int32_t n) {
    if (n < 1 || n > 8) {
        gsb_ThrowOverflow();
    }
    return static_cast<uint8_t>(1U << (n - 1));
}

int16_t fn_Dir(int16_t mode) {
    return mode == 0 ? int16_t{0} : int16_t{1};
}

// Moves the bit of device n in the supervision-factor byte that field names.
int16_t fn_MoveDeviceBit(const char* name, uint8_t typSvFactMove::*field, int32_t n, int16_t mode) {
    return gfn_CompoundEdit(name, kDbFailure, [&] {
        typSvFactMove m;
        m.*field = fn_DeviceBit(n);
        m.Dir = fn_Dir(mode);
        return sb_UpdReldatSvFact(m);
    });
}

}  // namespace

int16_t gsb_UpdReldatRm(int32_t n, int16_t mode) {
    return fn_MoveDeviceBit("gsb_UpdReldatRm", &typSvFactMove::RM, n, mode);
}

int16_t gsb_UpdReldatSAmp(int32_t n, int16_t mode) {
    return fn_MoveDeviceBit("gsb_UpdReldatSAmp", &typSvFactMove::SAmp, n, mode);
}

int16_t gsb_UpdReldatSf(int32_t SFId, int16_t mode) {
    return gfn_CompoundEdit("gsb_UpdReldatSf", kDbFailure, [&]() -> int16_t {
        if (mode != 0) {
            return 0;
        }
        typSvFactMove sf;
        sf.SF = fn_DeviceBit(SFId);
        gsb_Step(sb_UpdReldatSvFact(sf));
        gsb_Step(gsb_UpdReldatSAmp(SFId, 0));
        typSvFactMove ds;
        ds.DsSf = SFId;
        ds.Kind = kSvFactDs;
        return sb_UpdReldatSvFact(ds);
    });
}

int16_t gsb_UpdReldatCin(int32_t firstInput, int16_t mode) {
    return gfn_CompoundEdit("gsb_UpdReldatCin", kDbFailure, [&]() -> int16_t {
        for (uint8_t kind : {kSvFactExtFaultCin, kSvFactCinFault}) {
            typSvFactMove m;
            m.CinPos = firstInput;
            m.Kind = kind;
            m.Dir = fn_Dir(mode);
            gsb_Step(sb_UpdReldatSvFact(m));
        }
        return 0;
    });
}

int16_t gsb_UpdReldatSvFact(std::span<const int32_t> oldUse, std::span<const typSavPF> rows) {
    return gfn_CompoundEdit("gsb_UpdReldatSvFact", kDbFailure, [&]() -> int16_t {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (gfn_At(oldUse, static_cast<int64_t>(i)) == 1 && rows[i].Use == 0) {
                gsb_Step(gsb_UpdDataAt("rmsw_tbl", "SvFactID", rows[i].SvFactID,
                                       kUpdFunction + kUpdName, -1));
            }
        }
        return 0;
    });
}
