#include "gui/maincontext.h"

#include <exception>
#include <utility>
#include <vector>

#include "gui/desktopformats.h"
#include "gui/errordisplay.h"
#include "gui/journalstore.h"
#include "gui/milestonesmodel.h"
#include "gui/programobjects.h"
#include "gui/quittersmodel.h"
#include "stats/milestonerules.h"
#include "stats/templates.h"
#include "util/numberedstrings.h"

namespace ashtally {

MainContext::MainContext(ProgramObjects& program, QObject* owner)
    : Program(program), Quitters(*new QuittersModel(owner)),
      MileModel(*new MilestonesModel(
          Mile.List, program.clock, [this] { return User != nullptr ? User->Name : std::string(); },
          owner)),
      Journal(*new JournalStore(owner)),
      m_stats(program.Parser, program.Strings, program.Regional, {}, &Journal.Index()) {
    m_stats.ValueMomentText = QuitMomentText;
}

TDateTime MainContext::Now() const {
    return Program.clock.Now();
}

int MainContext::NewQuitter(bool asUser) {
    const int name = asUser ? sUser : sFriend;
    const int row = Quitters.Append(NewQuitterRecord(Program.Strings.Get(name), Now()));
    if (asUser) {
        User = &Quitters.At(row);
    }
    return row;
}

StatsContext& MainContext::Stats() {
    m_stats.Settings = StatsSettingsShown();
    return m_stats;
}

void MainContext::BuildMilestones() {
    if (!Mile.MilestonesDirty) {
        return;
    }
    std::vector<Quitter*> quitters;
    quitters.reserve(static_cast<std::size_t>(Quitters.Count()));
    for (int row = 0; row < Quitters.Count(); ++row) {
        quitters.push_back(&Quitters.At(row));
    }
    const MilestoneSettings settings = MilestoneSettingsShown();
    // The view waits while the list is rebuilt, and learns of the new rows once.
    MileModel.BeginRebuild();
    try {
        ashtally::BuildMilestones(Mile, quitters, Stats(), settings, Program.clock);
    } catch (const ETemplateError& error) {
        MileModel.EndRebuild();
        ReportLeftOut();
        // Every visit to a page of milestones tries again; the user hears of each error once.
        const QString message = Templates.Mark(error.TemplateKey(), std::current_exception());
        if (message != std::exchange(m_rebuildError, message)) {
            ReportError(message);
        }
        return;
    } catch (...) {
        MileModel.EndRebuild();
        ReportLeftOut();
        throw;
    }
    MileModel.EndRebuild();
    ReportLeftOut();
    m_rebuildError.clear();
    // The marks of the templates that worked tell again how they do for the user now: a mark
    // the rebuild set for a milestone that has since moved away goes.
    for (const RuleTemplate& used : TemplatesInUse(settings)) {
        CheckTemplate(used.Key, used.Text);
    }
}

// What a rebuild left out is told once: a rebuild that leaves out the same says nothing more.
void MainContext::ReportLeftOut() {
    const std::string leftOut = MilestoneProblemsMessage(Mile, Program.Strings);
    if (leftOut != m_leftOutTold) {
        m_leftOutTold = leftOut;
        if (!leftOut.empty()) {
            ReportError(QString::fromStdString(leftOut));
        }
    }
}

void MainContext::CheckTemplate(std::string_view key, const std::string& text) {
    if (User == nullptr) {
        return;
    }
    // A copy: trying a template must not change what the user's entry holds.
    Quitter user = *User;
    try {
        TryTemplate(Stats(), user, key, text, Now());
        Templates.Clear(key);
    } catch (const ETemplateError&) {
        Templates.Mark(key, std::current_exception());
    } catch (const std::exception&) {
        // The user's values, not the template: the Today page says what is wrong with them.
    }
}

} // namespace ashtally
