#include "SampleProject.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "SampleSettings.h"
#include "SampleWrite.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/Counts.h"
#include "data/model/DefaultNames.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/Lookups.h"
#include "data/model/PriRanges.h"
#include "data/model/RefUpkeep.h"
#include "data/model/SfEdits.h"
#include "data/model/TableReaders.h"
#include "data/model/TableWriters.h"
#include "data/model/TextUtil.h"
#include "data/project/CreateDb.h"
#include "data/tables/KzTables.h"
#include "data/tables/SfTables.h"
#include "data/tables/SystemTable.h"
#include "data/tables/SystemUpdate.h"

namespace demo {
namespace {

constexpr int16_t kFailed = -2;
constexpr int32_t kRmSlots = 2;      // slots 1 and 2 hold the microphones
constexpr int32_t kContactSlot = 3;  // a contact-started music source
constexpr int32_t kAudioSlot = 4;    // a BGM source on an audio input module
constexpr int32_t kAudioModule = 3;  // the first audio input model
constexpr int32_t kContactModule = 2;
constexpr int32_t kAmpModule = 2;  // an amplifier with one zone
constexpr int16_t kMsgNo = 0;

std::size_t At(int32_t i) {
    return static_cast<std::size_t>(i);
}

// Every row of a list flagged as changed.
std::vector<int16_t> AllChanged(int16_t n) {
    return std::vector<int16_t>(At(std::max<int16_t>(n, 0)), kTrue);
}

// Only row i flagged.
std::vector<int16_t> OneChanged(int16_t n, int32_t i) {
    std::vector<int16_t> flags(At(std::max<int16_t>(n, 0)), 0);
    flags.at(At(i)) = kTrue;
    return flags;
}

// Reads the unit's rows of a table, changes the first and writes it back as the only changed
// row, the way a dialog saves one edited row.
template <class Row, class Read, class Write, class Change>
void EditFirstRow(int32_t KZId, Read read, Write write, Change change) {
    std::vector<Row> rows;
    const int16_t n = read(rows, KZId, kMsgNo);
    gsb_StepAs(n >= 1 ? 0 : kFailed, kFailed);
    change(rows[0]);
    gsb_Step(WriteWhole(write, rows, n, OneChanged(n, 0), KZId));
}

void SetZone(typZoneMap& map, int32_t zone) {
    map.at(At(zone / 8)) |= static_cast<uint8_t>(1U << (zone % 8));
}

// The system row with the supervision factors, the units with their default rows and the
// default names of the units' control inputs and outputs, as the system information dialog
// writes a new project: made today, as yyyymmdd.
void AddUnits(const typSampleShape& shape) {
    typSystem sys;
    gsb_InitSystem(sys);
    sys.MakeDate = gfn_TodayText();
    sys.ProjName = "Sample";
    sys.MakePerson = "Installer";
    sys.SystemName = "Sample site";
    gsb_Step(fnc_SystemUpdate(sys));
    int32_t sfId = 0;
    for (int32_t k = 1; k <= static_cast<int32_t>(shape.SfPerKz.size()); ++k) {
        typKz kz;
        gsb_InitKZ(kz, k);
        kz.Name = "KZ-" + std::to_string(k);
        gsb_Step(fnc_KzAdd(kz));
        for (int32_t n = 0; n < shape.SfPerKz[At(k - 1)]; ++n) {
            typSf sf;
            gsb_InitSF(sf, ++sfId);
            sf.KZId = k;
            sf.Name = "SF-" + std::to_string(sfId);
            gsb_Step(fnc_SfAdd(sf));
        }
    }
    gsb_Step(gsb_SetDefCinNm());
    gsb_Step(gsb_SetDefCoutNm());
}

// The KZ unit dialog's options: the timer where it is asked for, and on KZ unit 1 the EV
// messages, whose rows the unit update creates and whose priorities follow their kind.
void SetOptions(int32_t KZId, bool timer) {
    std::vector<typKz> rows;
    gsb_StepAs(gfn_KZSelectRs(KZId, rows) >= 1 ? 0 : kFailed, kFailed);
    typKz kz = rows.front();
    kz.TimerOption = timer ? 1 : 0;
    kz.EVOption = KZId == 1 ? 1 : 0;
    gsb_Step(fnc_KzUpdate(kz));
    std::vector<typEVMsg> evs;
    const int16_t n = gfn_ReadEVMsg(evs, KZId, kMsgNo);
    std::vector<int32_t> groups, slots, rms, numbers;
    for (int32_t i = 0; i < n; ++i) {
        groups.push_back(gfn_EvPriGroup(evs[At(i)].Kind));
        slots.push_back(0);
        rms.push_back(0);
        numbers.push_back(evs[At(i)].EVNo);
    }
    if (n > 0) {
        gsb_Step(gsb_UpdPri(groups, KZId, slots, rms, numbers, kTrue));
    }
}

// Microphones added one after the other on slots 1 and 2 as the diagram adds them, each of
// the model its property window gives it (gfn_SampleRmModel): each with its keys and priority
// row, the supervision factors opened at its position, then the default names, the
// priorities of their kind and the system's mixing flag.
void AddRms(int32_t KZId, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        typRm rm;
        gsb_InitRM(rm);
        rm.Name = "RM-";
        rm.KZId = KZId;
        rm.KZSlotNo = 1 + i % kRmSlots;
        rm.RMNo = 1 + i / kRmSlots;
        const typSampleRmModel model = gfn_SampleRmModel(KZId, i);
        rm.Device = model.Device;
        rm.Kind = model.Kind;
        rm.EmrBtn = model.EmrBtn;
        rm.Unit = model.Unit;
        gsb_Step(fnc_RmUpdate(rm, 1));
        std::vector<typRm> rows;
        const int16_t n = gfn_ReadRM(rows, KZId, 0, 0, kMsgNo);
        gsb_Step(gsb_UpdReldatRm(gfn_GetRMNo(rows, n, KZId, rm.KZSlotNo, rm.RMNo), 1));
    }
    std::vector<typRm> rows;
    const int16_t n = gfn_ReadRM(rows, KZId, 0, 0, kMsgNo);
    gsb_SetDefRMNm(rows, n);
    gsb_Step(gsb_WriteRM(rows, n, AllChanged(n), KZId, 111));
    std::vector<int32_t> groups, slots, numbers, evs;
    for (int32_t i = 0; i < n; ++i) {
        groups.push_back(gfn_GetRMAttr(rows[At(i)]) == 1 ? kPriGroupEmergencyMic
                                                         : kPriGroupBusiness);
        slots.push_back(rows[At(i)].KZSlotNo);
        numbers.push_back(rows[At(i)].RMNo);
        evs.push_back(0);
    }
    gsb_Step(gsb_UpdPri(groups, KZId, slots, numbers, evs, kTrue));
    if (KZId == 1) {
        typSystem sys;
        gsb_StepAs(gfn_SystemSelectRs(sys) == 0 ? 0 : kFailed, kFailed);
        gsb_Step(gsb_SetMixingFrom(sys, KZId, rows, n, kTrue));
    }
}

// A music source on each slot, contact-started on the odd slots and BGM sources on the even
// ones, with the priorities of their kind.
void AddMusic(int32_t KZId, const std::vector<int32_t>& sources) {
    std::vector<int32_t> groups, slots, zeros;
    for (int32_t slot : sources) {
        const int32_t bgm = slot % 2 == 0 ? 1 : 0;
        const int32_t module = bgm == 1 ? kAudioModule : kContactModule;
        typMusic music;
        gsb_InitMusic(music);
        music.KZId = KZId;
        music.KZSlotNo = slot;
        music.Name = "Ain-" + std::to_string(slot);
        music.BGM = bgm;
        gsb_Step(fnc_MusicUpdate(music, module));
        groups.push_back(bgm == 1 ? kPriGroupBgm : kPriGroupBusiness);
        slots.push_back(slot);
        zeros.push_back(0);
    }
    gsb_Step(gsb_UpdPri(groups, KZId, slots, zeros, zeros, kTrue));
}

// Amplifiers with one zone each in slots 1 to ampSlots of the SF unit, each zone's place
// opened in the selection maps, then the default names of every amplifier and zone; odd SF
// units also get a standby amplifier.
void AddAmps(int32_t SFId, int32_t ampSlots) {
    for (int32_t slot = 1; slot <= ampSlots; ++slot) {
        typAmp amp;
        gsb_InitAmp(amp);
        amp.SFId = SFId;
        amp.SFSlotNo = slot;
        gsb_Step(fnc_AmpAdd(amp, 1, kAmpModule));
        gsb_Step(gsb_UpdReldatZone(SFId, slot, gfn_GetAmpNoEX2(SFId, slot, 0), 1));
    }
    std::vector<typAmp> amps;
    const int16_t nAmp = gfn_ReadAmp(amps, 0, 0, kMsgNo);
    gsb_SetDefAmpNm(amps, nAmp);
    gsb_Step(gsb_WriteAmp(amps, nAmp, AllChanged(nAmp), 0, 101));
    std::vector<typOutZone> zones;
    const int16_t nZone = gfn_ReadOutZone(zones, 0, kMsgNo);
    gsb_SetDefOutZoneNm(zones, nZone, amps, nAmp);
    gsb_Step(gsb_WriteOutZone(zones, nZone, AllChanged(nZone), 0, 221));
    if (SFId % 2 == 1) {
        std::vector<typSf> sf;
        gsb_StepAs(gfn_SFSelectRs(SFId, sf, 0) >= 1 ? 0 : kFailed, kFailed);
        sf.front().SAmpUse = 1;
        sf.front().SAmpName = "SAmp-" + std::to_string(SFId);
        gsb_Step(gfn_SFUpDateRs(sf.front()));
    }
}

// Base pattern 1 sends the BGM source to firstZone, interrupt pattern 1 sends the audio input
// there (an interrupt broadcasts an audio input, as the pattern dialog offers); each is named
// as the pattern dialog names a pattern in use.
void AddPatterns(int32_t KZId, int32_t firstZone) {
    EditFirstRow<typBasePtn>(KZId, gfn_ReadBasePtn, gsb_WriteBasePtn, [&](typBasePtn& base) {
        base.Use = 1;
        gfn_GetPtnNm(kPtnNameBase, base.Name, 1, KZId, 1);
    });
    std::vector<typBaseZone> baseZones;
    const int16_t nZone = gfn_ReadBaseZone(baseZones, KZId, kMsgNo);
    for (int32_t i = 0; i < nZone; ++i) {
        typBaseZone& row = baseZones[At(i)];
        if (row.BasePtnID == 1 && row.KZSlotNo == kAudioSlot) {
            SetZone(row.Zone, firstZone);
            int16_t start = 0;
            gsb_Step(
                gsb_WriteBaseZone(baseZones, nZone, start, OneChanged(nZone, i), KZId, kMsgNo));
        }
    }
    EditFirstRow<typIntPtn>(KZId, gfn_ReadIntPtn, gsb_WriteIntPtn, [&](typIntPtn& ptn) {
        ptn.Use = 1;
        ptn.KZSlotNo = kAudioSlot;
        SetZone(ptn.Zone, firstZone);
        gfn_GetPtnNm(kPtnNameInt, ptn.Name, 1, KZId, 1);
    });
}

// Day program 1 starts base pattern 1 at 08:00 on Monday to Friday. A base-pattern event has
// no end time: the timer dialog stores the start plus one minute as its end.
void AddTimerProgram(int32_t KZId) {
    EditFirstRow<typTimerEvent>(KZId, gfn_ReadTimerEvent, gsb_WriteTimerEvent,
                                [](typTimerEvent& ev) {
                                    ev.Function = 3;
                                    ev.BasePtnID = 1;
                                    ev.StrTime = "0800";
                                    ev.EndTime = gfn_EdtTimeData(ev.StrTime);
                                });
    EditFirstRow<typDayProgram>(KZId, gfn_ReadDayTimer, gsb_WriteDayTimer, [&](typDayProgram& day) {
        day.Use = 1;
        gfn_GetPtnNm(kPtnNameDay, day.Name, 1, KZId, 1);
    });
    std::vector<typWeekProgram> week;
    const int16_t nWeek = gfn_ReadWeekTimer(week, KZId, kMsgNo);
    std::vector<int16_t> flags(At(nWeek), 0);
    for (int32_t i = 0; i < nWeek; ++i) {
        typWeekProgram& wk = week[At(i)];
        if (wk.Id >= 2 && wk.Id <= 6) {  // Id 1 is Sunday
            wk.DayProgramID = 1;
            wk.Use = 1;
            gfn_GetPtnNm(kPtnNameWeek, wk.Name, 1, KZId, wk.Id);
            flags[At(i)] = kTrue;
        }
    }
    gsb_Step(gsb_WriteWeekTimer(week, nWeek, flags, KZId, kMsgNo));
}

int32_t SfCount(const typSampleShape& s) {
    int32_t sf = 0;
    for (int32_t n : s.SfPerKz) {
        sf += n;
    }
    return sf;
}

bool ShapeFits(const typSampleShape& s) {
    const int32_t sf = SfCount(s);
    const auto kz = static_cast<int32_t>(s.SfPerKz.size());
    return kz >= 1 && kz <= 7 && sf <= 8 && s.RmsFirstKz <= 8 && s.RmsOtherKz <= 8 &&
           sf * s.AmpSlots <= 80 && s.AmpSlots <= 10;
}

struct typSizeRow {
    enmSampleSize Size;
    const char* Name;
    typSampleShape Shape;
};

const typSizeRow kSizes[] = {
    {enmSampleSize::Small, "small", {{2}, 2, 0, 3}},
    {enmSampleSize::Medium, "medium", {{2, 2}, 4, 2, 4}},
    {enmSampleSize::Large, "large", {{1, 1, 1, 1, 1, 1, 2}, 8, 2, 10, true}},
};

const typSizeRow& SizeRow(enmSampleSize size) {
    for (const typSizeRow& row : kSizes) {
        if (row.Size == size) {
            return row;
        }
    }
    return kSizes[1];
}

}  // namespace

