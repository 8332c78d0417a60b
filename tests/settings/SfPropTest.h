#pragma once
// The SF unit property model on a real project file: KZ unit 1 with SF units 1 and 2, KZ
// unit 2 with SF unit 3. SF 1: amplifiers on slots 1 (kind 2) and 2 (kind 9), control inputs
// on slot 3, control outputs on slot 4, a crossing module on slot 5; SF 2: an amplifier on
// slot 1 and a 5-station SS of three zones on slot 2; SF 3: an amplifier on slot 1. The
// system supervises (Sv 1), so SF 2 is linked to SF 1's crossing module.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "DemoProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/DialogContract.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/SfModuleKinds.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/records/KzStatus.h"
#include "data/tables/TableAccess.h"
#include "platform/MessagePresenter.h"
#include "settings/sf/SfPropModel.h"
#include "support/DataTest.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

class RecordingSfDiagram : public ISfDiagramPort {
  public:
    void SetUnitCaptions(int32_t SFId, const std::string& name,
                         const std::array<std::string, 10>&) override {
        Calls.push_back("captions " + std::to_string(SFId) + " " + name);
    }
    void Redraw(const typSfPropWork& work, bool slotsChanged) override {
        Calls.push_back("redraw " + std::to_string(work.SfId) + (slotsChanged ? " slots" : ""));
    }
    std::vector<std::string> Calls;
};

class SfPropTest : public DataTest {
  protected:
    std::vector<MsgRow> Messages() override {
        auto rows = StandardMessages();
        static std::deque<std::string> texts;  // the rows keep pointers to the texts
        for (int n : {6, 7, 8, 9, 10, 14, 106, 107, 108, 109, 110}) {
            texts.push_back("sf 2/" + std::to_string(n));
            rows.push_back({2, n, texts.back().c_str(), n == 10 || n == 14 || n == 110 ? 1 : 2,
                            n == 10 || n == 14 || n == 110 ? 1 : 0});
        }
        for (int n : {100, 101, 200, 201, 210, 211, 220, 221, 230, 240, 360, 361}) {
            rows.push_back({99, n, "sf log", 0, 0});
        }
        return rows;
    }
    void SetUp() override {
        DataTest::SetUp();
        g_DbErrFlag = 1;
        g_DlgId = 2;
        ASSERT_EQ(gfn_Newm_mdb(Folder.File("sf.md2"), ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"),
                  kTrue);
        typSystem sys;
        sys.Id = 1;
        sys.Sv = 1;
        ASSERT_EQ(gfn_SystemAddRs(sys), 0);
        ASSERT_EQ(fnc_KzAdd(typKz{1}), 0);
        ASSERT_EQ(fnc_KzAdd(typKz{2}), 0);
        for (int sf = 1; sf <= 3; ++sf) {
            typSf unit;
            unit.SFId = sf;
            unit.KZId = sf <= 2 ? 1 : 2;
            unit.Name = "SF-" + std::to_string(sf);
            unit.Amp = sf == 2 ? 1 : 0;
            ASSERT_EQ(fnc_SfAdd(unit), 0);
        }
        ASSERT_EQ(fnc_AmpAdd(Amp(1, 1, 1), 1, 2), 0);
        ASSERT_EQ(fnc_AmpAdd(Amp(1, 2, 2), 1, 9), 0);
        ASSERT_EQ(fnc_CtrInAdd(1, 3, 6), 0);
        ASSERT_EQ(fnc_CtrOutAdd(1, 4), 0);
        ASSERT_EQ(fnc_WatariAdd(typWatari{1, 5, "Link"}), 0);
        ASSERT_EQ(fnc_AmpAdd(Amp(2, 1, 3), 1, 2), 0);
        ASSERT_EQ(fnc_SSAdd(typSS{2, 2, "", 3}, 5), 0);
        ASSERT_EQ(fnc_AmpAdd(Amp(3, 1, 4), 1, 2), 0);
        gsb_ProjectExec("UPDATE zone_tbl SET Name='Zone-'||rowid");
        ASSERT_EQ(gfn_ReadData(), 0);
    }
    void TearDown() override {
        g_GridClipFlag = kFalse;
        g_GridUndoFlag = kFalse;
        g_DlgId = 0;
        g_KzStatus = typKzStatus{};
        DataTest::TearDown();
    }
    static typAmp Amp(int sf, int slot, int number) {
        typAmp a;
        a.SFId = sf;
        a.SFSlotNo = slot;
        a.Name = "Zone-" + std::to_string(number);
        return a;
    }
    void Open(int32_t sf, int32_t slot = 1) { ASSERT_EQ(Model.Load(sf <= 2 ? 1 : 2, sf, slot), 0); }
    std::string LastShown() const {
        return Presenter.Boxes.empty() ? "" : Presenter.Boxes.back().Text;
    }
    static std::string AmpNames(const typSfPropWork& w) {
        std::string out;
        for (int i = 0; i < w.AmpCnt; ++i) {
            out += w.AmpRec[static_cast<size_t>(i)].Name + " ";
        }
        return out;
    }

    RecordingSfDiagram Diagram;
    clsSfPropModel Model{&Diagram};
};
