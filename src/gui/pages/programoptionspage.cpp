/*
 * Builds the program options page: a run-on-startup box, editors for the Today, links and
 * clipboard templates, and a preview of the clipboard text. Each edit of the clipboard template
 * rebuilds the preview and sends the text to the context's template check, as an edit of the Today
 * template also does; a links edit is passed on as linksTextChanged. Enter rebuilds the preview
 * and sets the box from the autostart entry. Toggling the box writes or deletes that entry. The
 * context must have a user for a preview to appear.
 */
#include "gui/pages/programoptionspage.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/errormark.h"
#include "gui/guard.h"
#include "gui/maincontext.h"
#include "settings/options.h"
#include "stats/templates.h"
#include "util/autostart.h"

namespace ashtally {

namespace {

// A template editor: the text wraps at the editor's width, so that it never needs a horizontal
// scroll bar, and the editor asks for the height of its text (between lines and four times as
// many lines), so that it grows with what it holds and with the window.
class TemplateEditor : public QPlainTextEdit {
public:
    // Each change of the document's laid-out size calls updateGeometry, so the layout asks
    // sizeHint again as the text grows, shrinks or rewraps at a new width.
    TemplateEditor(QWidget* parent, int lines) : QPlainTextEdit(parent), m_lines(lines) {
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setTabChangesFocus(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                this, [this] { updateGeometry(); });
    }

    QSize minimumSizeHint() const override {
        return {QPlainTextEdit::minimumSizeHint().width(), HeightFor(m_lines)};
    }

    // For a plain text edit the layout's height is counted in lines. With m_lines 2, text taking 5
    // lines asks for 5, 12 lines are held to 8 and an empty editor still asks for 2.
    QSize sizeHint() const override {
        // The layout's line count: a wrapped line counts as the lines it takes.
        const int used = static_cast<int>(document()->documentLayout()->documentSize().height());
        return {QPlainTextEdit::sizeHint().width(),
                HeightFor(std::clamp(used, m_lines, 4 * m_lines))};
    }

private:
    // Turns a line count into pixels: line spacing times lines, plus the top and bottom contents
    // margins, the document margin on both sides and 2 more pixels. With spacing 17, 3 lines, no
    // contents margins and a document margin of 4, that is 51 + 0 + 8 + 2 = 61.
    int HeightFor(int lines) const {
        const QMargins margins = contentsMargins();
        return fontMetrics().lineSpacing() * lines + margins.top() + margins.bottom() +
               2 * static_cast<int>(document()->documentMargin()) + 2;
    }

