#pragma once
// The bulk field reset of the reference upkeep: one UPDATE that sets a chosen group of columns
// to fixed values in every row of a table whose key column lies in a range.
//
//     gsb_UpdData("evmsg_tbl", "EVNo", 9, last = 16, 18, 0, 0, 0, 2)
//       -> UPDATE evmsg_tbl SET Name=NULL,Kind=0 WHERE EVNo>=9 and EVNo<=16 and KZId=2
//
// The columns come from the bits of the mask (enmUpdFieldMask) in a fixed order. Items that
// belong to one KZ unit (patterns, EV messages, day programs, slots) are numbered per unit,
// so the caller names the unit and only its rows change; KZId 0 reaches every row, for items
// numbered across the whole system (zones, amplifiers, outputs, emergency patterns,
// supervision factors) and for tables without a KZId column.
#include <cstdint>
#include <string>
#include <vector>

enum enmUpdFieldMask : int32_t {
    kUpdFunction = 1,
    kUpdName = 2,
    kUpdUse = 4,
    kUpdVolWidth = 8,
    kUpdKind = 16,
    kUpdPri = 32,
    kUpdPriStyle = 64,
    kUpdZone = 128,
    kUpdCout = 256,
    kUpdRM = 512,
    kUpdAmp = 1024,
    kUpdSpOpen = 2048,
    kUpdSpShort = 4096,
    kUpdSpGround = 8192,
    kUpdDS = 16384,
    kUpdSF = 65536,
    kUpdSAmp = 131072,
    kUpdKZSlotNo = 262144,
    kUpdEVNo = 524288,
    kUpdTimes = 1048576,
    kUpdTerminal = 2097152,
    kUpdExtFaultCin = 4194304,
    kUpdCinFault = 8388608,
};

// The SET list of the mask, after the key column itself when keyReset is True (-1).
std::string gfn_UpdDataSetList(const std::string& keyColumn, int32_t mask, int16_t keyReset,
                               uint8_t value, int16_t column);

// Runs the update. A last key of -1 means the first and is set to it. 0 done, -2 when the
// statement was refused (an empty SET list, a column the table lacks) or failed.
int16_t gsb_UpdData(const std::string& table, const std::string& keyColumn, int32_t first,
                    int32_t& last, int32_t mask, int16_t keyReset, uint8_t value, int16_t column,
                    int32_t KZId = 0);
// The same for a single key value.
int16_t gsb_UpdDataAt(const std::string& table, const std::string& keyColumn, int32_t key,
                      int32_t mask, int16_t keyReset, int32_t KZId = 0, uint8_t value = 0,
                      int16_t column = 0);

// A run of consecutive key values, first to last, for one gsb_UpdData call.
struct typIdRun {
    int32_t First = 0;
    int32_t Last = 0;
    bool operator==(const typIdRun&) const = default;
};
// The distinct ids as runs of consecutive values, in ascending order: {7, 3, 4, 3, 9, 8}
// gives 3..4 and 7..9. A run never ends at -1 after a lower first value, since gsb_UpdData
// reads a last key of -1 as the first: -1 starts a run of its own.
std::vector<typIdRun> gfn_IdRuns(std::vector<int32_t> ids);
