/*
 * Lists, for each quitter in list order, the latest milestone reached by now, with the day it fell
 * on drawn at the row's right end by a local delegate, and turns the selected one into a
 * congratulation mail handed to a MailComposer. Enter has the context rebuild its milestones
 * before FillEmailList refills the list. FillEmailList keeps a copy of each shown milestone in
 * m_due at the same index as its item, and ButtonPrepareEmailsClick relies on that to find the
 * milestone from the item's row. PreparedMail attaches either a random assorted picture or a share
 * card written afresh to the cache folder.
 */
#include "gui/pages/emailpage.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "gui/desktopformats.h"
#include "gui/errordisplay.h"
#include "gui/guard.h"
#include "gui/maincontext.h"
#include "gui/programobjects.h"
#include "gui/quittersmodel.h"
#include "gui/sharecarddialog.h"
#include "platform/mailcomposer.h"
#include "platform/systemclock.h"
#include "render/sharecard.h"
#include "stats/congratulationmail.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/randomlistitem.h"

namespace ashtally {

namespace {

// Where an item keeps the date of its milestone, shown at the item's right end.
constexpr int kDateRole = Qt::UserRole + 1;

// Draws an item as usual, with its milestone's date at the right end of the row; the text gives
// way to the date.
class DatedItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QString date = index.data(kDateRole).toString();
        // The gap is two average character widths. It keeps the elided text clear of the date, and
        // half of it pads the date from the row's right edge.
        const int gap = option.fontMetrics.averageCharWidth() * 2;
        const int dateWidth = option.fontMetrics.horizontalAdvance(date) + gap;
        QStyleOptionViewItem item = option;
        // initStyleOption fills in the item's text, icon and state from the index, so the eliding
        // has to come after it or there would be no text to shorten.
        initStyleOption(&item, index);
        // The text leaves room for the date plus two gaps. For example, a 300 px row with an 80 px
        // date and a 14 px gap gives dateWidth 94, so the text is cut to 300 - 94 - 14 = 192 px.
        item.text = item.fontMetrics.elidedText(item.text, Qt::ElideRight,
                                                item.rect.width() - dateWidth - gap);
        // Without a widget there is no style to draw with, so the row stays blank, date included.
        const QStyle* style = item.widget != nullptr ? item.widget->style() : nullptr;
        if (style == nullptr) {
            return;
        }
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
        // The pen change is confined between save and restore, so later painting by the view keeps
        // its own pen.
        painter->save();
        // The date takes the highlighted text colour on a selected row, so it stays readable on
        // the selection background.
        painter->setPen(option.palette.color(option.state.testFlag(QStyle::State_Selected)
                                                 ? QPalette::HighlightedText
                                                 : QPalette::Text));
        // The date is drawn over the row just painted, right-aligned in the full option rect and
        // inset half a gap from the right edge.
        painter->drawText(option.rect.adjusted(0, 0, -gap / 2, 0),
                          Qt::AlignRight | Qt::AlignVCenter, date);
        painter->restore();
    }

    // The usual hint is widened by the date's width and one gap, so a view sized to its contents
    // leaves room for both text and date.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rwidth() += option.fontMetrics.horizontalAdvance(index.data(kDateRole).toString()) +
                         option.fontMetrics.averageCharWidth() * 2;
        return size;
    }
};

} // namespace

EmailPage::EmailPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), m_context(context),
      m_mail(new MailComposer(QStringLiteral("xdg-email"), this)) {
    setObjectName(QStringLiteral("TabEmail"));

    EmailBox = new QListWidget(this);
    EmailBox->setObjectName(QStringLiteral("EmailBox"));
    EmailBox->setSelectionMode(QAbstractItemView::SingleSelection);
    // The delegate is parented to the list, so it is deleted along with it.
    EmailBox->setItemDelegate(new DatedItemDelegate(EmailBox));

    LabelMilesToCeleb = new QLabel(tr("&Milestones to celebrate today:"), this);
    LabelMilesToCeleb->setObjectName(QStringLiteral("LabelMilesToCeleb"));
    // The caption's & shortcut moves the focus to the list.
    LabelMilesToCeleb->setBuddy(EmailBox);
    // A list is not named after its caption by itself.
    EmailBox->setAccessibleName(LabelMilesToCeleb->text().remove(QLatin1Char('&')));

    ButtonPrepareEmails = new QPushButton(tr("&Prepare selected email"), this);
    ButtonPrepareEmails->setObjectName(QStringLiteral("ButtonPrepareEmails"));
    // Option cbMailCard, off by default.
    cbMailCard = new QCheckBox(tr("Attach the share &card"), this);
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
    // Enter (or a double click) on an item prepares its mail, as the button does.
    connect(EmailBox, &QListWidget::activated, this,
            Guarded(this, &EmailPage::ButtonPrepareEmailsClick));
}

