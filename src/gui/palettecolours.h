#pragma once

#include <QColor>
#include <QPalette>

#include <array>

namespace ashtally {

// Colour arithmetic for texts that must stay readable on the fills the program draws, in the
// desktop's light or dark colours alike. Contrast is measured as WCAG 2 defines it: the ratio of
// the two colours' relative luminances, each plus 0.05, from 1 (none) to 21 (black on white).
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& a, const QColor& b);

// The colour amount of the way from one colour to another (0 gives from, 1 gives to).
QColor Mix(const QColor& from, const QColor& to, double amount);

// The colour itself if it reaches the ratio against the background, else the nearest colour on
// its way to black or to white (whichever is further from the background) that does.
QColor WithContrast(const QColor& colour, const QColor& background, double ratio);

// The least contrast every text the program draws on its own fills keeps: WCAG's AA level for
// normal text.
inline constexpr double kReadableContrast = 4.5;

// A dark palette in the Fusion style's manner: light text on dark greys, a blue highlight. The
// program takes it when ASHTALLY_PALETTE=dark is set (to look at it in the dark), and the tests
// check the colours against it.
QPalette DarkPalette();

// The colours of the milestone list, worked out from a palette: each level's fill is the
// level's hue blended into the palette's base colour (the light palette's white gives the
// classic pale fills), the text on it the palette's own, a passed milestone's text the palette's
// text faded toward the fill as far as it stays readable, and the grid a faint line of the text
// colour.
struct MilestoneColours {
    static constexpr int kLevels = 5;
    std::array<QColor, kLevels> Fill;
    std::array<QColor, kLevels> Text;
    std::array<QColor, kLevels> Passed;
    QColor Grid;

    static MilestoneColours From(const QPalette& palette);
};

// The title strip's colours: white letters on a grey taken from the palette's disabled text,
// darkened where needed so that the letters stay readable.
struct TitleStripColours {
    QColor Background;
    QColor Text;

    static TitleStripColours From(const QPalette& palette);
};

} // namespace ashtally
