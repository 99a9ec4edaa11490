#include "gui/pages/todaypage.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "gui/desktopformats.h"
#include "gui/errordisplay.h"
#include "gui/focusmark.h"
#include "gui/guard.h"
#include "gui/maincontext.h"
#include "gui/picturearea.h"
#include "gui/programobjects.h"
#include "gui/quittersmodel.h"
#include "gui/todayerrorstrip.h"
#include "gui/welcomepanel.h"
#include "settings/options.h"
#include "stats/pictureset.h"
#include "stats/quitterproblem.h"
#include "stats/templates.h"
#include "util/errors.h"
#include "util/randomlistitem.h"

namespace ashtally {

namespace {

// The Today text: read-only, selectable with the mouse and the keyboard, a stop of the Tab key
// that shows the focus though it has no frame. Ctrl+C copies what is selected; with nothing
// selected the key goes on to the page, which copies the whole text.
class TodayText : public QPlainTextEdit {
public:
    explicit TodayText(QWidget* parent) : QPlainTextEdit(parent) {
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::StrongFocus);
        setTabChangesFocus(true);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
            textCursor().hasSelection()) {
            event->accept();
            return true;
        }
        return QPlainTextEdit::event(event);
    }

    void paintEvent(QPaintEvent* event) override {
        QPlainTextEdit::paintEvent(event);
        QPainter painter(viewport());
        PaintFocusMark(*this, painter, viewport()->rect().adjusted(1, 1, -1, -1));
    }

    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        viewport()->update();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        viewport()->update();
    }
};

// The page at the window's designed size; the text grows past it.
constexpr QSizeF kDesignedPage(495, 386);
// Side by side from this width on, and where the page is this much wider than high.
constexpr int kSideBySideWidth = 800;
constexpr double kSideBySideAspect = 1.4;

} // namespace

TodayPage::TodayPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context) {
    setObjectName(QStringLiteral("TabToday"));

    lblStats = new TodayText(this);
    lblStats->setObjectName(QStringLiteral("lblStats"));
    lblStats->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lblStats->setContextMenuPolicy(Qt::ActionsContextMenu);
    lblStats->viewport()->setAutoFillBackground(false);
    m_textPointSize = lblStats->font().pointSizeF() * 1.3;
    {
        QFont big = lblStats->font();
        big.setPointSizeF(m_textPointSize);
        lblStats->setFont(big);
    }
    Copytexttoclipboard1 = new QAction(this);
    Copytexttoclipboard1->setObjectName(QStringLiteral("Copytexttoclipboard1"));
    // Ctrl+C anywhere on the page copies the Today text (a selection in it, where there is one).
    Copytexttoclipboard1->setShortcut(QKeySequence::Copy);
    Copytexttoclipboard1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    lblStats->addAction(Copytexttoclipboard1);
    addAction(Copytexttoclipboard1);

    Pictures = new PictureArea(this);

    cbBuddyBox = new QComboBox(this);
    cbBuddyBox->setObjectName(QStringLiteral("cbBuddyBox"));
    cbBuddyBox->setEditable(false);
    // The selector gives up width before the buttons do: their texts are longer in Greek, and
    // the selector grows with the page anyway.
    cbBuddyBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbBuddyBox->setMinimumContentsLength(8);
    cbBuddyBox->setMaximumWidth(cbBuddyBox->fontMetrics().averageCharWidth() * 40);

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
    bottom->addStretch(0); // takes what the selector, at its widest, leaves
    bottom->addWidget(ButtonCopyStats);
    bottom->addWidget(ButtonShowMilestoneWin);

    // A first start welcomes the user above the text, and an error of the Today template is
    // told there too, on one line.
    Welcome = new WelcomePanel(m_context, this);
    ErrorStrip = new TodayErrorStrip(this);

    // The text above the picture; on a wide page (a maximised window) side by side, so that
    // neither turns into a thin strip.
    m_content = new QBoxLayout(QBoxLayout::TopToBottom);
    m_content->addWidget(lblStats, 5);
    m_content->addLayout(middle, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Welcome);
    layout->addWidget(ErrorStrip);
    layout->addLayout(m_content, 1);
    layout->addLayout(bottom);

    Copytexttoclipboard1->setText(tr("Copy &text to clipboard"));
    ButtonCopyStats->setText(tr("&Copy statistics to clipboard"));
    ButtonShowMilestoneWin->setText(tr("Show &milestone window"));
    ButtonCraving->setText(tr("C&raving"));
    ButtonCraving->setToolTip(tr("Log a craving of the quitter chosen beside"));
    lblStats->setAccessibleName(tr("Statistics"));
    cbBuddyBox->setAccessibleName(tr("Whose statistics"));
    setTabOrder(lblStats, ButtonCraving);
    setTabOrder(ButtonCraving, cbBuddyBox);
    setTabOrder(cbBuddyBox, ButtonCopyStats);
    setTabOrder(ButtonCopyStats, ButtonShowMilestoneWin);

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

void TodayPage::resizeEvent(QResizeEvent* event) {
    NotebookPage::resizeEvent(event);
    const bool wide = width() >= kSideBySideWidth && width() > kSideBySideAspect * height();
    const auto direction = wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_content->direction() != direction) {
        m_content->setDirection(direction);
        m_content->setStretch(0, wide ? 1 : 5);
        m_content->setStretch(1, wide ? 1 : 4);
    }
    // The text grows with the page, as the picture does, up to twice its size: on a maximised
    // window it stays in proportion to the picture beside it.
    const double growth = std::clamp(
        std::min(width() / kDesignedPage.width(), height() / kDesignedPage.height()), 1.0, 2.0);
    const double points = std::floor(m_textPointSize * growth * 2) / 2;
    if (lblStats->font().pointSizeF() != points) {
        QFont font = lblStats->font();
        font.setPointSizeF(points);
        lblStats->setFont(font);
    }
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
        text = QString::fromStdString(QuitterValuesProblem(
            *quitter, now, stats.Settings.InterestRate, m_context.Program.Strings,
            m_context.Program.Regional, QuitMomentText));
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
