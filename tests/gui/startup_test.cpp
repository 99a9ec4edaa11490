// Start-up and close: what a first start writes, what a second start reads back, and what a
// close does when the data folder cannot be written.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <functional>

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "gui/currencyedit.h"
#include "gui/errormark.h"
#include "gui/maincontext.h"
#include "gui/quittersmodel.h"
#include "guifixture.h"

namespace ashtally::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

using StartupTest = GuiFixture;

TEST_F(StartupTest, FirstStartThenCloseWritesBothFilesWithTheDefaults) {
    TMainForm& form = Start();
    ASSERT_EQ(form.Quitters().Count(), 1);
    EXPECT_EQ(form.User(), &form.Quitters().At(0));
    EXPECT_EQ(form.User()->Name, "User");
    EXPECT_EQ(form.DataFolder(), DataFolder());
    EXPECT_GE(form.minimumWidth(), 500);
    EXPECT_GE(form.minimumHeight(), 400);
    ASSERT_TRUE(Close());
    EXPECT_TRUE(m_errors.Messages.isEmpty()) << m_errors.Messages.join('\n').toStdString();

    // One line for the user: quitting six months from today at 12:00.
    const TDateTime quit = EncodeDateTime({2027, 6, 11, 12, 0, 0, 0});
    EXPECT_EQ(ReadDataFile("buddies.csv"), "\"User\",\"\",\"" +
                                               std::to_string(static_cast<long>(quit)) +
                                               ".5\",\"40\",\"20\",\"1\"\r\n");

    const std::vector<std::string> lines = SplitCrLf(ReadDataFile("options.ini"));
    const std::vector<std::string> keys{
        "Version",    "cbDo72",       "edDo72",         "cbDoCigs",  "edCigsNum", "edDoCigs",
        "cbMoney",    "edMoneyCount", "edInterest",     "edMoney",   "cbLife",    "edLifeNum",
        "edMinCig",   "edLife",       "cbDays",         "edDaysNum", "edDays",    "cbMonths",
        "edMonthNum", "edMonths",     "cbYear",         "edYear",    "memStats",  "memLinks",
        "memClip",    "UpdateTimer",  "memQuitReasons", "cbHealth",  "cbMailCard"};
    ASSERT_GE(lines.size(), keys.size() + 2);
    EXPECT_EQ(lines[0], "[Options]");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_THAT(lines[i + 1], StartsWith(keys[i] + "=")) << "line " << i + 1;
    }
    EXPECT_EQ(lines[1], "Version=1");
    EXPECT_EQ(lines[2], "cbDo72=True");
    EXPECT_EQ(lines[5], "edCigsNum=500");
    EXPECT_EQ(lines[8], "edMoneyCount=100");
    EXPECT_EQ(lines[26], "UpdateTimer=30000");
    EXPECT_THAT(lines[23], HasSubstr("nicotine addict.%0D%0AI have stopped"));
    EXPECT_EQ(lines[keys.size() + 1], "");
    EXPECT_EQ(lines[keys.size() + 2], "[Placement]");
    EXPECT_THAT(lines[keys.size() + 3], StartsWith("Geometry="));
}

TEST_F(StartupTest, SecondStartShowsWhatTheFirstSaved) {
    Start();
    Find<QCheckBox>("cbDo72")->setChecked(false);
    Find<QSpinBox>("edCigsNum")->setValue(700);
    Find<CurrencyEdit>("edMoneyCount")->SetMoney(2505000);
    Find<QDoubleSpinBox>("edInterest")->setValue(2.5);
    Find<QLineEdit>("edDays")->setText("<DiffInDays> days = 100% me");
    Find<QPlainTextEdit>("memQuitReasons")->setPlainText("Breathe.\nRun again.\n");
    m_form->Quitters().At(0).Name = "Ζωή, \"Z\"";
    m_form->Quitters().At(0).EMail = "zoe@example.org";
    ASSERT_TRUE(Close());

    Start();
    EXPECT_FALSE(Find<QCheckBox>("cbDo72")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("cbDoCigs")->isChecked());
    EXPECT_EQ(Find<QSpinBox>("edCigsNum")->value(), 700);
    EXPECT_EQ(Find<CurrencyEdit>("edMoneyCount")->Money(), 2505000);
    EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>("edInterest")->value(), 2.5);
    EXPECT_EQ(Find<QLineEdit>("edDays")->text(), "<DiffInDays> days = 100% me");
    EXPECT_EQ(Find<QPlainTextEdit>("memQuitReasons")->toPlainText(), "Breathe.\nRun again.\n");
    ASSERT_EQ(m_form->Quitters().Count(), 1);
    EXPECT_EQ(m_form->User()->Name, "Ζωή, \"Z\"");
    EXPECT_EQ(m_form->User()->EMail, "zoe@example.org");
    EXPECT_EQ(Find<QComboBox>("cbBuddyBox")->currentText(), QString::fromUtf8("Ζωή, \"Z\""));
    EXPECT_TRUE(m_errors.Messages.isEmpty()) << m_errors.Messages.join('\n').toStdString();
}

