#pragma once
// Building and tearing down the diagram: the unit panels with their command buttons, and the
// item controls of one kind of one unit at a time. Every builder unloads the unit's old
// controls of its kind, rebuilds the unit's list elements, loads the new controls with their
// texts and then lays the kind out at the current zoom.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"

void gsb_DspControls();
void gsb_DspCmd();
void gsb_UnloadControl();
int16_t gfn_BldKZCmdGroup(int32_t KZId);
void gsb_BldSFCmdGroup(int32_t SFId);

// The caption of a KZ slot button: "N-" and "H-" module names cut to their first four
// characters, any other name whole.
std::string gfn_KzSlotCaption(const std::string& name);

void gsb_DspRM(const std::vector<typRm>& rows, int16_t count, int32_t KZId);
void gsb_DspMusic(const std::vector<typMusic>& rows, int16_t count, int32_t KZId);
void gsb_DspSAmpEX(const std::vector<typSf>& rows, int16_t count, int32_t SFId);
void gsb_DspSAmp(const std::vector<typAmp>& rows, int16_t count, int32_t SFId);
void gsb_DspAmp(const std::vector<typAmp>& rows, int16_t count, int32_t SFId);
void gsb_DspOutZone(const std::vector<typOutZone>& rows, int16_t count, int32_t KZId, int32_t SFId);
void gsb_DspCIn(const std::vector<typCIn>& rows, int16_t count, int32_t SFId);
void gsb_DspCOut(const std::vector<typCOut>& rows, int16_t count, int32_t SFId);
void gsb_DspWatari(const std::vector<typWatari>& rows, int16_t count, int32_t SFId,
                   const std::vector<typAmp>& amps, int16_t ampCount);

// The SF number labels: with 1 to 8 SF units every loaded label shows its own index, blue
// and underlined.
void frmMainChild_DspSFID();

// Name writers: amplifier names (rows whose StandbyFlg is not 1, in order) into the boxes of
// g_AmpMng, zone names into those of g_ZoneMng, while g_NameFillState is 4.
void gsb_SetAmpNm(const std::vector<typAmp>& rows, int16_t count);
void gsb_SetOutZoneNm(const std::vector<typOutZone>& rows, int16_t count);
// Rewrites the standby (standby not 0) or amplifier caption of every watari module.
void gsb_SetWatariAmpNm(const std::vector<typAmp>& rows, int16_t count, int32_t standby);
