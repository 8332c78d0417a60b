/*
 * Writes project rows straight through the table functions, which return 0 on success; each helper
 * turns that into a bool. Chains of "ok = ok && ..." skip every write after the first failure, but
 * rows already written stay. AddSample puts the helpers together in the order of the layout: the
 * system row, then each KZ unit with its terminals, microphones and music, then its SF units with
 * their amplifiers and zones.
 */
#include "DemoProject.h"

#include "data/tables/AmpZoneTables.h"
#include "data/tables/CtrTables.h"
#include "data/tables/KzTables.h"
#include "data/tables/MusicEqTables.h"
#include "data/tables/PriEvMsgTables.h"
#include "data/tables/RmTable.h"
#include "data/tables/SfTables.h"
#include "data/tables/SsWatariTables.h"
#include "data/tables/SystemTable.h"

namespace demo {

bool AddSystem(int runType) {
    typSystem sys;
    sys.Id = 1;
    sys.RunType = runType;
    sys.ProjName = "Hall";
    return gfn_SystemAddRs(sys) == 0;
}

bool AddKz(int kz, std::vector<int> modules) {
    typKz unit;
    unit.KZId = kz;
    unit.Name = "KZ-" + std::to_string(kz);
    bool ok = gfn_KzAddRs(unit) == 0;
    // Pads a short list with 0 and cuts a long one, so the index below is always in range: {1, 1,
    // 2, 2} becomes 1, 1, 2, 2, 0, 0, 0, 0. The list is a copy; the caller's stays as it is.
    modules.resize(8, 0);
    for (int slot = 1; slot <= 8; ++slot) {
        ok = ok && gfn_KzSlotAddRs(typKzSlot{kz, slot, "Slot-" + std::to_string(slot),
                                             modules[static_cast<std::size_t>(slot - 1)], 0}) == 0;
    }
    return ok;
}

// A KZ unit's own 16 control inputs and outputs, as adding the unit in the program writes them.
bool AddKzTerminals(int kz) {
    bool ok = true;
    for (int t = 1; t <= 16; ++t) {
        typCIn in;
        in.KZId = kz;
        in.TermNo = t;
        in.Name = "Cin-" + std::to_string(t);
        ok = ok && gfn_CtrInAddRs(in) == 0;
        ok = ok && gfn_CtrOutAddRs(typCOut{kz, 0, 0, t, "Cout-" + std::to_string(t)}) == 0;
    }
    return ok;
}

bool AddSf(int sf, int kz, std::vector<int> modules, bool standby) {
    typSf unit;
    unit.SFId = sf;
    unit.Name = "SF-" + std::to_string(sf);
    unit.KZId = kz;
    unit.SAmpUse = standby ? 1 : 0;
    // The name is written whether or not standby is set; SAmpUse alone carries the choice.
    unit.SAmpName = "SAmp-" + std::to_string(sf);
    bool ok = gfn_SFAddRs(unit) == 0;
    modules.resize(10, 0);
    for (int slot = 1; slot <= 10; ++slot) {
        ok = ok && gfn_SfSlotAddRs(typSfSlot{sf, slot, "Slot-" + std::to_string(slot),
                                             modules[static_cast<std::size_t>(slot - 1)]}) == 0;
    }
    return ok;
}

bool AddRm(int kz, int slot, int rmNo, int device, int kind) {
    typRm rm;
    rm.KZId = kz;
    rm.KZSlotNo = slot;
    rm.RMNo = rmNo;
    // Numbered by rmNo alone, so the first microphones of slots 1 and 2 are both "RM-1".
    rm.Name = "RM-" + std::to_string(rmNo);
    rm.Device = device;
    rm.Kind = kind;
    return gfn_RmAddRs(rm) == 0;
}

bool AddMusic(int kz, int slot) {
    typMusic m;
    m.KZId = kz;
    m.KZSlotNo = slot;
    m.Name = "BGM-" + std::to_string(slot);
    return gfn_MusicAddRs(m) == 0;
}

bool AddAmp(int sf, int slot, bool standby, const std::string& name) {
    typAmp a;
    a.SFId = sf;
    a.SFSlotNo = slot;
    a.StandbyFlg = standby ? 1 : 0;
    // Without a name given, slot 3 of SF unit 2 gets "Amp-2-3".
    a.Name = name.empty() ? "Amp-" + std::to_string(sf) + "-" + std::to_string(slot) : name;
    return gfn_AmpAddRs(a) == 0;
}

bool AddZone(int sf, int slot, int ss) {
    // A zone hangs from its slot's SS row; the row counts the slot's zones.
    typSS row{sf, slot, "SS-" + std::to_string(slot), ss};
    // ss is both the zone's number and the new count, so a slot's zones must be added in the order
    // 1, 2, 3: the first inserts the row with count 1, the next ones update it to 2 and 3.
    // Starting at 2 would update a row that was never inserted.
    if (ss == 1 ? gfn_SSAddRs(row) != 0 : gfn_SSUpDateRs(row) != 0) {
        return false;
    }
    return gfn_OutZoneAddRs(typOutZone{sf, slot, ss,
                                       "Zone-" + std::to_string(sf) + "-" + std::to_string(slot) +
                                           "-" + std::to_string(ss)}) == 0;
}

bool AddCin(int sf, int slot) {
    bool ok = true;
    for (int t = 1; t <= 16; ++t) {
        typCIn c;
        // The KZ unit is fixed at 1, whichever unit the SF unit itself belongs to.
        c.KZId = 1;
        c.SFId = sf;
        c.SFSlotNo = slot;
        c.TermNo = t;
        c.Name = "Cin";
        ok = ok && gfn_CtrInAddRs(c) == 0;
    }
    return ok;
}

bool AddCout(int sf, int slot) {
    bool ok = true;
    for (int t = 1; t <= 16; ++t) {
        ok = ok && gfn_CtrOutAddRs(typCOut{1, sf, slot, t, "Cout"}) == 0;
    }
    return ok;
}

bool AddWatari(int sf, int slot) {
    return gfn_WatariAddRs(typWatari{sf, slot, "Link"}) == 0;
}

bool AddEvMsg(int kz, int evNo, int kind) {
    return gfn_EvMsgAddRs(typEvMsg{kz, evNo, "Msg", kind}) == 0;
}

// SF numbers run on across the KZ units: with sfPerKz {2, 1}, KZ unit 1 gets SF units 1 and 2, and
// KZ unit 2 gets SF unit 3.
bool AddSample(const std::vector<int>& sfPerKz, int rmPerSlot, int ampSlots, int zonesPerAmp) {
    bool ok = AddSystem(0);
    int sf = 0;
    for (int kz = 1; kz <= static_cast<int>(sfPerKz.size()); ++kz) {
        // Remote-microphone input modules in slots 1 and 2 for the RMs, audio input modules in
        // slots 3 and 4 for the music sources: the program's own edits keep a slot's rows and
        // its module in step, and an RM's save needs its slot's module.
        ok = ok && AddKz(kz, {1, 1, 2, 2}) && AddKzTerminals(kz);
        for (int slot = 1; slot <= 2; ++slot) {
            for (int r = 1; r <= rmPerSlot; ++r) {
                // Varies device and kind over the microphones of a slot: numbers 1, 2, 3 get
                // devices 1, 0, 1 and kinds 1, 2, 0.
                ok = ok && AddRm(kz, slot, r, r % 2, r % 3);
            }
        }
        ok = ok && AddMusic(kz, 3) && AddMusic(kz, 4);
        // Stops at eight SF units in all, without failing: {5, 5} gives KZ unit 2 only the units 6
        // to 8.
        for (int k = 0; k < sfPerKz[static_cast<std::size_t>(kz - 1)] && sf < 8; ++k) {
            ++sf;
            std::vector<int> modules(10, 0);
            // An amplifier module of one zone, or the one of up to five zones for more.
            for (int s = 0; s < ampSlots; ++s) {
                // The list has ten entries and the index is not checked, so ampSlots must not
                // exceed 10.
                modules[static_cast<std::size_t>(s)] = zonesPerAmp > 1 ? 4 : 2;
            }
            // SF units with an odd number get the standby amplifier.
            ok = ok && AddSf(sf, kz, modules, sf % 2 == 1);
            for (int s = 1; s <= ampSlots; ++s) {
                ok = ok && AddAmp(sf, s);
                for (int z = 1; z <= zonesPerAmp; ++z) {
                    ok = ok && AddZone(sf, s, z);
                }
            }
        }
    }
    return ok;
}
}  // namespace demo
