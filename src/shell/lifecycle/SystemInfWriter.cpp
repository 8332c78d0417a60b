/*
 * Turns the contents of the dialog's controls into numbered records, writes the marked ones to the
 * project file and, after success, copies them into the global model. Data passes from
 * typSystemInfInput to typSystemInfWork, then to the file, and after that to g_KzStatus and the
 * unit tables, so a failed write leaves the model as it was. WrittenKzCnt and WrittenSfCnt tell a
 * later write which units to take out first. gsb_InitSystemInfWork has to run before the rest,
 * because it numbers the units.
 */
#include "shell/lifecycle/SystemInfWriter.h"

#include "data/db/DbFileWords.h"
#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "data/project/UploadMark.h"
#include "data/tables/KzTables.h"
#include "data/tables/SystemUpdate.h"
#include "platform/ProgressSink.h"
#include "shell/lifecycle/VersionBox.h"

namespace {

constexpr int16_t kWriterOwner = 2;
constexpr int16_t kCaption = 0;
constexpr int32_t kUnitSteps = 150;
// The name KZ unit 1 is created with before it takes the typed one.
constexpr const char* kFirstKzName = "KZ-8400";
// Dialog number of the system information dialog in the error log.
constexpr int16_t kSystemInfDlgNo = 26;

// A changed name alone counts too, so it has the units removed and added again.
bool UnitsMarked(const typSystemInfWork& work) {
    return work.CntChanged || work.NameChanged;
}

void Advance(int32_t steps) {
    gsb_UpdMainProgress(steps, kWriterOwner, kCaption);
}

// Removes the units an earlier write of the dialog added, except KZ unit 1, which every
// write keeps (its row is renamed instead).
void RemoveEarlierUnits(const typSystemInfWork& work) {
    // Units go from the highest number down, and SF units before the KZ units they hang from.
    // After a write of two KZ and three SF units this deletes SF 3, 2, 1 and then KZ 2.
    for (int32_t sf = work.WrittenSfCnt; sf >= 1; --sf) {
        gsb_Step(fnc_SfDelete(sf));
    }
    for (int32_t kz = work.WrittenKzCnt; kz >= 2; --kz) {
        gsb_Step(fnc_KzDelete(kz));
    }
}

void WriteUnits(const typSystemInfWork& work) {
    RemoveEarlierUnits(work);
    typKz first = work.Kz[0];
    // An undone first write leaves WrittenKzCnt at 0, so the next try adds KZ unit 1 again.
    const bool firstWrite = work.WrittenKzCnt == 0;
    if (firstWrite) {
        first.Name = kFirstKzName;
        gsb_Step(fnc_KzAdd(first));
    }
    Advance(200);
    if (work.Status.SfCnt >= 1) {
        gsb_Step(fnc_SfAdd(work.Sf[0]));
    }
    Advance(50);
    // The hook finds KZ unit 1 still named kFirstKzName and at most one SF unit, so it has to run
    // before the rename and the loops below.
    if (firstWrite && work.FirstUnitsAdded) {
        gsb_StepAs(work.FirstUnitsAdded(), -2);
    }
    Advance(50);
    // The table layer quotes the name, so it is stored as typed.
    gsb_Step(gfn_KZUpDateRs(work.Kz[0]));
    for (int32_t i = 1; i < work.Status.KzCnt; ++i) {
        gsb_Step(fnc_KzAdd(work.Kz[i]));
        Advance(kUnitSteps);
    }
    for (int32_t i = 1; i < work.Status.SfCnt; ++i) {
        gsb_Step(fnc_SfAdd(work.Sf[i]));
        Advance(kUnitSteps);
    }
}

// The model after a successful write.
void TakeIntoModel(typSystemInfWork& work, bool unitsWritten) {
    g_KzStatus = work.Status;
    if (!unitsWritten) {
        return;
    }
    g_KzUnitTbl.assign(work.Kz.begin(), work.Kz.begin() + work.Status.KzCnt);
    g_SfUnitTbl.assign(work.Sf.begin(), work.Sf.begin() + work.Status.SfCnt);
    work.WrittenKzCnt = work.Status.KzCnt;
    work.WrittenSfCnt = work.Status.SfCnt;
}

}  // namespace

void gsb_SetSystemFields(typSystem& sys, const std::string& makeDate, const std::string& projName,
                         const std::string& makePerson, const std::string& versionText,
                         const std::array<std::string, 3>& defTexts) {
    sys.MakeDate = makeDate;
    sys.ProjName = projName;
    sys.MakePerson = makePerson;
    gsb_SplitVersion(versionText, sys.Version);
    sys.SystemName = defTexts[0];
    sys.ApExpl = defTexts[1];
    sys.Warning = defTexts[2];
}

