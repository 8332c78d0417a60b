/*
 * Runs the supervision initialisation from the Start button or, when g_SvIniByCnctChk is 1, by
 * itself on the first activation, and keeps the state texts that arrive meanwhile.
 */
#include "checks/SvIniModel.h"

#include "comm/CommState.h"

SvIniModel::SvIniModel() : CheckDialog(kCommSvIni) {}

void SvIniModel::Load() {
    Frame.Load();
    AutoStarted = false;
    if (g_SvIniByCnctChk == 1) {
        cmdOK.Visible = false;
        cmdCancel.Visible = false;
        Height = kHeight - 500;
    }
    Changed();
}

void SvIniModel::Activate() {
    if (!AutoStarted && g_SvIniByCnctChk == 1) {
        // Set before Start, so that another activation during or after the run does not start a
        // second one.
        AutoStarted = true;
        Start();
    }
}

void SvIniModel::Start() {
    States.fill("");
    cmdStart.Enabled = false;
    cmdCancel.Enabled = false;
    g_SvIniResult = 254;
    // Like an end, a refused start closes the dialog the connection check opened.
    if (!Frame.Request(false, [this] { End(); }) && g_SvIniByCnctChk == 1) {
        RequestUnload();
    }
}

void SvIniModel::End() {
    cmdStart.Enabled = true;
    cmdCancel.Enabled = true;
    Frame.End();
}

void SvIniModel::SetState(int index, const std::string& text) {
    // An index outside 0 to 7 is dropped without a redraw.
    if (index >= 0 && index < static_cast<int>(States.size())) {
        States[static_cast<size_t>(index)] = text;
        Changed();
    }
}

void SvIniModel::RequestUnload() {
    if (OnUnload) {
        OnUnload();
    }
}
