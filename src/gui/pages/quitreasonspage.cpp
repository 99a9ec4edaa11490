/*
 * Builds a page with one free-text editor under an italic caption, both about 15% larger than
 * their default fonts; Reasons and SetReasons read and replace the whole text.
 */
#include "gui/pages/quitreasonspage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace ashtally {

QuitReasonsPage::QuitReasonsPage(QWidget* parent) : NotebookPage(parent) {
    setObjectName(QStringLiteral("TabQuitReasons"));

    memQuitReasons = new QPlainTextEdit(this);
    memQuitReasons->setObjectName(QStringLiteral("memQuitReasons"));
    // The vertical scroll bar is always shown, so the wrap width does not change when the text
    // first overflows.
    memQuitReasons->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memQuitReasons->setTabChangesFocus(true);
    memQuitReasons->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont text = memQuitReasons->font();
    // The font is scaled by 1.15; a 10-point default becomes 11.5 points.
    text.setPointSizeF(text.pointSizeF() * 1.15);
    memQuitReasons->setFont(text);

    Label13 = new QLabel(tr("&Why I have quit smoking:"), this);
    Label13->setObjectName(QStringLiteral("Label13"));
    QFont caption = Label13->font();
    caption.setItalic(true);
    caption.setPointSizeF(caption.pointSizeF() * 1.15);
    Label13->setFont(caption);
    Label13->setBuddy(memQuitReasons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label13);
    // Stretch 1 gives the editor all the height the caption does not need.
    layout->addWidget(memQuitReasons, 1);
}

QString QuitReasonsPage::Reasons() const {
    return memQuitReasons->toPlainText();
}

void QuitReasonsPage::SetReasons(const QString& reasons) {
    memQuitReasons->setPlainText(reasons);
}

} // namespace ashtally
