#pragma once
// How a setting dialog saves: first planned as data, then run as one transaction.
//
// The dialog's model turns its working set into a typSavePlan without touching the file: an
// ordered list of calls (the table writers, compound edits and reference upkeep runs, each
// with its arguments already bound) and the progress total of the status-bar bar. Tests read
// the plan's call texts to see what a save will do; gfn_RunSavePlan then runs it:
//
//     plan  { total 180: fnc_SystemUpdate        +20
//                        fnc_KzUpdate(2)         +20
//                        gfn_KzSlotUpDateRs(2,3) +20 ... }
//     run   progress starts at 0 %; one transaction (the compound edits inside nest as
//           savepoints); each call must return 0, and the first that does not ends the run:
//           everything is rolled back, the database error is logged (99/10 with the dialog
//           id and the plan's key), message 99/10 is shown, and the run gives -2.
//           The progress bar ends in every case.
//
// Only after a run that committed does the model copy its working set into the globals and
// redraw the diagram, so a failed save leaves the globals, the diagram and the file as they
// were, and the dialog open with its changes.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

struct typSaveCall {
    std::string Text;              // the call with its arguments, e.g. "fnc_KzUpdate(2)"
    int32_t Progress = 0;          // steps the bar advances after the call
    std::function<int16_t()> Run;  // 0 when done
};

struct typSavePlan {
    int32_t ProgressTotal = 0;
    int32_t ReportKey = 0;  // the key logged with a failure
    // 2: the bar counts the plan's own steps; 3: the table writers advance it per row.
    int16_t ProgressOwner = 2;
    std::vector<typSaveCall> Calls;

    void Add(std::string text, int32_t progress, std::function<int16_t()> run) {
        Calls.push_back({std::move(text), progress, std::move(run)});
    }
    // Progress steps that belong to no call.
    void Advance(int32_t progress) { Calls.push_back({"", progress, nullptr}); }
    // The texts of the calls, one a line.
    std::string Texts() const;
};

// "(a,b,c)": the arguments of a call text.
std::string gfn_CallArgs(std::initializer_list<int32_t> values);

// Runs the plan behind the progress bar of the plan's owner. 0 when it committed, -2 after a
// failure (rolled back, logged and shown as message 99/10).
int16_t gfn_RunSavePlan(const char* procName, const typSavePlan& plan);

// Runs the plan's calls in a transaction, then use() while their rows are in the file, then
// rolls everything back: for a transfer that takes its values from the file but must not
// keep them. A failed call is reported as gfn_RunSavePlan reports it, and use() does not run.
// 0 when use() ran, -2 otherwise.
int16_t gfn_RunSavePlanUncommitted(const char* procName, const typSavePlan& plan,
                                   const std::function<void()>& use);
