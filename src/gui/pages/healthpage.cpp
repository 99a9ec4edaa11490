/*
 * Shows, for the quitter chosen in a combo box, each recovery step of HealthItems as a focusable
 * panel with its title, time span, benefit, progress bar, stage text and source links, followed by
 * a general note and its sources, all inside a scroll area. The panels are built once in the
 * constructor, one per HealthItems entry, and are kept in m_steps under the same index. Refresh
 * computes HealthStates from the chosen quitter's quit date and writes each step's bar value,
 * stage text and accessible descriptions. Enter refills the selector, refreshes and starts a
 * one-minute timer; the timer and a change of choice refresh again, hiding stops the timer, and a
 * spontaneous show restarts it.
 */
#include "gui/pages/healthpage.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

#include "gui/desktopformats.h"
#include "gui/guard.h"
#include "gui/linklabel.h"
#include "gui/maincontext.h"
#include "gui/programobjects.h"
#include "gui/quitterselector.h"
#include "platform/systemclock.h"

namespace ashtally {

namespace {

// The page refreshes once a minute, the finest unit any wait text uses.
constexpr int kRefreshMs = 60 * 1000;
constexpr int kBarSteps = 1000;

// One step of the recovery: a panel that takes the keyboard focus, so that Tab walks the steps
// in time order and a screen reader reads each one's title and state; it shows the focus as
// the style draws it.
class StepFrame : public QFrame {
public:
    explicit StepFrame(QWidget* parent) : QFrame(parent) {
        setFrameShape(QFrame::StyledPanel);
        // StrongFocus lets both Tab and a click give a step the focus.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (!hasFocus()) {
            return;
        }
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus rectangle is inset 2 px so it is drawn inside the panel's frame.
        option.rect = rect().adjusted(2, 2, -2, -2);
        option.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    void focusInEvent(QFocusEvent* event) override {
        QFrame::focusInEvent(event);
        // update() repaints the panel, so the focus rectangle appears on focus in and disappears
        // on focus out instead of waiting for some other repaint.
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QFrame::focusOutEvent(event);
        update();
    }
};

QLabel* WrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Plain text means the word strings are shown exactly as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The sources' names, those with an address as links that the desktop opens; Tab reaches each
// link, Enter opens it.
QLabel* SourcesLabel(const QString& html, QWidget* parent) {
    auto* label = new QLabel(html, parent);
    label->setWordWrap(true);
    // Rich text is needed for the links. With external opening off, every activated link goes
    // through linkActivated to LinkLabel::OpenTarget.
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label, &LinkLabel::OpenTarget);
    return label;
}

// The two ends of a step's range, the unit said once where both share it ("2", "15 years").
std::pair<QString, QString> RangeEnds(const HealthItem& item) {
    // A shared unit gives only the earliest count, as in the "2" of "2 to 15 years". Different
    // units give both in full, for example Earliest 2 weeks and Latest 3 months give "2 weeks" and
    // "3 months".
    const bool oneUnit = item.Earliest.Unit == item.Latest.Unit;
    return {oneUnit ? QLocale().toString(item.Earliest.Count)
                    : HealthPage::DurationText(item.Earliest),
            HealthPage::DurationText(item.Latest)};
}

} // namespace

HealthPage::HealthPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context), m_words(context.Program.Strings) {
    setObjectName(QStringLiteral("TabHealth"));

    auto* whoLabel = new QLabel(tr("Recovery &for:"), this);
    whoLabel->setObjectName(QStringLiteral("lblHealthBuddy"));
    cbHealthBuddy = new QComboBox(this);
    cbHealthBuddy->setObjectName(QStringLiteral("cbHealthBuddy"));
    // A minimum contents length of 12 characters keeps the box at a steady width, whatever the
    // length of the names.
    cbHealthBuddy->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbHealthBuddy->setMinimumContentsLength(12);
    whoLabel->setBuddy(cbHealthBuddy);

    QLabel* intro = WrappedLabel(
        tr("How the body recovers after the last cigarette, as public-health bodies state it. "
           "The times are averages over many people, not a forecast for anyone."),
        this);
    intro->setObjectName(QStringLiteral("lblHealthIntro"));

    // The content widget has no parent yet; setWidget on the scroll area takes it over.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("HealthContent"));
    auto* steps = new QVBoxLayout(content);
    steps->setSpacing(8);
    // One panel is made per HealthItems entry, in order, so m_steps[i] matches HealthItems()[i]
    // and m_words.Titles[i]; Refresh indexes m_steps by the position of each state.
    for (std::size_t i = 0; i < HealthItems().size(); ++i) {
        m_steps.push_back(MakeStep(i, content));
        steps->addWidget(m_steps.back().Frame);
    }
    QLabel* atAnyAge = WrappedLabel(QString::fromStdString(m_words.AtAnyAge), content);
    atAnyAge->setObjectName(QStringLiteral("lblHealthAtAnyAge"));
    QFont italic = atAnyAge->font();
    italic.setItalic(true);
    atAnyAge->setFont(italic);
    QLabel* atAnyAgeSources = SourcesLabel(SourceLinks(AtAnyAgeSources()), content);
    atAnyAgeSources->setObjectName(QStringLiteral("lblHealthAtAnyAgeSources"));
    steps->addSpacing(4);
    steps->addWidget(atAnyAge);
    steps->addWidget(atAnyAgeSources);
    steps->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("HealthScroll"));
    scroll->setWidget(content);
    // The content follows the viewport's width, and with the horizontal bar off the labels wrap
    // instead of scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    // The steps take the focus, one by one; the area around them is no stop of its own.
    scroll->setFocusPolicy(Qt::NoFocus);

    auto* top = new QHBoxLayout;
    top->addWidget(whoLabel);
    top->addWidget(cbHealthBuddy, 1);
    top->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(intro);
    layout->addWidget(scroll, 1);

    // The timer is only created here; Enter starts it.
    HealthTimer = new QTimer(this);
    HealthTimer->setObjectName(QStringLiteral("HealthTimer"));
    HealthTimer->setInterval(kRefreshMs);
    connect(HealthTimer, &QTimer::timeout, this, Guarded(this, &HealthPage::Refresh));
    // A change of choice refreshes the page, including changes made while FillQuitterSelector
    // refills the box.
    connect(cbHealthBuddy, &QComboBox::currentIndexChanged, this,
            Guarded(this, &HealthPage::Refresh));
}

