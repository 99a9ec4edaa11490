// The main window as a desktop program: every page reached from the keyboard, the shortcuts,
// mnemonics and accessible names on every page, focus marks, and sizes that suit any window.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTextCursor>
#include <QUrl>

#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "gui/linklabel.h"
#include "gui/maincontext.h"
#include "gui/mileform.h"
#include "gui/pages/emailpage.h"
#include "gui/picturearea.h"
#include "gui/sidebar.h"
#include "guifixture.h"
#include "pagewalk.h"

namespace ashtally::testing {
namespace {

using ::testing::HasSubstr;

// Adds keyboard helpers to GuiFixture for driving the main window as a user does.
class DesktopTest : public GuiFixture {
protected:
    // Started, with the window active, so that its shortcuts work.
    void StartActive() {
        Start();
        // Shortcuts and the keyboard focus work only in the active window, so the helper waits
        // until the window manager reports it active.
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }

    // A key pressed where the keyboard focus is (the window, if nothing in it has the focus).
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to the widget that has the focus, as a real key press would. processEvents
        // then lets the reactions queued by the key, such as a page switch, run before the checks.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : m_form.get(), static_cast<Qt::Key>(key),
                        modifiers);
        QCoreApplication::processEvents();
    }

    // Index of the notebook page that is shown.
    int PageShown() const { return Get<QStackedWidget>("Notebook").currentIndex(); }
};

TEST_F(DesktopTest, CtrlPageDownReachesEveryItemAndEveryPageAndComesRound) {
    StartActive();
    const SideBar& side = Side();
    std::set<std::pair<int, int>> items;
    std::set<int> pages;
    // Pressing Ctrl+PageDown once for each item of all groups should visit every item once and end
    // back on the first. Groups of 3 and 4 items, for example, take 7 presses.
    int items_total = 0;
    for (int group = 0; group < side.GroupCount(); ++group) {
        items_total += side.ItemCount(group);
    }
    for (int step = 0; step < items_total; ++step) {
        items.insert(side.SelectedPlace());
        pages.insert(PageShown());
        // The window title follows the caption of the selected item.
        EXPECT_EQ(Title(), side.SelectedItem()->Caption);
        Press(Qt::Key_PageDown, Qt::ControlModifier);
    }
    EXPECT_EQ(side.SelectedPlace(), std::make_pair(0, 0)) << "round to the first item";
    EXPECT_EQ(static_cast<int>(items.size()), items_total);
    // Every notebook page has been shown at least once on the way round.
    EXPECT_EQ(static_cast<int>(pages.size()), Get<QStackedWidget>("Notebook").count());

    // Going back from the first item wraps to the last item of the last group.
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    const int lastGroup = side.GroupCount() - 1;
    EXPECT_EQ(side.SelectedPlace(), std::make_pair(lastGroup, side.ItemCount(lastGroup) - 1));
}

TEST_F(DesktopTest, ArrowKeysSelectWithinAGroupAndLeftAndRightMoveToTheOtherGroup) {
    StartActive();
    SideBar& side = Side();
    side.GroupView(0)->setFocus(Qt::TabFocusReason);
    // Down from the first item selects the second one, which shows the milestones page.
    Press(Qt::Key_Down);
    EXPECT_EQ(side.SelectedPlace(), std::make_pair(0, 1));
    EXPECT_EQ(PageShown(), TMainForm::PageMilestones);

    // To the other group: it opens with the focus on its first item, and nothing is chosen yet.
    Press(Qt::Key_Right);
    EXPECT_EQ(side.currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), side.GroupView(1));
    EXPECT_EQ(side.GroupView(1)->currentRow(), 0);
    EXPECT_EQ(PageShown(), TMainForm::PageMilestones);
    Press(Qt::Key_Down);
    EXPECT_EQ(side.SelectedPlace(), std::make_pair(1, 1));
    EXPECT_EQ(Title(), side.ItemAt(1, 1).Caption);

    // Back: the focus goes to the group's item where it was; Enter chooses it.
    Press(Qt::Key_Left);
    EXPECT_EQ(side.currentIndex(), 0);
    EXPECT_EQ(side.GroupView(0)->currentRow(), 1);
    EXPECT_EQ(side.SelectedPlace(), std::make_pair(1, 1));
    Press(Qt::Key_Return);
    EXPECT_EQ(side.SelectedPlace(), std::make_pair(0, 1));
    EXPECT_EQ(PageShown(), TMainForm::PageMilestones);
}

