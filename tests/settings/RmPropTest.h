#pragma once
// The RM property model on a real project file. Unit 1: slot 1 holds an FM-6400 stored with
// kind 2 (RM 1, one expansion unit) and two emergency-and-business RM-6400s (RMs 2 and 3);
// slot 2 an FM-6400 (RM 1) and a business RM-6400 (RM 2, "Desk"). So unit 1 has four
// emergency RMs and 55 keys in use. Unit 2: one business RM-6400 on slot 1. The model is
// loaded as the diagram opens it, from the selection of the RM's diagram entry.
#include <string>
#include <vector>

#include "settings/rm/RmPropModel.h"
#include "support/DataTest.h"

class RecordingRmDiagram : public IRmDiagramPort {
  public:
    void ShowRm(int16_t ctlIdx, const std::string& name, bool emergency) override;
    std::vector<std::string> Calls;
};

class RmPropTest : public DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<MsgRow> Messages() override;

    // Selects the RM as a click on its diagram picture does.
    static void Select(int32_t kz, int32_t slot, int32_t rm);
    // Selects and loads it; the load must succeed.
    void Open(clsRmPropModel& model, int32_t kz, int32_t slot, int32_t rm, int16_t winIdx = 0,
              bool single = true);
    // Adds an RM-6400 (or FM-6400) with units to the project before the lists are built.
    static void AddMic(int kz, int slot, int no, int device, int kind, int unit = 0);
    // Rebuilds the globals and the diagram lists from the file.
    static void Reload();
    // The diagram entry of an RM.
    static typKzDtl Entry(int32_t kz, int32_t slot, int32_t rm);
    // The texts of the message boxes shown so far.
    BoxTexts Shown() const { return Presenter.Texts(); }
    // Makes every statement of kind op on table fail.
    static void Inject(const std::string& table, const std::string& op);

    RecordingRmDiagram Diagram;
    clsRmPropModel Model{&Diagram};
};
