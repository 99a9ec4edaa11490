/*
 * Builds a shareable image of a quitter's progress in two steps. FiguresOf turns a quitter and a
 * moment into formatted texts. Render paints those texts on a kShareCardSize image over a picture
 * or a green gradient: a dark panel holding the name, a since line, four figure tiles in two rows
 * and a health step, plus the program's name in a pill at the bottom right. Picture picks the
 * first readable image from a list of files, and Png encodes a finished card as bytes.
 */
#include "render/sharecard.h"

#include <QBuffer>
#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "platform/systemclock.h"
#include "stats/health.h"
#include "stats/statistics.h"
#include "stats/templates.h"
#include "util/moneyformat.h"
#include "util/numconv.h"

namespace ashtally {

namespace {

// Card layout in pixels: the margin around the panel, the panel's width, the padding inside it,
// the gap between tiles and each tile's height; text is not shrunk further once its size reaches
// kSmallestFont.
constexpr int kMargin = 40;
constexpr int kPanelWidth = 660;
constexpr int kPadding = 36;
constexpr int kTileGap = 20;
constexpr int kTileHeight = 124;
constexpr int kSmallestFont = 14;

// The life regained in the largest unit that is not 0: days, else hours, else minutes.
QString LifeFigure(const StatsContext& context, const Quitter& quitter, TDateTime now) {
    // The masks are tried in order and the first non-empty text is used. If all three are empty, a
    // locale-formatted 0 and the minutes word are written here instead.
    for (const char* mask : {"000000", "010000", "100000"}) {
        const std::string text = LifeText(context, quitter, now, mask);
        if (!text.empty()) {
            return QString::fromStdString(text);
        }
    }
    return QLocale().toString(0) + QLatin1Char(' ') + QString::fromStdString(context.Words.Minutes);
}

QFont PixelFont(int pixels, bool bold) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The font of the size given, or smaller until the text fits the width.
QFont FittingFont(int pixels, bool bold, const QString& text, int width) {
    QFont font = PixelFont(pixels, bold);
    // The size drops 2 pixels at a time while the text is too wide, and stops once it is at or
    // below kSmallestFont. So 44 px can reach 14, while 21 px can end at 13, and text at the floor
    // may still overflow.
    while (font.pixelSize() > kSmallestFont && QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 2);
    }
    return font;
}

void DrawBackground(QPainter& painter, const QImage& picture) {
    const QRect card(QPoint(0, 0), kShareCardSize);
    if (picture.isNull()) {
        QLinearGradient plain(card.topLeft(), card.bottomRight());
        plain.setColorAt(0, QColor(0x5a, 0xd9, 0x94));
        plain.setColorAt(1, QColor(0x17, 0x90, 0x5f));
        painter.fillRect(card, plain);
        return;
    }
    // Scaled to cover the whole card, the middle of the picture kept.
    const QSize covering = picture.size().scaled(kShareCardSize, Qt::KeepAspectRatioByExpanding);
    const QImage scaled =
        picture.scaled(covering, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QPoint offset((scaled.width() - card.width()) / 2, (scaled.height() - card.height()) / 2);
    painter.drawImage(card, scaled, QRect(offset, card.size()));
}

// One figure: its value large, what it is below, on a lighter tile of the panel.
void DrawTile(QPainter& painter, const QRect& tile, const QString& value, const QString& label) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 34));
    painter.drawRoundedRect(tile, 16, 16);
    // The value gets the top 58 px of the tile's inner area, and the label starts 62 px down.
    const QRect inner = tile.adjusted(20, 14, -20, -14);
    painter.setPen(Qt::white);
    painter.setFont(FittingFont(44, true, value, inner.width()));
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), 58),
                     Qt::AlignLeft | Qt::AlignVCenter, value);
    const QFont labelFont = FittingFont(21, false, label, inner.width());
    painter.setFont(labelFont);
    painter.setPen(QColor(255, 255, 255, 215));
    painter.drawText(QRect(inner.left(), inner.top() + 62, inner.width(), inner.height() - 62),
                     Qt::AlignLeft | Qt::AlignTop, label);
}

} // namespace

ShareCardFigures ShareCard::FiguresOf(const StatsContext& context, const Quitter& quitter,
                                      TDateTime now) {
    ShareCardFigures figures;
    const QLocale locale;
    figures.Name = QString::fromStdString(quitter.Name);
    const QString quitDay =
        locale.toString(ToQDateTime(quitter.QuitDate).date(), QLocale::LongFormat);
    // Before the quit moment, days, cigarettes and money are 0, and the life figure is taken at
    // the quit date itself.
    const bool quit = now >= quitter.QuitDate;
    figures.Since = quit ? tr("smoke-free since %1").arg(quitDay) : tr("quits on %1").arg(quitDay);
    // The difference is used as days. The shown count is truncated, so 3.9 days shows as 3, while
    // the cigarette count below uses the exact fraction.
    const double days = quit ? now - quitter.QuitDate : 0;
    figures.Days = locale.toString(static_cast<qlonglong>(std::trunc(days)));
    figures.Money = QString::fromStdString(FormatMoney(
        quit ? MoneySavedAt(quitter, now, context.Settings.InterestRate) : 0, context.Regional));
    // Rounding is half to even: 2.5 days at 20 a day gives 50, and 0.125 days at 4 a day gives
    // 0.5, which rounds to 0.
    figures.Cigarettes =
        locale.toString(static_cast<qlonglong>(RoundHalfEven(days * quitter.CigPerDay)));
    figures.Life =
        quit ? LifeFigure(context, quitter, now) : LifeFigure(context, quitter, quitter.QuitDate);

    // The latest step reached, else the first one still to come.
    const std::vector<HealthItemState> states = HealthStates(quitter.QuitDate, now);
    // Searching from the end finds the last Reached state in the list. When none is reached, the
    // first state is shown, which relies on HealthStates returning at least one state.
    const auto reached = std::find_if(states.rbegin(), states.rend(), [](const auto& state) {
        return state.Stage == HealthStage::Reached;
    });
    const HealthItemState& shown = reached != states.rend() ? *reached : states.front();
    figures.HealthLabel = reached != states.rend() ? tr("Already reached:") : tr("Coming next:");
    figures.Health =
        QString::fromStdString(context.Health.Titles[HealthWords::IndexOf(*shown.Item)]);
    return figures;
}

