/*
 * Turns the arguments into a command and carries it out, with the texts and the exit code handed
 * back to the caller instead of printed. Parsing touches no file; the run then settles errors
 * first, help second, and only after both looks at the disk and writes the sample.
 */
#include "SampleCommandLine.h"

#include <filesystem>

namespace demo {

typSampleCommand gfn_ParseSampleCommand(const std::vector<std::string>& args) {
    typSampleCommand cmd;
    // Stops at the first error, so that is the one reported. --help does not stop it: an unknown
    // option after --help is still refused.
    for (std::size_t i = 0; i < args.size() && cmd.Error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            cmd.Help = true;
        } else if (a == "--size") {
            if (i + 1 == args.size()) {
                cmd.Error = "--size needs a size";
            } else if (!gfn_SampleSizeByName(args[++i], cmd.Size)) {
                cmd.Error = "unknown size '" + args[i] + "'";
            }
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is too short for this branch and is taken as a file name.
            cmd.Error = "unknown option '" + a + "'";
        } else if (!cmd.File.empty()) {
            cmd.Error = "more than one file named";
        } else {
            cmd.File = a;
        }
    }
    if (cmd.Error.empty() && !cmd.Help && cmd.File.empty()) {
        cmd.Error = "no file named";
    }
    return cmd;
}

std::string gfn_SampleUsage(const std::string& program) {
    std::string sizes;
    for (enmSampleSize s : gfn_SampleSizes()) {
        // Puts the bar before every name but the first: "small|medium|large".
        sizes += (sizes.empty() ? "" : "|") + gfn_SampleSizeName(s);
    }
    return "usage: " + program + " [--size " + sizes + "] FILE\n" +
           "Writes a sample project into the new project file FILE (size medium unless given).\n"
           "  small   1 KZ unit with 2 SF units\n"
           "  medium  2 KZ units with 2 SF units each\n"
           "  large   7 KZ units and 8 SF units with 80 amplifiers and zones\n";
}

int gfn_RunSampleCommand(const std::vector<std::string>& args, const std::string& program,
                         std::string& out, std::string& err) {
    const typSampleCommand cmd = gfn_ParseSampleCommand(args);
    if (!cmd.Error.empty()) {
        err = program + ": " + cmd.Error + "\n" + gfn_SampleUsage(program);
        return 2;
    }
    if (cmd.Help) {
        out = gfn_SampleUsage(program);
        return 0;
    }
    std::error_code ec;
    // A lookup that fails is refused like an existing file, since it cannot rule out that one is
    // there.
    if (std::filesystem::exists(cmd.File, ec) || ec) {
        err = program + ": " + cmd.File + " exists already; name a new file\n";
        return 1;
    }
    std::string error;
    if (!gfn_WriteSample(cmd.File, cmd.Size, error)) {
        err = program + ": " + error + "\n";
        return 1;
    }
    return 0;
}

}  // namespace demo