typSampleShape gfn_SampleShape(enmSampleSize size) {
    return SizeRow(size).Shape;
}

int32_t gfn_SampleSlotZones(const typSampleShape& shape, int32_t SFId, int32_t slot) {
    if (slot < 1 || slot > shape.AmpSlots) {
        return 0;
    }
    if (!shape.Settings || SFId != kSampleModuleSf) {
        return 1;
    }
    return slot == kSampleCinSlot || slot == kSampleCoutSlot ? 0 : 1;
}

// The RM property window offers the FM-6400 (device 1) on KZ unit 1 only, and choosing it
// makes the microphone one for emergencies and business (kind 1); an RM-6400 of KZ unit 1 may
// be made one for emergencies and business too, and any kind but business brings the
// emergency button. It offers up to 9 expansion units on an RM-6400 and 10 on an FM-6400,
// within the 315 keys of the unit, and at most five emergency microphones on a unit.
typSampleRmModel gfn_SampleRmModel(int32_t KZId, int32_t i) {
    static constexpr int32_t kUnitsFirstKz[] = {0, 1, 2, 1};
    typSampleRmModel model;
    model.Device = KZId == 1 && i == 1 ? 1 : 0;
    model.Kind = KZId == 1 && i <= 1 ? 1 : 0;
    model.EmrBtn = model.Kind != 0 ? 1 : 0;
    if (KZId == 1) {
        model.Unit = i < 4 ? kUnitsFirstKz[At(i)] : 0;
    } else {
        model.Unit = i == 1 ? 1 : 0;
    }
    return model;
}

