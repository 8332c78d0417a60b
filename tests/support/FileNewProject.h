#pragma once
// A project file as File > New leaves it, for the test programs that link the application:
// the new file's tables, then KZ unit 1 ("Main") and sfUnits SF units on it written through
// File > New's writer, as the system information dialog's OK writes them. The file is closed
// afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "shell/lifecycle/SystemInfWriter.h"

inline void gsb_WriteFileNewProject(const std::string& path, int16_t sfUnits = 2) {
    ASSERT_EQ(gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);
    typSystemInfWork work;
    gsb_InitSystemInfWork(work);
    work.SysChanged = work.CntChanged = work.NameChanged = true;
    work.Status.KzSf[0].SfCnt = sfUnits;
    typSystemInfInput input;
    input.MakeDate = "20261212";
    input.ProjName = "Station";
    input.VersionText = "V1.0.0";
    input.KzNames[0] = "Main";
    ASSERT_EQ(sb_CtrlUpdate(work, input, [] {}), 0);
    g_ProjectDb.CloseDB();
}