HealthPage::StepView HealthPage::MakeStep(std::size_t i, QWidget* parent) {
    const HealthItem& item = HealthItems()[i];
    const QString title = QString::fromStdString(m_words.Titles[i]);
    const QString benefit = QString::fromStdString(m_words.Benefits[i]);
    const QString span = SpanText(item);

    StepView view;
    auto* frame = new StepFrame(parent);
    frame->setObjectName(QStringLiteral("HealthStep%1").arg(i + 1));
    frame->setAccessibleName(title);
    view.Frame = frame;
    // The fixed part of the step's description, for example a benefit followed by "2 to 15
    // years.". Refresh appends the current stage to it each time.
    view.Description = benefit + QLatin1Char(' ') + span + QLatin1Char('.');

    QLabel* titleLabel = WrappedLabel(title, frame);
    titleLabel->setObjectName(QStringLiteral("lblHealthTitle%1").arg(i + 1));
    QFont bold = titleLabel->font();
    bold.setBold(true);
    titleLabel->setFont(bold);
    auto* spanLabel = new QLabel(span, frame);
    spanLabel->setObjectName(QStringLiteral("lblHealthSpan%1").arg(i + 1));
    spanLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QLabel* benefitLabel = WrappedLabel(benefit, frame);
    view.Bar = new QProgressBar(frame);
    view.Bar->setObjectName(QStringLiteral("HealthBar%1").arg(i + 1));
    view.Bar->setRange(0, kBarSteps);
    view.Bar->setTextVisible(false);
    // The bar takes the title as its name, so a screen reader that lands on the bar knows which
    // step it belongs to.
    view.Bar->setAccessibleName(title);
    view.Stage = WrappedLabel(QString(), frame);
    view.Stage->setObjectName(QStringLiteral("lblHealthStage%1").arg(i + 1));
    QLabel* sources = SourcesLabel(SourceLinks(item.Sources()), frame);
    sources->setObjectName(QStringLiteral("lblHealthSources%1").arg(i + 1));

    // The title takes what width the span leaves it; the bar and the stage share a row.
    auto* heading = new QHBoxLayout;
    heading->addWidget(titleLabel, 1);
    heading->addWidget(spanLabel);
    auto* progress = new QHBoxLayout;
    // The bar and the stage text share their row in a 2 to 3 ratio.
    progress->addWidget(view.Bar, 2);
    progress->addWidget(view.Stage, 3);
    auto* rows = new QVBoxLayout(frame);
    rows->addLayout(heading);
    rows->addWidget(benefitLabel);
    rows->addLayout(progress);
    rows->addWidget(sources);
    return view;
}

void HealthPage::Enter() {
    // The selector is filled before Refresh, since Refresh reads the chosen quitter from it.
    FillQuitterSelector(*cbHealthBuddy, m_context.Quitters);
    Refresh();
    HealthTimer->start();
}

void HealthPage::showEvent(QShowEvent* event) {
    NotebookPage::showEvent(event);
    // A page switch runs Enter; a window restored from the taskbar does not.
    if (event->spontaneous() && IsShown()) {
        HealthTimer->start();
        Guard([this] { Refresh(); });
    }
}

void HealthPage::hideEvent(QHideEvent* event) {
    // The timer stops as soon as the page hides, so no refresh runs while it is out of sight.
    HealthTimer->stop();
    NotebookPage::hideEvent(event);
}

