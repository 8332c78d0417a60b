#pragma once
// Every table function of the project file, one family per table (see TableDesc.h for the
// engine they share).
#include "data/tables/AmpZoneTables.h"
#include "data/tables/CtrTables.h"
#include "data/tables/KzTables.h"
#include "data/tables/MusicEqTables.h"
#include "data/tables/PriEvMsgTables.h"
#include "data/tables/RmSwTable.h"
#include "data/tables/RmTable.h"
#include "data/tables/SfTables.h"
#include "data/tables/SsWatariTables.h"
#include "data/tables/SystemTable.h"
