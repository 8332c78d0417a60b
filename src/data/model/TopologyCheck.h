#pragma once
// What the model can hold: the lookups, the diagram and the unit messages index the units by
// their ids, so a project must number them as the program itself does.
//
//   KZ units 1 to n (n at most 7), each with its slots 1 to 8;
//   SF units 1 to m, numbered on through the KZ units in KZ order (those of KZ 1 first),
//   each hanging from a KZ unit of the project; SF slot rows only for slots 1 to 10 of
//   those units (a slot without its row is an empty slot).
//
// A project that breaks this is refused at load, before the model is touched.
#include <string>

#include "data/model/Topology.h"

// Message 0/kMsgUnitsUnusable: the project holds units the model cannot hold. Inserts: the
// project file's path and gfn_TopologyFault's words.
inline constexpr int16_t kMsgUnitsUnusable = 113;

// What is wrong with the units of t, in the user's words; empty when nothing is. The SF units
// are looked at only when the system has them (RunType 0).
std::string gfn_TopologyFault(const typTopology& t);
