#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ashtally {
class TMainForm;
}

namespace ashtally::testing {

// Selects every item of the main window's side bar in turn, whatever items there are, and runs
// check with the item's caption and the page it shows.
void ForEachPage(TMainForm& form, const std::function<void(const QString&, QWidget&)>& check);

// Every button with a text and every caption of a control among the window's shown widgets has
// a mnemonic (Alt and a letter), and no two share one.
void ExpectMnemonicsWithoutClashes(const QWidget& window);

// Every shown control of the page that the Tab key stops at has a name a screen reader says.
void ExpectAccessibleNames(const QWidget& page);

// Both checks above on every page of the main window, and the mnemonics of the milestone
// window, which it opens.
void ExpectEveryWindowReadyForTheKeyboard(TMainForm& form);

} // namespace ashtally::testing
