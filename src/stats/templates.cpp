#include "stats/templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <forward_list>
#include <optional>
#include <utility>
#include <vector>

#include "formula/ecalculate.h"
#include "formula/formulaparser.h"
#include "stats/statistics.h"
#include "util/errors.h"
#include "util/moneyformat.h"
#include "util/numconv.h"
#include "util/textutils.h"
#include "util/utf8.h"

namespace ashtally {

namespace {

constexpr std::string_view kSpanMask = "11100000";
constexpr std::string_view kSpanShortMask = "01100000";
constexpr std::string_view kLifeMask = "110000";

// "<spantext" and 8 mask characters and ">"; "<lifetext" and 6 and ">". The ">" stands apart
// so that the compiler does not take "??>" for a trigraph.
constexpr std::string_view kMaskedSpan = "<spantext????????"
                                         ">";
constexpr std::string_view kMaskedLife = "<lifetext??????"
                                         ">";
constexpr std::size_t kMaskStart = 9; // the length of "<spantext" and of "<lifetext"

// The mask characters of a masked placeholder: those between "<spantext" (or "<lifetext") and
// the closing ">".
std::string_view MaskOf(std::string_view placeholder) {
    return placeholder.substr(kMaskStart, placeholder.size() - kMaskStart - 1);
}

// Flag i is on when the i-th character of the mask is "1". A mask may hold any characters, so
// it is walked by whole characters; missing characters are flags that are off.
template <std::size_t N>
std::array<bool, N> ReadMask(std::string_view mask) {
    std::array<bool, N> flags{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < N && pos < mask.size(); ++i) {
        const std::size_t length = Utf8CharLength(mask, pos);
        flags[i] = length == 1 && mask[pos] == '1';
        pos += length;
    }
    return flags;
}

void AppendUnitPart(std::string& out, std::int64_t count, std::string_view singular,
                    std::string_view plural, bool abbreviate, bool words) {
    if (count == 0) {
        return;
    }
    std::string_view word = count == 1 ? singular : plural;
    if (abbreviate) {
        word = FirstChar(word);
    }
    if (words) {
        out += NumberToWords(count);
    } else {
        AppendInteger(out, count);
    }
    out += ' ';
    if (abbreviate) {
        // One whole character: a Greek letter is kept whole (and, not being ASCII, as it is).
        for (char c : word) {
            out += AsciiUpper(c);
        }
    } else {
        out += word;
    }
    out += ", ";
}

// An ASCII letter is upper case at the start of the text or after a character of code 47 or
// less (blank, comma, hyphen, full stop, slash, ...), lower case anywhere else.
void CapitaliseWords(std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsAsciiLetter(text[i])) {
            continue;
        }
        const bool wordStart = i == 0 || static_cast<unsigned char>(text[i - 1]) <= 47;
        text[i] = wordStart ? AsciiUpper(text[i]) : AsciiLower(text[i]);
    }
}

// The common end of the span and life texts: lower case, then the case flags, then the joining
// word (which therefore keeps its own case).
std::string FinishText(std::string text, bool upperCase, bool capitalise,
                       std::string_view andWord) {
    AsciiLowerInPlace(text);
    if (upperCase) {
        AsciiUpperInPlace(text);
    }
    if (capitalise) {
        CapitaliseWords(text);
    }
    return JoinWithAnd(std::move(text), andWord);
}

// A piece of an expansion: text of the template, or a value put in.
struct Piece {
    std::string_view Text;
    bool IsValue = false;
};

// A template on its way to the final text: pieces of the template, which may still hold
// placeholders, and between them the values that fixed placeholders put in. A value is never
// read again as a placeholder or a formula: whatever a name holds ("<3", "<CigPerDay>",
// "<spantext>") is shown as it is written.

class Expansion {
public:
    // The pieces live in the two lists given, which the expansion uses in turn; the caller may
    // hand the same two to every expansion, so that they need no memory of their own.
    Expansion(std::string_view templateText, std::vector<Piece>& pieces, std::vector<Piece>& spare)
        : m_pieces(&pieces), m_spare(&spare) {
        m_pieces->assign(1, {templateText, false});
    }

