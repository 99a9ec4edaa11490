// The program in Greek: with the language module installed, the window texts, the default texts,
// the names of new entries and the messages come in Greek, while texts already stored in the
// data files keep the language they were written in.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>

#include <gmock/gmock.h>

#include "gui/mileform.h"
#include "gui/pages/buddiespage.h"
#include "gui/quittersmodel.h"
#include "gui/sidebar.h"
#include "guifixture.h"
#include "pagewalk.h"
#include "platform/languagemodule.h"
#include "platform/translatedstrings.h"

namespace ashtally::testing {
namespace {

using ::testing::HasSubstr;

// Runs the program with the Greek language module loaded. Windows are built over translated
// strings instead of the English ones GuiFixture uses.
class GreekTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // The module the build puts beside the programs, this test program among them.
        m_language = std::make_unique<LanguageModule>(QCoreApplication::applicationDirPath(),
                                                      QLocale(QLocale::Greek, QLocale::Greece));
        // The module is looked up beside the test program. When it is missing the fatal failure in
        // SetUp keeps the test body from running, and the message names the folder searched.
        ASSERT_FALSE(m_language->File().isEmpty())
            << "no ashtally.ell in " << QCoreApplication::applicationDirPath().toStdString();
    }

    void TearDown() override {
        // The base's teardown destroys the window and the program objects while the module is
        // still loaded; only then is the module dropped.
        GuiFixture::TearDown();
        // The other tests speak English.
        m_language.reset();
    }

    // As GuiFixture::Start, with the numbered strings the program takes from its module.
    TMainForm& StartInGreek() {
        // Unlike Start, this passes m_strings instead of EnglishStrings() and sets no failed-save
        // hook. It also processes events only once instead of waiting for the start-up messages.
        // Any earlier window is destroyed before the program objects it was built over are
        // replaced.
        m_form.reset();
        const std::string program = m_home.path().toStdString() + "/program/";
        // The trailing slash matters: the images folder is formed by appending to it, matching
        // program/images made in SetUp.
        m_program = std::make_unique<ProgramObjects>(m_clock, m_strings, RegionalSettings{},
                                                     program, program + "images/");
        m_form = std::make_unique<TMainForm>(*m_program);
        m_form->RestorePlacement();
        m_form->show();
        QCoreApplication::processEvents();
        return *m_form;
    }

    // The user Alex, who quit on the given moment, and the buddy Ann.
    void WriteAlexAndAnn(TDateTime userQuit) {
        // The same user line as WriteQuitters, with Ann as the only buddy.
        WriteDataFile("buddies.csv",
                      "\"Alex\",\"\",\"" + std::to_string(userQuit) +
                          "\",\"20\",\"20\",\"5\"\r\n"
                          "\"Ann\",\"ann@example.org\",\"45000\",\"10\",\"20\",\"6\"\r\n");
    }

    // Goes through Find, not Get, so a name that matches no line edit is not turned into a
    // readable test failure.
    QString Text(const char* name) const { return Find<QLineEdit>(name)->text(); }

    // The numbered strings handed to the program objects in StartInGreek.
    const TranslatedStrings m_strings;
    // Created in SetUp and reset in TearDown, so it lives exactly as long as one Greek test.
    std::unique_ptr<LanguageModule> m_language;
};

// Twelve lines of the quitters file that could not be read: ten are listed, two counted.
std::vector<UnreadLine> TwelveUnreadLines() {
    std::vector<UnreadLine> lines;
    for (int line = 1; line <= 12; ++line) {
        lines.push_back({line * 2, "x", "it has 1 fields, 6 are needed"});
    }
    return lines;
}

