/*
 * Moves the general check dialog between idle and running. Start publishes the chosen kind in
 * g_GenChkKind before the request goes to the frame, and Running and End swap the buttons and keep
 * g_GenChkRunning in step.
 */
#include "checks/GenChkModel.h"

#include "comm/CommState.h"
#include "data/db/DbGlobals.h"

GenChkModel::GenChkModel() : CheckDialog(kCommGenChk) {}

void GenChkModel::Load() {
    m_Loading = true;
    Frame.Load();
    // While m_Loading is set SelectKind changes only Selected, so m_Kind has to be zeroed here.
    m_Kind = 0;
    SelectKind(0);
    m_Loading = false;
    Changed();
}

void GenChkModel::SelectKind(int16_t index) {
    Selected = index;
    if (!m_Loading) {
        m_Kind = index;
    }
}

void GenChkModel::Start() {
    cmdOK.Enabled = false;
    cmdCancel.Enabled = false;
    g_GenChkKind = static_cast<uint8_t>(m_Kind);
    Frame.Request(false, [this] { End(); });
}

void GenChkModel::Stop() {
    cmdEnd.Enabled = false;
    Frame.Request(true, [this] { End(); });
}

void GenChkModel::Running() {
    cmdEnd.Visible = true;
    cmdOK.Visible = false;
    cmdCancel.Visible = false;
    g_GenChkRunning = kTrue;
    Frame.Running();
}

void GenChkModel::End() {
    g_GenChkRunning = 0;
    cmdEnd = {true, false};
    cmdOK = {true, true};
    cmdCancel = {true, true};
    Frame.End();
}