    // Puts a value in place of every match of the pattern in the template's pieces, from left
    // to right; makeValue(match) gives the value's text, which must outlive the expansion.
    template <typename MakeValue>
    void PutValues(std::string_view pattern, MakeValue makeValue) {
        // Most templates hold few of the fixed names: the pieces are made anew only from the
        // first match on.
        std::vector<Piece>& pieces = *m_spare;
        bool matched = false;
        for (std::size_t i = 0; i < m_pieces->size(); ++i) {
            const Piece piece = (*m_pieces)[i];
            std::size_t pos = piece.IsValue ? kNotFound : FindWild(piece.Text, pattern);
            if (pos == kNotFound) {
                if (matched) {
                    pieces.push_back(piece);
                }
                continue;
            }
            if (!matched) {
                pieces.assign(m_pieces->begin(),
                              m_pieces->begin() + static_cast<std::ptrdiff_t>(i));
                matched = true;
            }
            std::size_t copied = 0;
            for (; pos != kNotFound; pos = FindWild(piece.Text, pattern, copied)) {
                const std::size_t length = WildMatchLength(piece.Text, pattern, pos);
                if (pos > copied) {
                    pieces.push_back({piece.Text.substr(copied, pos - copied), false});
                }
                pieces.push_back({makeValue(piece.Text.substr(pos, length)), true});
                copied = pos + length;
            }
            if (copied < piece.Text.size()) {
                pieces.push_back({piece.Text.substr(copied), false});
            }
        }
        if (matched) {
            std::swap(m_pieces, m_spare);
        }
    }

    // A value made here, kept for as long as the expansion.
    std::string_view Keep(std::string value) { return m_values.emplace_front(std::move(value)); }

    // The formulas: the first "<" and the first ">" of the template's pieces enclose the next
    // one, as long as the "<" comes first; each is replaced by its value rounded to a whole
    // number. The search goes on after the number put in, which holds neither bracket, as the
    // text before it held none. A formula cannot hold a value: one whose brackets enclose a
    // value is a syntax error.
    std::string Finish(TFormulaParser& parser) {
        std::string out;
        std::size_t size = 0;
        for (const Piece& piece : *m_pieces) {
            size += piece.Text.size();
        }
        out.reserve(size);
        Place pos{0, 0};
        for (;;) {
            const Place open = Find('<', pos);
            const Place close = Find('>', pos);
            if (open.Piece == m_pieces->size() || close.Piece == m_pieces->size() || close < open) {
                break;
            }
            AppendUpTo(out, pos, open);
            const Place after{close.Piece, close.Offset + 1};
            try {
                if (open.Piece != close.Piece) {
                    throw ECalculate::SyntaxError();
                }
                const std::string_view code = (*m_pieces)[open.Piece].Text;
                parser.SetExpression(code.substr(open.Offset + 1, close.Offset - open.Offset - 1));
                AppendInteger(out, RoundHalfEven(parser.Calculate()));
            } catch (const std::exception& cause) {
                // The placeholder as the message quotes it: a formula of kilobytes, or one around
                // a long name, in its first characters.
                std::string placeholder;
                AppendUpTo(placeholder, open, after);
                throw ETemplateError(ShortPrefix(placeholder), cause);
            }
            pos = after;
        }
        AppendUpTo(out, pos, {m_pieces->size(), 0});
        return out;
    }

private:
    // A place in the pieces: a piece and an offset in it.
    struct Place {
        std::size_t Piece = 0;
        std::size_t Offset = 0;
        auto operator<=>(const Place&) const = default;
    };

    // The first place of the character in the template's pieces from pos on; Piece is the
    // number of pieces when there is none.
    Place Find(char c, Place pos) const {
        for (; pos.Piece < m_pieces->size(); ++pos.Piece, pos.Offset = 0) {
            const Piece& piece = (*m_pieces)[pos.Piece];
            if (piece.IsValue) {
                continue;
            }
            const std::size_t found = piece.Text.find(c, pos.Offset);
            if (found != std::string_view::npos) {
                return {pos.Piece, found};
            }
        }
        return {m_pieces->size(), 0};
    }

