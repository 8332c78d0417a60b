// Writes a sample project: teron_demoproject [--size small|medium|large] FILE
#include <cstdio>
#include <string>
#include <vector>

#include "SampleCommandLine.h"

// Passes the arguments without the program name to gfn_RunSampleCommand, prints its two texts to
// stdout and stderr and exits with its code.
int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string out;
    std::string err;
    const int code = demo::gfn_RunSampleCommand(args, "teron_demoproject", out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    return code;
}
