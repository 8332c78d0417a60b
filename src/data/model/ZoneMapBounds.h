#pragma once
// Zone maps hold only the zones the project has (ProjectFileRules.h); the open check refuses
// a file with a zone beyond them. An upload takes the maps as the unit keeps them, but it
// makes one zone for each amplifier the unit reports: the further zones of an amplifier and
// the zones of an SS module have none in the uploaded project, and a map that held them would
// point past its zones. Example: a unit set up with one amplifier of four zones comes back as
// a project of one zone; a pattern of zones 1 and 4 (bits 0 and 3 of Zone1, 9) keeps zone 1
// (Zone1 1).
#include <cstdint>

// Clears, in every zone map of the open project, the bits of the zones it does not have, within
// the caller's transaction. 0 done; -2 failed (reported).
int16_t gfn_ClearZonesBeyond();