TEST_F(GreekTest, EveryWindowTextOfBothWindowsIsGreek) {
    StartInGreek();
    // The program's name is the one window text that is not translated.
    EXPECT_EQ(m_form->windowTitle(), "Ashtally");
    EXPECT_EQ(Title(), "Σήμερα");

    const std::vector<std::pair<const char*, QString>> controls{
        {"ButtonShowMilestoneWin", "Προβολή παραθύρου &εορτής"},
        {"ButtonCopyStats", "&Αντιγραφή στο πρόχειρο"},
        {"LabelMilesToCeleb", "&Γιορτές φίλων σήμερα"},
        {"ButtonPrepareEmails", "&Προετοιμασία e-mail"},
        {"ButtonCraving", "&Λιγούρα"},
        {"ButtonNewAttempt", "&Ξανακάπνισα — νέα προσπάθεια"},
        {"ButtonJournalDelete", "&Διαγραφή"},
        {"ButtonJournalUndo", "&Αναίρεση"},
        {"Label1", "Ιστοσελίδες:"},
        {"LabelName", "Ό&νομα (γενική κλίση):"},
        {"LabelQuitDate", "Ημέρα &κοψίματος:"},
        {"LabeCigPerDay", "Τσιγάρα που κάπνιζε την &ημέρα:"},
        {"LabelCigPerPack", "Τσιγάρα ανά &πακέτο:"},
        {"LabelCostPerPack", "&Τιμή πακέτου:"},
        {"LabelEmail", "E-&mail:"},
        {"ButtonAdd", "Νέος &φίλος/η"},
        {"ButtonRemove", "&Αφαίρεση από λίστα"},
        {"cbDo72", "&Πρώτες 72 ώρες:"},
        {"cbDoCigs", "&Τσιγάρα που αποφεύχθηκαν, ανά:"},
        {"cbMoney", "&Χρήματα που δεν ξοδέψαμε, ανα:"},
        {"Label8", "επιτό&κιο %"},
        {"cbLife", "&Ζωή κερδισμένη, ανά:"},
        {"Label7", "ημέρες"},
        {"Label6", "&Λεπτά κέρδος/τσιγ.:"},
        {"cbDays", "Ανά &ημέρες χωρίς τσιγάρο:"},
        {"cbMonths", "Ανά &μήνες χωρίς τσιγάρο:"},
        {"cbYear", "&Ανά έτος:"},
        {"buttonSetDef", "Χρησιμοποίηση π&ροεπιλογών"},
        {"cbRunStartup", "Άνοιγμα εφαρμογής με κάθε &σύνδεση"},
        {"Label11", "Κείμενο &υποδοχής:"},
        {"Label2", "&Ιστοσελίδες:"},
        {"Label12", "Κείμενο για επικόλληση στο &πρόχειρο:"},
        {"Label13", "&Γιατί έκοψα το κάπνισμα:"},
        {"Label4", "&Προγραμματισμός:"},
        {"Label5", "&Ελληνική έκδοση:"},
    };
    for (const auto& [name, greek] : controls) {
        // Puts the control's object name into every failure inside this pass of the loop.
        SCOPED_TRACE(name);
        const QWidget* control = Find<QWidget>(name);
        ASSERT_NE(control, nullptr);
        // Anything that is not a label is read as a button; check boxes are buttons too, so one
        // branch covers both.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            EXPECT_EQ(label->text(), greek);
        } else {
            EXPECT_EQ(qobject_cast<const QAbstractButton*>(control)->text(), greek);
        }
    }
    EXPECT_EQ(Get<QAction>("Copytexttoclipboard1").text(), "Επικόλληση στο &πρόχειρο");

    const std::vector<std::pair<QAbstractItemModel*, QStringList>> lists{
        {m_form->findChild<QTreeView*>("VSTMile")->model(), {"Ποιός", "Πότε", "Πού"}},
        {Get<QTreeView>("VSTBuddies").model(), {"Όνομα", "Ημέρα κοψίματος"}},
        {Get<QTreeView>("VSTJournal").model(), {"Πότε", "Εγγραφή", "Λεπτομέρειες", "Σημείωση"}},
    };
    for (const auto& [model, columns] : lists) {
        for (int column = 0; column < columns.size(); ++column) {
            // Only the columns listed are compared; a view with more columns passes as long as
            // these leading headers match.
            EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), columns[column]);
        }
    }

    const SideBar& side = Side();
    const std::vector<std::pair<QString, QStringList>> groups{
        {"Πληροφορίες",
         {"Σήμερα", "Γιορτές", "E-mail", "Λόγοι", "Συνδέσεις", "Υγεία", "Ημερολόγιο", "Πρόοδος"}},
        {"Επιλογές",
         {"Εγώ", "Οι φίλοι μου", "Επιλογές προγράμματος", "Επιλογές γιορτών", "Πληροφορίες"}},
    };
    // Fatal, so that indexing the two expected groups below cannot run past a missing group.
    ASSERT_EQ(side.GroupCount(), 2);
    for (int group = 0; group < 2; ++group) {
        EXPECT_EQ(side.itemText(group), groups[group].first);
        QStringList captions;
        for (int index = 0; index < side.ItemCount(group); ++index) {
            captions << side.ItemAt(group, index).Caption;
        }
        // Comparing whole lists checks the number and order of the items, not just their texts.
        EXPECT_EQ(captions, groups[group].second);
    }
    // The caption of the selected item is the page title.
    Select(1, 3);
    // Item 3 of group 1 is the milestone options page.
    EXPECT_EQ(Title(), "Επιλογές γιορτών");

    const TMileForm& mile = Get<TMileForm>("MileForm");
    // The milestone window exists as a child of the main window and is translated before it is
    // ever shown.
    EXPECT_EQ(mile.findChild<QLabel*>("lblTitle")->text(), "Συγχαρητήρια!");
    EXPECT_EQ(mile.findChild<QPushButton*>("btnClose")->text(), "&Κλείσιμο");
}

