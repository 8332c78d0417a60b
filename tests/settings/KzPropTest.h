#pragma once
// The KZ unit property model on a real project file: unit 1 with two RMs on slot 1, a
// control-input module on slot 3 and an audio module stored as code 5 (a BGM source) on
// slot 4; unit 2 with an empty set of slots. SF units 1 and 2 hang from unit 1 with ten zones
// each, SF unit 3 from unit 2 with three, so unit 2's first zone is bit 20 of the maps.
// Each unit has its 16 control outputs. The model is loaded as the
// diagram would open it; rows are asserted with SQL.
#include <array>
#include <string>
#include <vector>

#include "settings/kz/KzPropModel.h"
#include "support/DataTest.h"

// Records what a save asks of the diagram.
class RecordingKzDiagram : public IKzDiagramPort {
  public:
    void SetUnitCaptions(int32_t KZId, const std::string& name,
                         const std::array<std::string, 8>& slotNames) override;
    void SetOptionButtons(int32_t KZId, const typKz& unit, const typSystem& sys) override;
    void RedrawItems(int32_t KZId, const std::vector<typRm>& rms,
                     const std::vector<typMusic>& music) override;
    void ShowRmNames(const std::vector<typRm>& rms) override;
    void RunTypeChanged(int32_t KZId, int16_t runTypeChg) override;
    std::vector<std::string> Calls;
};

class KzPropTest : public DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<MsgRow> Messages() override;

    // Loads the model of unit kz opened on slot; the load must succeed.
    void Open(int32_t kz, int32_t slot = 1);
    // The texts of the message boxes shown so far, and their form/number as "1/3".
    BoxTexts Shown() const { return Presenter.Texts(); }
    // Makes every statement of kind op on table fail.
    static void Inject(const std::string& table, const std::string& op);
    // SF unit 3 moves to unit 1 in the loaded topology: unit 2 is left without an SF unit.
    static void GiveSf3ToUnit1();
    // Unit kz takes the EV option in the loaded topology, with EV message 1 of the business
    // kind, so that its EV patterns can take that message.
    static void UseEvMessage1(int32_t kz);

    RecordingKzDiagram Diagram;
    clsKzPropModel Model{&Diagram};
};