TEST_F(StartupTest, BadOptionValuesAreReportedAndTheRestStillLoads) {
    WriteDataFile("options.ini", "[Placement]\r\nGeometry=???\r\n[OPTIONS]\r\n"
                                 "edCigsNum=abc\r\nCBDO72=false\r\nedDaysNum=250\r\n"
                                 "cbDays = False\r\nnoSuchKey=1\r\n");
    Start();
    EXPECT_EQ(m_errors.Messages, QStringList{"P5 edCigsNum (options.ini, line 4: \"abc\")"});
    EXPECT_EQ(Find<QSpinBox>("edCigsNum")->value(), 500);
    EXPECT_FALSE(Find<QCheckBox>("cbDo72")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("cbDays")->isChecked());
    EXPECT_EQ(Find<QSpinBox>("edDaysNum")->value(), 250);
    ASSERT_TRUE(Close());

    // The placement section stays in front; every key keeps its place; what was never changed
    // stays as it was written, the value that did not read included; the unknown key and the
    // one with blanks stay as they were.
    const std::string saved = ReadDataFile("options.ini");
    EXPECT_THAT(saved, StartsWith("[Placement]\r\nGeometry="));
    EXPECT_THAT(saved,
                HasSubstr("[OPTIONS]\r\nedCigsNum=abc\r\nCBDO72=false\r\n"
                          "edDaysNum=250\r\ncbDays = False\r\nnoSuchKey=1\r\nVersion=1\r\n"));
}

// What the controls cannot show as it is, or at all, is saved as the file had it, as long as
// the user did not change it: a number beyond the control's range, bytes that are no UTF-8.
TEST_F(StartupTest, OptionsTheControlsCannotShowAreSavedAsTheyWere) {
    WriteDataFile("options.ini", "[Options]\r\nedMoneyCount=1e300\r\nedInterest=-7e20\r\n"
                                 "edDays=caf\xE9 <DiffInDays>\r\nedYear=<DiffInYears> years\r\n");
    Start();
    Find<QLineEdit>("edYear")->setText(QStringLiteral("<DiffInYears> years!"));
    ASSERT_TRUE(Close());
    const std::string saved = ReadDataFile("options.ini");
    EXPECT_THAT(saved, HasSubstr("[Options]\r\nedMoneyCount=1e300\r\nedInterest=-7e20\r\n"
                                 "edDays=caf\xE9 <DiffInDays>\r\n"
                                 "edYear=<DiffInYears> years!\r\n"));
}

TEST_F(StartupTest, TheProblemsOfStartUpComeInOneMessageWithTheFirstFewInFull) {
    std::string options = "[Options]\r\n";
    for (int line = 0; line < 1000; ++line) {
        options += "edCigsNum=bad" + std::to_string(line) + "\r\n";
    }
    WriteDataFile("options.ini", options);
    WriteDataFile("buddies.csv", "\"Me\",\"\",\"45000\",\"lots\",\"20\",\"5\"\r\n");
    Start();
    ASSERT_EQ(m_errors.Messages.size(), 1);
    const std::string message = m_errors.Messages[0].toStdString();
    EXPECT_THAT(message, HasSubstr("'lots' is not a valid integer"));
    EXPECT_THAT(message, HasSubstr("P5 edCigsNum"));
    EXPECT_LT(message.size(), 4000u);

    // Many messages: the first few, then how many more; one stays as it is.
    QStringList many;
    for (int i = 1; i <= 8; ++i) {
        many.append(QStringLiteral("problem %1").arg(i));
    }
    EXPECT_EQ(GatheredMessage(many), "problem 1\n\nproblem 2\n\nproblem 3\n\nproblem 4\n\n"
                                     "problem 5\n\n\u2026 and 3 more.");
    EXPECT_EQ(GatheredMessage({"alone"}), "alone");
}