TEST_F(GreekTest, AFirstStartTakesTheGreekDefaults) {
    StartInGreek();
    // With no data files a first start makes exactly one quitter, the user, whose default name
    // comes from the Greek strings.
    ASSERT_EQ(m_form->Quitters().Count(), 1);
    EXPECT_EQ(m_form->Quitters().At(0).Name, "Χρήστη");
    // A first start's user quits in six months.
    EXPECT_EQ(Get<QPlainTextEdit>("lblStats").toPlainText(), "Δέν έχω κόψει ακόμα το τσιγάρο");

    // Default texts come in two parts joined by '|', with the same placeholders as the English
    // ones. Only the words around the placeholders are Greek.
    EXPECT_EQ(Text("edYear"), "<DiffInYears> χρόνια χωρίς τσιγάρο|Καλή επέτειο <name>! Σήμερα "
                              "συμπληρώνεις <DiffInYears> χρόνια χωρίς τσιγάρο!");
    EXPECT_EQ(Text("edDo72"), "<DiffInHours> ώρες χωρίς νικοτίνη!|Μπράβο! Χρειάζεσαι ακόμα μόνο "
                              "<72-DiffInHours> ώρες για να παύσει η σωματική εξάρτησή σου στο "
                              "τσιγάρο!");
    EXPECT_EQ(Find<QPlainTextEdit>("memQuitReasons")->toPlainText(),
              "Κάνε μια λίστα εδώ με τους λόγους για τους οποίους έκοψες το τσιγάρο. "
              "Ξαναδιάβασέ τους ύστερα όποτε χρειάζεσαι συμπαράσταση.");
    // The links are the same in both languages.
    EXPECT_THAT(Find<QPlainTextEdit>("memLinks")->toPlainText().toStdString(),
                HasSubstr("Why Quit,https://whyquit.com/"));

    Select(1, 1);
    // Item 1 of group 1 is the buddies page; the new buddy is appended after the user at index 1.
    Get<QPushButton>("ButtonAdd").click();
    ASSERT_EQ(m_form->Quitters().Count(), 2);
    EXPECT_EQ(m_form->Quitters().At(1).Name, "Φίλε");

    // No milestone today: the announcement window says so in Greek.
    Get<QPushButton>("ButtonShowMilestoneWin").click();
    EXPECT_EQ(Get<TMileForm>("MileForm").findChild<QLabel*>("lblMess")->text(),
              "Δεν υπάρχει καμιά γιορτή σήμερα, αλλά να κάτι για να συνεχίσεις την "
              "προσπάθεια...");
}