// The milestones are rebuilt first, because FillEmailList reads m_context.Mile.List.
void EmailPage::Enter() {
    m_context.BuildMilestones();
    FillEmailList();
}

// The list and m_due are cleared together so that their indices stay aligned. A quitter with no
// milestone reached gets no item, so an item's row need not be its quitter's row: with three
// quitters where the second has none, items 0 and 1 belong to quitters 0 and 2.
void EmailPage::FillEmailList() {
    EmailBox->clear();
    m_due.clear();
    const TDateTime now = m_context.Now();
    for (int row = 0; row < m_context.Quitters.Count(); ++row) {
        // The milestone is looked up by the quitter's name and the current moment. A null result
        // means that quitter has reached no milestone yet.
        const Milestone* due = m_context.Mile.List.LatestDue(m_context.Quitters.At(row).Name, now);
        if (due == nullptr) {
            continue;
        }
        auto* item =
            new QListWidgetItem(QString::fromStdString(due->Who.Str() + " - " + due->ShortText));
        const QString date = DueDateText(due->When);
        item->setData(kDateRole, date);
        // A screen reader says the date after the text.
        item->setData(Qt::AccessibleDescriptionRole, date);
        EmailBox->addItem(item);
        // The milestone is pushed right after its item is added, so m_due[i] always belongs to
        // item i.
        m_due.push_back(*due);
    }
}

QString EmailPage::DueDateText(TDateTime when) {
    try {
        return ShortDateText(ToQDateTime(when).date());
    } catch (const std::exception&) {
        return {}; // a moment past the calendar shows no date
    }
}

// A row outside the list has no item and gives an empty string.
QString EmailPage::ItemDate(int row) const {
    const QListWidgetItem* item = EmailBox->item(row);
    return item != nullptr ? item->data(kDateRole).toString() : QString();
}

void EmailPage::ButtonPrepareEmailsClick() {
    const QListWidgetItem* item = EmailBox->currentItem();
    // A current item is not necessarily a selected one, so both are required before anything is
    // prepared.
    if (item == nullptr || !item->isSelected()) {
        return;
    }
    // at() throws on a row past the end rather than reading outside the vector. The row indexes
    // m_due because FillEmailList keeps the two aligned.
    const Milestone& due = m_due.at(static_cast<std::size_t>(EmailBox->row(item)));
    // The composer reports back through the callback, and only a failure is shown, with the
    // problem text it gives.
    m_mail->Compose(PreparedMail(due), [](bool ok, const QString& problem) {
        if (!ok) {
            ReportError(problem);
        }
    });
}

MailMessage EmailPage::PreparedMail(const Milestone& due) {
    // With the option off, the mail carries one picture drawn at random from the assorted set with
    // the program's random generator.
    if (!cbMailCard->isChecked()) {
        return CongratulationMail(due, m_context.TodayText().toStdString(),
                                  RandomListItem(m_context.Program.Pictures(PictureSet::Assorted),
                                                 m_context.Program.Random));
    }
    // The card of the quitter the milestone is for; the user's when nobody has the name now.
    const Quitter* quitter = m_context.User;
    // The first quitter whose name matches the milestone's Who wins. When none matches, the user's
    // own entry is used.
    for (int row = 0; row < m_context.Quitters.Count(); ++row) {
        if (m_context.Quitters.At(row).Name == due.Who) {
            quitter = &m_context.Quitters.At(row);
            break;
        }
    }
    // The folder lies under the user's generic cache location. mkpath also succeeds when the
    // folder already exists.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                           QStringLiteral("/Ashtally");
    if (!QDir().mkpath(folder)) {
        // A folder that cannot be created stops the mail with an EFileError naming the folder, and
        // no card is written.
        throw EFileError("Cannot create folder \"" + folder.toStdString() + "\"");
    }
    // The file name is the same every time, so each card mail replaces the previous card file.
    const std::string card = folder.toStdString() + "/share-card.png";
    // The card is rendered from the quitter's figures at the moment of asking, so it shows the
    // current numbers.
    WriteFileAtomically(card, ShareCard::Png(ProgramShareCard(m_context, *quitter)));
    return CongratulationMail(due, m_context.TodayText().toStdString(), card);
}

} // namespace ashtally