// A buddy whose values no saving can be worked out from costs the others nothing: everyone's
// rows are there, and the user is told once, with the other news of the first showing, whose
// values were left out.
TEST_F(StartupTest, ABuddysValuesThatMakeMilestonesFailAreToldOnce) {
    WriteDataFile("buddies.csv", "\"Me\",\"\",\"" + std::to_string(Now() - 100) +
                                     "\",\"20\",\"20\",\"5\"\r\n"
                                     "\"Ann\",\"\",\"-693593\",\"20\",\"20\",\"5\"\r\n");
    WriteDataFile("options.ini", "[Options]\r\nmemStats=<hello>\r\n");
    Start();
    ASSERT_EQ(m_errors.Messages.size(), 1);
    const std::string message = m_errors.Messages[0].toStdString();
    EXPECT_THAT(message, HasSubstr("Unknown function or variable \"HELLO\"."));
    EXPECT_THAT(message, HasSubstr("Some milestones could not be worked out and are left out:\n"
                                   "The figures for Ann cannot be worked out from the quit date"));
    std::set<std::string> who;
    for (const Milestone& row : m_form->Context().Mile.List) {
        who.insert(row.Who);
    }
    EXPECT_EQ(who, (std::set<std::string>{"Ann", "Me"}));

    // The next rebuild leaves out the same: nothing more is said.
    m_form->Context().Mile.MilestonesDirty = true;
    m_form->Context().BuildMilestones();
    EXPECT_FALSE(m_form->Context().Mile.MilestonesDirty);
    EXPECT_EQ(m_errors.Messages.size(), 1);
}

// The temporary files of saves that a kill cut short are gone after the next start; the data
// files the program writes are the user's alone.
TEST_F(StartupTest, AStartTidiesUpAfterInterruptedSavesAndFilesArePrivate) {
    WriteDataFile(".buddies.csv.Ab3dE9", "half a save");
    WriteDataFile(".options.ini.zz9ZZ1", "half a save");
    WriteDataFile("notes.txt", "mine");
    Start();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(DataFolder() + ".buddies.csv.Ab3dE9")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(DataFolder() + ".options.ini.zz9ZZ1")));
    EXPECT_EQ(ReadDataFile("notes.txt"), "mine");
    ASSERT_TRUE(Close());
    for (const char* name : {"buddies.csv", "options.ini"}) {
        EXPECT_EQ(QFileInfo(QString::fromStdString(DataFolder() + name)).permissions() & 0x0777,
                  QFile::ReadUser | QFile::WriteUser)
            << name;
    }
}

// Nothing is told before the window is on the screen: the problems of the files, a broken
// Today text and a broken milestone text all wait for it, and then come as one message, each
// template's error naming the template and the placeholder.
TEST_F(StartupTest, NoMessageComesBeforeTheWindowIsOnTheScreen) {
    struct OnScreenReporter : ErrorReporter {
        std::function<bool()> OnScreen;
        QStringList Messages;
        QList<bool> ShownOnScreen;
        void ShowError(const QString& message) override {
            Messages.append(message);
            ShownOnScreen.append(OnScreen());
        }
    } reporter;
    reporter.OnScreen = [this] {
        return m_form != nullptr && m_form->isVisible() && m_form->windowHandle() != nullptr &&
               m_form->windowHandle()->isExposed();
    };
    ErrorReporter::Install(&reporter);
    WriteQuitters(Now() - 10);
    WriteDataFile("options.ini", "[Options]\r\nedCigsNum=abc\r\nmemStats=<DiffInHours+>\r\n"
                                 "edDays=<x>|y\r\n");
    Create();
    EXPECT_TRUE(reporter.Messages.isEmpty());
    m_form->show();
    const bool released = QTest::qWaitFor([this] { return !m_form->HoldsStartMessages(); }, 5000);
    ErrorReporter::Install(&m_errors);
    ASSERT_TRUE(released);

    ASSERT_EQ(reporter.Messages.size(), 1);
    EXPECT_EQ(reporter.ShownOnScreen, QList<bool>{true});
    const std::string message = reporter.Messages[0].toStdString();
    EXPECT_THAT(message, HasSubstr("P5 edCigsNum"));
    EXPECT_THAT(message,
                HasSubstr("Today page text, placeholder \"<DiffInHours+>\": Syntax error."));
    EXPECT_THAT(message, HasSubstr("Days quit, every, placeholder \"<x>\": Unknown function or "
                                   "variable \"X\"."));
    EXPECT_EQ(Get<ErrorMark>("edDaysError").Message().toStdString(),
              "Days quit, every, placeholder \"<x>\": Unknown function or variable \"X\".");
}

