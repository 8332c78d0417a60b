#include "ProgramProcess.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>

void gsb_CopyDevicePictures(const std::string& folder) {
    const std::filesystem::path bin = std::filesystem::path(TERON_PROGRAM).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(bin)) {
        if (entry.path().extension() == ".bmp") {
            std::filesystem::copy_file(entry.path(),
                                       std::filesystem::path(folder) / entry.path().filename());
        }
    }
}

int gfn_RunProgram(const std::string& home, const std::string& record) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TERON_HOME", QString::fromStdString(home));
    return gfn_RunProgramAt(TERON_PROGRAM, env, record);
}

int gfn_RunProgramAt(const std::string& executable, QProcessEnvironment env,
                     const std::string& record) {
    QProcess program;
    env.insert("TERON_TEST_RECORD", QString::fromStdString(record));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(QString::fromStdString(executable), {});
    EXPECT_TRUE(program.waitForFinished(30000));
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}
