#include "data/model/DefaultNames.h"

#include <array>
#include <string_view>

#include "data/app/Guard.h"
#include "data/model/Checked.h"
#include "data/model/Lookups.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"

namespace {

bool BeginsWith(const std::string& name, std::string_view prefix) {
    return name.starts_with(prefix);
}

constexpr std::string_view kStandby = "StandbyAmp-";
constexpr std::string_view kZone = "Zone-";

// Whether a name counts as the default name of the prefix's items.
bool IsDefaultName(const std::string& prefix, const std::string& name) {
    if (prefix == kStandby || prefix == kZone) {
        return BeginsWith(name, kStandby) || BeginsWith(name, kZone);
    }
    return BeginsWith(name, prefix);
}

// Applies name(row, position from 1) to the first count rows.
template <class Row, class Name>
void RenameRows(const char* procName, std::vector<Row>& rows, int16_t count, Name name) {
    gsb_Guard(procName, [&] {
        const int32_t n = gfn_ScanCount(count);
        for (int32_t i = 0; i < n; ++i) {
            Row& row = gfn_At(rows, i);
            row.Name = name(row, i + 1);
        }
    });
}

}  // namespace

std::string gfn_GetDefNm(const std::string& prefix, int32_t number1, int32_t number2,
                         const std::string& name, int32_t number3, int32_t number4) {
    if (prefix == "Slot-") {
        return prefix + std::to_string(number2);
    }
    static constexpr std::array<std::string_view, 7> kKnown = {"RM-", "SW-",  "Ain-", kStandby,
                                                               kZone, "Cin-", "Cout-"};
    bool known = false;
    for (std::string_view p : kKnown) {
        known = known || prefix == p;
    }
    if (!known) {
        return {};
    }
    if (!IsDefaultName(prefix, name)) {
        return name;
    }
    if (prefix == "SW-") {
        return prefix + std::to_string(number2) + "-" + std::to_string(number3) + "-" +
               std::to_string(number4);
    }
    if (prefix == "Ain-") {
        return prefix + std::to_string(number2);
    }
    return prefix + std::to_string(number1);
}

void gsb_SetDefRMNm(std::vector<typRm>& rows, int16_t count) {
    RenameRows("gsb_SetDefRMNm", rows, count,
               [](const typRm& r, int32_t pos) { return gfn_GetDefNm("RM-", pos, 0, r.Name); });
}

bool gfn_SetDefSWName(typRmSw& key) {
    if (key.Function != 0 && key.Name.empty()) {
        key.Name = gfn_GetDefNm("SW-", 0, key.KZSlotNo, "SW-", key.RMNo, key.SWNo);
        return true;
    }
    if (key.Function == 0 && !key.Name.empty()) {
        key.Name.clear();
        return true;
    }
    return false;
}

void gsb_SetDefRMSWNm(std::vector<typRmSw>& rows, int16_t count) {
    RenameRows("gsb_SetDefRMSWNm", rows, count, [](const typRmSw& r, int32_t) {
        return gfn_GetDefNm("SW-", 0, r.KZSlotNo, r.Name, r.RMNo, r.SWNo);
    });
}

void gsb_SetDefMusicNm(std::vector<typMusic>& rows, int16_t count) {
    RenameRows("gsb_SetDefMusicNm", rows, count, [](const typMusic& r, int32_t) {
        return gfn_GetDefNm("Ain-", 0, r.KZSlotNo, r.Name);
    });
}

void gsb_SetDefAmpNm(std::vector<typAmp>& rows, int16_t count) {
    int32_t standby = 1;
    int32_t ordinary = 1;
    RenameRows("gsb_SetDefAmpNm", rows, count, [&](const typAmp& r, int32_t) {
        if (r.StandbyFlg == 1) {
            return gfn_GetDefNm(std::string(kStandby), standby++, 0, r.Name);
        }
        return gfn_GetDefNm(std::string(kZone), ordinary++, 0, r.Name);
    });
}

void gsb_SetDefOutZoneNm(std::vector<typOutZone>& zones, int16_t count,
                         const std::vector<typAmp>& amps, int16_t ampCount) {
    int32_t ampNo = 0;
    RenameRows("gsb_SetDefOutZoneNm", zones, count, [&](const typOutZone& z, int32_t) {
        const int32_t no = gfn_GetAmpNoEX(amps, ampCount, z.SFId, z.SFSlotNo, 0);
        if (no != 0) {
            ampNo = no;
        }
        return gfn_GetDefNm(std::string(kZone), ampNo, 0, z.Name);
    });
}

namespace {

// Reads every terminal row of one kind, names it by its number within its KZ unit and writes
// all rows back.
template <class Row, class Read, class Write>
int16_t RenumberTerminals(const char* procName, const std::string& prefix, Read read, Write write) {
    return gfn_Guard(procName, int16_t{0}, [&]() -> int16_t {
        std::vector<Row> rows;
        const int16_t n = read(rows);
        if (n <= 0) {
            return 0;
        }
        int32_t number = 0;
        for (int32_t i = 0; i < n; ++i) {
            number = (i > 0 && rows[i].KZId == rows[i - 1].KZId) ? number + 1 : 1;
            rows[i].Name = gfn_GetDefNm(prefix, number, 0, rows[i].Name);
        }
        const std::vector<int16_t> changed(static_cast<std::size_t>(n), -1);
        return write(rows, n, changed);
    });
}

}  // namespace

int16_t gsb_SetDefCinNm() {
    return RenumberTerminals<typCIn>(
        "gsb_SetDefCinNm", "Cin-", [](auto& rows) { return gfn_ReadCIn(rows, 0, 200); },
        [](auto& rows, int16_t n, const auto& flags) {
            return gsb_WriteCIn(rows, n, flags, 1, 201);
        });
}

int16_t gsb_SetDefCoutNm() {
    return RenumberTerminals<typCOut>(
        "gsb_SetDefCoutNm", "Cout-", [](auto& rows) { return gfn_ReadCout(rows, 0, 210); },
        [](auto& rows, int16_t n, const auto& flags) {
            return gsb_WriteCout(rows, n, flags, 1, 211);
        });
}

std::string gfn_GetPtnNm(int16_t kind, std::string& name, int32_t Use, int32_t /*KZId*/,
                         int32_t number) {
    static constexpr std::array<std::string_view, 10> kPrefix = {
        "OUTPTN-", "INTPTN-", "EVPTN-",   "BASEPTN-",  "VOLPTN-",
        "EMRPTN-", "SAVPF-",  "DAYPROG-", "WEEKPROG-", "HOLIDAYPROG-"};
    if (Use == 0) {
        name.clear();
        return {};
    }
    const std::string_view prefix =
        kind >= 0 && kind < static_cast<int16_t>(kPrefix.size()) ? kPrefix[kind] : "";
    if (!name.empty() && !BeginsWith(name, prefix)) {
        return name;
    }
    name = std::string(prefix) + std::to_string(number);
    return name;
}