TEST_F(StartupTest, UnreadableQuitterLinesAreReportedOnceAndKept) {
    WriteDataFile("buddies.csv", "\"Me\",\"\",\"45000,5\",\"20\",\"20\",\"5\"\r\n"
                                 "\"Ann\",\"\",\"45000\",\"lots\",\"20\",\"5\"\r\n"
                                 "\r\n"
                                 "\"Bob\",\"b@x\",\"45001.25\",\"10\",\"25\",\"7.5\"\r\n");
    Start();
    ASSERT_EQ(m_errors.Messages.size(), 1);
    EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr("'lots' is not a valid integer"));
    ASSERT_EQ(m_form->Quitters().Count(), 2);
    EXPECT_EQ(m_form->User()->Name, "Me");
    EXPECT_DOUBLE_EQ(m_form->User()->QuitDate, 45000.5);
    EXPECT_EQ(m_form->Quitters().At(1).Name, "Bob");
    ASSERT_TRUE(Close());
    EXPECT_EQ(ReadDataFile("buddies.csv"), "\"Me\",\"\",\"45000.5\",\"20\",\"20\",\"5\"\r\n"
                                           "\"Bob\",\"b@x\",\"45001.25\",\"10\",\"25\",\"7.5\"\r\n"
                                           "\"Ann\",\"\",\"45000\",\"lots\",\"20\",\"5\"\r\n");
}

TEST_F(StartupTest, AFileThatCannotBeReadIsReportedAndNeverOverwritten) {
    struct Case {
        const char* Unreadable;
        const char* Written;
    };
    for (const Case& c :
         std::vector<Case>{{"buddies.csv", "options.ini"}, {"options.ini", "buddies.csv"}}) {
        QDir(QString::fromStdString(DataFolder())).removeRecursively();
        // A folder where the file should be: it exists, but nothing can read it.
        QDir().mkpath(QString::fromStdString(DataFolder() + c.Unreadable));
        m_errors.Messages.clear();
        Start();
        ASSERT_EQ(m_errors.Messages.size(), 1) << c.Unreadable;
        EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr(c.Unreadable));
        EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr("leave this file as it is"));
        EXPECT_EQ(m_form->User()->Name, "User"); // the program still starts with an entry
        EXPECT_TRUE(Close()) << c.Unreadable;
        EXPECT_TRUE(QFileInfo(QString::fromStdString(DataFolder() + c.Unreadable)).isDir());
        EXPECT_FALSE(ReadDataFile(c.Written).empty()) << c.Written;
        EXPECT_EQ(m_errors.Messages.size(), 1);
        m_form.reset();
    }
}

TEST_F(StartupTest, AFailedSaveAsksWhatToDoAndKeepingTheWindowOpenTriesAgainAtTheNextClose) {
    WriteDataFile("buddies.csv", "\"Me\",\"\",\"45000\",\"20\",\"20\",\"5\"\r\n");
    Start();
    // options.ini cannot be written where a folder stands in its place; buddies.csv can.
    QDir().mkpath(QString::fromStdString(DataFolder() + "options.ini"));
    m_form->Quitters().At(0).Name = "Changed";

    EXPECT_FALSE(Close());
    EXPECT_TRUE(m_form->isVisible());
    ASSERT_EQ(m_saveQuestions.size(), 1);
    const std::string question = m_saveQuestions[0].toStdString();
    EXPECT_THAT(question, HasSubstr("options.ini"));
    EXPECT_THAT(question,
                EndsWith("is lost:\n\u2022 the options and the window placement (options.ini)"));
    EXPECT_THAT(question, Not(HasSubstr("buddies.csv")));
    EXPECT_THAT(ReadDataFile("buddies.csv"), StartsWith("\"Changed\""));
    EXPECT_TRUE(m_errors.Messages.isEmpty());

    // Once the obstacle is gone, the next close saves everything.
    QDir().rmdir(QString::fromStdString(DataFolder() + "options.ini"));
    EXPECT_TRUE(Close());
    EXPECT_THAT(ReadDataFile("options.ini"), StartsWith("[Options]\r\nVersion=1\r\n"));
    EXPECT_EQ(m_saveQuestions.size(), 1);
}

