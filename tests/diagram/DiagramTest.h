#pragma once
// A program folder with a small master database (failure message and the KZ button
// captions), a new project file open in g_ProjectDb, and helpers that put units and items
// into it. Load() reads the topology; Draw() redraws the whole diagram on the model.
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "diagram/DgmForm.h"
#include "support/DataTest.h"

class DiagramTest : public DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void AddSystem(int runType = 0);
    // A KZ unit with its eight slots (slot module kinds in kzModules, 0 when not given).
    static void AddKz(int kz, std::vector<int> kzModules = {});
    // An SF unit with its ten slots (module kinds, 0 when not given).
    static void AddSf(int sf, int kz, std::vector<int> modules = {}, bool standby = false);
    static void AddRm(int kz, int slot, int rmNo, int device = 0, int kind = 0);
    static void AddMusic(int kz, int slot);
    static void AddAmp(int sf, int slot, bool standby = false, const std::string& name = "");
    static void AddZone(int sf, int slot, int ss);
    // 16 control inputs (or outputs) of KZ unit 1 for a slot (sf 0: the unit's own).
    static void AddCin(int sf, int slot);
    static void AddCout(int sf, int slot);
    static void AddWatari(int sf, int slot);
    static void AddEvMsg(int kz, int evNo, int kind);

    // Reads the topology of the project.
    static void Load();
    // Reads the topology and redraws the whole diagram.
    static void Draw();

    static DgmCtl& Ctl(DgmArray& a, int16_t index) { return a(index); }
    BoxTexts Shown() const { return Presenter.Texts(); }
};
