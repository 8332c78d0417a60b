#pragma once
// Reading the open project (g_ProjectDb) in tests: the rows of a query as text, Null as
// "<null>". A query that cannot be prepared is a test failure.
#include <cstdint>
#include <string>
#include <vector>

std::vector<std::vector<std::string>> gfn_ProjectQuery(const std::string& sql);
// The first column of the first row as an integer (-999 when no row or Null).
int64_t gfn_ProjectInt(const std::string& sql);
// The first column of the first row as text ("<null>" for Null, "<none>" without a row).
std::string gfn_ProjectText(const std::string& sql);
// The rows of a query, one line each, columns joined by "|".
std::string gfn_ProjectRows(const std::string& sql);
// Runs statements on the open project; a failure is a test failure.
void gsb_ProjectExec(const std::string& sql);
// Every row of every table of the project, in stored order.
std::string gfn_ProjectDump();
// The text of the delivered message 99/10 for a failed write of the open project: the file
// named, with the cause given (by default that of a statement the file refused).
std::string gfn_WriteFailedText(
    const std::string& cause = "Its contents are not what the program expects.");
