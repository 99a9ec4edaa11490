/*
 * Works out colours that stay readable: sRGB channels are linearised into a relative luminance,
 * two luminances give a contrast ratio, and Mix blends colours channel by channel. WithContrast
 * builds on these by walking a colour toward black or white until it reaches a ratio.
 * MilestoneColours and TitleStripColours use them to derive their fills and texts from whatever
 * palette is active, so the result follows a light or a dark desktop alike. DarkPalette only sets
 * fixed colours.
 */
#include "gui/palettecolours.h"

#include <algorithm>
#include <cmath>

namespace ashtally {

namespace {

// Each level's hue at full strength, and how much of it goes into the base colour: on white
// these give exactly the pale fills the list has always had (200, 249, 219 for level 1 ...).
constexpr double kLevelStrength = 0.25;
// Indexed by level; From never reads entry 0, because level 0's fill is the base colour unmixed.
const std::array<QColor, MilestoneColours::kLevels> kLevelHues{
    QColor(255, 255, 255), // level 0 takes the base colour itself
    QColor(35, 231, 111), QColor(35, 231, 223), QColor(231, 143, 35), QColor(31, 47, 235)};

// A little above the threshold, so that rounding to whole colour values never falls below it.
constexpr double kContrastMargin = 0.1;

// Undoes the sRGB transfer curve for one 0..255 channel: the linear segment below the knee, the
// 2.4 power curve above it. 0 gives 0 and 255 gives 1.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    // Weights the linear channels by the eye's sensitivity, so pure green counts far more than
    // pure blue; the result runs from 0 (black) to 1 (white).
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The lighter luminance always goes on top, so the order of the arguments does not matter.
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Mix(const QColor& from, const QColor& to, double amount) {
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const auto channel = [amount](int x, int y) {
        // Each channel rounds to the nearest whole value. For example, base 255 mixed a quarter of
        // the way toward a hue channel of 35 gives 255 + (35 - 255) * 0.25 = 200.
        return static_cast<int>(std::lround(x + (y - x) * amount));
    };
    return {channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue())};
}

QColor WithContrast(const QColor& colour, const QColor& background, double ratio) {
    // The margin applies here too, so a colour that only barely reaches the ratio is still moved.
    if (ContrastRatio(colour, background) >= ratio + kContrastMargin) {
        return colour.toRgb();
    }
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Whichever extreme stands further from the background is chosen, because only that one is
    // sure to reach the widest ratio.
    const QColor end =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    // Twenty steps of 5% each; the first that reaches the ratio wins, so the colour changes as
    // little as the steps allow. If none does, the full extreme is returned.
    for (int step = 1; step <= 20; ++step) {
        const QColor moved = Mix(colour, end, step / 20.0);
        if (ContrastRatio(moved, background) >= ratio + kContrastMargin) {
            return moved;
        }
    }
    return end;
}

QPalette DarkPalette() {
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(232, 232, 232);
    const QColor disabledText(127, 127, 127);
    QPalette dark;
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, disabledText);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, QColor(255, 80, 80));
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(45, 45, 45));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, QColor(15, 15, 15));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::Link, QColor(110, 170, 255));
    dark.setColor(QPalette::LinkVisited, QColor(190, 140, 255));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, disabledText);
    }
    dark.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    return dark;
}

MilestoneColours MilestoneColours::From(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    MilestoneColours colours;
    for (std::size_t level = 0; level < kLevels; ++level) {
        const QColor fill =
            level == 0 ? base.toRgb() : Mix(base, kLevelHues[level], kLevelStrength);
        colours.Fill[level] = fill;
        colours.Text[level] = WithContrast(text, fill, kReadableContrast);
        // As far toward the fill as the text stays readable, at most half way.
        QColor passed = colours.Text[level];
        // Each try starts from the readable text, not from the last faded colour, at 5% more per
        // step. The loop stops at the first try that drops below the threshold, so passed keeps
        // the last readable one.
        for (int step = 1; step <= 10; ++step) {
            const QColor faded = Mix(colours.Text[level], fill, step / 20.0);
            if (ContrastRatio(faded, fill) < kReadableContrast + kContrastMargin) {
                break;
            }
            passed = faded;
        }
        colours.Passed[level] = passed;
    }
    // The grid lies 20% of the way from the base toward the text colour.
    colours.Grid = Mix(base, text, 0.2);
    return colours;
}

TitleStripColours TitleStripColours::From(const QPalette& palette) {
    const QColor white(255, 255, 255);
    QColor strip = palette.color(QPalette::Disabled, QPalette::WindowText).toRgb();
    // Toward black, step by step, until the white letters are readable on it.
    for (int step = 1;
         step <= 20 && ContrastRatio(white, strip) < kReadableContrast + kContrastMargin; ++step) {
        // Each step mixes from the palette's original colour, not from the last strip, so step n
        // is n × 5% toward black. At step 20 the strip is black, which gives white letters the
        // full ratio of 21.
        strip = Mix(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 0),
                    step / 20.0);
    }
    return {strip, white};
}

} // namespace ashtally
