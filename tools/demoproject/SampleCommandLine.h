#pragma once
// The command line of teron_demoproject:
//
//     teron_demoproject [--size small|medium|large] FILE
//     teron_demoproject --help
//
// FILE must not exist yet: the tool never writes over a file. What a run does is decided here,
// without any output, so that every outcome can be checked: the usage text to stdout and exit
// 0 for --help (or -h), a message and the usage to stderr and exit 2 for anything it does not
// understand, else the sample written (exit 0) or a message and exit 1.
#include <string>
#include <vector>

#include "SampleProject.h"

namespace demo {

struct typSampleCommand {
    bool Help = false;
    std::string Error;  // not empty: the arguments were refused
    std::string File;
    enmSampleSize Size = enmSampleSize::Medium;
};

// The arguments after the program's name.
typSampleCommand gfn_ParseSampleCommand(const std::vector<std::string>& args);
std::string gfn_SampleUsage(const std::string& program);
// Runs the tool: writes its texts to out and err, and returns the exit code.
int gfn_RunSampleCommand(const std::vector<std::string>& args, const std::string& program,
                         std::string& out, std::string& err);

}  // namespace demo
