/*
 * Keeps the English text of the numbered strings in one constant table and answers lookups by
 * number with a linear search, giving an empty text for a number the table lacks. EnglishStrings
 * hands out one default StringSource whose Get reads that table. GatherMessages and FillMarkers
 * build messages from texts that a StringSource gives. GatherMessages joins a first line and a
 * bounded list of items, fetches the "and N more" text through the source it is handed, and fills
 * in the count with FillMarkers. Nothing here changes after start-up, so calls need no particular
 * order.
 */
#include "util/numberedstrings.h"

#include <algorithm>
#include <array>
#include <utility>

// lupdate reads this table for the translation catalogs; outside Qt the macro is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace ashtally {

namespace {

// One row of the table: a string's number and its English text. Text points at a string literal,
// so the pointer EnglishString returns stays valid for the whole run.
struct NumberedString {
    // Compared with the int a caller passes; the unscoped StringId enumerators convert to int
    // implicitly, so they can stand here directly.
    int Id;
    const char* Text;
};

// Each element is spelled NumberedString{...} because deducing a std::array's element type and
// count needs every element to have that one type. A new string needs a row here as well as its
// number in the enum, or EnglishString gives an empty text for it. Rows may stand in any order,
// but a number given twice is only answered by its first row. Every translated row uses the
// context "Strings", the same text as kStringsContext. Only the "%1" to "%9" markers are filled by
// this file; the "<...>" markers and "|" pass through unchanged.
constexpr std::array kEnglish{
    NumberedString{sDefaultDo72,
                   QT_TRANSLATE_NOOP("Strings",
                                     "<DiffInHours> hours nicotine free|Way to go! You just need "
                                     "another <72-DiffInHours> hours for your physical addiction "
                                     "to end!")},
    NumberedString{sDefaultDoCigs,
                   QT_TRANSLATE_NOOP(
                       "Strings", "<CigPerDay*DiffInDays> not smoked|Congratulations <name>! You "
                                  "have not smoked <CigPerDay*DiffInDays> death sticks!")},
    NumberedString{sDefaultMoney,
                   QT_TRANSLATE_NOOP("Strings", "<MoneySaved> saved|Way to go <name>! You have "
                                                "saved up <MoneySaved>")},
    NumberedString{sDefaultLife,
                   QT_TRANSLATE_NOOP("Strings", "<lifetext> of life saved|Wow <name>! By not "
                                                "smoking you have saved <lifetext> of your life!")},
    NumberedString{sDefaultDays,
                   QT_TRANSLATE_NOOP("Strings", "<DiffInDays> days quit|Great going <name>! "
                                                "You've been quit <DiffInDays> days!")},
    NumberedString{sDefaultMonths,
                   QT_TRANSLATE_NOOP("Strings", "<DiffInMonths> months quit|Great going <name>! "
                                                "You've been quit <DiffInMonths> months!")},
    NumberedString{sDefaultYear,
                   QT_TRANSLATE_NOOP("Strings", "<DiffInYears> years quit|Happy anniversary "
                                                "<name>! You've been quit <DiffInYears> years!")},
    NumberedString{sDefaultQuitReasons,
                   QT_TRANSLATE_NOOP("Strings",
                                     "Make a list of the reasons you have quit smoking. Come back "
                                     "to this page afterwards, whenever you need reinforcement.")},
    NumberedString{sDefaultStats,
                   QT_TRANSLATE_NOOP("Strings",
                                     "My name is <name>, and I am a nicotine addict.\r\n"
                                     "I have stopped nicotine for <spantext> "
                                     "(<TRUNC(DiffInDays)> days).\r\n"
                                     "\r\n"
                                     "I've not smoked <CigPerDay*DiffInDays> death sticks, and "
                                     "saved <moneysaved>.\r\n"
                                     "I've saved <lifetext> of my life.\r\n")},
    // The default links are the same in every language, so they are not marked for translation.
    NumberedString{sDefaultLinks, "Why Quit,https://whyquit.com/\r\n"
                                  "Joel's Library,https://whyquit.com/joel/\r\n"
                                  "Freedom From Tobacco Forum,https://www.reddit.com/r/stopsmoking/"
                                  "\r\n"},
    NumberedString{sDefaultClip,
                   QT_TRANSLATE_NOOP("Strings",
                                     "<Name> - Free and Healing for <spantext01110001>, while "
                                     "extending my life expectancy <lifetext010001>, by avoiding "
                                     "the use of <CigPerDay*DiffInDays> nicotine delivery devices "
                                     "that would have cost me <moneysaved>.")},
    NumberedString{sDays, QT_TRANSLATE_NOOP("Strings", "days")},
    NumberedString{sDay, QT_TRANSLATE_NOOP("Strings", "day")},
    NumberedString{sHours, QT_TRANSLATE_NOOP("Strings", "hours")},
    NumberedString{sHour, QT_TRANSLATE_NOOP("Strings", "hour")},
    NumberedString{sMinutes, QT_TRANSLATE_NOOP("Strings", "minutes")},
    NumberedString{sMinute, QT_TRANSLATE_NOOP("Strings", "minute")},
    NumberedString{sSeconds, QT_TRANSLATE_NOOP("Strings", "seconds")},
    NumberedString{sSecond, QT_TRANSLATE_NOOP("Strings", "second")},
    NumberedString{sAnd, QT_TRANSLATE_NOOP("Strings", "and")},
    NumberedString{sUser, QT_TRANSLATE_NOOP("Strings", "User")},
    NumberedString{sFriend, QT_TRANSLATE_NOOP("Strings", "Friend")},
    NumberedString{sNotQuitYet, QT_TRANSLATE_NOOP("Strings", "I have not quit yet.")},
    NumberedString{sNoMilestone,
                   QT_TRANSLATE_NOOP("Strings", "No milestone right now, but here is something "
                                                "just to keep you going...")},
    NumberedString{sConfirmRemove,
                   QT_TRANSLATE_NOOP("Strings", "Are you sure you want to remove \"%s\" from "
                                                "list?")},
    NumberedString{sBalloonFirstMinimise,
                   QT_TRANSLATE_NOOP("Strings", "Click here to view your statistics. Right click "
                                                "to copy your statistics to the clipboard.")},
    NumberedString{sBalloonCopied,
                   QT_TRANSLATE_NOOP("Strings", "The following has been copied to the clipboard:")},
    NumberedString{sYears, QT_TRANSLATE_NOOP("Strings", "years")},
    NumberedString{sYear, QT_TRANSLATE_NOOP("Strings", "year")},
    NumberedString{sMonths, QT_TRANSLATE_NOOP("Strings", "months")},
    NumberedString{sMonth, QT_TRANSLATE_NOOP("Strings", "month")},
    // What the user is told about the lines of a data file that could not be read: the first
    // line, then one line for each of the first few, then how many more there are.
    NumberedString{sUnreadLines,
                   QT_TRANSLATE_NOOP("Strings", "Some lines of %1 could not be read and will be "
                                                "kept as they are:")},
    NumberedString{sUnreadLine, QT_TRANSLATE_NOOP("Strings", " line %1: %2")},
    NumberedString{sUnreadLinesMore, QT_TRANSLATE_NOOP("Strings", " and %1 more")},
    // After the error of a data file that is there but could not be read.
    NumberedString{sFileLeftAsItIs,
                   QT_TRANSLATE_NOOP("Strings", "Ashtally will leave this file as it is and start "
                                                "with its defaults.")},
    // The bounds of the formula evaluator, past which a formula fails rather than hold up the
    // program or exhaust its memory: "%1" is the bound.
    NumberedString{sFormulaNestedTooDeeply,
                   QT_TRANSLATE_NOOP("Strings", "Formula nested too deeply (more than %1 levels "
                                                "of brackets, operators or calls).")},
    NumberedString{sFormulaTextTooLong,
                   QT_TRANSLATE_NOOP("Strings", "Text result too long (more than %1 bytes).")},
    NumberedString{sFormulaTooMuchText,
                   QT_TRANSLATE_NOOP("Strings", "The formulas hold too much text at once (more "
                                                "than %1 bytes).")},
    NumberedString{sFormulaTooMuchWork,
                   QT_TRANSLATE_NOOP("Strings", "The formulas take too much work to work out "
                                                "(more than %1 steps).")},
    // A quitter's values that no figure can be worked out from: "%1" is the quitter's name and
    // "%2" the values, each named by one of the texts after it.
    NumberedString{
        sFiguresCannotBeWorkedOut,
        QT_TRANSLATE_NOOP("Strings", "The figures for %1 cannot be worked out from %2.")},
    NumberedString{sValueQuitDate, QT_TRANSLATE_NOOP("Strings", "the quit date %1")},
    NumberedString{sValueCostPerPack, QT_TRANSLATE_NOOP("Strings", "the cost of each pack %1")},
    NumberedString{sValueCigPerDay, QT_TRANSLATE_NOOP("Strings", "%1 cigarettes smoked each day")},
    NumberedString{sValueCigPerPack, QT_TRANSLATE_NOOP("Strings", "%1 cigarettes per pack")},
    NumberedString{sValueInterestRate, QT_TRANSLATE_NOOP("Strings", "an interest rate of %1%")},
    // What a milestone rebuild left out: a first line, then one line for each of the first few
    // quitters; and the list's own bound, "%1" being the number of rows.
    NumberedString{sMilestonesLeftOut,
                   QT_TRANSLATE_NOOP("Strings", "Some milestones could not be worked out and are "
                                                "left out:")},
    NumberedString{sMilestonesListFull,
                   QT_TRANSLATE_NOOP("Strings", "The milestone list is full: the milestones after "
                                                "its first %1 rows are left out.")},
    // Why a link is not handed to the desktop, and that the desktop could not open one: "%1" is
    // the link's target in quotes, cut when it is long.
    NumberedString{sLinkNoSuchFile,
                   QT_TRANSLATE_NOOP("Strings", "The file %1 of this link does not exist.")},
    NumberedString{sLinkRunsSomething,
                   QT_TRANSLATE_NOOP("Strings",
                                     "The link %1 leads to a program or a desktop entry. "
                                     "Links open web addresses, mail addresses and "
                                     "documents only.")},
    NumberedString{sLinkAttaches,
                   QT_TRANSLATE_NOOP("Strings", "The mail link %1 would attach a file. Links do "
                                                "not attach files.")},
    NumberedString{sLinkNotADocument,
                   QT_TRANSLATE_NOOP("Strings", "The link %1 is not a web address, a mail address "
                                                "or a document, so it is not opened.")},
    NumberedString{sLinkCannotOpen,
                   QT_TRANSLATE_NOOP("Strings", "The desktop could not open the link %1.")},
    // A data file that is refused as it is: "%1" is its path in quotes; "%2" the path a link
    // leads to, the bound in MiB or the line's number, "%3" the bound of a line in KiB.
    NumberedString{
        sFileIsFolder,
        QT_TRANSLATE_NOOP("Strings", "Cannot read file %1: it is a folder, not a file.")},
    NumberedString{sFileNotRegular,
                   QT_TRANSLATE_NOOP("Strings", "Cannot read file %1: it is not a regular file but "
                                                "a device, a pipe or a socket.")},
    NumberedString{sFileLinkLeadsNowhere,
                   QT_TRANSLATE_NOOP("Strings", "Cannot read file %1: it is a link to \"%2\", "
                                                "which does not exist.")},
    NumberedString{sFileTooLarge,
                   QT_TRANSLATE_NOOP("Strings", "Cannot read file %1: it is larger than %2 MiB.")},
    NumberedString{sFileLineTooLong,
                   QT_TRANSLATE_NOOP("Strings", "Cannot read file %1: its line %2 is longer than "
                                                "%3 KiB.")},
    // A setting that could not be read, and where: "%1" is the message ("P5 edCigsNum"), "%2"
    // the place and the value as the file has it; a place is a file's name and a line's number,
    // or a line's number alone.
    NumberedString{sSettingProblem, QT_TRANSLATE_NOOP("Strings", "%1 (%2)")},
    NumberedString{sSettingFileLine, QT_TRANSLATE_NOOP("Strings", "%1, line %2")},
    NumberedString{sSettingLine, QT_TRANSLATE_NOOP("Strings", "line %1")},
    // The body's recovery after quitting, as the public-health bodies state it, in our own words
    // (stats/health.cpp has the times and the sources). The health milestone's long text: "%1" is
    // the quitter's name, "%2" the benefit.
    NumberedString{sHealthWellDone, QT_TRANSLATE_NOOP("Strings", "Well done %1! %2")},
    NumberedString{sHealthAtAnyAge,
                   QT_TRANSLATE_NOOP("Strings",
                                     "At any age, quitting lowers the risk of dying early and can "
                                     "add up to a decade of life; it lowers the risk of twelve "
                                     "cancers, heart disease, stroke and COPD. Quitting at about "
                                     "30, 40, 50 or 60 gains about 10, 9, 6 or 3 years of life.")},
    NumberedString{sHealthSourceWho, QT_TRANSLATE_NOOP("Strings", "WHO")},
    NumberedString{sHealthSourceNhs, QT_TRANSLATE_NOOP("Strings", "NHS")},
    NumberedString{sHealthSourceAcs, QT_TRANSLATE_NOOP("Strings", "ACS")},
    NumberedString{sHealthSourceAcsEarlier, QT_TRANSLATE_NOOP("Strings", "ACS (earlier version)")},
    NumberedString{sHealthSourceCdc, QT_TRANSLATE_NOOP("Strings", "CDC")},
    NumberedString{sHealthSourceSg2004, QT_TRANSLATE_NOOP("Strings", "SG 2004")},
    NumberedString{sHealthSourceSg2020, QT_TRANSLATE_NOOP("Strings", "SG 2020")},
    NumberedString{sHealthPulseTitle,
                   QT_TRANSLATE_NOOP("Strings", "Heart rate and blood pressure drop")},
    NumberedString{sHealthPulseBenefit,
                   QT_TRANSLATE_NOOP("Strings", "Your heart rate and blood pressure drop, and your "
                                                "pulse starts to return to normal.")},
    NumberedString{sHealthOxygenTitle, QT_TRANSLATE_NOOP("Strings", "Oxygen levels recovering")},
    NumberedString{sHealthOxygenBenefit,
                   QT_TRANSLATE_NOOP("Strings", "The carbon monoxide in your blood has halved and "
                                                "your oxygen levels are recovering.")},
    NumberedString{sHealthCarbonMonoxideTitle,
                   QT_TRANSLATE_NOOP("Strings", "Carbon monoxide back to normal")},
    NumberedString{
        sHealthCarbonMonoxideBenefit,
        QT_TRANSLATE_NOOP("Strings", "The carbon monoxide in your blood drops to a normal level.")},
    NumberedString{sHealthMucusTitle, QT_TRANSLATE_NOOP("Strings", "Lungs start to clear")},
    NumberedString{sHealthMucusBenefit,
                   QT_TRANSLATE_NOOP("Strings", "Your lungs start to clear out mucus, and your "
                                                "taste and smell are improving.")},
    NumberedString{sHealthBreathingTitle,
                   QT_TRANSLATE_NOOP("Strings", "Breathing may feel easier")},
    NumberedString{sHealthBreathingBenefit,
                   QT_TRANSLATE_NOOP("Strings", "Breathing may feel easier as your bronchial tubes "
                                                "begin to relax, and your energy increases.")},
    NumberedString{sHealthCirculationTitle,
                   QT_TRANSLATE_NOOP("Strings", "Circulation and lung function improve")},
    NumberedString{sHealthCirculationBenefit,
                   QT_TRANSLATE_NOOP(
                       "Strings", "Your circulation improves and your lung function increases.")},
    NumberedString{sHealthCoughingTitle,
                   QT_TRANSLATE_NOOP("Strings", "Less coughing and breathlessness")},
    NumberedString{sHealthCoughingBenefit,
                   QT_TRANSLATE_NOOP("Strings",
                                     "Coughing and shortness of breath decrease, and the "
                                     "cilia in your lungs start to work normally "
                                     "again.")},
    NumberedString{sHealthHeartHalfTitle,
                   QT_TRANSLATE_NOOP("Strings", "Added heart-disease risk halved")},
    NumberedString{sHealthHeartHalfBenefit,
                   QT_TRANSLATE_NOOP("Strings",
                                     "Your added risk of coronary heart disease is about "
                                     "half that of a smoker.")},
    NumberedString{sHealthStrokeTitle,
                   QT_TRANSLATE_NOOP("Strings", "Stroke risk down to a non-smoker's")},
    NumberedString{sHealthStrokeBenefit,
                   QT_TRANSLATE_NOOP("Strings", "Your risk of stroke falls to that of a "
                                                "non-smoker.")},
    NumberedString{sHealthMouthCancerTitle,
                   QT_TRANSLATE_NOOP("Strings", "Mouth and throat cancer risk halved")},
    NumberedString{sHealthMouthCancerBenefit,
                   QT_TRANSLATE_NOOP("Strings", "Your risk of cancer of the mouth, throat and "
                                                "larynx is halved.")},
    NumberedString{sHealthLungCancerTitle,
                   QT_TRANSLATE_NOOP("Strings", "Lung-cancer death risk halved")},
    NumberedString{sHealthLungCancerBenefit,
                   QT_TRANSLATE_NOOP("Strings", "Your risk of dying of lung cancer is about half "
                                                "that of a smoker, and the risk of several other "
                                                "cancers falls.")},
    NumberedString{sHealthHeartNonSmokerTitle,
                   QT_TRANSLATE_NOOP("Strings", "Heart-disease risk close to a non-smoker's")},
    NumberedString{sHealthHeartNonSmokerBenefit,
                   QT_TRANSLATE_NOOP("Strings", "Your risk of coronary heart disease is close to "
                                                "that of a non-smoker.")},
};

} // namespace

