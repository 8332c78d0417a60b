#pragma once
// What the model can hold: the lookups, the diagram and the unit messages index the units by
// their ids, so a project must number them as the program itself does.
//
//   KZ units 1 to n (n at most 7), each with its slots 1 to 8;
//   SF units 1 to m, numbered on through the KZ units in KZ order (those of KZ 1 first),
//   each hanging from a KZ unit of the project; SF slot rows only for slots 1 to 10 of those
//   units, and at least one for each (a slot without its row is an empty slot).
//
// A project that breaks this is refused at load, before the model is touched.
#include <cstdint>
#include <string>
#include <vector>

#include "data/db/DbFileWords.h"
#include "data/model/Topology.h"

// The most KZ units a project holds, and the slots of each.
inline constexpr int32_t kMaxKzUnits = 7;
inline constexpr int32_t kKzSlots = 8;

// A project that breaks it gets message 0/kMsgUnitsUnusable (DbFileWords.h) with the project
// file's path and gfn_TopologyFault's words.

// What is wrong with the units of t, in the user's words; empty when nothing is. The SF units
// are looked at only when the system has them (RunType 0).
std::string gfn_TopologyFault(const typTopology& t);

// The KZ units of t without an SF unit, in the user's words ("KZ units 2 and 3 have no SF
// unit."); empty when each has one, or when the system has no SF units (RunType not 0). The
// diagram draws each KZ unit over its SF units and the relation lookups count the SF units of
// the KZ units before an SF unit to find its KZ unit, so such a project is drawn wrong. The
// program never makes one (the last SF unit of a KZ unit cannot be deleted): an upload and
// the open check refuse it.
std::string gfn_KzWithoutSfFault(const typTopology& t);
// Units of a kind ("KZ", "SF") in the user's words: "SF unit 3", "SF units 2 and 3".
std::string gfn_UnitsWords(const char* kind, const std::vector<int32_t>& ids);
// Those words for the KZ units KZIds; empty for none.
std::string gfn_KzWithoutSfWords(const std::vector<int32_t>& KZIds);