void gsb_ReportSystemWriteFailure() {
    gsb_ReportWriteFailed(kSystemInfDlgNo, 0, 0);
}

void gsb_InitSystemInfWork(typSystemInfWork& work) {
    // The assignment replaces the whole struct, so the default texts, the written counts and
    // FirstUnitsAdded are emptied too and have to be set after this call.
    work = typSystemInfWork{};
    gsb_InitSystem(work.System);
    for (std::size_t i = 0; i < work.Kz.size(); ++i) {
        gsb_InitKZ(work.Kz[i], static_cast<int32_t>(i + 1));
    }
    for (std::size_t i = 0; i < work.Sf.size(); ++i) {
        gsb_InitSF(work.Sf[i], static_cast<int32_t>(i + 1));
    }
    gsb_InitKZStatus(work.Status);
    gsb_InitDspCtrlInf(work.DspCtrlInf);
}

void sb_SetDBUpdData(typSystemInfWork& work, const typSystemInfInput& input) {
    typSystem& sys = work.System;
    gsb_SetSystemFields(sys, input.MakeDate, input.ProjName, input.MakePerson, input.VersionText,
                        work.DefTexts);
    sys.RunType = input.RunTypeIdx;
    for (std::size_t i = 0; i < input.KzNames.size(); ++i) {
        work.Kz[i].Name = input.KzNames[i];
    }
    // The SF numbers run on from one KZ unit to the next. With SF counts of 2 and 1, SF-1 and SF-2
    // go to KZ unit 1 and SF-3 to KZ unit 2. All seven KZ records are visited whatever KzCnt says,
    // so an unused one needs a count of 0.
    std::size_t next = 0;
    for (std::size_t kz = 0; kz < work.Kz.size(); ++kz) {
        for (int16_t n = 0; n < work.Status.KzSf[kz].SfCnt && next < work.Sf.size(); ++n) {
            typSf& sf = work.Sf[next++];
            sf.KZId = work.Kz[kz].KZId;
            sf.Name = "SF-" + std::to_string(sf.SFId);
        }
    }
    work.Status.SfCnt = sys.RunType == 0 ? static_cast<int16_t>(next) : int16_t{0};
}

int32_t gfn_SystemInfProgressTotal(const typSystemInfWork& work) {
    int32_t total = work.SysChanged ? kUnitSteps : 0;
    if (UnitsMarked(work)) {
        total += kUnitSteps * (work.Status.KzCnt + work.Status.SfCnt);
    }
    return total;
}

int16_t sb_CtrlUpdDB(typSystemInfWork& work) {
    gsb_InitMainProgress(gfn_SystemInfProgressTotal(work), kWriterOwner, kCaption, 1);
    // Read before the write, because NameChanged is already cleared when TakeIntoModel needs the
    // answer.
    const bool units = UnitsMarked(work);
    const int16_t result = gfn_CompoundEdit("sb_CtrlUpdDB", -2, [&] {
        if (work.SysChanged) {
            gsb_StepAs(fnc_SystemUpdate(work.System), -2);
            Advance(kUnitSteps);
        }
        if (units) {
            WriteUnits(work);
        }
        gsb_StepAs(gsb_SetDefCinNm(), -2);
        gsb_StepAs(gsb_SetDefCoutNm(), -2);
        // The file of File, New is a project from this write on (UploadMark.h).
        gsb_StepAs(gfn_ClearNewProjectMark(g_ProjectDb) == kTrue ? 0 : -2, -2);
        return int16_t{0};
    });
    gsb_EndMainProgress(kCaption);
    if (result != 0) {
        gsb_ReportSystemWriteFailure();
        return -2;
    }
    // CntChanged keeps its value here, since sb_CtrlUpdate tests it after this function returns.
    work.SysChanged = false;
    work.NameChanged = false;
    TakeIntoModel(work, units);
    return 0;
}

int16_t sb_CtrlUpdate(typSystemInfWork& work, const typSystemInfInput& input,
                      const std::function<void()>& unloadControl) {
    sb_SetDBUpdData(work, input);
    const int16_t result = sb_CtrlUpdDB(work);
    if (result != 0 || !work.CntChanged) {
        return result;
    }
    // Runs while g_DspCtrlInf still holds the old record, so it must stay ahead of the assignment
    // below.
    unloadControl();
    typDspCtrlInf next = work.DspCtrlInf;
    next.g_MainLeft = g_DspCtrlInf.g_MainLeft;
    next.g_MainTop = g_DspCtrlInf.g_MainTop;
    next.g_MainProgress.PrgStepMode = g_DspCtrlInf.g_MainProgress.PrgStepMode;
    next.g_NewForUpload = g_DspCtrlInf.g_NewForUpload;
    g_DspCtrlInf = next;
    return 0;
}
