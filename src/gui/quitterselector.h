#pragma once

class QComboBox;

namespace ashtally {

class QuittersModel;
struct Quitter;

// A page's selector of one quitter (Health, Progress) holds the rows of the quitters list, not
// the records, so that it never holds on to a quitter since removed.

// Fills the selector with every quitter's name in list order, the user chosen, and tells
// nobody: the page brings itself up to date afterwards.
void FillQuitterSelector(QComboBox& selector, const QuittersModel& quitters);

// The quitter chosen, or none when nothing is chosen or its row has gone since.
Quitter* ChosenQuitter(const QComboBox& selector, QuittersModel& quitters);

} // namespace ashtally
