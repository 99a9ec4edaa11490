/*
 * Chooses the Today picture folder from the whole 30.4375-day months between the quit and
 * tomorrow.
 */
#include "stats/pictureset.h"

#include <cmath>

namespace ashtally {

PictureSet TodayPictureSet(TDateTime quitDate, TDateTime now) {
    const TDateTime tomorrow = now + 1;
    if (tomorrow < quitDate) {
        return PictureSet::Freedom;
    }
    // Example: a quit 400 days before now gives trunc(401 / 30.4375) = 13, so gold.
    const double months = std::trunc((tomorrow - quitDate) / 30.4375);
    if (months >= 12) {
        return PictureSet::Gold;
    }
    if (months >= 6) {
        return PictureSet::Silver;
    }
    if (months >= 3) {
        return PictureSet::Bronze;
    }
    if (months >= 1) {
        return PictureSet::Green;
    }
    return PictureSet::Freedom;
}

} // namespace ashtally
