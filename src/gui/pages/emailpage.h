#pragma once

#include <vector>

#include "gui/pages/notebookpage.h"
#include "stats/milestone.h"
#include "util/mailhandoff.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ashtally {

class MailComposer;
class MainContext;

// Page 2: each quitter's latest milestone reached, with the day it fell on, and a congratulation
// mail for the selected one (the button, or Enter on the item), handed to the desktop's mail
// program.
class EmailPage : public NotebookPage {
    Q_OBJECT

public:
    explicit EmailPage(MainContext& context, QWidget* parent = nullptr);

    // Rebuilds an out-of-date milestone list and fills the list again.
    void Enter() override;

    // One item per quitter, in list order, with that quitter's latest milestone reached.
    void FillEmailList();
    // Hands the congratulation mail for the selected item to the mail program; nothing
    // selected, nothing happens. A mail program that cannot start is reported.
    void ButtonPrepareEmailsClick();
    // The congratulation mail for the milestone, with a random picture attached, or the share
    // card of the milestone's quitter when "Attach the share card" is on (written afresh into
    // the user's cache folder, where the mail program can read it).
    MailMessage PreparedMail(const Milestone& due);

    // The date shown at the right of an item, the day its milestone fell on.
    QString ItemDate(int row) const;

private:
    static QString DueDateText(TDateTime when);

    MainContext& m_context;
    MailComposer* m_mail;
    // The milestone of each item, copied, so that a rebuild of the list in between can never
    // leave an item pointing nowhere.
    std::vector<Milestone> m_due;

    QLabel* LabelMilesToCeleb;
    QListWidget* EmailBox;
    QCheckBox* cbMailCard;
    QPushButton* ButtonPrepareEmails;
};

} // namespace ashtally
