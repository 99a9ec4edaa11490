#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/ovoptions.h"
#include "util/numberedstrings.h"

namespace ashtally {

// The page of the program's window that shows an option, if any.
enum class OptionPage { None, MilestoneOptions, ProgramOptions, QuitReasons, Email };

// How an option's default is made: a literal (the number of a Boolean, Integer or Real option,
// 1 for true), a numbered string in the user's language, or the links' rule: the line of the
// offline help file beside the program, then a numbered string.
struct OptionDefault {
    enum class Source { Literal, NumberedString, HelpLinkThenString };

    Source From = Source::Literal;
    double Number = 0;
    StringId Text = StringId{};
};

constexpr OptionDefault Literal(double number) {
    return {OptionDefault::Source::Literal, number, StringId{}};
}
constexpr OptionDefault Numbered(StringId text) {
    return {OptionDefault::Source::NumberedString, 0, text};
}
constexpr OptionDefault HelpLinkThen(StringId text) {
    return {OptionDefault::Source::HelpLinkThenString, 0, text};
}

// One line of the option table.
struct OptionSpec {
    std::string_view Key; // the INI key, and the name of the control that shows the option
    OptionType Type;
    OptionDefault Default;
    OptionPage Page;
};

// The program's options, one line each, in their order in "options.ini": key, type, default and
// the page that shows the option. Everything else follows from this list: the index of each
// option (OptionIndex below, "o" and the key), the declarations and defaults of TOptions, and
// the option table kOptionTable. A new option is one more line at the end (so the indexes and
// the file order of the others stay) and its control, named after the key, on its page.
#define ASHTALLY_OPTION_TABLE(X)                                                                   \
    X(cbDo72, Boolean, Literal(1), MilestoneOptions)                                               \
    X(edDo72, String, Numbered(sDefaultDo72), MilestoneOptions)                                    \
    X(cbDoCigs, Boolean, Literal(1), MilestoneOptions)                                             \
    X(edCigsNum, Integer, Literal(500), MilestoneOptions)                                          \
    X(edDoCigs, String, Numbered(sDefaultDoCigs), MilestoneOptions)                                \
    X(cbMoney, Boolean, Literal(1), MilestoneOptions)                                              \
    X(edMoneyCount, Real, Literal(100), MilestoneOptions)                                          \
    X(edInterest, Real, Literal(3), MilestoneOptions)                                              \
    X(edMoney, String, Numbered(sDefaultMoney), MilestoneOptions)                                  \
    X(cbLife, Boolean, Literal(1), MilestoneOptions)                                               \
    X(edLifeNum, Integer, Literal(1), MilestoneOptions)                                            \
    X(edMinCig, Real, Literal(5), MilestoneOptions)                                                \
    X(edLife, String, Numbered(sDefaultLife), MilestoneOptions)                                    \
    X(cbDays, Boolean, Literal(1), MilestoneOptions)                                               \
    X(edDaysNum, Integer, Literal(100), MilestoneOptions)                                          \
    X(edDays, String, Numbered(sDefaultDays), MilestoneOptions)                                    \
    X(cbMonths, Boolean, Literal(1), MilestoneOptions)                                             \
    X(edMonthNum, Integer, Literal(1), MilestoneOptions)                                           \
    X(edMonths, String, Numbered(sDefaultMonths), MilestoneOptions)                                \
    X(cbYear, Boolean, Literal(1), MilestoneOptions)                                               \
    X(edYear, String, Numbered(sDefaultYear), MilestoneOptions)                                    \
    X(memStats, String, Numbered(sDefaultStats), ProgramOptions)                                   \
    X(memLinks, String, HelpLinkThen(sDefaultLinks), ProgramOptions)                               \
    X(memClip, String, Numbered(sDefaultClip), ProgramOptions)                                     \
    X(UpdateTimer, Integer, Literal(30000), None)                                                  \
    X(memQuitReasons, String, Numbered(sDefaultQuitReasons), QuitReasons)                          \
    X(cbHealth, Boolean, Literal(1), MilestoneOptions)                                             \
    X(cbMailCard, Boolean, Literal(0), Email)

// The index of each program option: "o" and the option's key (ocbDo72 = 0, oedDo72 = 1, ...).
enum OptionIndex : int {
#define ASHTALLY_OPTION_INDEX(key, type, byDefault, page) o##key,
    ASHTALLY_OPTION_TABLE(ASHTALLY_OPTION_INDEX)
#undef ASHTALLY_OPTION_INDEX
};

inline constexpr std::array kOptionTable{
#define ASHTALLY_OPTION_SPEC(key, type, byDefault, page)                                           \
    OptionSpec{#key, OptionType::type, byDefault, OptionPage::page},
    ASHTALLY_OPTION_TABLE(ASHTALLY_OPTION_SPEC)
#undef ASHTALLY_OPTION_SPEC
};

inline constexpr int kOptionCount = static_cast<int>(kOptionTable.size());

// The program's option set: the milestone rules with their numbers and texts, the Today text,
// the links, the clipboard text, the announcement check's interval while minimised, the
// user's reasons for quitting, the switch of the health milestones and whether the
// congratulation mail carries the share card, as kOptionTable declares them.
class TOptions : public TOVOptions {
public:
    // The default texts come from strings, which must outlive the set. helpFolder is the
    // folder that holds the offline help file, for the default links.
    TOptions(const StringSource& strings, std::string helpFolder);

    void SetDefaults() override;

private:
    OptionValue DefaultValue(const OptionSpec& option) const;

    const StringSource* m_strings;
    std::string m_helpFolder;
};

} // namespace ashtally
