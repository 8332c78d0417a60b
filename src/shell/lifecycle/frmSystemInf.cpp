#include "shell/lifecycle/frmSystemInf.h"

#include "data/app/Guard.h"

namespace {

// The new-project layout takes the frames of the system page away.
constexpr int32_t kSystemInfFramesHeight = 1560;

}  // namespace

frmSystemInf::frmSystemInf(QWidget* parent) : SystemInfDialog(parent) {
    SfCntOptions(0).Click = [this](int16_t i) { optSFCntC_Click(i); };
    Form_Load();
}

void frmSystemInf::LayOut() {
    if (g_DspCtrlInf.g_NewForUpload != 0) {
        // The designed 3320 twips counted the window's title bar and borders; the form
        // itself ends under its buttons.
        ApplyCompactLayout(kFitButtons);
        return;
    }
    ApplyTabbedLayout(kSystemInfFramesHeight, 5280 - kSystemInfFramesHeight);
}

void frmSystemInf::optSFCntC_Click(int16_t index) {
    if (Busy()) {
        return;
    }
    gsb_Guard("optSFCntC_Click", [&] {
        m_Suppress = kSettingOptions;
        m_Work.Status.KzSf[0].SfCnt = static_cast<int16_t>(index + 1);
        for (size_t kz = 1; kz < 4; ++kz) {
            m_Work.Status.KzSf[kz].SfMax = 0;
            m_Work.Status.KzSf[kz].SfCnt = 0;
        }
        for (int page = 1; page < 4; ++page) {
            sb_InitOptControl(SfCntOptions(page));
        }
        m_Suppress = 0;
        MarkChanged(m_Work.CntChanged);
    });
}

void frmSystemInf::sb_InitOptControl(VbOptionArray& options) {
    options.SetValue(0);
}
