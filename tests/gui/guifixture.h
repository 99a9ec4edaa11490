#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gui/errordisplay.h"
#include "gui/mainform.h"
#include "gui/programobjects.h"
#include "support/moments.h"
#include "util/clock.h"
#include "util/datetime.h"
#include "util/numberedstrings.h"

QT_BEGIN_NAMESPACE
// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '{' << list.join(QStringLiteral("\", \"")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace ashtally {
class Announcer;
class BuddiesPage;
class EmailPage;
class ProgramOptionsPage;
class SideBar;
class TodayPage;
class TrayController;
} // namespace ashtally

namespace ashtally::testing {

// Where side-bar items sit: {group, index}.
inline constexpr std::pair<int, int> kToday{0, 0};
inline constexpr std::pair<int, int> kMilestones{0, 1};
inline constexpr std::pair<int, int> kLinks{0, 4};
inline constexpr std::pair<int, int> kHealth{0, 5};
inline constexpr std::pair<int, int> kMe{1, 0};
inline constexpr std::pair<int, int> kMyBuddies{1, 1};
inline constexpr std::pair<int, int> kProgramOptions{1, 2};
inline constexpr std::pair<int, int> kMilestoneOptions{1, 3};

// A main window over a temporary data folder, with the clock standing still and every error
// box recorded instead of shown.
class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the program objects and the main window (FormCreate runs), restores the placement
    // and shows it (FormShow runs), and waits until it is on the screen, which lets the
    // messages of start-up out.
    TMainForm& Start();
    // Creates the main window without showing it.
    TMainForm& Create();
    // Closes the main window as the user does; true when the close was accepted.
    bool Close();

    std::string DataFolder() const;
    // Puts a small picture into a set folder of the program's images, before Start().
    // Every set starts with one picture named after it ("gold.png").
    void AddPicture(const std::string& set, const std::string& name) const;
    void RemovePictures() const;
    std::string ReadDataFile(const std::string& name) const;
    // Makes every write into the data folder fail, as a read-only folder or a full disk does,
    // and lets writes through again. Permissions do not stop root, so under root a file stands
    // in the folder's place meanwhile (the folder waits beside it).
    void BlockDataFolder() const;
    void UnblockDataFolder() const;
    void WriteDataFile(const std::string& name, const std::string& bytes) const;

    template <class T>
    T* Find(const char* name) const {
        return m_form->findChild<T*>(QString::fromLatin1(name));
    }
    // As Find, for what must be there: a missing one fails the test.
    template <class T>
    T& Get(const char* name) const {
        T* found = Find<T>(name);
        if (found == nullptr) {
            throw std::logic_error(std::string("the main window has no ") + name);
        }
        return *found;
    }

    // The units of the main window, found by their object names.
    SideBar& Side() const;
    TodayPage& Today() const;
    BuddiesPage& Buddies() const;
    EmailPage& Email() const;
    ProgramOptionsPage& Setup() const;
    TrayController& Tray() const;
    Announcer& Announce() const;
    // The text of the main window's title strip.
    QString Title() const;

    // Selects a side-bar item, {group, index}, as a click does.
    void Select(int group, int index);
    void Select(std::pair<int, int> item) { Select(item.first, item.second); }

    // Writes a quitters file: the user Alex quit on the given moment; Ann and Bob are buddies.
    void WriteQuitters(TDateTime userQuit) const;

    TDateTime Now() const { return m_clock.Now(); }

    QTemporaryDir m_home;
    FixedClock m_clock{At(2026, 12, 11, 10, 30)};
    RecordingReporter m_errors;
    // What a close that could not save asked, and the answers it gets, in turn; with none left
    // the window stays open.
    QStringList m_saveQuestions;
    std::vector<TMainForm::FailedSaveChoice> m_saveAnswers;
    std::unique_ptr<ProgramObjects> m_program;
    std::unique_ptr<TMainForm> m_form;
};

} // namespace ashtally::testing