TEST_F(GreekTest, TheRemovalQuestionNamesTheBuddyWithoutQuotes) {
    // The user quit ten days before the fixed clock; Ann is row 1 of the quitters model.
    WriteAlexAndAnn(m_clock.Now() - 10);
    StartInGreek();
    Select(1, 1);
    QStringList asked;
    // The confirmation hook records the question and answers no, so no dialog appears and nothing
    // is removed.
    Buddies().Confirm = [&](const QString& question) {
        asked << question;
        return false;
    };
    Get<QTreeView>("VSTBuddies").setCurrentIndex(m_form->Quitters().index(1, 0));
    Get<QPushButton>("ButtonRemove").click();
    EXPECT_EQ(asked, QStringList{"Σίγουρα θέλετε να αφαιρεθεί το όνομα Ann από τη λίστα;"});
    // Both quitters are still there because the answer was no.
    EXPECT_EQ(m_form->Quitters().Count(), 2);
}

TEST_F(GreekTest, TheSpanTextTellsTheTimeInGreekUnits) {
    // The fixed clock stands at 11 December 2026, 10:30:00. From 9 October 2024, 08:28:58: two
    // years lead to 9 October 2026, two months to 9 December, two days to 11 December 08:28:58,
    // two hours to 10:28:58, one minute to 10:29:58, and two seconds to 10:30:00. The single
    // minute takes the singular λεπτό.
    WriteAlexAndAnn(EncodeDateTime({2024, 10, 9, 8, 28, 58, 0}));
    StartInGreek();
    EXPECT_THAT(Get<QPlainTextEdit>("lblStats").toPlainText().toStdString(),
                HasSubstr("Έχω σταματήσει το κάπνισμα για 2 χρόνια, 2 μήνες, 2 ημέρες, 2 ώρες, "
                          "1 λεπτό και 2 δευτερόλεπτα ("));
    EXPECT_THAT(Get<QPlainTextEdit>("lblStats").toPlainText().toStdString(),
                HasSubstr("Με λένε Alex, και είμαι εξαρτημένος/η στη νικοτίνη."));
}

TEST_F(GreekTest, EnglishTextsInTheOptionsFileStayEnglishUntilSetDefaults) {
    const std::string english =
        "<DiffInYears> years quit|Happy anniversity <name>! You've been quit <DiffInYears> years!";
    // The file holds only edYear, in English, so every other option falls back to a default.
    WriteDataFile("options.ini", "[Options]\r\nedYear=" + english + "\r\n");
    StartInGreek();
    EXPECT_EQ(Text("edYear").toStdString(), english);
    // An option the file does not hold takes the default of the language in use.
    EXPECT_EQ(Text("edDays"), "<DiffInDays> ημέρες χωρίς τσιγάρο|Συγχαρητήρια <name>! Έχεις "
                              "κόψει το τσιγάρο για <DiffInDays> ημέρες!");

    // Setting the defaults replaces stored texts with the defaults of the language in use.
    Find<QPushButton>("buttonSetDef")->click();
    EXPECT_EQ(Text("edYear"), "<DiffInYears> χρόνια χωρίς τσιγάρο|Καλή επέτειο <name>! Σήμερα "
                              "συμπληρώνεις <DiffInYears> χρόνια χωρίς τσιγάρο!");
}

TEST_F(GreekTest, TheUnreadLinesMessageIsGreekAroundTheReadingErrors) {
    StartInGreek();
    const TranslatedStrings strings;
    // Builds its own TranslatedStrings, so the message goes through the module loaded in SetUp.
    const QString message =
        QString::fromStdString(UnreadLinesMessage(TwelveUnreadLines(), strings));
    EXPECT_TRUE(message.startsWith("Ορισμένες γραμμές του buddies.csv δεν ήταν δυνατό να "
                                   "διαβαστούν και θα διατηρηθούν όπως είναι:\n γραμμή 2: it has "
                                   "1 fields, 6 are needed\n γραμμή 4: "))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith("\n γραμμή 20: it has 1 fields, 6 are needed\n και 2 ακόμη"))
        << message.toStdString();
    // No unread lines gives an empty message, with no Greek heading.
    EXPECT_EQ(UnreadLinesMessage({}, strings), "");
}

