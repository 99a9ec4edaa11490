/*
 * Builds a modal dialog that explains what happens to a quitter's current attempt and asks when
 * the new attempt starts, with now, rounded to the second, as the default. The constructor picks
 * one of two explanations by comparing the quit date with now, then lays out the text, a
 * date-and-time editor and OK and Cancel buttons. Ask runs the dialog and reads QuitMoment only
 * after it is accepted, so a cancelled dialog yields no moment.
 */
#include "gui/newattemptdialog.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "gui/desktopformats.h"
#include "gui/journaltexts.h"
#include "platform/systemclock.h"

namespace ashtally {

NewAttemptDialog::NewAttemptDialog(const Quitter& quitter, TDateTime now, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("NewAttemptDialog"));
    setWindowTitle(tr("Start a new attempt"));

    const QString name = QString::fromStdString(quitter.Name);
    QString told;
    // The comparison is strict: a quit date equal to now counts as not yet quit, so no attempt and
    // no day count are shown.
    if (quitter.QuitDate < now) {
        told = tr("Every attempt counts. The attempt of %1 since %2 (%3) is kept in the journal, "
                  "with its slips, and a new one starts.")
                   .arg(name, JournalTexts::MomentText(quitter.QuitDate),
                        JournalTexts::DaysText(now - quitter.QuitDate));
    } else {
        told = tr("%1 has not quit yet, so there is no attempt to keep; the quit moment moves to "
                  "the one you give.")
                   .arg(name);
    }
    auto* text = new QLabel(told, this);
    text->setObjectName(QStringLiteral("lblNewAttempt"));
    text->setWordWrap(true);

    // Rounding before the editor shows the moment keeps the proposed start at a whole second, the
    // same precision QuitMoment returns.
    edNewQuit = new QDateTimeEdit(ToQDateTime(RoundToSecond(now)), this);
    edNewQuit->setObjectName(QStringLiteral("edNewQuit"));
    edNewQuit->setCalendarPopup(true);
    // The editor's format joins the locale's short date and LongTimeFormat with a space.
    edNewQuit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') +
                                LongTimeFormat());

    auto* form = new QFormLayout;
    form->addRow(tr("The new attempt starts:"), edNewQuit);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // About 64 average characters wide, so the wrapped explanation does not make a narrow, tall
    // dialog.
    setMinimumWidth(fontMetrics().averageCharWidth() * 64);
}

TDateTime NewAttemptDialog::QuitMoment() const {
    // Rounded again on the way out, so the moment is whole seconds whatever the conversion from
    // the editor yields.
    return RoundToSecond(ToDateTime(edNewQuit->dateTime()));
}

std::optional<TDateTime> NewAttemptDialog::Ask(const Quitter& quitter, TDateTime now,
                                               QWidget* parent) {
    NewAttemptDialog dialog(quitter, now, parent);
    // Any result other than Accepted, closing the window included, counts as a cancel.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.QuitMoment();
}

} // namespace ashtally
