/*
 * Builds the first-start welcome form and moves values between it and the user's Quitter entry.
 * Offer copies an entry into the fields and shows the panel. QuitNow fills the date and time from
 * the context's clock. Apply writes the fields into the entry the context holds as User, which
 * need not be the one given to Offer, refreshes that entry's row in the list, marks milestones
 * dirty, hides the panel and emits applied. The panel starts hidden, so nothing shows until Offer
 * is called.
 */
#include "gui/welcomepanel.h"

#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "gui/countedit.h"
#include "gui/currencyedit.h"
#include "gui/desktopformats.h"
#include "gui/maincontext.h"
#include "gui/quittersmodel.h"
#include "platform/systemclock.h"
#include "util/datetime.h"
#include "util/quitter.h"

namespace ashtally {

WelcomePanel::WelcomePanel(MainContext& context, QWidget* parent)
    : QFrame(parent), m_context(context) {
    setObjectName(QStringLiteral("Welcome"));
    // Sets the object name and returns the same pointer with its own type, so each widget is
    // created, named and stored in a single statement.
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    setFrameShape(QFrame::StyledPanel);

    lblWelcome = named(new QLabel(tr("Welcome to Ashtally!"), this), "lblWelcome");
    QFont heading = lblWelcome->font();
    heading.setBold(true);
    // The heading is a quarter larger than the default font: 10 pt becomes 12.5 pt.
    heading.setPointSizeF(heading.pointSizeF() * 1.25);
    lblWelcome->setFont(heading);
    lblWelcomeText = named(new QLabel(tr("Tell Ashtally about your quit, and your own figures "
                                         "appear below at once. You can change them later "
                                         "under Me."),
                                      this),
                           "lblWelcomeText");
    lblWelcomeText->setWordWrap(true);

    edWelcomeName = named(new QLineEdit(this), "edWelcomeName");
    edWelcomeDate = named(new QDateEdit(this), "edWelcomeDate");
    edWelcomeDate->setCalendarPopup(true);
    // Years 100 through 9999 are accepted, and the full-year format below shows them with every
    // digit.
    edWelcomeDate->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    edWelcomeDate->setDisplayFormat(FullYearDateFormat());
    edWelcomeTime = named(new QTimeEdit(this), "edWelcomeTime");
    edWelcomeTime->setDisplayFormat(QStringLiteral("HH:mm"));
    btnWelcomeNow = named(new QPushButton(tr("&Now"), this), "btnWelcomeNow");
    btnWelcomeNow->setToolTip(tr("I quit just now"));
    edWelcomeCigPerDay = named(new CountEdit(this), "edWelcomeCigPerDay");
    edWelcomeCigPerPack = named(new CountEdit(this), "edWelcomeCigPerPack");
    edWelcomePrice = named(new CurrencyEdit(this), "edWelcomePrice");
    btnWelcomeApply = named(new QPushButton(tr("Show my &figures"), this), "btnWelcomeApply");

    // The date editor takes the spare width (stretch 1); the time editor and the Now button keep
    // their natural size.
    auto* when = new QHBoxLayout;
    when->setContentsMargins(0, 0, 0, 0);
    when->addWidget(edWelcomeDate, 1);
    when->addWidget(edWelcomeTime);
    when->addWidget(btnWelcomeNow);

    auto* fields = new QFormLayout;
    // Every field that can stretch fills the form's width, whatever the style would choose by
    // default.
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->addRow(tr("&Your name:"), edWelcomeName);
    // The date takes the row's letter; the time, beside it, is named on its own.
    auto* whenLabel = new QLabel(tr("&When you quit:"), this);
    whenLabel->setBuddy(edWelcomeDate);
    edWelcomeTime->setAccessibleName(tr("Quit time"));
    fields->addRow(whenLabel, when);
    fields->addRow(tr("Cigarettes smoked &each day:"), edWelcomeCigPerDay);
    fields->addRow(tr("Cigarettes &per pack:"), edWelcomeCigPerPack);
    fields->addRow(tr("C&ost of each pack:"), edWelcomePrice);

    auto* buttons = new QHBoxLayout;
    // The stretch pushes the apply button to the right edge.
    buttons->addStretch(1);
    buttons->addWidget(btnWelcomeApply);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWelcome);
    layout->addWidget(lblWelcomeText);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(btnWelcomeNow, &QPushButton::clicked, this, &WelcomePanel::QuitNow);
    connect(btnWelcomeApply, &QPushButton::clicked, this, &WelcomePanel::Apply);
    // The panel stays hidden until Offer shows it.
    hide();
}

void WelcomePanel::Offer(const Quitter& user) {
    // The stored moment is turned into a local QDateTime and split between the date editor and the
    // time editor.
    const QDateTime quit = ToQDateTime(user.QuitDate);
    edWelcomeName->setText(QString::fromStdString(user.Name));
    edWelcomeDate->setDate(quit.date());
    edWelcomeTime->setTime(quit.time());
    edWelcomeCigPerDay->SetCount(user.CigPerDay);
    edWelcomeCigPerPack->SetCount(user.CigPerPack);
    edWelcomePrice->SetMoney(user.CostPerPack);
    show();
}

void WelcomePanel::QuitNow() {
    // The moment comes from the context's clock and is split into date and time the same way Offer
    // does it.
    const QDateTime now = ToQDateTime(m_context.Now());
    edWelcomeDate->setDate(now.date());
    edWelcomeTime->setTime(now.time());
}

void WelcomePanel::Apply() {
    // With no user in the context, Apply does nothing: the panel stays shown and applied is not
    // emitted.
    Quitter* user = m_context.User;
    if (user == nullptr) {
        return;
    }
    const QDate date = edWelcomeDate->date();
    const QTime time = edWelcomeTime->time();
    user->Name = edWelcomeName->text().toStdString();
    // The date and time editors are joined into one moment; milliseconds are always 0, and seconds
    // are whatever the time editor holds.
    user->QuitDate = EncodeDateTime(
        {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(), 0});
    user->CigPerDay = edWelcomeCigPerDay->Count();
    user->CigPerPack = edWelcomeCigPerPack->Count();
    user->CostPerPack = edWelcomePrice->Money();
    // The quitters list redraws the row that RowOf finds for this entry.
    m_context.Quitters.Refresh(m_context.Quitters.RowOf(user));
    // The quit moment and the amounts may have changed, so the milestones are flagged to be worked
    // out again.
    m_context.Mile.MilestonesDirty = true;
    hide();
    // The signal is sent only after the panel is hidden.
    emit applied();
}

} // namespace ashtally