// Walks the table from its start and returns the first row whose number matches, so the cost grows
// with the table's length.
const char* EnglishString(int id) {
    for (const auto& entry : kEnglish) {
        if (entry.Id == id) {
            return entry.Text;
        }
    }
    // Empty rather than null, because StringSource::Get builds a std::string from this pointer,
    // and a null pointer must not be used for that.
    return "";
}

// Returns the one default source; its Get is the base class's lookup in the English table, so no
// language module is asked.
const StringSource& EnglishStrings() {
    // A function-local static is built once on the first call, even with several threads, and
    // lives until the program ends, so the returned reference stays valid while the program runs.
    static const StringSource english;
    return english;
}

// Builds the message line by line: the first line as given, then up to `shown` items, then a count
// of the items held back, filled into the source's sUnreadLinesMore text. For example, 13 items
// with shown 10 give the first line, ten item lines and a last line " and 3 more" from the English
// text. With no items, the first line comes back unchanged; with shown 0, only the count line
// follows it.
std::string GatherMessages(std::string_view firstLine, const std::vector<std::string>& items,
                           const StringSource& strings, std::size_t shown) {
    // Starts from a copy of the first line; an empty one adds nothing.
    std::string message(firstLine);
    // Clamps the count so that a `shown` larger than the list cannot read past its end.
    const std::size_t listed = std::min(items.size(), shown);
    for (std::size_t i = 0; i < listed; ++i) {
        // An empty first line means no line at all, so the first item then starts the message
        // without a leading line break.
        if (!message.empty()) {
            message += '\n';
        }
        // Items go in as they are, so an item that holds its own line breaks spans several lines
        // of the message.
        message += items[i];
    }
    // True only when items were held back; their count, items.size() minus listed, is at least one
    // here.
    if (items.size() > listed) {
        // The count line starts on a line of its own after whatever came before.
        message += '\n';
        // The wording comes from the source handed in, so a language module can replace the
        // English " and %1 more". The std::string that Get returns and the one std::to_string
        // makes are temporaries that live until the end of this statement, long enough for
        // FillMarkers to read them through string_views.
        message +=
            FillMarkers(strings.Get(sUnreadLinesMore), {std::to_string(items.size() - listed)});
    }
    return message;
}

