#pragma once
// The common failure report: a procedure that fails is reported with message 0/102 naming
// the procedure, the failure number and its description, and then ends at its normal exit.
#include <exception>
#include <string>
#include <utility>

// Shows message 0/102 for a failure inside the named procedure.
void gsb_ReportFailure(const std::string& procName, const std::exception& e);

// Why a procedure failed, in the user's words where the program has them: "There is not enough
// memory." (0/189) for memory that could not be had, else the failure's own description.
std::string gfn_FailureWords(const std::exception& e);

// Runs body; on a failure reports it under procName and returns failResult.
template <class R, class F>
R gfn_Guard(const char* procName, R failResult, F&& body) {
    try {
        return std::forward<F>(body)();
    } catch (const std::exception& e) {
        gsb_ReportFailure(procName, e);
        return failResult;
    }
}

// Runs body; on a failure reports it under procName.
template <class F>
void gsb_Guard(const char* procName, F&& body) {
    try {
        std::forward<F>(body)();
    } catch (const std::exception& e) {
        gsb_ReportFailure(procName, e);
    }
}
