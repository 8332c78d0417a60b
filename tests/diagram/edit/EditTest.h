#pragma once
// The diagram's edits on a project drawn on the model, with a main window's controller (no
// widgets) for the popup menus, the screen seams recorded (hourglass, popups, refreshes) and
// RM property windows that record what the window group asks of them.
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../DiagramTest.h"
#include "diagram/edit/EditUi.h"
#include "diagram/edit/RmWindows.h"
#include "platform/ProgressSink.h"
#include "shell/MainController.h"

// What one fake RM window was asked, in order ("open 0 modal 1-2-3", "ask 1", "save", ...).
struct typRmWindowLog {
    std::vector<std::string> Calls;
    int16_t Answer = kRmAnswerYes;  // what Ask returns
    bool CheckOk = true;
    int16_t FailSaveSlot = -1;  // the slot whose Save fails
    int Asked = 0;
};

class FakeRmWindow : public IRmPropWindow {
  public:
    explicit FakeRmWindow(typRmWindowLog& log) : m_Log(log) {}
    void Open(int16_t slot, bool modal) override;
    int16_t Ask(int16_t closeMode) override;
    bool Check() override;
    bool Save() override;
    void Close() override;
    void ToFront() override;

  private:
    void Note(const std::string& what);
    int16_t m_Slot = -1;
    typRmWindowLog& m_Log;
};

// The status-bar bar as the edits drive it: the total of the last start, the owner-2 steps
// since, and whether it was ended.
class EditProgress : public IProgressSink {
  public:
    void Start(int32_t total, int16_t ownerId, int16_t, int16_t) override {
        Total = total;
        Owner = ownerId;
        Steps = 0;
        Running = true;
    }
    void Update(int32_t steps, int16_t ownerId, int16_t) override {
        if (Running && ownerId == Owner) {
            Steps += steps;
        }
    }
    void End(int16_t) override { Running = false; }
    int32_t Total = -1;
    int16_t Owner = 0;
    int32_t Steps = 0;
    bool Running = false;
};

// Puts RMs (KZ id, slot, RM number) into g_NewRm, as the KZ unit dialog does when it adds them.
void gsb_SetNewRms(std::initializer_list<std::array<int32_t, 3>> rms);

// An edit with a failure injected into every statement of kind Op on Table.
struct typEditFailure {
    const char* Table;
    const char* Op;
    std::function<void()> Edit;
};

class EditTest : public DiagramTest {
  private:
    // Runs one injected failure; True when the edit met it (and was checked).
    bool RunInjected(const typEditFailure& c, bool mustFail);

  protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<MsgRow> Messages() override;

    // Registers RM windows that log into Windows.
    void UseRmWindows();
    // Adds the delivered master tables the small master database lacks: the dialogs opened
    // from the diagram read their captions and lists there.
    void UseDeliveredMasterTables();

    // Runs each edit with its failure: file, topology, lists and diagram stay as they were, one
    // message is shown, no RM window opens, bar and hourglass end.
    void ExpectAllOrNothing(const std::vector<typEditFailure>& cases);
    // The same for a failure in every kind of statement on every table in turn; an edit that
    // goes through is undone by reopening the project as it was (and prepare runs again before
    // the next try). Returns how many of the injected failures the edit met.
    int ExpectAllOrNothingEverywhere(const std::function<void()>& prepare,
                                     const std::function<void()>& edit);

    // The diagram lists as one text, to see that a failed edit left them alone.
    static std::string Lists();
    // The loaded controls of the diagram as one text.
    static std::string Controls();

    MainController Controller{nullptr};
    EditProgress Bar;
    typRmWindowLog Windows;
    // Hourglass switches in order (true on, false off).
    std::vector<bool> Hourglass;
    // The popups shown, with the Enabled state of their items at the time ("1101" ...).
    std::vector<std::pair<enmMenu, std::string>> Popups;
    // The item a shown popup chooses (its handler runs); -1 dismisses it.
    int PopupPick = -1;
    int Refreshes = 0;
    int CanvasFocus = 0;
};
