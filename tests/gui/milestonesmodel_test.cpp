/*
 * Checks MilestonesModel, the item model that shows a MilestoneList in Who, When and Event
 * columns. The model is made over m_list, a fixed clock and a callback returning the user name,
 * and works out fonts and the passed colour from these when asked, so moving the clock or changing
 * the user restyles rows without a rebuild. A row's fill follows its level, When adds the day gap
 * to the row above, and the tooltip joins who, moment and both halves of the text. BeginRebuild,
 * EndRebuild and Rebuilt tell a view about changes to m_list, and SetUpView configures a
 * QTreeView's header, widths and rows.
 */
#include <QApplication>
#include <QDate>
#include <QFont>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QTextDocument>
#include <QTime>
#include <QToolTip>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/desktopformats.h"
#include "gui/milestonesmodel.h"
#include "support/moments.h"
#include "util/clock.h"
#include "util/datetime.h"

namespace ashtally {
namespace {

using testing::At;

// Drops the time of day and formats the date as the desktop's short date, matching the When
// column, so expectations follow the locale.
QString DateText(TDateTime moment) {
    const DateTimeParts parts = DecodeDateTime(moment);
    return ShortDateText(QDate(parts.Year, parts.Month, parts.Day));
}

class MilestonesModelTest : public ::testing::Test {
protected:
    // Each call replaces the model, so a test builds it after filling m_list; the lambda reads
    // m_user at each call, which lets a test change the user later.
    MilestonesModel& Model() {
        m_model = std::make_unique<MilestonesModel>(m_list, m_clock, [this] { return m_user; });
        return *m_model;
    }

    // Reads through m_model, so Model() must have run first.
    QFont FontAt(int row, int column) {
        return qvariant_cast<QFont>(m_model->data(m_model->index(row, column), Qt::FontRole));
    }
    QColor ColourAt(int row, int column, int role) {
        return qvariant_cast<QColor>(m_model->data(m_model->index(row, column), role));
    }

