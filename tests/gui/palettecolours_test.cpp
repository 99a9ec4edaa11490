// Colours worked out from the palette: the milestone list and the title strip stay readable in
// a light and in a dark palette, and follow a palette that changes while the program runs.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <vector>

#include "gui/maincontext.h"
#include "gui/milestonesmodel.h"
#include "gui/palettecolours.h"
#include "guifixture.h"
#include "support/moments.h"

namespace ashtally::testing {
namespace {

TEST(PaletteColours, ContrastIsMeasuredAsWcagDefinesIt) {
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::white), 1.0);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(128, 128, 128), Qt::white), 3.95, 0.01);
    EXPECT_EQ(Mix(Qt::black, Qt::white, 0.5), QColor(128, 128, 128));
    // A colour that is not readable is moved until it is.
    const QColor grey(160, 160, 160);
    EXPECT_GE(ContrastRatio(WithContrast(grey, Qt::white, 4.5), Qt::white), 4.5);
    EXPECT_GE(ContrastRatio(WithContrast(grey, QColor(30, 30, 30), 4.5), QColor(30, 30, 30)), 4.5);
}

// Every level, passed or to come, in every column (bold, italic or plain), against a light and
// a dark palette: the text on the fill reaches 4.5:1.
TEST(PaletteColours, EveryTextOnEveryFillOfTheMilestoneListIsReadableInLightAndDark) {
    const FixedClock clock(At(2026, 12, 11, 10, 30));
    MilestoneList list;
    for (int level = 0; level < MilestoneColours::kLevels; ++level) {
        list.AddMilestone("Me", "", static_cast<std::uint8_t>(level), "Passed", At(2026, 12, 1));
        list.AddMilestone("Ann", "", static_cast<std::uint8_t>(level), "To come", At(2026, 12, 20));
    }
    MilestonesModel model(list, clock, [] { return std::string("Me"); });
    const QPalette light(QColor(239, 239, 239), QColor(255, 255, 255));
    for (const auto& [name, palette] :
         std::vector<std::pair<const char*, QPalette>>{{"light", light}, {"dark", DarkPalette()}}) {
        SCOPED_TRACE(name);
        model.SetPalette(palette);
        const QColor base = palette.color(QPalette::Base);
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < MilestonesModel::ColumnCount; ++column) {
                const QModelIndex cell = model.index(row, column);
                const QColor fill = qvariant_cast<QColor>(cell.data(Qt::BackgroundRole));
                const QColor text = qvariant_cast<QColor>(cell.data(Qt::ForegroundRole));
                EXPECT_GE(ContrastRatio(text, fill), kReadableContrast)
                    << "row " << row << " column " << column;
            }
        }
        const MilestoneColours& colours = model.Colours();
        for (int level = 0; level < MilestoneColours::kLevels; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            // The level shows as a tint of the base colour, and a passed row as fainter text.
            EXPECT_EQ(colours.Fill[level] == base.toRgb(), level == 0);
            EXPECT_LT(ContrastRatio(colours.Fill[level], base), 2.0);
            EXPECT_NE(colours.Passed[level], colours.Text[level]);
            EXPECT_LT(ContrastRatio(colours.Passed[level], colours.Fill[level]),
                      ContrastRatio(colours.Text[level], colours.Fill[level]));
        }
        EXPECT_GT(ContrastRatio(colours.Grid, base), 1.1) << "the grid shows";

        const TitleStripColours strip = TitleStripColours::From(palette);
        EXPECT_GE(ContrastRatio(strip.Text, strip.Background), kReadableContrast);
    }
    // The light palette keeps the list's classic fills.
    model.SetPalette(light);
    EXPECT_EQ(model.Colours().Fill[1], QColor(200, 249, 219));
    EXPECT_EQ(model.Colours().Fill[4], QColor(199, 203, 250));
}

using PaletteChangeTest = GuiFixture;

TEST_F(PaletteChangeTest, ThePaletteChangingWhileTheProgramRunsRecoloursListAndTitleStrip) {
    WriteQuitters(Now() - 10);
    Start();
    Select(kMilestones);
    const MilestonesModel& model = m_form->Context().MileModel;
    ASSERT_GT(model.rowCount(), 0);
    const auto* strip =
        m_form->findChild<QFrame*>(QStringLiteral("Panel"), Qt::FindDirectChildrenOnly);
    const QPalette original = QApplication::palette();

    QApplication::setPalette(DarkPalette());
    QCoreApplication::processEvents();
    const QColor fill = qvariant_cast<QColor>(model.index(0, 0).data(Qt::BackgroundRole));
    const QColor stripNow = strip->palette().color(QPalette::Window);
    const QColor titleNow = strip->findChild<QLabel*>(QStringLiteral("lblTitle"))
                                ->palette()
                                .color(QPalette::WindowText);
    QApplication::setPalette(original);
    QCoreApplication::processEvents();

    EXPECT_LT(RelativeLuminance(fill), 0.1) << "a dark fill";
    EXPECT_EQ(model.Colours().Fill, MilestoneColours::From(original).Fill) << "and back";
    EXPECT_EQ(stripNow, TitleStripColours::From(DarkPalette()).Background);
    EXPECT_GE(ContrastRatio(titleNow, stripNow), kReadableContrast);
}

} // namespace
} // namespace ashtally::testing