std::vector<int32_t> gfn_SampleMusicSlots(const typSampleShape& shape, int32_t KZId) {
    if (shape.Settings && KZId == 1) {
        return {kContactSlot, kAudioSlot, 5, 6, 7, 8};
    }
    return {kContactSlot, kAudioSlot};
}

int32_t gfn_SampleAmpCount(const typSampleShape& shape) {
    int32_t amps = 0;
    for (int32_t sf = 1; sf <= SfCount(shape); ++sf) {
        for (int32_t slot = 1; slot <= shape.AmpSlots; ++slot) {
            amps += gfn_SampleSlotZones(shape, sf, slot) > 0 ? 1 : 0;
        }
    }
    return amps;
}

std::vector<enmSampleSize> gfn_SampleSizes() {
    std::vector<enmSampleSize> sizes;
    for (const typSizeRow& row : kSizes) {
        sizes.push_back(row.Size);
    }
    return sizes;
}

std::string gfn_SampleSizeName(enmSampleSize size) {
    return SizeRow(size).Name;
}

bool gfn_SampleSizeByName(const std::string& name, enmSampleSize& size) {
    for (const typSizeRow& row : kSizes) {
        if (name == row.Name) {
            size = row.Size;
            return true;
        }
    }
    return false;
}

int16_t gfn_FillSample(const typSampleShape& shape) {
    if (!ShapeFits(shape)) {
        return kFailed;
    }
    return gfn_CompoundEdit("gfn_FillSample", kFailed, [&]() -> int16_t {
        AddUnits(shape);
        int32_t sfId = 0;
        int32_t firstZone = 0;  // zone positions run over the SF units in order
        for (int32_t k = 1; k <= static_cast<int32_t>(shape.SfPerKz.size()); ++k) {
            // The large sample's last unit runs no timer programs.
            const bool timer = !shape.Settings || k < static_cast<int32_t>(shape.SfPerKz.size());
            SetOptions(k, timer);
            AddRms(k, k == 1 ? shape.RmsFirstKz : shape.RmsOtherKz);
            AddMusic(k, gfn_SampleMusicSlots(shape, k));
            const int32_t kzFirstZone = firstZone;
            for (int32_t n = 0; n < shape.SfPerKz[At(k - 1)]; ++n) {
                AddAmps(++sfId, shape.AmpSlots);
                firstZone += shape.AmpSlots;
            }
            AddPatterns(k, kzFirstZone);
            if (timer) {
                AddTimerProgram(k);
            }
        }
        if (shape.Settings) {
            gsb_AddSampleSettings();
        }
        return int16_t{0};
    });
}

bool gfn_WriteSample(const std::string& path, enmSampleSize size, std::string& error) {
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        error = "cannot create " + path;
        return false;
    }
    const int16_t filled = gfn_FillSample(gfn_SampleShape(size));
    g_ProjectDb.CloseDB();
    if (filled != 0) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        error = "the sample could not be written (" + std::to_string(filled) + ")";
        return false;
    }
    return true;
}

}  // namespace demo
