#pragma once
// Compound edits on a new project file: row counts and values asserted with SQL, full dumps of
// every table to show that a failed edit leaves the file as it was, and failures injected into
// one statement of an edit through a trigger.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../ModelTest.h"

class CompoundTest : public ModelTest {
  protected:
    void TearDown() override;

    // The first column of the first row of a query, as an integer (-999 when no row).
    static int64_t Int(const std::string& sql);
    // The first column of the first row as text ("<null>" for Null, "<none>" without a row).
    static std::string Text(const std::string& sql);
    // The rows of a query, one line each, columns joined by "|".
    static std::string Rows(const std::string& sql);
    // Every row of every table of the project, in stored order.
    static std::string Dump();
    // Makes every statement of kind op ("INSERT", "UPDATE" or "DELETE") on table fail when
    // the condition on NEW or OLD holds.
    static void Inject(const std::string& table, const std::string& op, const std::string& when);
    static void ClearInjections();

    // An edit with a failure injected into one of its statements: it returns code and every
    // table holds what it held before; without the failure the edit succeeds.
    struct typInjected {
        const char* table;
        const char* op;
        const char* when;
        int16_t code;
        std::function<int16_t()> edit;
    };
    static void ExpectUndone(const std::vector<typInjected>& cases);
};