void HealthPage::Refresh() {
    const Quitter* quitter = ChosenQuitter(*cbHealthBuddy, m_context.Quitters);
    // When hidden or with no quitter chosen, nothing changes and the panels keep their last
    // values.
    if (!IsShown() || quitter == nullptr) {
        return;
    }
    const TDateTime now = m_context.Now();
    // The states come in HealthItems order, so states[i] belongs to the panel in m_steps[i].
    const std::vector<HealthItemState> states = HealthStates(quitter->QuitDate, now);
    for (std::size_t i = 0; i < states.size(); ++i) {
        StepView& view = m_steps[i];
        const QString stage = StageText(states[i], now);
        // Progress is scaled to the bar's range and rounded; 0.25 gives 250.
        view.Bar->setValue(static_cast<int>(std::lround(states[i].Progress * kBarSteps)));
        view.Bar->setAccessibleDescription(stage);
        view.Stage->setText(stage);
        // The panel's description joins benefit, span and stage, so focusing a step reads all of
        // them.
        view.Frame->setAccessibleDescription(view.Description + QLatin1Char(' ') + stage);
    }
}

QString HealthPage::StageText(const HealthItemState& state, TDateTime now) {
    const HealthItem& item = *state.Item;
    // A step ahead, or one reached without a known moment, falls out of the switch to the waiting
    // text below.
    switch (state.Stage) {
    case HealthStage::Ahead:
        break;
    case HealthStage::UnderWay: {
        const auto [from, to] = RangeEnds(item);
        return tr("between %1 and %2: under way").arg(from, to);
    }
    case HealthStage::Reached:
        if (state.Latest) {
            // The date shown is the latest moment of the step's range, in the long date format.
            return tr("reached on %1").arg(LongDateText(ToQDateTime(*state.Latest).date()));
        }
        break;
    }
    if (!state.Earliest) {
        // Without an earliest moment there is nothing to count down to, so a fixed text is used.
        return tr("after the year 9999");
    }
    return WaitText(TimeUntil(now, *state.Earliest));
}

QString HealthPage::DurationText(HealthTime time) {
    // A count of exactly 1 takes the singular text; any other count is written in the locale's
    // number format.
    const bool one = time.Count == 1;
    const QString count = QLocale().toString(time.Count);
    switch (time.Unit) {
    case HealthUnit::Minutes:
        return one ? tr("1 minute") : tr("%1 minutes").arg(count);
    case HealthUnit::Hours:
        return one ? tr("1 hour") : tr("%1 hours").arg(count);
    case HealthUnit::Days:
        return one ? tr("1 day") : tr("%1 days").arg(count);
    case HealthUnit::Weeks:
        return one ? tr("1 week") : tr("%1 weeks").arg(count);
    case HealthUnit::Months:
        return one ? tr("1 month") : tr("%1 months").arg(count);
    case HealthUnit::Years:
        // Years leaves the switch, as would any value outside the listed units, and ends at the
        // year text below.
        break;
    }
    return one ? tr("1 year") : tr("%1 years").arg(count);
}

// How long until a step begins; TimeUntil never counts in weeks.
QString HealthPage::WaitText(HealthTime time) {
    const bool one = time.Count == 1;
    const QString count = QLocale().toString(time.Count);
    switch (time.Unit) {
    case HealthUnit::Minutes:
        return one ? tr("in 1 minute") : tr("in %1 minutes").arg(count);
    case HealthUnit::Hours:
        return one ? tr("in 1 hour") : tr("in %1 hours").arg(count);
    // Days and weeks both fall through to the day count below.
    case HealthUnit::Days:
    case HealthUnit::Weeks:
        break;
    case HealthUnit::Months:
        return one ? tr("in 1 month") : tr("in %1 months").arg(count);
    case HealthUnit::Years:
        return one ? tr("in 1 year") : tr("in %1 years").arg(count);
    }
    // Weeks are turned into days, so 2 weeks reads "in 14 days"; a day count of 1 takes the
    // singular text.
    const int days = time.Unit == HealthUnit::Weeks ? 7 * time.Count : time.Count;
    return days == 1 ? tr("in 1 day") : tr("in %1 days").arg(QLocale().toString(days));
}

QString HealthPage::SpanText(const HealthItem& item) {
    // Equal ends give a single duration such as "1 hour"; otherwise the text is a range such as "2
    // to 15 years".
    if (item.Latest == item.Earliest) {
        return DurationText(item.Earliest);
    }
    const auto [from, to] = RangeEnds(item);
    return tr("%1 to %2").arg(from, to);
}

QString HealthPage::SourceLinks(std::span<const HealthSource> sources) const {
    QStringList names;
    for (const HealthSource source : sources) {
        // Names are HTML-escaped, since the label shows rich text; a source without an address
        // stays plain text.
        const QString name = QString::fromStdString(m_words.SourceName(source)).toHtmlEscaped();
        const std::string_view address = SourceInfo(source).Address;
        names << (address.empty()
                      ? name
                      : QStringLiteral("<a href=\"%1\">%2</a>")
                            .arg(QString::fromLatin1(address.data(),
                                                     static_cast<qsizetype>(address.size()))
                                     .toHtmlEscaped(),
                                 name));
    }
    // The names are joined with commas after a single translated prefix.
    return tr("Sources: %1").arg(names.join(QStringLiteral(", ")));
}

} // namespace ashtally