// Copies the text character by character in one left-to-right pass, so text taken from an argument
// is never scanned again for markers. For instance, "an interest rate of %1%" with {"5"} gives "an
// interest rate of 5%": the last "%" has no character after it and is kept.
std::string FillMarkers(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string filled;
    // Reserves the text's own length as a first guess; filled-in arguments can make the result
    // longer, and the string then grows as needed.
    filled.reserve(text.size());
    // Only "%1" to "%9" are markers. "%10" is the first argument followed by "0", and "%0" is
    // never a marker. The bound check keeps a "%" at the very end from reading past the text.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // Turns the digit into a zero-based index: '1' gives 0 and '9' gives 8.
            const auto number = static_cast<std::size_t>(text[i + 1] - '1');
            // A marker whose argument was not given falls through and is copied as written, the
            // "%" now and the digit on the next turn. For example, "%1 (%2)" with the one argument
            // {"x"} gives "x (%2)".
            if (number < arguments.size()) {
                // std::initializer_list has no operator[], so the argument is reached through its
                // begin pointer.
                filled.append(arguments.begin()[number]);
                // Skips the digit, which the loop's own increment would otherwise copy after the
                // argument.
                ++i;
                continue;
            }
        }
        // Copies every character that is not part of a filled marker unchanged. There is no escape
        // for "%": "%%1" gives "%" followed by the first argument.
        filled += text[i];
    }
    return filled;
}

} // namespace ashtally
