#pragma once
// The sequencer against the simulated unit on the virtual clock: the program's driver on
// the in-process line, a unit that answers as a unit, a recording communication dialog and
// check display, deferred calls run on the virtual clock, a project file for the log read
// and uploads, and a master database with the communication texts.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "comm/CommUi.h"
#include "comm/sim/SimKzUnit.h"
#include "comm/sim/VirtualLink.h"
#include "platform/Clock.h"
#include "support/DataTest.h"

using Bytes = std::vector<uint8_t>;

class RecDialog : public ICommDialog, public ICommBarView {
  public:
    void Load() override { Loaded = true; }
    void ShowModal(std::function<void()> after) override {
        Modal = true;
        m_After = std::move(after);
    }
    void Unload() override;
    void SetStepText(const std::string& t) override { Steps.push_back(t); }
    void SetDetailText(const std::string& t) override { Details.push_back(t); }
    void HideCancel() override { CancelHidden = true; }
    void Start(const std::string& t) override { Bar.push_back(t); }
    void Draw(const std::string& t, float) override { Bar.push_back(t); }
    void Clear() override { Bar.push_back("clear"); }

    bool Loaded = false, Modal = false, CancelHidden = false;
    int Unloads = 0;
    std::vector<std::string> Steps, Details, Bar;

  private:
    std::function<void()> m_After;
};

class RecChecks : public ICheckDisplay {
  public:
    void SetComment(const std::string& t) override { Events.push_back("comment:" + t); }
    void gsb_StrGenChk() override { Events.push_back("gsb_StrGenChk"); }
    void gsb_StrSvChk() override { Events.push_back("gsb_StrSvChk"); }
    void gsb_StrCnctChk() override { Events.push_back("gsb_StrCnctChk"); }
    void gsb_EndSvIni() override { Events.push_back("gsb_EndSvIni"); }
    void gsb_EndGenChk() override { Events.push_back("gsb_EndGenChk"); }
    void gsb_EndSvChk() override { Events.push_back("gsb_EndSvChk"); }
    void gsb_EndCnfgChk() override { Events.push_back("gsb_EndCnfgChk"); }
    void gsb_EndCnctChk() override { Events.push_back("gsb_EndCnctChk"); }
    void UnloadSvIni() override { Events.push_back("UnloadSvIni"); }
    void SetSvIniState(int i, const std::string& t) override {
        Events.push_back("state" + std::to_string(i) + ":" + t);
    }
    void SetCell(const std::string& grid, int k, int row, int col, const std::string& t) override {
        Events.push_back(grid + "(" + std::to_string(k) + ")" + std::to_string(row) + "," +
                         std::to_string(col) + "=" + t);
    }
    void gsb_SetCnfgChkRm(std::span<const typCnfgChkRm> records, int col) override {
        Events.push_back("rm" + std::to_string(records.size()) + "@" + std::to_string(col));
    }
    void gsb_SetCnfgChkKz(const typCnfgChkKz& record, int col) override {
        Events.push_back("kz" + std::to_string(record[1]) + "@" + std::to_string(col));
    }
    void gsb_SetCnfgChkSf(std::span<const typCnfgChkSf> records, int col) override {
        Events.push_back("sf" + std::to_string(records.size()) + "@" + std::to_string(col));
    }
    void gsb_ClrResult(int mask) override { Events.push_back("clr" + std::to_string(mask)); }
    void gsb_SetDiffCellRm(int row) override { Events.push_back("diffRM" + std::to_string(row)); }
    void gsb_SetDiffCellKz(int row) override { Events.push_back("diffKZ" + std::to_string(row)); }
    void gsb_SetDiffCellSf(int row) override { Events.push_back("diffSF" + std::to_string(row)); }
    void SetCnfgGridVisible(int grid, bool visible) override {
        Events.push_back((visible ? "show" : "hide") + std::to_string(grid));
    }
    void ShowDiffCount(int grid, int count) override {
        Events.push_back("count" + std::to_string(grid) + "=" + std::to_string(count));
    }
    std::vector<std::string> Events;
};

class RecAnswers : public IUnitAnswerViews, public ICommProjectHost {
  public:
    void SetUnitClock(const std::array<std::string, 5>& t) override { Clock = t; }
    void SetKZVersion(const std::string& t) override { Version = t; }
    void ReloadAfterUpload() override { ++Reloads; }
    void ReopenProject() override { ++Reopens; }
    std::array<std::string, 5> Clock;
    std::string Version;
    int Reloads = 0, Reopens = 0;
};

class FixedClock : public IClock {
  public:
    LocalDateTime Now() const override { return {2026, 3, 4, 5, 6, 7}; }
};

// The program's driver on the in-process line to a simulated unit, with the recording
// communication dialog, check display and answer views installed: what a test needs to run
// operations of the sequencer on the virtual clock.
class SimLine {
  public:
    SimLine();
    // Installs the doubles and the line and opens the port (operation kind 1); the
    // sequencer's deferred steps go to deferred.
    void AttachLine(IDeferredCalls* deferred);
    // Stops the line's timers and takes every double out again.
    void DetachLine();

    VirtualClock clock;
    VirtualLink link;
    SimKzUnit unit;
    RecDialog dialog;
    RecChecks checks;
    RecAnswers answers;
    FixedClock fixedClock;
};

class SeqTest : public DataTest, public IDeferredCalls, protected SimLine {
  protected:
    void SetUp() override;
    void TearDown() override;
    std::vector<MsgRow> Messages() override;
    void Post(std::function<void()> work) override;

    // Starts an operation and runs until it has ended (the dialog unloaded or, for kinds
    // without one, the deferred end done). True when it ended within the limit.
    bool Run(uint8_t kind, int64_t limitUs = 120'000'000);
    // Runs the clock until the operation has ended.
    bool RunToEnd(int64_t limitUs = 120'000'000);
    // The texts the unit received, and the messages shown ("100/n:insert").
    std::vector<Bytes> Texts() { return link.Unit().Received; }
    BoxTexts Shown() const { return Presenter.Texts(); }
    std::string LogFile() const;

    int ended = 0;
};

// Texts of the common opening of an operation other than a download.
std::vector<Bytes> gfn_Opening();
