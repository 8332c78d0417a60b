// The writers of the system row's settings (TakeWriters.h): supervision and impedance check,
// each through its window's model (summer time is written with the timer window's other
// settings, TimerTake.cpp).
#include "data/compare/ProjectRows.h"
#include "settings/sv/ImpSvrcModel.h"
#include "settings/sv/SvrcSetModel.h"
#include "settings/take/TakeWriters.h"

namespace {

const std::vector<int64_t> kSystemKey = {1};

int32_t fn_System(const clsTakeSource& other, const char* column) {
    return other.Long("system_tbl", kSystemKey, column);
}

// A repeat interval as its window sets it: the unit first (which may reset the interval),
// then the interval's list entry.
void sb_TakeInterval(clsSvSystemWork& model, int32_t unit, int32_t interval) {
    model.SetUnit(unit);
    model.PickInterval(static_cast<int16_t>(interval - 1));
}

void sb_TakeTime(clsSvSystemWork& model, const std::string& time) {
    if (time != model.Time()) {
        model.SetTime(time);
    }
}

// The battery check's day. The 100-second check (interval 1) keeps the day it had and shows
// no list: the window sets it by choosing the weekly or monthly check, the day, then the
// 100-second check again.
void sb_TakeBatCycle(clsSvrcSetModel& model, int32_t interval, int32_t cycle) {
    if (interval == 1 && cycle != model.Work().BatCycle) {
        model.SetBatIntvl(cycle < clsSvrcSetModel::kWeekdays ? 3 : 4);
    }
    if (model.Work().BatIntvl == 3) {
        model.SetWeekday(static_cast<int16_t>(cycle));
    } else if (model.Work().BatIntvl == 4) {
        model.SetDay(static_cast<int16_t>(cycle));
    }
    model.SetBatIntvl(interval);
}

}  // namespace

int16_t gfn_TakeSupervision(const clsTakeSource& other) {
    clsSvrcSetModel model(nullptr);
    if (model.Load() != 0) {
        return -2;
    }
    const int32_t interval = fn_System(other, "BatIntvl");
    model.SetBatIntvl(interval);
    sb_TakeBatCycle(model, interval, fn_System(other, "BatCycle"));
    sb_TakeTime(model, other.Text("system_tbl", kSystemKey, "BatTime"));
    sb_TakeInterval(model, fn_System(other, "StbySvUnit"), fn_System(other, "StbySvInterval"));
    return model.Save();
}

int16_t gfn_TakeImpedance(const clsTakeSource& other) {
    clsImpSvrcModel model;
    model.Load();
    sb_TakeInterval(model, fn_System(other, "ImpUnit"), fn_System(other, "ImpIntv"));
    sb_TakeTime(model, other.Text("system_tbl", kSystemKey, "ImpTime"));
    return model.Save();
}
