/*
 * Reads and writes the quitters file. ReadQuittersFile loads the bytes within the file bounds and
 * hands them to ReadQuittersText. That function runs a CSV parser with two callbacks: the line
 * callback remembers which raw line is current and skips blank ones, and the row callback turns
 * each row into a Quitter or, on any Exception, into an UnreadLine carrying that line's text and
 * the error's message. QuittersText goes the other way: one CSV row per quitter, then the unread
 * lines as raw text, all joined with CR LF. UnreadLinesMessage turns the unread lines into one
 * report.
 */
#include "settings/quittersfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "settings/ovcsvparser.h"
#include "settings/textlines.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/numberedstrings.h"
#include "util/numconv.h"
#include "util/regional.h"
#include "util/textutils.h"

namespace ashtally {

namespace {

// A row needs at least this many fields; any beyond them are kept in MoreFields.
constexpr std::size_t kFieldCount = 6;

// Quit dates from 0001-01-01 up to the end of 9999-12-31; beyond them no calendar works.
constexpr double kFirstQuitDate = -693593.0;
constexpr double kLastQuitDate = 2958466.0;

// A price whose amount times 10000 fits the money type with room for the sums made of it.
constexpr double kMostPerPack = 1.0e14;

// A line of nothing but blanks is no row at all; the line callback uses this to skip it rather
// than report it.
bool IsBlankLine(std::string_view line) {
    return TrimBlanks(line).empty();
}

// count = blanks [sign] digits blanks, from 0 up to the unsigned 32-bit limit: every count the
// program writes reads back, even one above the signed range.
std::uint32_t ReadCount(const std::string& text) {
    // StrToInt is tried first. Only when it throws is the text re-read as unsigned, so
    // "3000000000" reads, while "-5" reads as -5 and is then refused below.
    std::int32_t count = 0;
    try {
        count = StrToInt(text);
    } catch (const EConvertError&) {
        // from_chars takes neither leading blanks nor a "+", so both are stripped here first.
        std::string_view digits = TrimBlanks(text);
        if (digits.starts_with('+')) {
            digits.remove_prefix(1);
        }
        std::uint32_t large = 0;
        const char* end = digits.data() + digits.size();
        const auto [ptr, ec] = std::from_chars(digits.data(), end, large);
        // An empty or only partly numeric remainder, or one past the unsigned 32-bit limit
        // ("4294967296"), rethrows StrToInt's own error. So does "-3000000000", because from_chars
        // reads no sign into an unsigned value.
        if (digits.empty() || ec != std::errc{} || ptr != end) {
            throw;
        }
        return large;
    }
    if (count < 0) {
        throw EConvertError("'" + ShortPrefix(text) + "' is not a valid number of cigarettes");
    }
    return static_cast<std::uint32_t>(count);
}

TDateTime ReadQuitDate(const std::string& text, std::string_view decimalSeparator) {
    const double date = StrToFloat(text, decimalSeparator);
    // The test is written negated so that a NaN, which fails every comparison, is refused along
    // with dates outside the range.
    if (!(date >= kFirstQuitDate && date <= kLastQuitDate)) {
        throw EConvertError("'" + ShortPrefix(text) + "' is not a valid quit date");
    }
    return date;
}

Money ReadPrice(const std::string& text, std::string_view decimalSeparator) {
    const double amount = StrToFloat(text, decimalSeparator);
    // Negated for the same reason: NaN and infinities fail. A negative amount within the bound
    // passes.
    if (!(std::fabs(amount) <= kMostPerPack)) {
        throw EConvertError("'" + ShortPrefix(text) + "' is not a valid price");
    }
    // The amount is scaled to the money type and rounded halves to even, so the stored value is
    // exact in the money type.
    return RoundHalfEven(amount * static_cast<double>(kMoneyScale));
}

// row = name "," e-mail "," quit date "," per day "," per pack "," price { "," ignored }
Quitter QuitterFromFields(const std::vector<std::string>& fields,
                          std::string_view decimalSeparator) {
    // Fewer than six fields makes the whole row unread, with a count worded for one or many ("it
    // has 1 field where 6 are needed").
    if (fields.size() < kFieldCount) {
        throw EConvertError("it has " + std::to_string(fields.size()) +
                            (fields.size() == 1 ? " field" : " fields") + " where " +
                            std::to_string(kFieldCount) + " are needed");
    }
    Quitter quitter;
    quitter.Name = fields[0];
    quitter.EMail = fields[1];
    // Fields are read in order, and the first one that fails throws. The row is then kept whole as
    // an unread line, never half read.
    quitter.QuitDate = ReadQuitDate(fields[2], decimalSeparator);
    quitter.CigPerDay = ReadCount(fields[3]);
    quitter.CigPerPack = ReadCount(fields[4]);
    quitter.CostPerPack = ReadPrice(fields[5], decimalSeparator);
    // Fields after the sixth are kept unread, so writing the quitter back keeps them.
    quitter.MoreFields.assign(fields.begin() + kFieldCount, fields.end());
    return quitter;
}

// A line break would split the quitter's line in two, and neither half would read back.
std::string OnOneLine(std::string text) {
    // Used only on text fields when writing; the numbers hold no line breaks.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

} // namespace

// ReadFileBytes applies the size and line-length bounds, and its errors are worded in the given
// strings.
QuittersFileContents ReadQuittersFile(const std::string& path, const RegionalSettings& regional,
                                      const StringSource& strings) {
    // A missing file holds no quitters; anything else in its place that cannot be read (a
    // folder, a file without permission, a link that leads nowhere) is an error, so that it is
    // never taken for empty.
    return ReadQuittersText(ReadFileBytes(path, ReadLimits{.MissingIsEmpty = true,
                                                           .MaxBytes = kMaxDataFileBytes,
                                                           .MaxLineBytes = kMaxQuitterLineBytes,
                                                           .Strings = &strings}),
                            regional);
}

QuittersFileContents ReadQuittersText(std::string_view text, const RegionalSettings& regional) {
    QuittersFileContents contents;
    TOVCSVParser csv;
    const std::string* currentLine = nullptr;
    int currentNumber = 0;
    // lineNum counts from 0, hence the + 1. The pointer goes to the parser's own copy of the line,
    // so an unread line keeps the text as read. Returning false skips blank lines.
    csv.OnReadNewLine = [&](TOVCSVParser& sender, std::string& line, int lineNum) {
        currentLine = &sender.Lines[static_cast<std::size_t>(lineNum)];
        currentNumber = lineNum + 1;
        return !IsBlankLine(line);
    };
    // The row callback relies on the line callback having run first: it reports whatever line that
    // callback last set.
    csv.OnSetData = [&](TOVCSVParser&, const std::vector<std::string>& fields) {
        try {
            contents.Quitters.push_back(QuitterFromFields(fields, regional.DecimalSeparator));
        } catch (const Exception& e) {
            contents.UnreadLines.push_back(UnreadLine{currentNumber, *currentLine, e.what()});
        }
    };
    csv.SetText(text);
    csv.ParseLines();
    return contents;
}

std::string QuittersText(const std::vector<Quitter>& quitters,
                         const std::vector<UnreadLine>& unreadLines,
                         const RegionalSettings& regional) {
    TOVCSVParser csv;
    const std::string& separator = regional.DecimalSeparator;
    for (const Quitter& quitter : quitters) {
        // Dates and prices are written with the locale's separator, and reading takes either one.
        // The counts are plain digits, and the price is divided back from the money scale.
        std::vector<std::string> fields{
            OnOneLine(quitter.Name),
            OnOneLine(quitter.EMail),
            FloatToStr(quitter.QuitDate, separator),
            std::to_string(quitter.CigPerDay),
            std::to_string(quitter.CigPerPack),
            FloatToStr(static_cast<double>(quitter.CostPerPack) / static_cast<double>(kMoneyScale),
                       separator)};
        for (const std::string& field : quitter.MoreFields) {
            fields.push_back(OnOneLine(field));
        }
        csv.AddRow(fields);
    }
    // Unread lines go after every row, exactly as read, so they stay in the file until the user
    // mends them.
    for (const UnreadLine& line : unreadLines) {
        csv.Lines.push_back(line.Text);
    }
    return JoinTextLines(csv.Lines);
}

void WriteQuittersFile(const std::string& path, const std::vector<Quitter>& quitters,
                       const std::vector<UnreadLine>& unreadLines,
                       const RegionalSettings& regional) {
    WriteFileAtomically(path, QuittersText(quitters, unreadLines, regional));
}

std::string UnreadLinesMessage(const std::vector<UnreadLine>& unreadLines,
                               const StringSource& strings, std::string_view fileName) {
    // Nothing to say gives an empty string, which the caller can test before showing anything.
    if (unreadLines.empty()) {
        return {};
    }
    std::vector<std::string> lines;
    lines.reserve(unreadLines.size());
    for (const UnreadLine& line : unreadLines) {
        // Each entry fills sUnreadLine with the line number and the reason; the heading names the
        // file.
        lines.push_back(
            FillMarkers(strings.Get(sUnreadLine), {std::to_string(line.LineNumber), line.Reason}));
    }
    return GatherMessages(FillMarkers(strings.Get(sUnreadLines), {fileName}), lines, strings);
}

} // namespace ashtally
