#pragma once
// Layout of the diagram at a zoom factor: panels first, then the items that read their places
// back from the panels. A unit id of 0 lays out every unit. Controls of a list element that
// were never built (a project with several KZ units and no SF unit draws KZ unit 1 alone) are
// passed over.
#include <cstdint>

#include "diagram/DgmState.h"

void gsb_SetPosKZ(float zoom, const typKzTop& KzTop, int32_t KZId);
void gsb_SetPosSF(float zoom, typKzTop& KzTop, int32_t SFId);

void gsb_SetPosRM(float zoom, int32_t KZId);
void gsb_SetPosMusic(float zoom, int32_t KZId);

void gsb_SetPosSAmp(float zoom, int32_t SFId);
void gsb_SetPosSAmpEX(float zoom, int32_t SFId);
void gsb_SetPosAmp(float zoom, int32_t SFId);
void gsb_SetPosOutZone(float zoom, int32_t SFId);

void gsb_SetPosCin(float zoom, int32_t SFId);
void gsb_SetPosCout(float zoom, int32_t SFId);
void gsb_SetPosWatari(float zoom, int32_t SFId);

// Stretching of an SF panel's slot buttons over their zone rows.
void gsb_SetSFBase(int16_t panel, int16_t button, int32_t KZId, int32_t SFId, int16_t extra);
void gsb_ResetSFBase(int32_t KZId, int32_t SFId);