// On every page, at the window's designed size, and in the milestone window, each caption, check
// box and button is given at least the room its text needs.
void ExpectNoPageCutsAText(TMainForm& form) {
    // Walks every side-bar item in every group and checks the texts of each page as it is shown.
    auto& side = *form.findChild<SideBar*>(QStringLiteral("SideBar"));
    const auto& notebook = *form.findChild<QStackedWidget*>(QStringLiteral("Notebook"));
    for (int group = 0; group < side.GroupCount(); ++group) {
        for (int index = 0; index < side.ItemCount(group); ++index) {
            side.SelectItem(group, index);
            // Processing events after each selection lets the page be laid out at its real size
            // before it is measured.
            QCoreApplication::processEvents();
            const QWidget* page = notebook.currentWidget();
            SCOPED_TRACE(page->objectName().toStdString());
            for (const QWidget* control : page->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<const QLabel*>(control);
                const auto* button = qobject_cast<const QAbstractButton*>(control);
                // Only labels that do not wrap are checked, since a wrapping label can fit its
                // text by adding lines. Buttons count whatever their kind.
                const bool hasText =
                    (label != nullptr && !label->wordWrap() && !label->text().isEmpty()) ||
                    (button != nullptr && !button->text().isEmpty());
                // Controls with no text, or hidden within their page, are skipped because their
                // size does not show a text.
                if (!hasText || !control->isVisibleTo(page)) {
                    continue;
                }
                SCOPED_TRACE(control->objectName().toStdString());
                // A width below the minimum size hint means the layout squeezed the control below
                // what its text needs.
                EXPECT_GE(control->width(), control->minimumSizeHint().width());
                // Nor does the page's edge cut it (pages that scroll do so only downwards).
                EXPECT_LE(control->mapTo(page, QPoint(control->width(), 0)).x(), page->width());
            }
        }
    }
    // Clicking the button shows the milestone window; only its title and close button are
    // measured.
    form.findChild<QPushButton*>(QStringLiteral("ButtonShowMilestoneWin"))->click();
    QCoreApplication::processEvents();
    auto& mile = *form.findChild<TMileForm*>(QStringLiteral("MileForm"));
    for (const char* name : {"lblTitle", "btnClose"}) {
        SCOPED_TRACE(name);
        const auto* control = mile.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_GE(control->width(), control->minimumSizeHint().width());
    }
    // Hidden again so the window is not left open for the rest of the test.
    mile.hide();
}

// The translations carry mnemonics of their own, which must not clash either.
TEST_F(GreekTest, EveryPageHasGreekMnemonicsWithoutClashesAndNamesForEveryControl) {
    // A quitters file is present, so this start is not a first start.
    WriteAlexAndAnn(m_clock.Now() - 10);
    StartInGreek();
    ExpectEveryWindowReadyForTheKeyboard(*m_form);
}

// A first start: the welcome's Greek letters must not clash with the Today page's.
TEST_F(GreekTest, TheWelcomeHasGreekMnemonicsWithoutClashesAndNamesForEveryControl) {
    StartInGreek();
    // A first start shows the welcome. This is asserted before its mnemonics are checked together
    // with the rest of the main window.
    ASSERT_TRUE(Get<QWidget>("Welcome").isVisibleTo(m_form.get()));
    ExpectMnemonicsWithoutClashes(*m_form);
    ExpectAccessibleNames(Get<QWidget>("Welcome"));
}

// The Greek texts are longer than the English ones.
TEST_F(GreekTest, NoPageCutsAGreekText) {
    StartInGreek();
    // The same walk over the pages as the English test below, with the Greek texts.
    ExpectNoPageCutsAText(*m_form);
}

using EnglishLayoutTest = GuiFixture;

TEST_F(EnglishLayoutTest, NoPageCutsAnEnglishText) {
    // Start builds the window with the English strings, as the base fixture does.
    Start();
    ExpectNoPageCutsAText(*m_form);
}

} // namespace
} // namespace ashtally::testing
