/*
 * Builds the links page: an italic heading at 1.6 times the normal size over kLinkCount link
 * labels at 1.25 times, one under the other. SetLinks parses the links text and gives each label
 * its caption and target.
 */
#include "gui/pages/linkspage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "gui/linklabel.h"

namespace ashtally {

LinksPage::LinksPage(QWidget* parent) : NotebookPage(parent) {
    setObjectName(QStringLiteral("TabLinks"));

    Label1 = new QLabel(tr("Links:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont heading = Label1->font();
    heading.setItalic(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    Label1->setFont(heading);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addSpacing(12);
    for (std::size_t i = 0; i < Links.size(); ++i) {
        Links[i] = new LinkLabel(this);
        // The labels are named from Link1 upwards.
        Links[i]->setObjectName(QStringLiteral("Link%1").arg(i + 1));
        QFont font = Links[i]->font();
        font.setPointSizeF(font.pointSizeF() * 1.25);
        Links[i]->setFont(font);
        layout->addWidget(Links[i]);
        layout->addSpacing(10);
    }
    layout->addStretch(1);
}

void LinksPage::SetLinks(std::string_view linksText) {
    const std::array<Link, kLinkCount> links = ParseLinks(linksText);
    // ParseLinks fills a full array, so every label is set on each call, including the labels the
    // text leaves without a link.
    for (std::size_t i = 0; i < Links.size(); ++i) {
        Links[i]->SetLink(QString::fromStdString(links[i].Caption),
                          QString::fromStdString(links[i].Target));
    }
}

} // namespace ashtally
