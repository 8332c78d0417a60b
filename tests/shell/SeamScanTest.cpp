// The header scan behind the wiring test: a header with one seam of each form, beside the
// look-alikes that are no seam, gives exactly the seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "SeamScan.h"

void PrintTo(const typFoundSeam& seam, std::ostream* os) {
    *os << seam.Name << " (" << gfn_SeamFormName(seam.Form) << ")";
}

namespace {

const char* const kHeader = R"(
#pragma once
// void gsb_SetCommented(IClock* clock);   a comment declares nothing
/* extern IClock* g_Commented; */
class IClock;
using ClockFactory = std::function<std::unique_ptr<IClock>()>;
using WidthProbe = std::function<int(const std::string&)>;

void gsb_SetClock(const IClock* clock);
void gsb_InstallQtClock();
void gsb_SetWidthProbe(WidthProbe probe);
void gsb_SetClockRef(IClock& clock);
void gsb_SetOnTick(const std::function<void(bool)>& tick);
void gsb_SetClockFactory(ClockFactory factory);
// An installer; the call in its body declares nothing.
void gsb_InstallLater(int16_t mode) { return gsb_SetClock(nullptr); }
extern IClock* g_Clock;
inline SystemClock* g_SystemClock = nullptr;
typClockHooks& gfn_ClockHooks();
void gsb_RegisterClock(int16_t id, ClockModel* clock);

class Q_DISABLE_COPY_LIKE Link : public IUnitLink {
  public:
    MACRO(Link)
    void SetPort(ICommPort* port, ICommTimers* timers);
    virtual void SetView(IClockView* view) = 0;
    void SetFirmwareView(IFirmwareView* view) override { m_Ui.SetFirmwareView(view); }
    void Attach(ICommPort* port) { gsb_SetClock(nullptr); }
    static ClockModel* Find(int16_t id);
};

// Not seams: values, calls, the const tables and counts, and a part registering its commands.
void gsb_SetAmpNm(const std::vector<typAmp>& rows, int16_t count);
void gsb_SetRow();
extern int16_t* g_Counts;
extern const char* g_Title;
const clsTableDesc<typKz>& gfn_KzDesc();
const IClock& gfn_Clock();
void gsb_RegisterClockCommands(QWidget* parent);
typFound* gfn_FindKind(uint8_t code);
)";

TEST(SeamScanTest, FindsOneSeamOfEachFormAndNothingElse) {
    using F = enmSeamForm;
    std::vector<typFoundSeam> found = gfn_ScanSeams(kHeader);
    std::sort(found.begin(), found.end());
    std::vector<typFoundSeam> expected = {
        {"gsb_SetClock", F::FreeSetter},       {"gsb_InstallQtClock", F::FreeSetter},
        {"gsb_InstallLater", F::FreeSetter},   {"Link::SetPort", F::MemberSetter},
        {"Link::SetView", F::MemberSetter},    {"Link::Attach", F::MemberSetter},
        {"gsb_SetWidthProbe", F::ValueSetter}, {"gsb_SetClockRef", F::ValueSetter},
        {"gsb_SetOnTick", F::ValueSetter},     {"g_Clock", F::GlobalPointer},
        {"g_SystemClock", F::GlobalPointer},   {"gfn_ClockHooks", F::HookStruct},
        {"gsb_RegisterClock", F::Registry},    {"Link::Find", F::Registry},
        {"gsb_SetClockFactory", F::Factory},
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

}  // namespace
