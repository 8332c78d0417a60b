#pragma once
// The built program run as a process of its own, offscreen, in a program folder: the test
// hook records its message boxes (answered with their default button) into a file and closes
// the main window once shown.
#include <QProcessEnvironment>
#include <QStringList>
#include <string>
#include <vector>

// Copies the device pictures the diagram draws from beside the built program into folder.
void gsb_CopyDevicePictures(const std::string& folder);

// Runs the program with home as its program folder and its boxes recorded into record, to
// its end; gives its exit code (-1 when it did not end normally).
int gfn_RunProgram(const std::string& home, const std::string& record);

// Runs the program at executable with the environment env and the arguments args, the same
// way.
int gfn_RunProgramAt(const std::string& executable, QProcessEnvironment env,
                     const std::string& record, const QStringList& args = {});

// What a run printed, beside its exit code.
struct typProgramOutput {
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs the program at executable the same way, keeping what it printed.
typProgramOutput gfn_RunProgramOutput(const std::string& executable, QProcessEnvironment env,
                                      const std::string& record, const QStringList& args);

// Runs the program in each of the program folders homes at the same time, each recording its
// boxes into messages.txt there, to their ends; gives their exit codes in the same order.
std::vector<int> gfn_RunPrograms(const std::vector<std::string>& homes);
