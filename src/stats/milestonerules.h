#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stats/milestonelist.h"
#include "stats/quitterproblem.h"
#include "stats/statscontext.h"
#include "util/clock.h"
#include "util/datetime.h"
#include "util/quitter.h"

namespace ashtally {

class StringSource;

// The milestone rules as the Milestone Options page shows them: each rule's check box, its step
// and its template ("short text|long text"), named after the option that holds it.
// MilestoneSettingsFrom (stats/optionsettings.h) makes them from an option set; a plain
// MilestoneSettings has every rule off. The interest rate of the money rule and the minutes
// per cigarette of the life rule are those of the StatsContext's settings, which the
// statistics read as well, so the two can never disagree.
struct MilestoneSettings {
    // First 72 hours: every whole hour 1 to 71 after the quit.
    bool Do72 = false;        // cbDo72
    std::string Do72Template; // edDo72
    // Cigarettes not smoked: every CigsNum cigarettes.
    bool DoCigs = false;      // cbDoCigs
    std::int32_t CigsNum = 0; // edCigsNum
    std::string CigsTemplate; // edDoCigs
    // Money saved: every MoneyCount, in fixed point (the amount times 10000).
    bool DoMoney = false;      // cbMoney
    Money MoneyCount = 0;      // edMoneyCount
    std::string MoneyTemplate; // edMoney
    // Life saved: every LifeNum days of life regained.
    bool DoLife = false;      // cbLife
    std::int32_t LifeNum = 0; // edLifeNum
    std::string LifeTemplate; // edLife
    // Days quit: every DaysNum days.
    bool DoDays = false;      // cbDays
    std::int32_t DaysNum = 0; // edDaysNum
    std::string DaysTemplate; // edDays
    // Months quit: every MonthNum calendar months.
    bool DoMonths = false;      // cbMonths
    std::int32_t MonthNum = 0;  // edMonthNum
    std::string MonthsTemplate; // edMonths
    // Annual quit date: every anniversary.
    bool DoYear = false;      // cbYear
    std::string YearTemplate; // edYear
    // Health milestones: each step of the body's recovery (stats/health.h).
    bool DoHealth = false; // cbHealth

    bool operator==(const MilestoneSettings&) const = default;
};

// A template a switched-on rule uses: the key of the option that holds it ("edDo72", ...)
// and its text.
struct RuleTemplate {
    std::string_view Key;
    std::string Text;

    bool operator==(const RuleTemplate&) const = default;
};

// The templates of the switched-on rules, in the order of the rules.
std::vector<RuleTemplate> TemplatesInUse(const MilestoneSettings& settings);

// Expands a template for the quitter at the moment as the code that uses it does: the
// statistics are set for the quitter and the moment first, and the template of the money rule
// (key "edMoney") also sees the saving as the formula variable MoneySaved. For checking a
// template while the user types it; the errors are ExpandTemplate's.
std::string TryTemplate(const StatsContext& context, Quitter& quitter, std::string_view key,
                        std::string_view text, TDateTime moment);

// The settings of a first start: those of a new option set (every rule on, the default steps
// and the default texts).
MilestoneSettings DefaultMilestoneSettings(const StringSource& strings);

// The rules, applied one quitter at a time, appending their rows to a list.
//
// A rule whose step is not a positive number (a count of 0 or less, a quitter who smoked 0 a
// day for the cigarette and life rules, 0 or fewer minutes per cigarette for the life rule, a
// money amount of 0 or less) adds no rows; the other rules and quitters go on. Absurdly small
// steps are bounded too: a rule adds at most kMaxRowsPerRule rows for one quitter (the
// earliest of its window), a rule ends when its step no longer moves the moment on, and the
// cigarette and life rules, whose moments add up step by step from the quit date, jump to just
// before the window when more than kMaxMomentsPassedOver of their moments lie before it. Once
// the list is full (MilestoneList::Full) no rule adds a row.
//
// One quitter's values never spoil the others' rows: a rule that fails for a quitter because
// of the quitter's values (a quit date two thousand years ago, a pack price of a trillion, for
// which no saving can be worked out) gives that quitter no rows, the other rules and quitters go
// on, and Problems names the quitter and the values, once. An error of a template (which fails
// for any quitter) still ends the call.
class MilestoneRules {
public:
    static constexpr std::size_t kMaxRowsPerRule = 10000;
    static constexpr double kMaxMomentsPassedOver = 100000;

