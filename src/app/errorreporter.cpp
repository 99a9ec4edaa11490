#include "app/errorreporter.h"

#include <QApplication>
#include <QMessageBox>

namespace ashtally {

void MessageBoxReporter::ShowError(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

} // namespace ashtally
