#pragma once
// Steps the setting dialogs' fixtures share on their project files.
#include <string>

// Adds an RM (RMNo 1 as the slot's first, any other as a further one) with its key rows.
void gsb_AddFixtureMic(int kz, int slot, int no, int device, int kind, int unit);
// Reads the model and builds the diagram's KZ, SF and zone lists of SF units 1 to sfCount.
void gsb_LoadFixtureLists(int sfCount);
// Builds the diagram's RM list of KZ units 1 to kzCount.
void gsb_BuildFixtureRmList(int kzCount);
// Selects the RM as a click on its diagram picture does (its entry must exist).
void gsb_SelectFixtureRm(int kz, int slot, int rm);
// Empties the diagram lists, the grid clipboard and the counts again.
void gsb_ResetFixtureLists();
// Form tests: reopens the master database on a copy of the built one in folder, since the
// file is opened exclusively and other test programs open the built one meanwhile. False when
// the copy or the opening fails.
bool gfn_OpenBuiltMasterCopy(const std::string& folder);