    // Everything is held by reference and must outlive the rules.
    MilestoneRules(const StatsContext& context, const MilestoneSettings& settings,
                   const Clock& clock, MilestoneList& list);

    // Applies the switched-on rules to the quitter, in their order: the first 72 hours, the
    // cigarettes not smoked, the money saved, the life saved, the days quit, the months quit,
    // the anniversaries and the health milestones. The first-72-hours rule looks from 7.2 hours
    // before the current time to 72 hours after that; the others from start to horizon days after
    // the current time; both ends belong to the window, and the current time is read as each window
    // is set up. SetQuitterVariables must have been called for the quitter. The money rule leaves
    // the quitter's MoneySaved (and the formula variable MoneySaved) as it last set them; the rules
    // after it see that value. An error of an expansion ends the call, as an ETemplateError
    // naming the rule's template (TemplateKey) and the placeholder.
    void AddQuitterMilestones(Quitter& quitter, double horizon, TDateTime start);

    // The quitters whose values made a rule fail, one entry each, in the order of the calls.
    std::vector<MilestoneProblem> Problems;
    // Whether a row was left out because the list was full.
    bool ListFull() const { return m_listFull; }

private:
    enum class Next { Continue, Stop };

    // Runs one rule for the quitter; an error that the quitter's values cause takes back the
    // rule's rows and is noted for the quitter, any other goes on to the caller, an error in a
    // placeholder as an ETemplateError naming the rule's template by templateKey.
    template <typename Rule>
    void RunRule(std::string_view templateKey, Rule rule);
    // When the quitter's values are at fault at the moment reached, takes back the rows made
    // since rowsBefore, notes the values and returns true.
    bool LeaveOutForTheValues(std::size_t rowsBefore);

    // The step every rule takes for each of its moments, in increasing order: Stop once the
    // moment lies beyond the window (or the rule has made its most rows), else the row is
    // added if the moment lies inside the window and the rule goes on.
    Next TryAddMilestone(const std::string& text, std::uint8_t level, TDateTime moment);

    void SetWindow(TDateTime lower, TDateTime upper);
    void AddFirst72Hours();
    void AddEveryStep(double step, const std::string& text);
    void AddMoneySaved();
    void AddDaysQuit();
    void AddEveryMonths(std::int64_t months, std::uint8_t level, const std::string& text);
    void AddHealthMilestones();

    const StatsContext& m_context;
    const MilestoneSettings& m_settings;
    const Clock& m_clock;
    MilestoneList& m_list;

    std::vector<TDateTime> m_grid; // the money rule's moments from the window start on
    Quitter* m_quitter = nullptr;
    SharedText m_who; // the quitter's name and e-mail, which all its rows share
    SharedText m_email;
    std::vector<QuitterValue> m_atFault; // the quitter's values that made rules fail
    TDateTime m_at = 0;                  // the moment a rule is working out
    TDateTime m_lower = 0;
    TDateTime m_upper = 0;
    std::size_t m_rowsOfRule = 0;
    bool m_listFull = false;
};

// How far the milestone list reaches: from five days before the rebuild to 1000 days after.
inline constexpr double kMilestoneDaysBack = 5;
inline constexpr double kMilestoneHorizon = 1000;

// Rebuilds the milestone list if it is marked out of date, else does nothing; returns whether
// it rebuilt. A rebuild clears the list (LastAnnounced stays: a milestone that was announced
// is not announced again because the list was made anew), applies the rules to
// every quitter in order (SetQuitterVariables, then AddQuitterMilestones with the horizon and
// the start five days before the current time) and sorts the list; the problems of quitters
// whose values made rules fail, and whether the list was full, go into the state. The formulas
// of the whole rebuild share one budget of the evaluator. Only a rebuild that succeeds clears
// MilestonesDirty; after an error the rows made so far stay (sorted), the flag stays set so
// that the next try rebuilds again, and the error goes on to the caller.
bool BuildMilestones(MilestoneState& state, std::span<Quitter* const> quitters,
                     const StatsContext& context, const MilestoneSettings& settings,
                     const Clock& clock);

// What the user is told, once, about what the last rebuild left out, in the language of the
// strings: the quitters whose values made rules fail (the first few, then how many more), and
// the bound of the list; empty when nothing was left out.
std::string MilestoneProblemsMessage(const MilestoneState& state, const StringSource& strings);

} // namespace ashtally
