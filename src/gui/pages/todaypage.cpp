#include "gui/pages/todaypage.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "gui/errordisplay.h"
#include "gui/guard.h"
#include "gui/maincontext.h"
#include "gui/picturearea.h"
#include "gui/programobjects.h"
#include "gui/quitterproblem.h"
#include "gui/quittersmodel.h"
#include "gui/todayerrorstrip.h"
#include "gui/welcomepanel.h"
#include "settings/options.h"
#include "stats/pictureset.h"
#include "stats/templates.h"
#include "util/errors.h"
#include "util/randomlistitem.h"

namespace ashtally {

TodayPage::TodayPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context) {
    setObjectName(QStringLiteral("TabToday"));

    lblStats = new QPlainTextEdit(this);
    lblStats->setObjectName(QStringLiteral("lblStats"));
    lblStats->setReadOnly(true);
    lblStats->setFrameShape(QFrame::NoFrame);
    lblStats->setFocusPolicy(Qt::ClickFocus); // readable and selectable, but no tab stop
    lblStats->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lblStats->setContextMenuPolicy(Qt::ActionsContextMenu);
    lblStats->viewport()->setAutoFillBackground(false);
    {
        QFont big = lblStats->font();
        big.setPointSizeF(big.pointSizeF() * 1.3);
        lblStats->setFont(big);
    }
    Copytexttoclipboard1 = new QAction(this);
    Copytexttoclipboard1->setObjectName(QStringLiteral("Copytexttoclipboard1"));
    lblStats->addAction(Copytexttoclipboard1);

    Pictures = new PictureArea(this);

    cbBuddyBox = new QComboBox(this);
    cbBuddyBox->setObjectName(QStringLiteral("cbBuddyBox"));
    cbBuddyBox->setEditable(false);
    // The selector gives up width before the buttons do: their texts are longer in Greek, and
    // the selector grows with the page anyway.
    cbBuddyBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbBuddyBox->setMinimumContentsLength(8);

    ButtonCopyStats = new QPushButton(this);
    ButtonCopyStats->setObjectName(QStringLiteral("ButtonCopyStats"));
    ButtonShowMilestoneWin = new QPushButton(this);
    ButtonShowMilestoneWin->setObjectName(QStringLiteral("ButtonShowMilestoneWin"));

    // Logging a craving is two clicks from the first page: this one, then how it went.
    ButtonCraving = new QPushButton(this);
    ButtonCraving->setObjectName(QStringLiteral("ButtonCraving"));

    // The button stands beside the picture, whose area keeps the picture's shape and so leaves
    // room at its right; the row below is full already.
    auto* middle = new QHBoxLayout;
    middle->addWidget(Pictures, 1);
    middle->addWidget(ButtonCraving, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cbBuddyBox, 1);
    bottom->addWidget(ButtonCopyStats);
    bottom->addWidget(ButtonShowMilestoneWin);

    // A first start welcomes the user above the text, and an error of the Today template is
    // told there too, on one line.
    Welcome = new WelcomePanel(m_context, this);
    ErrorStrip = new TodayErrorStrip(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Welcome);
    layout->addWidget(ErrorStrip);
    layout->addWidget(lblStats, 5);
    layout->addLayout(middle, 4);
    layout->addLayout(bottom);

    Copytexttoclipboard1->setText(tr("Copy text to clipboard"));
    ButtonCopyStats->setText(tr("Copy statistics to clipboard"));
    ButtonShowMilestoneWin->setText(tr("Show milestone window"));
    ButtonCraving->setText(tr("Craving"));
    ButtonCraving->setToolTip(tr("Log a craving of the quitter chosen beside"));

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(1000);

    connect(Timer, &QTimer::timeout, this, Guarded(this, &TodayPage::TimerTimer));
    connect(ButtonCopyStats, &QPushButton::clicked, this,
            Guarded(this, &TodayPage::ButtonCopyStatsClick));
    connect(Copytexttoclipboard1, &QAction::triggered, this,
            Guarded(this, &TodayPage::Copytexttoclipboard1Click));
    connect(ButtonShowMilestoneWin, &QPushButton::clicked, this,
            &TodayPage::milestoneWindowRequested);
    connect(ButtonCraving, &QPushButton::clicked, this, [this] {
        // The quitter's name as it is now, which the selector shows only once filled again.
        if (const auto* quitter = static_cast<Quitter*>(cbBuddyBox->currentData().value<void*>())) {
            emit cravingRequested(QString::fromStdString(quitter->Name));
        }
    });
    connect(ErrorStrip, &TodayErrorStrip::fixRequested, this, &TodayPage::todayTemplateWanted);
    connect(Welcome, &WelcomePanel::applied, this, Guarded(this, &TodayPage::WelcomeApplied));
}