TEST_F(StartupTest, AfterAFailedSaveTheUserCanTryAgainQuitWithoutSavingOrKeepTheWindowOpen) {
    using Choice = TMainForm::FailedSaveChoice;
    struct Case {
        std::vector<Choice> Answers;
        bool Closed;
    };
    const std::vector<Case> cases{
        {{Choice::KeepOpen}, false},
        {{Choice::QuitWithoutSaving}, true},
        {{Choice::TryAgain, Choice::TryAgain, Choice::QuitWithoutSaving}, true},
        {{Choice::TryAgain, Choice::KeepOpen}, false},
    };
    for (const Case& c : cases) {
        const std::string before = "\"Me\",\"\",\"45000\",\"20\",\"20\",\"5\"\r\n";
        WriteDataFile("buddies.csv", before);
        Start();
        QSignalSpy finished(m_form.get(), &TMainForm::finished);
        m_form->Quitters().At(0).Name = "Changed";
        BlockDataFolder();
        m_saveQuestions.clear();
        m_saveAnswers = c.Answers;

        EXPECT_EQ(Close(), c.Closed);
        EXPECT_EQ(m_form->isVisible(), !c.Closed);
        // One question per failed try, each naming both files and what quitting loses.
        ASSERT_EQ(m_saveQuestions.size(), static_cast<qsizetype>(c.Answers.size()));
        for (const QString& question : m_saveQuestions) {
            EXPECT_THAT(question.toStdString(),
                        EndsWith("is lost:\n\u2022 the quitters (buddies.csv)\n\u2022 the "
                                 "options and the window placement (options.ini)"));
        }
        ASSERT_EQ(finished.size(), c.Closed ? 1 : 0);
        if (c.Closed) {
            EXPECT_FALSE(finished[0][0].toBool()); // ended without saving
        }
        UnblockDataFolder();
        EXPECT_EQ(ReadDataFile("buddies.csv"), before);
        m_form.reset();
    }
}

TEST_F(StartupTest, AnEndingSessionSavesOnceWithoutAskingAndEndsEvenWhenTheSaveFails) {
    // A session that ends while the data folder cannot be written: tried once, told on the
    // error stream (not asked), and the window closes all the same.
    WriteQuitters(Now() - 10);
    Start();
    QSignalSpy finished(m_form.get(), &TMainForm::finished);
    BlockDataFolder();
    m_form->EndSession();
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_form->isVisible());
    EXPECT_TRUE(m_saveQuestions.isEmpty());
    ASSERT_EQ(m_errors.Messages.size(), 1);
    EXPECT_THAT(m_errors.Messages[0].toStdString(),
                HasSubstr("The program ends without saving; what changed since it started is "
                          "lost:\n\u2022 the quitters (buddies.csv)"));
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished[0][0].toBool());

    // A second request, as from a second signal, has nothing left to do.
    m_form->EndSession();
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(m_errors.Messages.size(), 1);
    UnblockDataFolder();
}

TEST_F(StartupTest, ASessionEndingWhileTheQuestionIsOpenTriesOnceMoreInsteadOfAskingAgain) {
    WriteQuitters(Now() - 10);
    Start();
    QSignalSpy finished(m_form.get(), &TMainForm::finished);
    m_form->Quitters().At(0).Name = "Changed";
    BlockDataFolder();
    // While the question is open, the disk gets room again and the session ends; the box is
    // closed as Escape would close it.
    m_form->AskAfterFailedSave = [this](const QString& message) {
        m_saveQuestions.append(message);
        UnblockDataFolder();
        m_form->EndSession();
        return TMainForm::FailedSaveChoice::KeepOpen;
    };
    EXPECT_TRUE(Close());
    EXPECT_EQ(m_saveQuestions.size(), 1);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_THAT(ReadDataFile("buddies.csv"), StartsWith("\"Changed\""));
}

TEST_F(StartupTest, ASessionEndingBeforeTheWindowIsShownStillSaves) {
    // As when SIGTERM comes while a message of start-up is open.
    WriteDataFile("options.ini", "[Options]\r\nedCigsNum=abc\r\n");
    Create();
    QSignalSpy finished(m_form.get(), &TMainForm::finished);
    m_form->EndSession();
    QCoreApplication::processEvents();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_TRUE(finished[0][0].toBool());
    EXPECT_THAT(ReadDataFile("buddies.csv"), StartsWith("\"User\""));
    // Saved, with the value that did not read as it was written.
    EXPECT_THAT(ReadDataFile("options.ini"), HasSubstr("edCigsNum=abc\r\nVersion=1\r\n"));
}

} // namespace
} // namespace ashtally::testing
