#pragma once
// What the model can hold: the lookups, the diagram and the unit messages index the units by
// their ids, so a project must number them as the program itself does.
//
//   KZ units 1 to n (n at most 7), each with its slots 1 to 8;
//   SF units 1 to m, numbered on through the KZ units in KZ order (those of KZ 1 first),
//   each hanging from a KZ unit of the project, every KZ unit with at least one, and each
//   SF unit with its slots 1 to 10.
//
// A project that breaks this is refused at load, before the model is touched.
#include <string>

#include "data/db/DbFileWords.h"
#include "data/model/Topology.h"

// A project that breaks it gets message 0/kMsgUnitsUnusable (DbFileWords.h) with the project
// file's path and gfn_TopologyFault's words.

// What is wrong with the units of t, in the user's words; empty when nothing is. The SF units
// are looked at only when the system has them (RunType 0).
std::string gfn_TopologyFault(const typTopology& t);