    void AppendUpTo(std::string& out, Place from, Place to) const {
        for (; from.Piece < to.Piece; ++from.Piece, from.Offset = 0) {
            out.append((*m_pieces)[from.Piece].Text.substr(from.Offset));
        }
        if (to.Piece < m_pieces->size()) {
            out.append((*m_pieces)[to.Piece].Text.substr(from.Offset, to.Offset - from.Offset));
        }
    }

    std::vector<Piece>* m_pieces;
    std::vector<Piece>* m_spare;
    // A list keeps its strings in place as it grows, and costs nothing while empty.
    std::forward_list<std::string> m_values;
};

// A value made when the template first asks for it and shared by its later matches.
template <typename Make>
auto Once(Expansion& expansion, Make make) {
    return [&expansion, make, made = std::optional<std::string_view>()](
               std::string_view) mutable -> std::string_view {
        if (!made) {
            made = expansion.Keep(make());
        }
        return *made;
    };
}

} // namespace

ETemplateError::ETemplateError(std::string placeholder, const std::exception& cause)
    : Exception(cause.what()), m_placeholder(std::move(placeholder)),
      m_ofTheEvaluator(dynamic_cast<const ECalculate*>(&cause) != nullptr) {}

std::string UnitPart(std::int64_t count, std::string_view singular, std::string_view plural,
                     bool abbreviate, bool words) {
    std::string out;
    AppendUnitPart(out, count, singular, plural, abbreviate, words);
    return out;
}

std::string JoinWithAnd(std::string text, std::string_view andWord) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.size() != text.size()) {
        text = std::string(trimmed);
    }
    if (!text.empty() && text.back() == ',') {
        text.pop_back();
    }
    const std::size_t comma = LastCharPos(text, ',');
    if (comma != kNotFound) {
        std::string joint;
        joint.reserve(andWord.size() + 1);
        joint += ' ';
        joint += andWord;
        text.replace(comma, 1, joint);
    }
    return text;
}

std::string SpanText(const StatsContext& context, const Quitter& quitter, TDateTime moment,
                     std::string_view mask) {
    const auto flags = ReadMask<8>(mask);
    // Both moments to the millisecond first, so that the calendar day, the time of day and the
    // hours of the difference all agree about a moment a fraction of a millisecond from a
    // boundary.
    TDateTime t = RoundToMillisecond(moment);
    TDateTime quit = RoundToMillisecond(quitter.QuitDate);
    // Before the quit the text tells the distance to it, as the DiffIn variables do, rather
    // than negative months beside positive days.
    if (t < quit) {
        std::swap(t, quit);
    }

    // Before the quit's time of day the current day is not complete yet.
    const TDateTime t2 = TimeOf(t) < TimeOf(quit) ? t - 1 : t;
    const DateTimeParts now = DecodeDateTime(t2);
    const DateTimeParts from = DecodeDateTime(quit);
    std::int64_t months = (static_cast<std::int64_t>(now.Year) * 12 + now.Month) -
                          (static_cast<std::int64_t>(from.Year) * 12 + from.Month);
    if (now.Day < from.Day) {
        --months;
    }
    const std::int64_t years = months / 12;
    months -= years * 12;
    // The days are borrowed from the quit date's month.
    const std::int64_t days = now.Day >= from.Day
                                  ? now.Day - from.Day
                                  : DaysInMonth(from.Year, from.Month) - from.Day + now.Day;

    // The time of day of the difference, to the millisecond, milliseconds dropped.
    const double difference = t - quit;
    auto ms = static_cast<std::int64_t>(
        std::nearbyint((difference - std::trunc(difference)) * kMsPerDay));
    if (ms >= static_cast<std::int64_t>(kMsPerDay)) {
        ms = 0;
    }
    const std::int64_t hours = ms / 3600000;
    const std::int64_t minutes = ms / 60000 % 60;
    const std::int64_t seconds = ms / 1000 % 60;

    const TemplateWords& w = context.Words;
    const bool abbreviate = flags[5];
    std::string text;
    AppendUnitPart(text, years, w.Year, w.Years, abbreviate, flags[3]);
    AppendUnitPart(text, months, w.Month, w.Months, abbreviate, flags[3]);
    AppendUnitPart(text, days, w.Day, w.Days, abbreviate, flags[3]);
    if (flags[2]) {
        AppendUnitPart(text, hours, w.Hour, w.Hours, abbreviate, flags[4]);
    }
    if (flags[1]) {
        AppendUnitPart(text, minutes, w.Minute, w.Minutes, abbreviate, flags[4]);
    }
    if (flags[0]) {
        AppendUnitPart(text, seconds, w.Second, w.Seconds, abbreviate, flags[4]);
    }
    return FinishText(std::move(text), flags[6], flags[7], w.And);
}

