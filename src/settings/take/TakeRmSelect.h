#pragma once
// The selection of an RM as a click on its picture in the diagram makes it, for the writers
// that open the RM property window's model on it.
#include <cstdint>
#include <vector>

// Builds the unit's entries of the diagram's RM list from the file as it stands (a take may
// have added, removed or changed the unit's RMs since the list was built), as the diagram
// builds them, and selects the RM (KZId, KZSlotNo, RMNo). False without the RM.
bool gfn_SelectTakenRm(const std::vector<int64_t>& key);
// The unit's entries of the diagram's RM list built again from the file.
void gsb_TakenRmList(int32_t KZId);
