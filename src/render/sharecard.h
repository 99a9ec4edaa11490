#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

#include "stats/statscontext.h"
#include "util/datetime.h"
#include "util/quitter.h"

namespace ashtally {

// The share card: a picture of a quitter's figures, ready to attach to a post or a mail, at the
// size social sites show (1200 x 630). The texts are in the program's language and the numbers
// in the user's regional formats; the drawing needs Qt's painting only, so ashtally-cli draws
// it offscreen exactly as the program does.

inline constexpr QSize kShareCardSize{1200, 630};

// What the card says, as texts.
struct ShareCardFigures {
    QString Name;
    QString Since;      // "smoke-free since Friday, 11 December 2026", or when the quit comes
    QString Days;       // whole days quit
    QString Money;      // saved, with interest, in the regional money format
    QString Cigarettes; // not smoked
    QString Life;       // regained, in the largest unit that is not 0
    QString HealthLabel;
    QString Health; // the latest step of the recovery reached, else the next one
};

class ShareCard {
    Q_DECLARE_TR_FUNCTIONS(ShareCard)

public:
    // The figures of the quitter at the moment now, as the Today figures give them.
    static ShareCardFigures FiguresOf(const StatsContext& context, const Quitter& quitter,
                                      TDateTime now);

    // The card: the figures on a panel over the picture, which is scaled to fill the card (the
    // middle of it kept); a null picture leaves a plain background. Never a null image.
    static QImage Render(const ShareCardFigures& figures, const QImage& picture);

    // The card as the bytes of a PNG file.
    static std::string Png(const QImage& card);

    // The picture of a card: the first of the files (of the picture set that the Today page
    // would show) that can be read, in name order; a null image when none can.
    static QImage Picture(std::vector<std::string> files);
};

} // namespace ashtally
