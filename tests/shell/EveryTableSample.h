#pragma once
// A small project made as a user makes one (teron_demoproject's medium sample, then modules
// placed as the SF dialog places them), with rows in every table of a project file: two KZ
// units with two SF units each, a module of every kind, a control-input module on SF unit 3
// (KZ unit 2) and one line of the unit's history log, as an upload stores it.
// The tests of what the open check and the readers make of every column start from it.
#include <string>

// Writes the project at path (closed afterwards) and gives path; a failure is a test failure.
std::string gfn_EveryTableSample(const std::string& path);

// SQL that keeps the control inputs of SF unit 3 under KZ unit 2, numbered after KZ unit 2's
// own sixteen, as uploads of earlier versions kept them: opening the file moves them under KZ
// unit 1.
std::string gfn_SfLinesUnderKzTwoSql();

// The first column of the first row of a query on the file at path, through a connection of
// its own; "" when there is no row.
std::string gfn_QueryText(const std::string& path, const std::string& sql);
