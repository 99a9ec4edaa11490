/*
 * Shows errors in a modal critical box over the active window; at session end, it stops being the
 * reporter and rejects every visible dialog.
 */
#include "app/errorreporter.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace ashtally {

void MessageBoxReporter::ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void MessageBoxReporter::EndSession() {
    // Uninstalls only when this reporter is current, so a different installed reporter stays in
    // place.
    if (&ErrorReporter::Current() == this) {
        ErrorReporter::Install(nullptr);
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog != nullptr && dialog->isVisible()) {
            // Reject closes the dialog as Escape would, ending its exec loop.
            dialog->reject();
        }
    }
}

} // namespace ashtally
