#pragma once

// A home of its own for a benchmark of the windows: XDG_DATA_HOME points into a temporary
// folder whose "Ashtally" data folder the benchmark fills before the program starts, and the
// program's objects run on a fixed clock, without pictures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>

#include "gui/errordisplay.h"
#include "gui/mainform.h"
#include "gui/programobjects.h"
#include "util/clock.h"
#include "util/fileio.h"
#include "util/numberedstrings.h"

namespace ashtally::bench {

class BenchHome {
public:
    explicit BenchHome(TDateTime now) : m_clock(now) {
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        m_dataFolder = m_home.path().toStdString() + "/Ashtally/";
        std::filesystem::create_directories(m_dataFolder);
        m_program = m_home.path().toStdString() + "/program/";
    }

    // Writes a file of the data folder.
    void Write(const std::string& name, const std::string& text) const {
        WriteFileAtomically(m_dataFolder + name, text);
    }
    const std::string& DataFolder() const { return m_dataFolder; }

    std::unique_ptr<ProgramObjects> Program() const {
        return std::make_unique<ProgramObjects>(m_clock, EnglishStrings(), RegionalSettings{},
                                                m_program, m_program + "images/");
    }

private:
    QTemporaryDir m_home;
    std::string m_dataFolder;
    std::string m_program;
    FixedClock m_clock;
};

// From nothing to the shown main window (FormCreate and FormShow), and closing it again, once
// an iteration.
inline void RunStartUp(benchmark::State& state, const BenchHome& home) {
    RecordingReporter errors;
    ErrorReporter::Install(&errors);
    for (auto _ : state) {
        const std::unique_ptr<ProgramObjects> program = home.Program();
        TMainForm form(*program);
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.isVisible());
    }
    ErrorReporter::Install(nullptr);
}

} // namespace ashtally::bench
