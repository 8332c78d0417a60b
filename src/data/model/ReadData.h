#pragma once
#include <cstdint>

#include "data/model/Topology.h"

// Loads the topology model (Topology.h) from the open project: the system row, the KZ units
// and their slots, and, when the system's RunType is 0, the SF units and their slots. 0 when
// the model was replaced; -2 after a load message (0/0 system row, 0/1 KZ units, 0/2 KZ slots,
// 0/3 SF units, 0/4 SF slots), after message 0/113 naming the file when its units break what
// the model can hold (TopologyCheck.h), or after the common failure report, with the model
// left as it was.
int16_t gfn_ReadData();

// Reads the rows gfn_ReadData loads into t, without checking or counting them and without a
// message: -1 when every read succeeded, else the number of the load message of the read that
// failed (0 system row, 1 KZ units, 2 KZ slots, 3 SF units, 4 SF slots).
int16_t gfn_ReadTopology(typTopology& t);
