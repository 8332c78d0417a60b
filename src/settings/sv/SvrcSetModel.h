#pragma once
// The supervision settings dialog without widgets: a working copy of the system record of
// which it edits the battery check (BatIntvl, BatCycle, BatTime) and the standby-supervision
// interval (StbySvInterval, StbySvUnit); Sv and SSSv are saved as loaded. The amplifier and
// zone rows of the project (none when RunType is not 0) are read at load, since every save
// renews their default names.
//
// The save, planned as data and run as one transaction:
//     +20, fnc_SystemUpdate, +80, gsb_UpdSFConnect(2 .. SF count), +50,
//     gsb_WriteAmp(all rows, default names renewed), gsb_WriteOutZone(likewise), +20
// Only after it committed do g_System, the model's rows and the diagram's name boxes take the
// result; after a failure the SF link flags in memory are put back as well.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"
#include "settings/sv/SvSystemWork.h"

// The diagram as the dialog sees it after a save: the names of its amplifier and zone boxes.
class ISvDiagramPort {
  public:
    virtual ~ISvDiagramPort() = default;
    virtual void SetNames(const std::vector<typAmp>& amps, int16_t ampCnt,
                          const std::vector<typOutZone>& zones, int16_t zoneCnt) = 0;
};

// What the detail frame of the battery check shows.
struct typBaChkView {
    bool FrameVisible = false;
    int16_t List = 0;           // 0 none, 1 the weekday list, 2 the day list
    int32_t PickerLeft = 1560;  // twips inside the frame
    bool Warning = false;       // the note on days 29 to 31
    int16_t Caption = 0;        // 0 intervals 1 and 2, 1 weekly, 2 monthly
    bool operator==(const typBaChkView&) const = default;
};

class clsSvrcSetModel : public clsSvSystemWork {
  public:
    static constexpr int16_t kWeekdays = 7;
    static constexpr int16_t kDays = 31;

    // The diagram it redraws, named by every caller; nullptr runs it without one.

    explicit clsSvrcSetModel(ISvDiagramPort* diagram)
        : clsSvSystemWork(enmUnitSwitch::kKeepClamped, &typSystem::StbySvInterval,
                          &typSystem::StbySvUnit, &typSystem::BatTime),
          m_Diagram(diagram) {}

    // Copies g_System, corrects it and reads the amplifier and zone rows. 0, or -2 when a
    // list could not be read (logged, shown; the dialog must not open).
    int16_t Load();

    const typBaChkView& Detail() const { return m_View; }
    const std::vector<typAmp>& Amps() const { return m_Amp; }
    const std::vector<typOutZone>& Zones() const { return m_Zone; }
    int16_t AmpCnt() const { return m_AmpCnt; }
    int16_t ZoneCnt() const { return m_ZoneCnt; }

    // The battery-check interval option 0 to 4; False when it is the one chosen.
    bool SetBatIntvl(int32_t index);
    // A weekday (0 to 6) or day (0 to 30) list index; False when it is the one stored.
    bool SetWeekday(int16_t listIdx);
    bool SetDay(int16_t listIdx);
    // The time (BatTime) and the standby-supervision interval are clsSvSystemWork's.

    typSavePlan PlanSave() const;
    // 0, or -2 (rolled back, shown as 99/10; globals, rows and diagram as they were, dirty).
    int16_t Save();

  private:
    struct typNamed {
        std::vector<typAmp> Amps;
        std::vector<typOutZone> Zones;
    };
    typNamed Renamed() const;
    void CtrlBaChk();
    bool SetCycleIndex(int16_t& remembered, int16_t listIdx, int16_t count);

    ISvDiagramPort* m_Diagram;
    typBaChkView m_View;
    int16_t m_WeekIdx = 0;
    int16_t m_DayIdx = 0;
    std::vector<typAmp> m_Amp;
    std::vector<typOutZone> m_Zone;
    int16_t m_AmpCnt = 0;
    int16_t m_ZoneCnt = 0;
};
