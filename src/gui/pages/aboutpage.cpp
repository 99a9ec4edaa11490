/*
 * Builds the About notebook page: a large bold title, a grid of credit rows (caption, name, link),
 * a licence link, and a read-only disclaimer box below them. The constructor only creates and
 * arranges the widgets, leaving the title, names, links and disclaimer empty. SetTexts fills them
 * in, including the version taken from the application object, so it has to run after construction
 * for the page to show anything but captions.
 */
#include "gui/pages/aboutpage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/linklabel.h"

namespace ashtally {

AboutPage::AboutPage(QWidget* parent) : NotebookPage(parent) {
    setObjectName(QStringLiteral("TabAbout"));

    lblProgram = new QLabel(this);
    lblProgram->setObjectName(QStringLiteral("lblProgram"));
    QFont title = lblProgram->font();
    title.setBold(true);
    // The title is 1.6 times the label's own point size, so a 9-point default becomes 14.4 points.
    title.setPointSizeF(title.pointSizeF() * 1.6);
    lblProgram->setFont(title);

    // The ampersand gives Alt+P as a shortcut; through the buddy set below, it moves focus to the
    // link beside the name.
    Label4 = new QLabel(tr("&Programming:"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    lblProgrammer = new QLabel(this);
    lblProgrammer->setObjectName(QStringLiteral("lblProgrammer"));
    LinkProgrammer = new LinkLabel(this);
    LinkProgrammer->setObjectName(QStringLiteral("LinkProgrammer"));

    Label5 = new QLabel(tr("&English translation:"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    lblTranslator = new QLabel(this);
    lblTranslator->setObjectName(QStringLiteral("lblTranslator"));
    LinkTranslator = new LinkLabel(this);
    LinkTranslator->setObjectName(QStringLiteral("LinkTranslator"));

    lblLicence = new QLabel(tr("&Licence:"), this);
    lblLicence->setObjectName(QStringLiteral("lblLicence"));
    LinkLicence = new LinkLabel(this);
    LinkLicence->setObjectName(QStringLiteral("LinkLicence"));

    // The buddies are the links rather than the name labels, since plain labels take no keyboard
    // focus.
    Label4->setBuddy(LinkProgrammer);
    Label5->setBuddy(LinkTranslator);
    lblLicence->setBuddy(LinkLicence);

    memDisclaimer = new QPlainTextEdit(this);
    // No caption labels the disclaimer box, so its accessible name tells screen readers what it
    // holds.
    memDisclaimer->setAccessibleName(tr("Disclaimer"));
    memDisclaimer->setObjectName(QStringLiteral("memDisclaimer"));
    memDisclaimer->setReadOnly(true);
    memDisclaimer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus on to the next control instead of being taken by the box.
    memDisclaimer->setTabChangesFocus(true);
    memDisclaimer->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto* credits = new QGridLayout;
    credits->addWidget(Label4, 0, 0);
    credits->addWidget(lblProgrammer, 0, 1);
    credits->addWidget(LinkProgrammer, 0, 2);
    credits->addWidget(Label5, 1, 0);
    credits->addWidget(lblTranslator, 1, 1);
    credits->addWidget(LinkTranslator, 1, 2);
    credits->addWidget(lblLicence, 2, 0);
    // The licence row has no name, so its link spans the name and link columns.
    credits->addWidget(LinkLicence, 2, 1, 1, 2);
    // The empty fourth column takes all spare width, keeping the three credit columns at their
    // natural width on the left.
    credits->setColumnStretch(3, 1);
    credits->setHorizontalSpacing(12);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblProgram);
    layout->addSpacing(8);
    layout->addLayout(credits);
    layout->addSpacing(8);
    // Stretch factor 1 gives the disclaimer all the height left over.
    layout->addWidget(memDisclaimer, 1);
}

void AboutPage::SetTexts() {
    // The version comes from the application object; if it was never set, the text ends in a bare
    // "v".
    lblProgram->setText(QStringLiteral("Ashtally v%1").arg(QCoreApplication::applicationVersion()));
    lblProgrammer->setText(tr("The Ashtally developers"));
    LinkProgrammer->SetLink(tr("Project page"), QStringLiteral("https://ashtally.invalid/"));
    lblTranslator->setText(tr("The Ashtally developers"));
    LinkTranslator->SetLink(tr("Write to us"), QStringLiteral("mailto:hello@ashtally.invalid"));
    LinkLicence->SetLink(tr("GNU General Public License, version 3 or later"),
                         QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html"));
    // Paragraphs are separated by blank lines and wrap at the box's width.
    memDisclaimer->setPlainText(
        tr("Ashtally is offered in the hope that it helps you stay quit. It comes without any "
           "warranty: its authors take no responsibility for any harm or loss that may come from "
           "using it. It is no medical advice; please talk to your doctor about your health.\n\n"
           "The pictures in the \"images\" folder were made for this program and are believed "
           "free to use. If you created a picture found there and would like it removed or "
           "credited, please get in touch.\n\n"
           "The quit-smoking resources this program links to had no part in making it; they are "
           "listed because their help has meant a lot to many people who quit."));
}

} // namespace ashtally
