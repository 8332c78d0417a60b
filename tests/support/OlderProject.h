#pragma once
#include <string>

// SQL that turns a current project file into one of an older version: no mark of this
// program, and without the fields that later versions added to rmsw_tbl, cin_tbl and
// svfact_tbl.
std::string gfn_OlderProjectSql();
