/*
 * Reads the program's own start option from the argument list, skipping the program's name and
 * ignoring every other word.
 */
#include "app/startoptions.h"

#include "util/autostart.h"

namespace ashtally {

StartOptions ReadStartOptions(const QStringList& arguments) {
    StartOptions options;
    const QString quietly = QString::fromUtf8(kStartQuietlyOption.data(),
                                              static_cast<qsizetype>(kStartQuietlyOption.size()));
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == quietly) {
            options.Quietly = true;
        }
    }
    return options;
}

} // namespace ashtally
