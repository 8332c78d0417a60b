#pragma once
// Steps the setting dialogs' fixtures share on their project files.

// Adds an RM (RMNo 1 as the slot's first, any other as a further one) with its key rows.
void gsb_AddFixtureMic(int kz, int slot, int no, int device, int kind, int unit);
// Reads the model and builds the diagram's KZ, SF and zone lists of SF units 1 to sfCount.
void gsb_LoadFixtureLists(int sfCount);
// Empties the diagram lists, the grid clipboard and the counts again.
void gsb_ResetFixtureLists();