TEST_F(DesktopTest, TheGroupHeadersTakeTheFocusAndSpaceOpensTheirGroup) {
    StartActive();
    SideBar& side = Side();
    // The headers are the QToolBox's own buttons, found by Qt's object name for them among the
    // direct children only.
    const QList<QAbstractButton*> headers = side.findChildren<QAbstractButton*>(
        QStringLiteral("qt_toolbox_toolboxbutton"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(headers.size(), side.GroupCount());
    for (int group = side.GroupCount() - 1; group >= 0; --group) {
        QAbstractButton* header = headers[group];
        // Each header must be a Tab stop, and Space on it opens its own group.
        EXPECT_TRUE(header->focusPolicy() & Qt::TabFocus);
        header->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space);
        EXPECT_EQ(side.currentIndex(), group);
    }
    // The scroll areas the tool box wraps around its groups are no stops of their own.
    for (const QScrollArea* area : side.findChildren<QScrollArea*>()) {
        EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(DesktopTest, CtrlQClosesTheWindowAndSavesAsACloseDoes) {
    WriteQuitters(Now() - 10);
    StartActive();
    // The spy records the finished signal, so the test can check that closing ran once and
    // reported true.
    QSignalSpy finished(m_form.get(), &TMainForm::finished);
    Get<QComboBox>("cbBuddyBox").setFocus();
    Press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_FALSE(m_form->isVisible());
    // The close saved the quitters and the window placement.
    EXPECT_THAT(ReadDataFile("buddies.csv"), HasSubstr("\"Alex\""));
    EXPECT_THAT(ReadDataFile("options.ini"), HasSubstr("[Placement]"));
}

TEST_F(DesktopTest, F1OpensTheOfflineHelp) {
    // A stub help page is written where the program looks for its offline help.
    QFile help(m_home.path() + QStringLiteral("/program/Ashtally.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("<html></html>");
    help.close();
    std::vector<QUrl> opened;
    // OpenUrl is swapped for a recorder, so no browser starts. It is set back right after the key
    // press.
    const auto desktop = LinkLabel::OpenUrl;
    LinkLabel::OpenUrl = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    StartActive();
    Select(kMilestoneOptions);
    Press(Qt::Key_F1);
    LinkLabel::OpenUrl = desktop;
    ASSERT_EQ(opened.size(), 1u);
    // Canonical paths are compared, so links or differently written paths still count as the same
    // file.
    EXPECT_EQ(QDir(opened[0].toLocalFile()).canonicalPath(), QDir(help.fileName()).canonicalPath());
    EXPECT_TRUE(m_errors.Messages.isEmpty());
}

TEST_F(DesktopTest, CtrlCOnTheTodayPageCopiesTheTodayTextOrWhatIsSelectedInIt) {
    WriteQuitters(Now() - 10);
    StartActive();
    auto& text = Get<QPlainTextEdit>("lblStats");
    ASSERT_FALSE(text.toPlainText().isEmpty());
    // The clipboard is cleared, so an old content cannot pass the check.
    QGuiApplication::clipboard()->clear();

    // The focus is on a button and not on the text, and Ctrl+C still copies the whole Today text.
    Get<QPushButton>("ButtonShowMilestoneWin").setFocus();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text.toPlainText());

    // The text takes the focus from the keyboard and shows it; keys select in it.
    EXPECT_TRUE(text.focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(text.textInteractionFlags() & Qt::TextSelectableByKeyboard);
    text.setFocus(Qt::TabFocusReason);
    // Seven Shift+Right presses from the start select seven characters, and only that selection is
    // copied.
    text.moveCursor(QTextCursor::Start);
    for (int i = 0; i < 7; ++i) {
        Press(Qt::Key_Right, Qt::ShiftModifier);
    }
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text.toPlainText().left(7));
}

TEST_F(DesktopTest, EnterInTheEmailListPreparesTheSelectedMail) {
    WriteQuitters(Now() - 1000.5);
    StartActive();
    Select(0, 2);
    auto& box = Get<QListWidget>("EmailBox");
    ASSERT_GT(box.count(), 0);
    // The item's date stands beside it.
    const Milestone* due = m_form->Context().Mile.List.LatestDue("Alex", Now());
    ASSERT_NE(due, nullptr);
    EXPECT_FALSE(Email().ItemDate(0).isEmpty());
    // The date is also the item's accessible description, so a screen reader reads it too.
    EXPECT_EQ(box.item(0)->data(Qt::AccessibleDescriptionRole).toString(), Email().ItemDate(0));

    // No mail program here: the hand-off that Enter starts reports that.
    const QByteArray path = qgetenv("PATH");
    // PATH points to a folder that does not exist, so the xdg-email command cannot be found. The
    // error arrives later, and QTRY polls for up to 5000 ms.
    qputenv("PATH", (m_home.path() + QStringLiteral("/nothing-here")).toUtf8());
    box.setFocus(Qt::TabFocusReason);
    box.setCurrentRow(0);
    Press(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(m_errors.Messages.size(), 1, 5000);
    qputenv("PATH", path);
    EXPECT_THAT(m_errors.Messages[0].toStdString(), HasSubstr("xdg-email"));
}

TEST_F(DesktopTest, EscapeClosesTheAnnouncement) {
    StartActive();
    // The click shows the announcement window, and processEvents lets it appear before the test
    // checks it.
    Get<QPushButton>("ButtonShowMilestoneWin").click();
    QCoreApplication::processEvents();
    auto& mile = Get<TMileForm>("MileForm");
    ASSERT_TRUE(mile.isVisible());
    // Escape hides only the announcement and leaves the main window open.
    QTest::keyClick(&mile, Qt::Key_Escape);
    EXPECT_FALSE(mile.isVisible());
    EXPECT_TRUE(m_form->isVisible());
}

TEST_F(DesktopTest, EveryPageHasMnemonicsWithoutClashesAndNamesForEveryControl) {
    WriteQuitters(Now() - 10);
    Start();
    ExpectEveryWindowReadyForTheKeyboard(*m_form);
}

// A screen reader hears the side bar's items, the lists' rows and the Today text.
TEST_F(DesktopTest, TheSideBarTheListsAndTheTodayTextAreReadAloud) {
    WriteQuitters(Now() - 10);
    Start();
    const SideBar& side = Side();
    for (int group = 0; group < side.GroupCount(); ++group) {
        // Each group's list is named after the group's text, and each of its rows after the item's
        // caption.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(side.GroupView(group));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->text(QAccessible::Name), side.itemText(group));
        ASSERT_EQ(list->childCount(), side.ItemCount(group));
        for (int index = 0; index < side.ItemCount(group); ++index) {
            EXPECT_EQ(list->child(index)->text(QAccessible::Name),
                      side.ItemAt(group, index).Caption);
        }
    }

    Select(kMilestones);
    QAccessibleInterface* milestones =
        QAccessible::queryAccessibleInterface(Find<QWidget>("VSTMile"));
    ASSERT_NE(milestones, nullptr);
    EXPECT_FALSE(milestones->text(QAccessible::Name).isEmpty());
    ASSERT_NE(milestones->tableInterface(), nullptr);
    EXPECT_GT(milestones->tableInterface()->rowCount(), 0);
    // The first cell of the milestones table is read as the name of the first milestone's quitter.
    EXPECT_EQ(milestones->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
              QString::fromStdString(m_form->Context().Mile.List[0].Who));

    Select(kToday);
    auto& text = Get<QPlainTextEdit>("lblStats");
    QAccessibleInterface* today = QAccessible::queryAccessibleInterface(&text);
    ASSERT_NE(today, nullptr);
    ASSERT_NE(today->textInterface(), nullptr);
    // The accessible text, read from 0 to its character count, is the whole Today text.
    EXPECT_EQ(today->textInterface()->text(0, today->textInterface()->characterCount()),
              text.toPlainText());
}

// Every stop of the Tab key shows that the focus is there: no bare scroll area, no label that
// draws no focus of its own.
TEST_F(DesktopTest, EveryStopOfTheTabKeyIsAControlThatShowsItsFocus) {
    WriteQuitters(Now() - 10);
    Start();
    ForEachPage(*m_form, [this](const QString&, QWidget&) {
        // Walks the focus chain once round, from the window back to the window.
        for (QWidget* widget = m_form->nextInFocusChain(); widget != m_form.get();
             widget = widget->nextInFocusChain()) {
            // Only widgets that are visible, enabled and reached by Tab are stops.
            if (!widget->isVisible() || !widget->isEnabled() ||
                (widget->focusPolicy() & Qt::TabFocus) == 0) {
                continue;
            }
            SCOPED_TRACE(std::string(widget->metaObject()->className()) + " " +
                         widget->objectName().toStdString());
            // Checks the exact class name, so widgets of subclasses of QScrollArea are not caught
            // here.
            EXPECT_NE(std::string(widget->metaObject()->className()), "QScrollArea");
            // A label may be a stop only if it is a LinkLabel or lets the keyboard reach its
            // links.
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                EXPECT_TRUE(qobject_cast<const LinkLabel*>(label) != nullptr ||
                            label->textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
            }
        }
    });
}

TEST_F(DesktopTest, TheSideBarShowsEveryItemWithoutScrollingEvenlySpacedAtEveryHeight) {
    Start();
    SideBar& side = Side();
    for (const int height : {0, 560, 800, 1050}) {
        // Height 0 stands for the window's starting size, which is left as it is.
        if (height > 0) {
            m_form->resize(m_form->width(), height);
        }
        for (int group = 0; group < side.GroupCount(); ++group) {
            side.setCurrentIndex(group);
            QCoreApplication::processEvents();
            SCOPED_TRACE("height " + std::to_string(m_form->height()) + ", group " +
                         std::to_string(group));
            QListWidget& view = *side.GroupView(group);
            // No scroll bar is shown, every item lies inside the viewport, and each gap between
            // item tops equals the first gap.
            EXPECT_FALSE(view.verticalScrollBar()->isVisible());
            int step = -1;
            for (int index = 0; index < view.count(); ++index) {
                const QRect item = view.visualItemRect(view.item(index));
                EXPECT_TRUE(view.viewport()->rect().contains(item)) << "item " << index;
                if (index > 0) {
                    const int gap = item.top() - view.visualItemRect(view.item(index - 1)).top();
                    if (step < 0) {
                        step = gap;
                    }
                    EXPECT_EQ(gap, step) << "item " << index;
                }
            }
            EXPECT_GE(side.IconSize(group), 18);
        }
    }
}

TEST_F(DesktopTest, TheFirstWindowIsNeverSmallerThanItsOwnMinimum) {
    // A placement saved by a tiny window (another font, another scale).
    QWidget tiny;
    // The geometry of a 120 by 90 window is saved base64-encoded as the placement in options.ini.
    tiny.resize(120, 90);
    WriteDataFile("options.ini", "[Placement]\r\nGeometry=" +
                                     tiny.saveGeometry().toBase64().toStdString() + "\r\n");
    Start();
    // The window must be at least its own minimumSizeHint and at least 500 by 400, taking the
    // larger value in each direction.
    const QSize least = m_form->minimumSizeHint().expandedTo(QSize(500, 400));
    EXPECT_GE(m_form->width(), least.width());
    EXPECT_GE(m_form->height(), least.height());
    // Every page shown in turn: still no smaller than any of them needs.
    ForEachPage(*m_form, [this](const QString&, QWidget&) {
        EXPECT_GE(m_form->width(), m_form->minimumSizeHint().width());
        EXPECT_GE(m_form->height(), m_form->minimumSizeHint().height());
    });
}

TEST_F(DesktopTest, OnAWideWindowTheFormsKeepTheirNumbersAndDatesAtTheirOwnWidth) {
    WriteQuitters(Now() - 10);
    Start();
    m_form->resize(1800, 1000);
    Select(kMyBuddies);
    for (const char* name : {"edDate", "edTime", "edCigPerDay", "edCigPerPack", "edPricePerPack"}) {
        SCOPED_TRACE(name);
        const QWidget& field = Get<QWidget>(name);
        // Number, date and time fields stay within 2 pixels of their size hint even on a 1800
        // pixel wide window.
        EXPECT_LE(field.width(), field.sizeHint().width() + 2);
    }
    for (const char* name : {"edName", "edEmail"}) {
        EXPECT_LT(Get<QWidget>(name).width(), 800) << name;
    }
    Select(kMilestoneOptions);
    for (const char* name : {"edCigsNum", "edMoneyCount", "edInterest", "edMinCig"}) {
        EXPECT_LE(Get<QWidget>(name).width(), 160) << name;
    }
}

TEST_F(DesktopTest, TheTemplatesWrapWithoutAHorizontalScrollBarAndGrowWithTheirText) {
    WriteQuitters(Now() - 10);
    Start();
    Select(kProgramOptions);
    for (const char* name : {"memStats", "memLinks", "memClip"}) {
        SCOPED_TRACE(name);
        auto& edit = Get<QPlainTextEdit>(name);
        // The templates wrap at the widget's width, so no horizontal scroll bar appears.
        EXPECT_EQ(edit.lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_FALSE(edit.horizontalScrollBar()->isVisible());
    }
    auto& clip = Get<QPlainTextEdit>("memClip");
    // The size hint grows with the number of lines.
    const int before = clip.sizeHint().height();
    clip.setPlainText(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    EXPECT_GT(clip.sizeHint().height(), before);
}

TEST_F(DesktopTest, TheTodayPagePutsTextAndPictureSideBySideWhenWideAndGrowsTheText) {
    WriteQuitters(Now() - 10);
    Start();
    auto& text = Get<QPlainTextEdit>("lblStats");
    const auto& pictures = Get<PictureArea>("PictureArea");
    // At the starting size, the picture sits below the text.
    EXPECT_GE(pictures.y(), text.geometry().bottom()) << "the picture under the text";
    const double designed = text.font().pointSizeF();

    // On a wide window the picture moves beside the text, aligned at the top and taller than 600
    // pixels. The text font grows, but to no more than twice its designed size.
    m_form->resize(1800, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(pictures.y(), text.y()) << "side by side";
    EXPECT_GE(pictures.x(), text.geometry().right());
    EXPECT_GT(pictures.height(), 600);
    EXPECT_GT(text.font().pointSizeF(), designed);
    EXPECT_LE(text.font().pointSizeF(), 2 * designed);
}

} // namespace
} // namespace ashtally::testing
