#pragma once
#include <string>

// SQL that turns a current project file into one of an older version: no mark of this
// program, no record of its layout, and without the fields that later versions added to
// rmsw_tbl, cin_tbl and svfact_tbl.
std::string gfn_OlderProjectSql();

// SQL that adds KZ unit 1 with its eight slots, an RM module in slot 1, and its 16 control
// inputs and outputs, and SF unit 1 with its ten slots; every number 0 unless given, as a
// program writes them, in an older file (older) or a current one.
std::string gfn_KzUnitSql(bool older);

// SQL that sets every number field of the table that an older file (older) or a current one
// has and that is NULL to 0.
std::string gfn_ZeroNumbersSql(const std::string& table, bool older);
