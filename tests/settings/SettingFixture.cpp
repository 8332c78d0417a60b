/*
 * Writes RM rows to the project file, fills the global lists from it and puts those globals back
 * between tests. The order matters: rows are added first, then the lists are built, and only then
 * can an RM be selected, because the selection searches the built list.
 */
#include "SettingFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/ReadData.h"
#include "data/model/TableReaders.h"
#include "data/records/KzStatus.h"
#include "diagram/DgmLists.h"
#include "shell/ShellGlobals.h"
#include "ui/common/GridPopup.h"

void gsb_AddFixtureMic(int kz, int slot, int no, int device, int kind, int unit) {
    typRm rm;
    rm.KZId = kz;
    rm.KZSlotNo = slot;
    rm.RMNo = no;
    rm.Name = "RM-" + std::to_string(no);
    rm.Device = device;
    rm.Kind = kind;
    rm.Unit = unit;
    // A failed assertion leaves only this helper; the caller runs on with the test marked as
    // failed.
    ASSERT_EQ(fnc_RmUpdate(rm, no == 1 ? 0 : 1), 0);
}

void gsb_LoadFixtureLists(int sfCount) {
    ASSERT_EQ(gfn_ReadData(), 0);
    gsb_BldKZMng();
    gsb_BldSFMng();
    // Unit numbers are taken to run from 1 without gaps.
    for (int sf = 1; sf <= sfCount; ++sf) {
        std::vector<typOutZone> zones;
        const int16_t n = gfn_ReadOutZone(zones, sf, 220);
        std::vector<int16_t> idx;
        std::vector<int16_t> pos;
        int16_t count = 0;
        gsb_BldZoneMng(zones, n, sf, idx, pos, count);
    }
}

void gsb_BuildFixtureRmList(int kzCount) {
    for (int32_t kz = 1; kz <= kzCount; ++kz) {
        std::vector<typRm> rows;
        const int16_t n = gfn_ReadRM(rows, kz, 0, 0, 110);
        std::vector<int16_t> idx;
        int16_t count = 0;
        gsb_BldRMMng(rows, n, kz, idx, count);
    }
}

void gsb_SelectFixtureRm(int kz, int slot, int rm) {
    // The first entry matching all three keys supplies device, button index and control index.
    // Without a match the globals keep their old values and the test fails but continues.
    for (const typKzDtl& e : g_RmMng.Dtl) {
        if (e.Key1 == kz && e.Key2 == slot && e.Key3 == rm) {
            g_CurKzId = kz;
            g_CurKzSlot = slot;
            g_CurRmNo = rm;
            g_CurRmDevice = e.Key4;
            g_CmdBtnIdx = e.Key5;
            g_CurCtlIdx = e.CtlIdx;
            return;
        }
    }
    ADD_FAILURE() << "no diagram entry " << kz << "-" << slot << "-" << rm;
}

void gsb_ResetFixtureLists() {
    gsb_InitKZMng(g_KzMng);
    gsb_InitKZMng(g_KzCmdMng);
    gsb_InitKZMng(g_RmMng);
    gsb_InitSFMg();
    g_GridClipFlag = kFalse;
    g_GridUndoFlag = kFalse;
    g_KzStatus = typKzStatus{};
}

bool gfn_OpenBuiltMasterCopy(const std::string& folder) {
    g_MasterDb.CloseDB();
    const std::string copy = folder + "/Built.mdb";
    std::error_code ec;
    // Copying does not overwrite, so a second call with the same folder returns false and leaves
    // the master database closed.
    std::filesystem::copy_file(TERON_BUILT_MASTERDB, copy, ec);
    return !ec && g_MasterDb.OpenDB(copy) == kTrue;
}