    MilestoneList m_list;
    // The style cases are placed around this fixed 10:30; Set moves it.
    FixedClock m_clock{At(2026, 12, 11, 10, 30)};
    std::string m_user = "Me";
    std::unique_ptr<MilestonesModel> m_model;
};

TEST_F(MilestonesModelTest, StylesFollowLevelOwnerAndTime) {
    struct Case {
        const char* label;
        std::string who;
        int level;
        TDateTime when;
        bool whoBold, whoItalic, whenBold, eventBold, grey;
    };
    // With the clock at 10:30, a row at 8:00 the same day has passed and is grey with a bold When,
    // one at 23:59 the day before is grey with nothing bold, and midnight of the next day is ahead
    // and plain. Only the user's level-4 row later today has a bold Who, and any other name, "me"
    // included, gets an italic Who, so the match is case-sensitive.
    const std::vector<Case> cases = {
        {"user, level 4, later today", "Me", 4, At(2026, 12, 11, 12), true, false, true, true,
         false},
        {"buddy, level 4, later today", "Ann", 4, At(2026, 12, 11, 12), false, true, true, true,
         false},
        {"name differing in case is a buddy", "me", 1, At(2026, 12, 12), false, true, false, false,
         false},
        {"user, passed earlier today", "Me", 1, At(2026, 12, 11, 8), false, false, true, false,
         true},
        {"user, passed yesterday", "Me", 2, At(2026, 12, 10, 23, 59), false, false, false, false,
         true},
        {"user, ahead tomorrow at midnight", "Me", 3, At(2026, 12, 12), false, false, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_list.Clear();
        // The text before | is the short text and the part after it the long one.
        m_list.AddMilestone(c.who, "", static_cast<std::uint8_t>(c.level), "Short|Long", c.when);
        Model();
        EXPECT_EQ(FontAt(0, MilestonesModel::WhoColumn).bold(), c.whoBold);
        EXPECT_EQ(FontAt(0, MilestonesModel::WhoColumn).italic(), c.whoItalic);
        EXPECT_EQ(FontAt(0, MilestonesModel::WhenColumn).bold(), c.whenBold);
        EXPECT_FALSE(FontAt(0, MilestonesModel::WhenColumn).italic());
        EXPECT_EQ(FontAt(0, MilestonesModel::EventColumn).bold(), c.eventBold);
        EXPECT_FALSE(FontAt(0, MilestonesModel::EventColumn).italic());
        for (int column = 0; column < MilestonesModel::ColumnCount; ++column) {
            const QColor text = ColourAt(0, column, Qt::ForegroundRole);
            // The passed colour depends on the level through LevelSlot, and a row is grey exactly
            // when its text uses it, in every column.
            const QColor passed = m_model->Colours().Passed[MilestonesModel::LevelSlot(c.level)];
            EXPECT_EQ(text == passed, c.grey) << "column " << column;
            // Whatever the palette, the text stays dark enough to read on the pale fills.
            EXPECT_LE(text.lightness(), 128) << "column " << column;
        }
    }
}

TEST_F(MilestonesModelTest, FontsChangeOnlyWeightAndSlantOfTheViewFont) {
    m_list.AddMilestone("Ann", "", 4, "Short|Long", At(2026, 12, 11, 12));
    Model();
    QFont viewFont(QStringLiteral("Serif"), 17);
    viewFont.setUnderline(true);
    for (int column = 0; column < MilestonesModel::ColumnCount; ++column) {
        // resolve fills each attribute the model's font leaves unset from the view font, so size,
        // underline and family come from the view.
        const QFont merged = FontAt(0, column).resolve(viewFont);
        EXPECT_EQ(merged.pointSize(), 17);
        EXPECT_TRUE(merged.underline());
        EXPECT_EQ(merged.family(), viewFont.family());
    }
}

TEST_F(MilestonesModelTest, StylesFollowTheClockWithoutRebuild) {
    m_list.AddMilestone("Me", "", 1, "Short|Long", At(2026, 12, 12, 9));
    Model();
    // Level 1 indexes Passed directly here.
    const QColor passed = m_model->Colours().Passed[1];
    EXPECT_NE(ColourAt(0, 0, Qt::ForegroundRole), passed);
    EXPECT_FALSE(FontAt(0, MilestonesModel::WhenColumn).bold());
    // One minute after the milestone's 9:00 it counts as passed and, being on the clock's date,
    // gets a bold When, with no new model.
    m_clock.Set(At(2026, 12, 12, 9, 1));
    EXPECT_EQ(ColourAt(0, 0, Qt::ForegroundRole), passed);
    EXPECT_TRUE(FontAt(0, MilestonesModel::WhenColumn).bold());
    // The user callback is read again when data is asked for.
    m_user = "Someone else";
    EXPECT_TRUE(FontAt(0, MilestonesModel::WhoColumn).italic());
}

TEST_F(MilestonesModelTest, WhenShowsDaysSinceTheRowAbove) {
    struct Row {
        TDateTime when;
        const char* suffix;
    };
    // A suffix " +n" appears only when the gap to the row above is at least a whole day, n being
    // the gap in days rounded with halves to even: 2.5 gives 2 and 3.5 gives 4.
    const std::vector<Row> rows = {
        {At(2026, 12, 1, 10), ""},    // the first row never has one
        {At(2026, 12, 2, 16), " +1"}, // one day and six hours
        {At(2026, 12, 3, 8), ""},     // 16 hours later, on another date
        {At(2026, 12, 5, 20), " +2"}, // 2.5 days: halves go to the even number
        {At(2026, 12, 9, 8), " +4"},  // 3.5 days
        {At(2026, 12, 10, 8), " +1"}, // exactly one day
        {At(2026, 12, 10, 8), ""},    // the same moment
    };
    for (const Row& row : rows) {
        m_list.AddMilestone("Me", "", 0, "Event", row.when);
    }
    Model();
    ASSERT_EQ(m_model->rowCount(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const QString expected = DateText(rows[i].when) + QString::fromLatin1(rows[i].suffix);
        // Column 1 is When, 0 Who and 2 Event.
        EXPECT_EQ(m_model->data(m_model->index(static_cast<int>(i), 1)).toString(), expected);
    }
    EXPECT_EQ(m_model->data(m_model->index(0, 0)).toString(), QStringLiteral("Me"));
    // Text with no | is used whole as the event.
    EXPECT_EQ(m_model->data(m_model->index(0, 2)).toString(), QStringLiteral("Event"));
}

TEST_F(MilestonesModelTest, EveryCellIsFilledWithItsLevelColour) {
    // The fills for levels 0 to 4 in order.
    const std::vector<QColor> colours = {
        {255, 255, 255}, {200, 249, 219}, {200, 249, 247}, {249, 227, 200}, {199, 203, 250}};
    for (int level = 0; level < 5; ++level) {
        // Each level gets a later day, so row n holds level n.
        m_list.AddMilestone("Me", "", static_cast<std::uint8_t>(level), "Event",
                            At(2026, 12, 1 + level));
    }
    Model();
    for (int level = 0; level < 5; ++level) {
        for (int column = 0; column < MilestonesModel::ColumnCount; ++column) {
            EXPECT_EQ(ColourAt(level, column, Qt::BackgroundRole), colours[level])
                << "level " << level << " column " << column;
        }
    }
}

TEST_F(MilestonesModelTest, HintGivesWhoMomentAndBothTexts) {
    m_list.AddMilestone("Ann", "", 2, "One week|A whole week & more", At(2026, 12, 3, 14, 5));
    m_list.AddMilestone("Me", "", 1, "One month|Thirty days", At(2026, 12, 4));
    Model();
    // The hint reads "who - date time - short", a blank line, then the long text, with the time in
    // long format including seconds.
    const QString withTime = QStringLiteral("Ann - ") + DateText(At(2026, 12, 3)) +
                             QLatin1Char(' ') + LongTimeText(QTime(14, 5, 0)) +
                             QStringLiteral(" - One week\n\nA whole week & more");
    // At midnight the time is left out.
    const QString midnight = QStringLiteral("Me - ") + DateText(At(2026, 12, 4)) +
                             QStringLiteral(" - One month\n\nThirty days");
    // Every column gives the same hint for its row.
    for (int column = 0; column < MilestonesModel::ColumnCount; ++column) {
        EXPECT_EQ(m_model->data(m_model->index(0, column), Qt::ToolTipRole).toString(), withTime);
        EXPECT_EQ(m_model->data(m_model->index(1, column), Qt::ToolTipRole).toString(), midnight);
    }
}

TEST_F(MilestonesModelTest, HintShowsMarkupAsWrittenWithItsLineBreaks) {
    m_list.AddMilestone("Me", "", 1, "Less <b>is</b> more|Line one\nLine & two", At(2026, 12, 4));
    Model();
    QTreeView view;
    view.setModel(m_model.get());
    MilestonesModel::SetUpView(&view);
    view.resize(600, 300);
    view.show();
    QApplication::processEvents();

    // The centre of the Event cell in row 0, where the tooltip is asked for.
    const QPoint spot = view.visualRect(m_model->index(0, 2)).center();
    QHelpEvent help(QEvent::ToolTip, spot, view.viewport()->mapToGlobal(spot));
    QApplication::sendEvent(view.viewport(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    QTextDocument shown;
    // The tooltip is read as rich text, so getting HintText back as plain text means <b> and &
    // were escaped and the line break kept.
    shown.setHtml(QToolTip::text());
    EXPECT_EQ(shown.toPlainText(), m_model->HintText(0));
    QToolTip::hideText();
}

TEST_F(MilestonesModelTest, RebuiltListReachesTheView) {
    Model();
    QTreeView view;
    view.setModel(m_model.get());
    MilestonesModel::SetUpView(&view);
    EXPECT_EQ(view.model()->rowCount(), 0);

    // Changes made to m_list between BeginRebuild and EndRebuild reach the view through
    // EndRebuild.
    m_model->BeginRebuild();
    for (int day = 1; day <= 20; ++day) {
        m_list.AddMilestone("Me", "", 1, "Event", At(2026, 11, day));
    }
    m_model->EndRebuild();
    EXPECT_EQ(view.model()->rowCount(), 20);

    m_list.Clear();
    m_list.AddMilestone("Me", "", 1, "Only", At(2026, 11, 1));
    // Rebuilt alone announces a change already made to m_list.
    m_model->Rebuilt();
    ASSERT_EQ(view.model()->rowCount(), 1);
    EXPECT_EQ(view.model()->index(0, 2).data().toString(), QStringLiteral("Only"));
}

TEST_F(MilestonesModelTest, ViewShowsHeaderFillsAndGridLines) {
    m_list.AddMilestone("Me", "", 1, "A", At(2026, 12, 1));
    m_list.AddMilestone("Ann", "", 3, "B", At(2026, 12, 2));
    Model();
    QTreeView view;
    view.setModel(m_model.get());
    MilestonesModel::SetUpView(&view);
    view.resize(600, 300);
    view.setFocusPolicy(Qt::NoFocus); // no current row with its own highlight
    view.show();
    QApplication::processEvents();

    QHeaderView* header = view.header();
    EXPECT_FALSE(view.isHeaderHidden());
    EXPECT_TRUE(header->sectionsMovable());
    EXPECT_FALSE(view.isSortingEnabled());
    EXPECT_TRUE(view.uniformRowHeights());
    EXPECT_FALSE(view.rootIsDecorated());
    EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
    // The first two columns have fixed widths of 80 and 110, and the last fills the rest of the
    // viewport.
    EXPECT_EQ(header->sectionSize(0), 80);
    EXPECT_EQ(header->sectionSize(1), 110);
    EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2),
              view.viewport()->width());
    EXPECT_EQ(m_model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Who"));
    EXPECT_EQ(m_model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("When"));
    EXPECT_EQ(m_model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Event"));

    // The far right of each row holds no text: there the fill and the grid line show.
    const QImage shot = view.viewport()->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    // 4 pixels in from the right edge, past any text.
    const int x = static_cast<int>((view.viewport()->width() - 4) * dpr);
    for (int row = 0; row < 2; ++row) {
        const QRect cell = view.visualRect(m_model->index(row, 2));
        const int middle = static_cast<int>(cell.center().y() * dpr);
        const int bottom = static_cast<int>(cell.bottom() * dpr);
        // Row 0 has level 1 and row 1 level 3, so their fills are Fill[1] and Fill[3].
        EXPECT_EQ(QColor(shot.pixel(x, middle)), m_model->Colours().Fill[row == 0 ? 1 : 3])
            << "row " << row;
        // The bottom pixel row of each cell is the grid line; only the RGB part is compared.
        EXPECT_EQ(QColor(shot.pixel(x, bottom)).rgb(), m_model->Colours().Grid.rgb())
            << "row " << row;
    }
}

} // namespace
} // namespace ashtally