QImage ShareCard::Render(const ShareCardFigures& figures, const QImage& picture) {
    QImage card(kShareCardSize, QImage::Format_RGB32);
    QPainter painter(&card);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    DrawBackground(painter, picture);

    // The panel: dark enough for white text over any picture, the picture showing beside it.
    const QRect panel(kMargin, kMargin, kPanelWidth, kShareCardSize.height() - 2 * kMargin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(14, 34, 30, 212));
    painter.drawRoundedRect(panel, 28, 28);

    // The top padding is 6 px less than the others, so the name sits a little higher.
    const QRect inner = panel.adjusted(kPadding, kPadding - 6, -kPadding, -kPadding);
    painter.setPen(Qt::white);
    // Only the name is cut short with an ellipsis; the other texts shrink instead.
    const QString name =
        QFontMetrics(PixelFont(46, true)).elidedText(figures.Name, Qt::ElideRight, inner.width());
    painter.setFont(PixelFont(46, true));
    painter.drawText(QRect(inner.left(), inner.top(), inner.width(), 58),
                     Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.setFont(FittingFont(23, false, figures.Since, inner.width()));
    painter.setPen(QColor(255, 255, 255, 215));
    painter.drawText(QRect(inner.left(), inner.top() + 58, inner.width(), 34),
                     Qt::AlignLeft | Qt::AlignVCenter, figures.Since);

    // The inner width is 660 - 2×36 = 588, so each tile is (588 - 20) / 2 = 284 px wide. The tiles
    // start 112 px down, below the name's 58 px and the since line's 34 px, with a 20 px gap after
    // them.
    const int tileWidth = (inner.width() - kTileGap) / 2;
    const int tilesTop = inner.top() + 112;
    const auto tile = [&](int column, int row) {
        return QRect(inner.left() + column * (tileWidth + kTileGap),
                     tilesTop + row * (kTileHeight + kTileGap), tileWidth, kTileHeight);
    };
    DrawTile(painter, tile(0, 0), figures.Days, tr("days smoke-free"));
    DrawTile(painter, tile(1, 0), figures.Money, tr("money saved"));
    DrawTile(painter, tile(0, 1), figures.Cigarettes, tr("cigarettes not smoked"));
    DrawTile(painter, tile(1, 1), figures.Life, tr("of life regained"));

    // The health block starts 22 px below the second row of tiles.
    const int healthTop = tilesTop + 2 * kTileHeight + kTileGap + 22;
    painter.setPen(QColor(0xa8, 0xdd, 0x4f));
    painter.setFont(FittingFont(21, true, figures.HealthLabel, inner.width()));
    painter.drawText(QRect(inner.left(), healthTop, inner.width(), 28),
                     Qt::AlignLeft | Qt::AlignVCenter, figures.HealthLabel);
    painter.setPen(Qt::white);
    const QRect healthRect(inner.left(), healthTop + 30, inner.width(),
                           inner.bottom() - healthTop - 30);
    QFont healthFont = PixelFont(27, true);
    // The font shrinks in 2 px steps while the wrapped text is taller than the space left, with
    // the same floor as FittingFont.
    while (healthFont.pixelSize() > kSmallestFont &&
           QFontMetrics(healthFont)
                   .boundingRect(healthRect, Qt::TextWordWrap, figures.Health)
                   .height() > healthRect.height()) {
        healthFont.setPixelSize(healthFont.pixelSize() - 2);
    }
    painter.setFont(healthFont);
    painter.drawText(healthRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, figures.Health);

    // The program's name in the corner, on a dark pill so that it reads on any picture.
    const QString brand = QStringLiteral("Ashtally");
    const QFont brandFont = PixelFont(22, true);
    // The pill is 16 px wider than the text on each side, 40 px high, and set kMargin in from the
    // bottom right corner.
    const int brandWidth = QFontMetrics(brandFont).horizontalAdvance(brand) + 32;
    const QRect pill(kShareCardSize.width() - kMargin - brandWidth,
                     kShareCardSize.height() - kMargin - 40, brandWidth, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(14, 34, 30, 170));
    painter.drawRoundedRect(pill, 20, 20);
    painter.setPen(Qt::white);
    painter.setFont(brandFont);
    painter.drawText(pill, Qt::AlignCenter, brand);
    painter.end();
    return card;
}

std::string ShareCard::Png(const QImage& card) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is written into an in-memory buffer and returned as raw bytes in a std::string.
    card.save(&buffer, "PNG");
    return bytes.toStdString();
}

QImage ShareCard::Picture(std::vector<std::string> files) {
    // Sorting by name means the same set of files always gives the same picture. Unreadable files
    // are skipped; if none can be read, the null image returned makes Render draw the gradient.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        QImageReader reader(QString::fromStdString(file));
        const QImage picture = reader.read();
        if (!picture.isNull()) {
            return picture;
        }
    }
    return {};
}

} // namespace ashtally
