#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

#include "gui/templatemarks.h"
#include "stats/milestonelist.h"
#include "stats/statscontext.h"
#include "util/datetime.h"
#include "util/quitter.h"

class QObject;

namespace ashtally {

class JournalStore;
struct MilestoneSettings;
class MilestonesModel;
class ProgramObjects;
class QuittersModel;

// What the main window's pages share while the program runs. The main window owns it and hands
// it to every page; a page reads and changes the shared state here, and reaches what another
// page shows only through the sources below, which the main window connects to that page.
class MainContext {
public:
    // The two list models and the journal are made here, owned by the owner object.
    MainContext(ProgramObjects& program, QObject* owner);

    // The program-wide objects: option set, evaluator, picture sets, clock, strings.
    ProgramObjects& Program;
    // The quitters list, the user's own entry first.
    QuittersModel& Quitters;
    // The user's own entry (the first of the list), once the list has one.
    Quitter* User = nullptr;
    // The milestone list with MilestonesDirty and LastAnnounced, and the model that shows it.
    MilestoneState Mile;
    MilestonesModel& MileModel;
    // The journal: cravings, slips and finished attempts, written at once after each change.
    JournalStore& Journal;

    // Sources the main window connects to the pages that show them.
    // The milestone rules' settings as the Milestone Options page shows them right now.
    std::function<MilestoneSettings()> MilestoneSettingsShown;
    // The statistics settings as the Milestone Options page shows them right now.
    std::function<StatsSettings()> StatsSettingsShown;
    // The Today text template (memStats) as the Program Options page holds it right now.
    std::function<std::string()> TodayTemplate;
    // The user's clipboard text, built afresh from the clipboard template (memClipChange).
    std::function<QString()> ClipboardText;
    // The Today page's statistics text as last shown.
    std::function<QString()> TodayText;

    TDateTime Now() const;

    // Appends a quitter with the defaults of a new entry, named "User" and made the user's
    // entry when asUser, else named "Friend". Returns its row.
    int NewQuitter(bool asUser);

    // The statistics context, with the settings shown right now and the journal.
    StatsContext& Stats();

    // Rebuilds the milestone list if it is marked out of date (BuildMilestones), with the
    // rules' settings shown right now, and tells the user what it left out, once. A broken
    // placeholder in a rule's template marks that template's editor and is reported, once for as
    // long as the same error stays; the list keeps the rows made so far and stays marked out of
    // date. Other errors go on to the caller. After a rebuild that worked, the marks of the
    // rules' templates are checked afresh.
    void BuildMilestones();

    // The templates' editors and the marks beside them.
    TemplateMarks Templates;
    // Tries a template as it is being typed, for the user at the current moment: its editor's
    // mark then tells whether it works. Errors of the user's own values are the Today page's
    // to tell and leave the mark as it is.
    void CheckTemplate(std::string_view key, const std::string& text);

private:
    void ReportLeftOut();

    StatsContext m_stats;
    std::string m_leftOutTold; // what the user was last told a rebuild left out
    // The rebuild's error last reported; empty once a rebuild succeeds.
    QString m_rebuildError;
};

} // namespace ashtally
