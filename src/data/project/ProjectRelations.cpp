// The 56 relations of a project file, grouped by the creator that makes them. The cascading
// relations run from the unit tables to the rows below them; the others are recorded only,
// and the program keeps those references consistent itself.
#include "data/project/ProjectSchema.h"

namespace {

using Fields = std::vector<std::string>;

// A relation of the KZ unit to one of its tables, over KZId.
typRelationDef fn_KzRelation(const char* name, const char* out) {
    // KZId is the whole primary key of kz_tbl, so a row of out belongs to exactly one unit and
    // goes with it when the unit is deleted or renumbered. The relation has a single field pair,
    // which gfn_KZRelation needs: its group is marked OneCall, and that way of making relations
    // takes one pair for each.
    return {name, "kz_tbl", {"KZId"}, out, {"KZId"}, kRelCascade};
}

// A recorded relation from a pattern or program table numbered within its KZ unit.
typRelationDef fn_UnitNumbered(const char* name, const char* pri, const char* field,
                               const char* out) {
    // The pair of KZId and field is the primary key of pri, and the field has the same name on
    // both sides. KZId has to be in the relation because each unit numbers its own rows: BasePtnID
    // 3 of unit 1 and BasePtnID 3 of unit 2 are different patterns, and a match on BasePtnID alone
    // would join both.
    return {name, pri, {"KZId", field}, out, {"KZId", field}, kRelRecorded};
}

// Builds the groups by position, so the order of the members in typRelationGroup and
// typRelationDef is fixed by this list. A field list on the left is matched with the one on the
// right by index and must be as long. The field names must be those of ProjectTables.cpp, with the
// same letter case.
std::vector<typRelationGroup> fn_BuildRelations() {
    // The primary key of both kzslot_tbl and music_tbl. The tables that refer to it hold the two
    // fields under the same names, so one list serves as both sides of a relation.
    const Fields slot{"KZId", "KZSlotNo"};
    // The primary key of rm_tbl and the first three fields of the key of rmsw_tbl, so one rm_tbl
    // row owns the switches that differ only in SWNo.
    const Fields rm{"KZId", "KZSlotNo", "RMNo"};
    // The primary key of sfslot_tbl, amp_tbl, ss_tbl and watari_tbl alike: each of the last three
    // has at most one row for a slot.
    const Fields sfSlot{"SFId", "SFSlotNo"};
    // The primary key of zone_tbl. rmsw_tbl repeats these names, but cin_tbl holds them as its
    // Monitor_ fields, because its own SFId and SFSlotNo already say where the input itself is.
    const Fields zone{"SFId", "SFSlotNo", "SSNo"};
    // The cascades form chains: deleting a kz_tbl row takes its sf_tbl rows, then their sfslot_tbl
    // rows, then ss_tbl and at last zone_tbl. No cascade reaches pri_tbl or basezone_tbl, so code
    // that deletes a unit or a slot has to remove their rows itself. A left field may occur
    // several times: Ev_RmSw matches the one EVNo of a message with EVNo, EVNo_War, EVNo_Eva,
    // EVNo_Fal and EVNo_Res of rmsw_tbl.
    return {
        {"gfn_KZRelation",
         true,
         {fn_KzRelation("Kz_KzSlot", "kzslot_tbl"), fn_KzRelation("Kz_Eq", "kzeq_tbl"),
          fn_KzRelation("Kz_Ev", "evmsg_tbl"), fn_KzRelation("Kz_Sf", "sf_tbl"),
          fn_KzRelation("Kz_In", "cout_tbl"), fn_KzRelation("Kz_Out", "cin_tbl"),
          fn_KzRelation("Kz_BasePtn", "baseptn_tbl"), fn_KzRelation("Kz_IntPtn", "intptn_tbl"),
          fn_KzRelation("Kz_VolPtn", "volptn_tbl"), fn_KzRelation("Kz_OutPtn", "outptn_tbl"),
          fn_KzRelation("Kz_EvPtn", "evptn_tbl"), fn_KzRelation("Kz_TimeEvent", "timerevent_tbl"),
          fn_KzRelation("Kz_HolIDay", "holidayprogram_tbl"),
          fn_KzRelation("Kz_Week", "weekprogram_tbl"), fn_KzRelation("Kz_Day", "dayprogram_tbl")}},
        {"gfn_KZSlotRelation",
         false,
         {{"KzSlot_RM", "kzslot_tbl", slot, "rm_tbl", slot, kRelCascade},
          {"KzSlot_Music", "kzslot_tbl", slot, "music_tbl", slot, kRelCascade}}},
        {"gfn_MusicRelation",
         false,
         {{"Music_Pri", "music_tbl", slot, "pri_tbl", slot, kRelRecorded},
          {"Music_IntPtn", "music_tbl", slot, "intptn_tbl", slot, kRelRecorded},
          {"Music_VolPtn", "music_tbl", slot, "volptn_tbl", slot, kRelRecorded},
          {"Music_BaseZone", "music_tbl", slot, "basezone_tbl", slot, kRelRecorded}}},
        {"gfn_RMRelation",
         false,
         {{"Rm_RmSw", "rm_tbl", rm, "rmsw_tbl", rm, kRelCascade},
          {"Rm_Pri", "rm_tbl", rm, "pri_tbl", rm, kRelRecorded}}},
        {"gfn_EVMsgRelation",
         false,
         {{"Ev_Pri", "evmsg_tbl", {"KZId", "EVNo"}, "pri_tbl", {"KZId", "EVNo"}, kRelRecorded},
          {"Ev_RmSw",
           "evmsg_tbl",
           {"KZId", "EVNo", "EVNo", "EVNo", "EVNo", "EVNo"},
           "rmsw_tbl",
           {"KZId", "EVNo", "EVNo_War", "EVNo_Eva", "EVNo_Fal", "EVNo_Res"},
           kRelRecorded},
          {"Ev_Em",
           "evmsg_tbl",
           {"EVNo", "EVNo", "EVNo"},
           "emr_tbl",
           {"Phase1_EVNo", "Phase2_EVNo", "Phase3_EVNo"},
           kRelRecorded},
          {"Ev_EVPtn",
           "evmsg_tbl",
           {"KZId", "EVNo"},
           "evptn_tbl",
           {"KZId", "EVNo"},
           kRelRecorded}}},
        {"gfn_SFRelation",
         true,
         {{"Sf_SfSlot", "sf_tbl", {"SFId"}, "sfslot_tbl", {"SFId"}, kRelCascade}}},
        {"gfn_SFSlotRelation",
         false,
         {{"SfSlot_Amp", "sfslot_tbl", sfSlot, "amp_tbl", sfSlot, kRelCascade},
          {"SfSlot_Ss", "sfslot_tbl", sfSlot, "ss_tbl", sfSlot, kRelCascade},
          {"SfSlot_Watari", "sfslot_tbl", sfSlot, "watari_tbl", sfSlot, kRelCascade},
          {"SfSlot_Out", "sfslot_tbl", sfSlot, "cout_tbl", sfSlot, kRelRecorded},
          {"SfSlot_In", "sfslot_tbl", sfSlot, "cin_tbl", sfSlot, kRelRecorded}}},
        {"gfn_AmpRelation",
         false,
         {{"Amp_VolPtn", "amp_tbl", sfSlot, "volptn_tbl", sfSlot, kRelRecorded}}},
        {"gfn_SSRelation",
         false,
         {{"Ss_OutZone", "ss_tbl", sfSlot, "zone_tbl", sfSlot, kRelCascade}}},
        {"gfn_OutZoneRelation",
         false,
         {{"Zone_RmSw", "zone_tbl", zone, "rmsw_tbl", zone, kRelRecorded},
          {"Zone_In",
           "zone_tbl",
           zone,
           "cin_tbl",
           {"Monitor_SFID", "Monitor_SFSlotNo", "Monitor_SSNo"},
           kRelRecorded}}},
        {"gfn_BasePtnRelation",
         false,
         {fn_UnitNumbered("BasePtn_RMSW", "baseptn_tbl", "BasePtnID", "rmsw_tbl"),
          fn_UnitNumbered("BasePtn_CtrIn", "baseptn_tbl", "BasePtnID", "cin_tbl"),
          fn_UnitNumbered("BasePtn_TimeEvent", "baseptn_tbl", "BasePtnID", "timerevent_tbl"),
          fn_UnitNumbered("BasePtn_BaseZone", "baseptn_tbl", "BasePtnID", "basezone_tbl")}},
        {"gfn_OutPtnRelation",
         false,
         {fn_UnitNumbered("OutPtn_RMSW", "outptn_tbl", "CoutPtnID", "rmsw_tbl"),
          fn_UnitNumbered("OutPtn_CtrIn", "outptn_tbl", "CoutPtnID", "cin_tbl"),
          fn_UnitNumbered("OutPtn_TimeEvent", "outptn_tbl", "CoutPtnID", "timerevent_tbl")}},
        {"gfn_IntPtnRelation",
         false,
         {fn_UnitNumbered("IntPtn_CtrIn", "intptn_tbl", "IntPtnID", "cin_tbl"),
          fn_UnitNumbered("IntPtn_TimeEvent", "intptn_tbl", "IntPtnID", "timerevent_tbl")}},
        {"gfn_EVPtnRelation",
         false,
         {fn_UnitNumbered("EvPtn_CtrIn", "evptn_tbl", "EVPtnID", "cin_tbl"),
          fn_UnitNumbered("EvPtn_TimeEvent", "evptn_tbl", "EVPtnID", "timerevent_tbl")}},
        {"gfn_VolPtnRelation",
         false,
         {fn_UnitNumbered("VolPtn_In", "volptn_tbl", "VolPtnID", "cin_tbl"),
          fn_UnitNumbered("VolPtn_TimeEvent", "volptn_tbl", "VolPtnID", "timerevent_tbl"),
          fn_UnitNumbered("VolPtn_RMSW", "volptn_tbl", "VolPtnID", "rmsw_tbl")}},
        {"gfn_TimeDayRelation",
         false,
         {fn_UnitNumbered("TimeDay_TimeEvent", "dayprogram_tbl", "DayProgramID", "timerevent_tbl"),
          fn_UnitNumbered("TimeDay_TimeWeek", "dayprogram_tbl", "DayProgramID", "weekprogram_tbl"),
          fn_UnitNumbered("TimeDay_TimeHolIDay", "dayprogram_tbl", "DayProgramID",
                          "holidayprogram_tbl")}},
        {"gfn_EmPtnRelation",
         false,
         {{"EmPtn_In", "emrptn_tbl", {"EmrPtnID"}, "cin_tbl", {"EmrPtnID"}, kRelRecorded}}},
        {"gfn_ServeranceRelation",
         false,
         {{"Ser_RMSW", "svfact_tbl", {"SvFactID"}, "rmsw_tbl", {"SvFactID"}, kRelRecorded}}},
    };
}

}  // namespace

const std::vector<typRelationGroup>& gfn_ProjectRelations() {
    // Built at the first call and kept until the program ends, so callers may hold references into
    // it. The language makes this first build happen once even when threads call together.
    static const std::vector<typRelationGroup> groups = fn_BuildRelations();
    return groups;
}
