#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ashtally {

// The numbers of the program's translatable texts. Every default text, unit word and message
// that the core builds comes from here, so that a language module can replace it.
enum StringId : int {
    sDefaultDo72 = 65168,
    sDefaultDoCigs = 65169,
    sDefaultMoney = 65170,
    sDefaultLife = 65171,
    sDefaultDays = 65172,
    sDefaultMonths = 65173,
    sDefaultYear = 65174,
    sDefaultQuitReasons = 65175,
    sDefaultStats = 65176,
    sDefaultLinks = 65177,
    sDefaultClip = 65178,
    sDays = 65184,
    sDay = 65185,
    sHours = 65186,
    sHour = 65187,
    sMinutes = 65188,
    sMinute = 65189,
    sSeconds = 65190,
    sSecond = 65191,
    sAnd = 65192,
    sUser = 65193,
    sFriend = 65194,
    sNotQuitYet = 65195,
    sNoMilestone = 65196,
    sConfirmRemove = 65197,
    sBalloonFirstMinimise = 65198,
    sBalloonCopied = 65199,
    sYears = 65212,
    sYear = 65213,
    sMonths = 65214,
    sMonth = 65215,
    sUnreadLines = 65216,
    sUnreadLine = 65217,
    sUnreadLinesMore = 65218,
    sFileLeftAsItIs = 65219,
    // The bounds of the formula evaluator.
    sFormulaNestedTooDeeply = 65220,
    sFormulaTextTooLong = 65221,
    sFormulaTooMuchText = 65222,
    sFormulaTooMuchWork = 65223,
    // Values of a quitter that no figure can be worked out from (stats/quitterproblem.h).
    sFiguresCannotBeWorkedOut = 65224,
    sValueQuitDate = 65225,
    sValueCostPerPack = 65226,
    sValueCigPerDay = 65227,
    sValueCigPerPack = 65228,
    sValueInterestRate = 65229,
    // What a milestone rebuild left out (stats/milestonerules.h).
    sMilestonesLeftOut = 65230,
    sMilestonesListFull = 65231,
    // The links the program refuses to hand to the desktop, and those it could not open
    // (util/linktarget.h).
    sLinkNoSuchFile = 65232,
    sLinkRunsSomething = 65233,
    sLinkAttaches = 65234,
    sLinkNotADocument = 65235,
    sLinkCannotOpen = 65236,
    // Data files refused as they are (util/fileio.h).
    sFileIsFolder = 65237,
    sFileNotRegular = 65238,
    sFileLinkLeadsNowhere = 65239,
    sFileTooLarge = 65240,
    sFileLineTooLong = 65241,
    // Where a setting that could not be read stands (settings/ovoptions.h).
    sSettingProblem = 65242,
    sSettingFileLine = 65243,
    sSettingLine = 65244,
    // The body's recovery after quitting (stats/health.h): the milestone text, the line for
    // every age, the sources' names and each item's title and benefit.
    sHealthWellDone = 65300,
    sHealthAtAnyAge = 65301,
    sHealthSourceWho = 65310,
    sHealthSourceNhs = 65311,
    sHealthSourceAcs = 65312,
    sHealthSourceAcsEarlier = 65313,
    sHealthSourceCdc = 65314,
    sHealthSourceSg2004 = 65315,
    sHealthSourceSg2020 = 65316,
    sHealthPulseTitle = 65320,
    sHealthPulseBenefit = 65321,
    sHealthOxygenTitle = 65322,
    sHealthOxygenBenefit = 65323,
    sHealthCarbonMonoxideTitle = 65324,
    sHealthCarbonMonoxideBenefit = 65325,
    sHealthMucusTitle = 65326,
    sHealthMucusBenefit = 65327,
    sHealthBreathingTitle = 65328,
    sHealthBreathingBenefit = 65329,
    sHealthCirculationTitle = 65330,
    sHealthCirculationBenefit = 65331,
    sHealthCoughingTitle = 65332,
    sHealthCoughingBenefit = 65333,
    sHealthHeartHalfTitle = 65334,
    sHealthHeartHalfBenefit = 65335,
    sHealthStrokeTitle = 65336,
    sHealthStrokeBenefit = 65337,
    sHealthMouthCancerTitle = 65338,
    sHealthMouthCancerBenefit = 65339,
    sHealthLungCancerTitle = 65340,
    sHealthLungCancerBenefit = 65341,
    sHealthHeartNonSmokerTitle = 65342,
    sHealthHeartNonSmokerBenefit = 65343,
};

// The English text of a numbered string; an empty text for a number the program does not have.
const char* EnglishString(int id);

// The context under which the numbered strings are kept in the translation catalogs.
inline constexpr const char* kStringsContext = "Strings";

// Where numbered strings come from. The default speaks English; the program hands in one that
// asks its language module first and falls back to English for a text the module lacks.
class StringSource {
public:
    virtual ~StringSource() = default;
    virtual std::string Get(int id) const { return EnglishString(id); }
};

// The English string source.
const StringSource& EnglishStrings();

// How many problems of one kind a message lists one by one.
inline constexpr std::size_t kListedProblems = 10;

// One message of a first line (none when empty) and items, the first `shown` of them each on a
// line of its own, then a line telling how many more there are (" and 3 more"): a file with a
// thousand bad lines is told in a dozen lines, not a thousand.
std::string GatherMessages(std::string_view firstLine, const std::vector<std::string>& items,
                           const StringSource& strings, std::size_t shown = kListedProblems);

// A numbered string's text with its markers filled in: "%1" becomes the first argument, "%2"
// the second, up to "%9", in one pass, so an argument that holds a marker stays as it is. A
// marker without its argument, and any other "%", is kept.
std::string FillMarkers(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace ashtally