    int m_lines;
};

// The object name matters beyond finding the widget: the template check sends it as the template's
// name.
QPlainTextEdit* TemplateEdit(QWidget* parent, const char* name, int lines) {
    auto* edit = new TemplateEditor(parent, lines);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

// The program path is read once, when the page is made, and both writing and checking the
// autostart entry compare against it.
ProgramOptionsPage::ProgramOptionsPage(MainContext& context, QWidget* parent)
    : NotebookPage(parent), ProgramPath(QCoreApplication::applicationFilePath().toStdString()),
      m_context(context) {
    setObjectName(QStringLiteral("TabSetup"));

    cbRunStartup = new QCheckBox(tr("&Run on startup"), this);
    cbRunStartup->setObjectName(QStringLiteral("cbRunStartup"));

    memStats = TemplateEdit(this, "memStats", 3);
    Label11 = new QLabel(tr("&Today page text:"), this);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setBuddy(memStats);

    memLinks = TemplateEdit(this, "memLinks", 2);
    Label2 = new QLabel(tr("&Links:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBuddy(memLinks);

    memClip = TemplateEdit(this, "memClip", 2);
    Label12 = new QLabel(tr("&Clipboard text:"), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setBuddy(memClip);

    lblPrevClip = new QLabel(this);
    lblPrevClip->setObjectName(QStringLiteral("lblPrevClip"));
    lblPrevClip->setWordWrap(true);
    lblPrevClip->setTextFormat(Qt::PlainText);
    lblPrevClip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPrevClip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblPrevClip->setFrameShape(QFrame::StyledPanel);
    lblPrevClip->setMargin(6);
    lblPrevClip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    lblPrevClip->setAccessibleName(tr("Preview"));

    // The two templates are marked where they are broken, as they are typed.
    memStatsError = new ErrorMark(this);
    memStatsError->setObjectName(QStringLiteral("memStatsError"));
    // The label and mark are registered under the option's key, which is where the context marks
    // an error found in that template.
    m_context.Templates.Add(kOptionTable[omemStats].Key, Label11, memStatsError);
    memClipError = new ErrorMark(this);
    memClipError->setObjectName(QStringLiteral("memClipError"));
    m_context.Templates.Add(kOptionTable[omemClip].Key, Label12, memClipError);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbRunStartup);
    layout->addSpacing(6);
    layout->addWidget(Label11);
    // Spare height is shared 3:2:2 among the editors and 2 to the preview, added to the heights
    // their size hints ask.
    layout->addWidget(memStats, 3);
    layout->addWidget(memStatsError);
    layout->addWidget(Label2);
    layout->addWidget(memLinks, 2);
    layout->addWidget(Label12);
    layout->addWidget(memClip, 2);
    layout->addWidget(memClipError);
    layout->addWidget(lblPrevClip, 2);

    // The clipboard editor has two handlers on textChanged; Qt runs them in the order they were
    // connected, so the preview is rebuilt before the template is checked.
    connect(memClip, &QPlainTextEdit::textChanged, this,
            Guarded(this, &ProgramOptionsPage::memClipChange));
    for (QPlainTextEdit* edit : {memStats, memClip}) {
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] {
            Guard([&] {
                m_context.CheckTemplate(edit->objectName().toStdString(),
                                        edit->toPlainText().toStdString());
            });
        });
    }
    // The Links page follows the links text as it is typed.
    connect(memLinks, &QPlainTextEdit::textChanged, this, &ProgramOptionsPage::linksTextChanged);
    // toggled is emitted only when the state really changes, so setting the box to the state it
    // already has writes and deletes nothing.
    connect(cbRunStartup, &QCheckBox::toggled, this,
            Guarded(this, &ProgramOptionsPage::cbRunStartupClick));
}

void ProgramOptionsPage::Enter() {
    // Rebuilding the preview here puts it at the current time rather than at the time of the last
    // edit.
    memClipChange();
    CheckRunOnStartup();
}

void ProgramOptionsPage::memClipChange() {
    // Without a user the preview keeps whatever it showed before.
    if (m_context.User == nullptr) {
        return;
    }
    QString text;
    // Only std::exception is caught here; any other exception goes on to the caller.
    try {
        text = QString::fromStdString(StatisticsText(m_context.Stats(), *m_context.User,
                                                     memClip->toPlainText().toStdString(),
                                                     m_context.Now()));
    } catch (const std::exception& error) {
        // The preview shows what is wrong with the template instead.
        text = QString::fromUtf8(error.what());
    }
    lblPrevClip->setText(text);
}

void ProgramOptionsPage::CheckRunOnStartup() {
    // Setting the box counts as a change of it, as a click does.
    cbRunStartup->setChecked(AutostartStartsProgram(ProgramPath, SystemEnvironment()));
}

void ProgramOptionsPage::cbRunStartupClick() {
    // Unchecked deletes the entry without the program path, so it removes it whatever program it
    // starts.
    if (cbRunStartup->isChecked()) {
        WriteAutostartEntry(ProgramPath, SystemEnvironment());
    } else {
        DeleteAutostartEntry(SystemEnvironment());
    }
}

std::string ProgramOptionsPage::LinksText() const {
    return memLinks->toPlainText().toStdString();
}

std::string ProgramOptionsPage::TodayTemplate() const {
    return memStats->toPlainText().toStdString();
}

// The text is built at the moment of the call, and because it is read back from the preview, a
// template error becomes the copied text.
QString ProgramOptionsPage::ClipboardText() {
    memClipChange();
    return lblPrevClip->text();
}

} // namespace ashtally