std::string LifeText(const StatsContext& context, const Quitter& quitter, TDateTime moment,
                     std::string_view mask) {
    const auto flags = ReadMask<6>(mask);
    double life = std::fabs(moment - quitter.QuitDate) * quitter.CigPerDay *
                  context.Settings.StoredMinPerCig / 1440;
    // A tenth of a billionth of a day, so that a value a rounding error below a whole number
    // is not cut one unit short.
    life += 0.0000000001;
    const std::int64_t days = TruncToInt64(life);
    const double hoursWithFraction = (life - std::trunc(life)) * 24;
    const std::int64_t hours = TruncToInt64(hoursWithFraction);
    const std::int64_t minutes =
        TruncToInt64((hoursWithFraction - std::trunc(hoursWithFraction)) * 60);

    const TemplateWords& w = context.Words;
    const bool abbreviate = flags[3];
    std::string text;
    AppendUnitPart(text, days, w.Day, w.Days, abbreviate, flags[2]);
    if (flags[1]) {
        AppendUnitPart(text, hours, w.Hour, w.Hours, abbreviate, flags[2]);
    }
    if (flags[0]) {
        AppendUnitPart(text, minutes, w.Minute, w.Minutes, abbreviate, flags[2]);
    }
    return FinishText(std::move(text), flags[4], flags[5], w.And);
}

std::string ExpandTemplate(const StatsContext& context, const Quitter& quitter,
                           std::string_view templateText, TDateTime moment) {
    // The formulas of one text share one budget of work.
    const TFormulaParser::BudgetPeriod budget(context.Parser);
    // Lists that serve every expansion of the thread: a rebuild makes a few hundred thousand.
    thread_local std::vector<Piece> pieces;
    thread_local std::vector<Piece> spare;
    Expansion expansion(templateText, pieces, spare);
    // The fixed names, in this order, each one's text made only when the template uses it.
    expansion.PutValues("<name>",
                        [&quitter](std::string_view) -> std::string_view { return quitter.Name; });
    expansion.PutValues("<moneysaved>", Once(expansion, [&] {
                            return FormatMoney(quitter.MoneySaved, context.Regional);
                        }));
    expansion.PutValues("<spantext>", Once(expansion, [&] {
                            return SpanText(context, quitter, moment, kSpanMask);
                        }));
    expansion.PutValues("<spanshorttext>", Once(expansion, [&] {
                            return SpanText(context, quitter, moment, kSpanShortMask);
                        }));
    expansion.PutValues(kMaskedSpan, [&](std::string_view match) {
        return expansion.Keep(SpanText(context, quitter, moment, MaskOf(match)));
    });
    expansion.PutValues("<lifetext>", Once(expansion, [&] {
                            return LifeText(context, quitter, moment, kLifeMask);
                        }));
    expansion.PutValues(kMaskedLife, [&](std::string_view match) {
        return expansion.Keep(LifeText(context, quitter, moment, MaskOf(match)));
    });
    return expansion.Finish(context.Parser);
}

std::string StatisticsText(const StatsContext& context, Quitter& quitter,
                           std::string_view templateText, TDateTime moment) {
    SetStatistics(context, quitter, moment);
    if (moment >= quitter.QuitDate) {
        return ExpandTemplate(context, quitter, templateText, moment);
    }
    return context.Words.NotQuitYet;
}

} // namespace ashtally