void TodayPage::Enter() {
    m_context.BuildMilestones();
    Timer->stop();
    Timer->start();
    TimerTimer();
    ChooseTodayPicture();
}

void TodayPage::TimerTimer() {
    if (!IsShown()) {
        return;
    }
    auto* quitter = static_cast<Quitter*>(cbBuddyBox->currentData().value<void*>());
    if (quitter == nullptr) {
        return;
    }
    const TDateTime now = m_context.Now();
    StatsContext& stats = m_context.Stats();
    QString text;
    try {
        text =
            QString::fromStdString(StatisticsText(stats, *quitter, m_context.TodayTemplate(), now));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    } catch (...) {
        // Values of the quitter that no figure can be worked out from are said in place of the
        // text, and the page goes on refreshing, so it mends itself once they are corrected.
        text = QuitterValuesProblem(*quitter, now, stats.Settings.InterestRate,
                                    m_context.Program.Regional);
        if (text.isEmpty()) {
            TodayTextFailed(std::current_exception());
            return;
        }
    }
    m_reportedError.clear();
    ErrorStrip->ShowError(QString());
    // Setting the same text again would scroll the reader back to the top every second.
    if (lblStats->toPlainText() != text) {
        lblStats->setPlainText(text);
    }
}

void TodayPage::TodayTextFailed(const std::exception_ptr& error) {
    // The text keeps its last good value; the strip points to the template, whose editor is
    // marked, and the box tells each error once, not once a second.
    const QString message = m_context.Templates.Mark(kOptionTable[omemStats].Key, error);
    ErrorStrip->ShowError(message);
    if (message != std::exchange(m_reportedError, message)) {
        ReportError(message);
    }
}

void TodayPage::OfferWelcome() {
    if (m_context.User != nullptr) {
        Welcome->Offer(*m_context.User);
    }
}

void TodayPage::WelcomeApplied() {
    // The selector shows the new name; the rest is what entering the page does: the milestones
    // made anew, the text at once and a picture for the new quit date.
    FillBuddyBox();
    emit userChanged();
    Enter();
}

void TodayPage::ChooseTodayPicture() {
    const Quitter* user = m_context.User;
    const PictureSet set =
        user != nullptr ? TodayPictureSet(user->QuitDate, m_context.Now()) : PictureSet::Freedom;
    std::string file;
    try {
        file = RandomListItem(m_context.Program.Pictures(set), m_context.Program.Random);
    } catch (const EListError&) {
        // A set without pictures leaves the area empty; it is reported the first time only.
        Pictures->Clear();
        auto& reported = m_emptySetReported[static_cast<std::size_t>(set)];
        if (!reported) {
            reported = true;
            throw;
        }
        return;
    }
    Pictures->Image2()->hide();
    Pictures->LoadPicture(QString::fromStdString(file));
    Pictures->Image2()->show();
}

void TodayPage::ButtonCopyStatsClick() {
    QGuiApplication::clipboard()->setText(m_context.ClipboardText());
}

void TodayPage::Copytexttoclipboard1Click() {
    QGuiApplication::clipboard()->setText(lblStats->toPlainText());
}

void TodayPage::FillBuddyBox() {
    cbBuddyBox->clear();
    for (int row = 0; row < m_context.Quitters.Count(); ++row) {
        Quitter& quitter = m_context.Quitters.At(row);
        cbBuddyBox->addItem(QString::fromStdString(quitter.Name),
                            QVariant::fromValue(static_cast<void*>(&quitter)));
    }
    cbBuddyBox->setCurrentIndex(0);
}

void TodayPage::SelectUser() {
    cbBuddyBox->setCurrentIndex(0);
}

void TodayPage::StartRefresh() {
    Timer->start();
}

void TodayPage::StopRefresh() {
    Timer->stop();
}

void TodayPage::ClearPicture() {
    Pictures->Clear();
}

QString TodayPage::StatsText() const {
    return lblStats->toPlainText();
}

} // namespace ashtally
