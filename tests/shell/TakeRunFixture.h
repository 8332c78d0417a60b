#pragma once
// The fixture of the --take process tests: a program folder holding the delivered master text
// database, copies of one sample project (the every-table sample, EveryTableSample.h, unless a
// test makes its own in MakeSample) to compare and take between, and the built program run on
// them in English.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <string>

#include "EveryTableSample.h"
#include "ProgramProcess.h"
#include "SampleProject.h"
#include "support/TempFolder.h"

// The lines a command printed.
inline QStringList gfn_TakeRunLines(const std::string& text) {
    return QString::fromStdString(text).split('\n', Qt::SkipEmptyParts);
}

class TakeRunFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(Home());
        std::filesystem::copy_file(TERON_BUILT_MASTERDB, Home() + "/Teron.mdb");
    }

    // Writes the sample at path and gives path.
    virtual std::string MakeSample(const std::string& path) { return gfn_EveryTableSample(path); }
    // The sample of size written at path, which it gives.
    static std::string WriteSample(const std::string& path, demo::enmSampleSize size) {
        std::string error;
        EXPECT_TRUE(demo::gfn_WriteSample(path, size, error)) << error;
        return path;
    }
    // What a test's every sample holds beyond the sample as made.
    virtual void Prepare(const std::string& /*sample*/) {}

    std::string Home() const { return m_Files.File("home"); }

    // A copy of the sample, made and prepared once, at name in the test's folder.
    std::string Sample(const std::string& name) {
        if (m_Sample.empty()) {
            m_Sample = MakeSample(m_Files.File("sample.md2"));
            Prepare(m_Sample);
        }
        return Copy(m_Sample, name);
    }

    // A copy of the file from, named name.
    std::string Copy(const std::string& from, const std::string& name) {
        const std::string path = m_Files.File(name);
        std::filesystem::copy_file(from, path);
        return path;
    }

    // The lines a run printed.
    static QStringList Lines(const std::string& text) { return gfn_TakeRunLines(text); }

    typProgramOutput Run(const QStringList& args) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TERON_HOME", QString::fromStdString(Home()));
        return gfn_RunProgramOutput(TERON_PROGRAM, env, Home() + "/messages.txt",
                                    QStringList(args) << "--language"
                                                      << "en");
    }

    typProgramOutput Compare(const std::string& a, const std::string& b) const {
        return Run({"--compare", QString::fromStdString(a), QString::fromStdString(b)});
    }

    typProgramOutput Take(const std::string& other, const std::string& file) const {
        return Run({"--take", QString::fromStdString(other), QString::fromStdString(file)});
    }

    TempFolder m_Files;

  private:
    std::string m_Sample;
};
