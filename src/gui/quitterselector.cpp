/*
 * Puts every quitter's name into a page's selector, each entry holding its list row as data, and
 * reads the choice back by looking that row up in the list again.
 */
#include "gui/quitterselector.h"

#include <QComboBox>

#include "gui/quittersmodel.h"

namespace ashtally {

void FillQuitterSelector(QComboBox& selector, const QuittersModel& quitters) {
    // The blocker keeps clear and addItem from announcing index changes while the entries are
    // rebuilt.
    const QSignalBlocker blocker(selector);
    selector.clear();
    for (int row = 0; row < quitters.Count(); ++row) {
        selector.addItem(QString::fromStdString(quitters.At(row).Name), row);
    }
    selector.setCurrentIndex(0);
}

Quitter* ChosenQuitter(const QComboBox& selector, QuittersModel& quitters) {
    const int row = selector.currentData().toInt();
    if (selector.currentIndex() < 0 || row >= quitters.Count()) {
        return nullptr;
    }
    return &quitters.At(row);
}

} // namespace ashtally
