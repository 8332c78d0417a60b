#pragma once
// Writing what the system information dialog holds into a new project: the system row, KZ unit
// 1 with its default rows, further KZ units, the SF units of each KZ unit with their slots, and
// the default names of control inputs and outputs. The dialog keeps a working copy of the
// records (typSystemInfWork); sb_SetDBUpdData fills it from the controls, sb_CtrlUpdDB writes
// what the three change flags mark in one transaction of the project connection (the model's
// unit edits nest inside it), and sb_CtrlUpdate does both and hands the new unit counts to the
// diagram.
//
// Example, one KZ unit named "Hall's" with three SF units, all flags set: the progress job
// totals 750 (150 for the system row, 150 for each unit) and advances 150, 200, 50, 50, 150,
// 150. KZ unit 1 is added as "KZ-8400" and renamed to "Hall's"; SF units "SF-1" to "SF-3"
// hang from it. An Apply that then lowers the count to two first removes the three SF units
// written before, so the file holds exactly two. Any failed write undoes all of it, logs one
// line, shows message 99/10 and leaves the flags, g_KzStatus and the unit tables untouched,
// so the user can try again.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/records/DeviceRecords.h"
#include "data/records/DspCtrlInf.h"
#include "data/records/KzStatus.h"

// The dialog's working records.
struct typSystemInfWork {
    typSystem System;
    std::array<typKz, 7> Kz;  // KZId 1 to 7
    std::array<typSf, 8> Sf;  // SFId 1 to 8
    typKzStatus Status;
    typDspCtrlInf DspCtrlInf;
    // Standard system name, application explanation and warning texts.
    std::array<std::string, 3> DefTexts;
    bool SysChanged = false;
    bool CntChanged = false;
    bool NameChanged = false;
    // The KZ and SF units an earlier write put into the file.
    int16_t WrittenKzCnt = 0;
    int16_t WrittenSfCnt = 0;
    // Runs inside the write right after KZ unit 1 and SF unit 1 were first added: 0 goes on,
    // anything else undoes the whole write.
    std::function<int16_t()> FirstUnitsAdded;
};

// The reset working records: numbered units, one KZ unit with one SF unit, a reset display
// record and no change.
void gsb_InitSystemInfWork(typSystemInfWork& work);

// What the dialog's controls hold.
struct typSystemInfInput {
    std::string MakeDate;  // "yyyymmdd"
    std::string ProjName;
    std::string MakePerson;
    std::string VersionText;
    int16_t RunTypeIdx = 0;
    std::array<std::string, 4> KzNames;
};

// Fills the working records from the controls: system fields, KZ names, and the SF units
// handed out in order over the KZ units ("SF-" and their number).
void sb_SetDBUpdData(typSystemInfWork& work, const typSystemInfInput& input);
// Writes what the flags mark, all or nothing, behind the status-bar progress bar (owner 2,
// step mode 1); the mark of a file made by File, New goes in the same transaction
// (UploadMark.h). 0, after which the flags are cleared and g_KzStatus, g_KzUnitTbl and
// g_SfUnitTbl follow the file; -2 when a write failed: logged, message 99/10 shown, the file
// as it was and the model untouched.
int16_t sb_CtrlUpdDB(typSystemInfWork& work);
// sb_SetDBUpdData, sb_CtrlUpdDB and, after a successful write of changed unit counts,
// unloadControl followed by the working display record in place of g_DspCtrlInf (the window
// position, the progress step mode and g_NewForUpload stay those of the global). Result of
// sb_CtrlUpdDB.
int16_t sb_CtrlUpdate(typSystemInfWork& work, const typSystemInfInput& input,
                      const std::function<void()>& unloadControl);

// The fields both system dialogs set from their system page: the date, the project name, the
// author, all three version numbers and the three default texts.
void gsb_SetSystemFields(typSystem& sys, const std::string& makeDate, const std::string& projName,
                         const std::string& makePerson, const std::string& versionText,
                         const std::array<std::string, 3>& defTexts);
// A failed write of the system dialogs: one line in the error log and message 99/10.
void gsb_ReportSystemWriteFailure();

// The total of the progress job that sb_CtrlUpdDB runs for these records and flags.
int32_t gfn_SystemInfProgressTotal(const typSystemInfWork& work);
