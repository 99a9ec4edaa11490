/*
 * Turns journal entries into CSV rows and back. Each row holds a kind word, an ISO moment, the
 * escaped name, then the fields of that kind, with any further fields kept as they are. Reading
 * splits the text with TOVCSVParser, skips blank lines, and turns each line that fails into an
 * UnreadLine with its number and error. Writing emits the entries first and then the unread lines
 * as they were, so no text is lost. The key tables map enum values to words in both directions.
 */
#include "settings/journalfile.h"

#include <charconv>

#include "settings/ovcsvparser.h"
#include "settings/textlines.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/numconv.h"
#include "util/textutils.h"

namespace ashtally {

namespace {

// The enum value is stored as an int so that one table type serves both JournalKind and
// CravingTrigger.
struct KeyOf {
    std::string_view Key;
    int Value;
};

constexpr std::array kKindKeys{
    KeyOf{"craving", static_cast<int>(JournalKind::Craving)},
    KeyOf{"slip", static_cast<int>(JournalKind::Slip)},
    KeyOf{"attempt", static_cast<int>(JournalKind::Attempt)},
};

constexpr std::array kTriggerKeys{
    KeyOf{"stress", static_cast<int>(CravingTrigger::Stress)},
    KeyOf{"meal", static_cast<int>(CravingTrigger::AfterMeal)},
    KeyOf{"coffee", static_cast<int>(CravingTrigger::Coffee)},
    KeyOf{"alcohol", static_cast<int>(CravingTrigger::Alcohol)},
    KeyOf{"boredom", static_cast<int>(CravingTrigger::Boredom)},
    KeyOf{"smokers", static_cast<int>(CravingTrigger::WithSmokers)},
    KeyOf{"waking", static_cast<int>(CravingTrigger::WakingUp)},
    KeyOf{"other", static_cast<int>(CravingTrigger::Other)},
};

constexpr std::string_view kResisted = "resisted";
constexpr std::string_view kSmoked = "smoked";

template <std::size_t N>
std::string_view KeyFor(const std::array<KeyOf, N>& keys, int value) {
    for (const KeyOf& key : keys) {
        if (key.Value == value) {
            return key.Key;
        }
    }
    // A value missing from the table gives an empty view.
    return {};
}

template <std::size_t N>
std::optional<int> ValueFor(const std::array<KeyOf, N>& keys, std::string_view text) {
    for (const KeyOf& key : keys) {
        // The comparison is exact and case-sensitive: "Slip" or " slip" matches no kind.
        if (key.Key == text) {
            return key.Value;
        }
    }
    return std::nullopt;
}

// How many fields each kind has, the kind word included.
std::size_t FieldCount(JournalKind kind) {
    // Craving is kind, moment, who, strength, trigger, resisted or smoked, and note: 7. Slip is
    // kind, moment, who, count and note: 5. Attempt is kind, moment, who, start, end and count: 6.
    switch (kind) {
    case JournalKind::Craving:
        return 7;
    case JournalKind::Slip:
        return 5;
    case JournalKind::Attempt:
        return 6;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

// count = blanks digit { digit } blanks, up to the unsigned 32-bit limit.
std::uint32_t ReadCount(const std::string& text) {
    // Blanks around the digits are allowed, so " 12 " reads as 12; "12x" fails on the stop test,
    // "-1" and "+1" fail because from_chars for unsigned types takes no sign, and "4294967296"
    // fails as out of range.
    const std::string_view digits = TrimBlanks(text);
    const char* end = digits.data() + digits.size();
    std::uint32_t count = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, count);
    if (digits.empty() || error != std::errc{} || stop != end) {
        throw EConvertError("'" + text + "' is not a valid number of cigarettes");
    }
    return count;
}

int ReadStrength(const std::string& text) {
    const std::int32_t strength = StrToInt(text);
    // The strength must lie from kWeakestCraving to kStrongestCraving, both included.
    if (strength < kWeakestCraving || strength > kStrongestCraving) {
        throw EConvertError("'" + text + "' is not a strength from 1 to 5");
    }
    return strength;
}

// entry = kind "," moment "," who "," the kind's fields { "," kept }
JournalEntry EntryFromFields(const std::vector<std::string>& fields) {
    // The kind is checked before the count, so a line with an unknown first word is reported by
    // that word.
    const std::optional<JournalKind> kind = KindFromKey(fields[0]);
    if (!kind) {
        throw EConvertError("'" + fields[0] + "' is not a kind of journal entry");
    }
    const std::size_t needed = FieldCount(*kind);
    // A slip line with three fields gives "it has 3 fields where 5 are needed".
    if (fields.size() < needed) {
        throw EConvertError("it has " + std::to_string(fields.size()) +
                            (fields.size() == 1 ? " field" : " fields") + " where " +
                            std::to_string(needed) + " are needed");
    }
    JournalEntry entry;
    entry.Kind = *kind;
    entry.Moment = ParseIsoMoment(fields[1]);
    entry.Who = UnescapeFromOneLine(fields[2]);
    switch (*kind) {
    case JournalKind::Craving: {
        entry.Strength = ReadStrength(fields[3]);
        const std::optional<CravingTrigger> trigger = TriggerFromKey(fields[4]);
        if (!trigger) {
            throw EConvertError("'" + fields[4] + "' is not a trigger");
        }
        entry.Trigger = *trigger;
        // Only the exact lowercase words pass; anything else makes the whole line unread.
        if (fields[5] != kResisted && fields[5] != kSmoked) {
            throw EConvertError("'" + fields[5] + "' is neither \"resisted\" nor \"smoked\"");
        }
        entry.Resisted = fields[5] == kResisted;
        entry.Note = UnescapeFromOneLine(fields[6]);
        break;
    }
    case JournalKind::Slip:
        entry.Cigarettes = ReadCount(fields[3]);
        entry.Note = UnescapeFromOneLine(fields[4]);
        break;
    case JournalKind::Attempt:
        entry.Start = ParseIsoMoment(fields[3]);
        entry.End = ParseIsoMoment(fields[4]);
        // A start equal to the end is accepted; only an end earlier than the start is refused.
        if (entry.End < entry.Start) {
            throw EConvertError("the attempt ends (" + fields[4] + ") before it starts (" +
                                fields[3] + ")");
        }
        entry.Cigarettes = ReadCount(fields[5]);
        break;
    }
    // Fields beyond the ones the kind needs are kept in Extra, and FieldsOf appends them again, so
    // extra columns go back into the file when it is written.
    entry.Extra.assign(fields.begin() + static_cast<std::ptrdiff_t>(needed), fields.end());
    return entry;
}

std::vector<std::string> FieldsOf(const JournalEntry& entry) {
    // The order of the fields must mirror EntryFromFields, or a written file would not read back.
    std::vector<std::string> fields{std::string(KindKey(entry.Kind)), IsoMomentText(entry.Moment),
                                    EscapeToOneLine(entry.Who)};
    switch (entry.Kind) {
    case JournalKind::Craving:
        fields.push_back(std::to_string(entry.Strength));
        fields.emplace_back(TriggerKey(entry.Trigger));
        fields.emplace_back(entry.Resisted ? kResisted : kSmoked);
        fields.push_back(EscapeToOneLine(entry.Note));
        break;
    case JournalKind::Slip:
        fields.push_back(std::to_string(entry.Cigarettes));
        fields.push_back(EscapeToOneLine(entry.Note));
        break;
    case JournalKind::Attempt:
        fields.push_back(IsoMomentText(entry.Start));
        fields.push_back(IsoMomentText(entry.End));
        fields.push_back(std::to_string(entry.Cigarettes));
        break;
    }
    fields.insert(fields.end(), entry.Extra.begin(), entry.Extra.end());
    return fields;
}

} // namespace

std::string_view KindKey(JournalKind kind) {
    return KeyFor(kKindKeys, static_cast<int>(kind));
}

std::string_view TriggerKey(CravingTrigger trigger) {
    return KeyFor(kTriggerKeys, static_cast<int>(trigger));
}

std::optional<JournalKind> KindFromKey(std::string_view key) {
    const std::optional<int> value = ValueFor(kKindKeys, key);
    return value ? std::optional(static_cast<JournalKind>(*value)) : std::nullopt;
}

std::optional<CravingTrigger> TriggerFromKey(std::string_view key) {
    const std::optional<int> value = ValueFor(kTriggerKeys, key);
    return value ? std::optional(static_cast<CravingTrigger>(*value)) : std::nullopt;
}

JournalFileContents ReadJournalFile(const std::string& path, const StringSource& strings) {
    // A missing file reads as empty text, which gives no entries and no unread lines.
    return ReadJournalText(ReadFileBytes(path, ReadLimits{.MissingIsEmpty = true,
                                                          .MaxBytes = kMaxDataFileBytes,
                                                          .MaxLineBytes = kMaxDataLineBytes,
                                                          .Strings = &strings}));
}

JournalFileContents ReadJournalText(std::string_view text) {
    JournalFileContents contents;
    TOVCSVParser csv;
    csv.SetText(text);
    // The reported number is the line's index in csv.Lines plus one, counted with the blank lines
    // skipped below.
    for (std::size_t i = 0; i < csv.Lines.size(); ++i) {
        const std::string& line = csv.Lines[i];
        if (TrimBlanks(line).empty()) {
            continue;
        }
        try {
            contents.Entries.push_back(EntryFromFields(csv.SplitLine(line)));
        } catch (const Exception& e) {
            // The raw text is kept so that JournalText can write the line back unchanged.
            contents.UnreadLines.push_back(UnreadLine{static_cast<int>(i) + 1, line, e.what()});
        }
    }
    return contents;
}

std::string JournalText(const std::vector<JournalEntry>& entries,
                        const std::vector<UnreadLine>& unreadLines) {
    TOVCSVParser csv;
    csv.Lines.reserve(entries.size() + unreadLines.size());
    for (const JournalEntry& entry : entries) {
        csv.AddRow(FieldsOf(entry));
    }
    for (const UnreadLine& line : unreadLines) {
        // Unread lines are written back after all entries, so they move to the end of the file.
        csv.Lines.push_back(line.Text);
    }
    return JoinTextLines(csv.Lines);
}

void WriteJournalFile(const std::string& path, const std::vector<JournalEntry>& entries,
                      const std::vector<UnreadLine>& unreadLines) {
    // The whole text is written in one atomic step, through WriteFileAtomically.
    WriteFileAtomically(path, JournalText(entries, unreadLines));
}

} // namespace ashtally
