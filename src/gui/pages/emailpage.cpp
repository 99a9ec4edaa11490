#include "gui/pages/emailpage.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "gui/errordisplay.h"
#include "gui/guard.h"
#include "gui/maincontext.h"
#include "gui/programobjects.h"
#include "gui/quittersmodel.h"
#include "gui/sharecarddialog.h"
#include "platform/mailcomposer.h"
#include "render/sharecard.h"
#include "stats/congratulationmail.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/randomlistitem.h"

namespace ashtally {

EmailPage::EmailPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context),
      m_mail(new MailComposer(QStringLiteral("xdg-email"), this)) {
    setObjectName(QStringLiteral("TabEmail"));

    EmailBox = new QListWidget(this);
    EmailBox->setObjectName(QStringLiteral("EmailBox"));
    EmailBox->setSelectionMode(QAbstractItemView::SingleSelection);

    LabelMilesToCeleb = new QLabel(tr("Milestones to celebrate today:"), this);
    LabelMilesToCeleb->setObjectName(QStringLiteral("LabelMilesToCeleb"));
    LabelMilesToCeleb->setBuddy(EmailBox);

    ButtonPrepareEmails = new QPushButton(tr("Prepare selected email"), this);
    ButtonPrepareEmails->setObjectName(QStringLiteral("ButtonPrepareEmails"));
    // Option cbMailCard, off by default.
    cbMailCard = new QCheckBox(tr("Attach the share card"), this);
    cbMailCard->setObjectName(QStringLiteral("cbMailCard"));
    cbMailCard->setToolTip(tr("Attach a picture of the quitter's figures instead of a random "
                              "picture"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cbMailCard);
    buttons->addStretch(1);
    buttons->addWidget(ButtonPrepareEmails);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelMilesToCeleb);
    layout->addWidget(EmailBox, 1);
    layout->addLayout(buttons);

    connect(ButtonPrepareEmails, &QPushButton::clicked, this,
            Guarded(this, &EmailPage::ButtonPrepareEmailsClick));
}

void EmailPage::Enter() {
    m_context.BuildMilestones();
    FillEmailList();
}

void EmailPage::FillEmailList() {
    EmailBox->clear();
    m_due.clear();
    const TDateTime now = m_context.Now();
    for (int row = 0; row < m_context.Quitters.Count(); ++row) {
        const Milestone* due = m_context.Mile.List.LatestDue(m_context.Quitters.At(row).Name, now);
        if (due == nullptr) {
            continue;
        }
        EmailBox->addItem(QString::fromStdString(due->Who + " - " + due->ShortText));
        m_due.push_back(*due);
    }
}

void EmailPage::ButtonPrepareEmailsClick() {
    const QListWidgetItem* item = EmailBox->currentItem();
    if (item == nullptr || !item->isSelected()) {
        return;
    }
    const Milestone& due = m_due.at(static_cast<std::size_t>(EmailBox->row(item)));
    m_mail->Compose(PreparedMail(due), [](bool ok, const QString& problem) {
        if (!ok) {
            ReportError(problem);
        }
    });
}

MailMessage EmailPage::PreparedMail(const Milestone& due) {
    if (!cbMailCard->isChecked()) {
        return CongratulationMail(due, m_context.TodayText().toStdString(),
                                  RandomListItem(m_context.Program.Pictures(PictureSet::Assorted),
                                                 m_context.Program.Random));
    }
    // The card of the quitter the milestone is for; the user's when nobody has the name now.
    const Quitter* quitter = m_context.User;
    for (int row = 0; row < m_context.Quitters.Count(); ++row) {
        if (m_context.Quitters.At(row).Name == due.Who) {
            quitter = &m_context.Quitters.At(row);
            break;
        }
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/Ashtally");
    if (!QDir().mkpath(folder)) {
        throw EFileError("Cannot create folder \"" + folder.toStdString() + "\"");
    }
    const std::string card = folder.toStdString() + "/share-card.png";
    WriteFileAtomically(card, ShareCard::Png(ProgramShareCard(m_context, *quitter)));
    return CongratulationMail(due, m_context.TodayText().toStdString(), card);
}

} // namespace ashtally
