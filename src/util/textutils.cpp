/*
 * Provides ASCII-only case folding, a wildcard search in which "?" stands for one UTF-8 character,
 * splitting, one-line escaping, and writers that turn a number into words or digits. MatchAt is
 * the single matcher: FindWild picks candidate start positions and asks it, WildMatchLength
 * exposes it, and ReplaceAllWild alternates FindWild and MatchAt over the unchanged input while it
 * builds a new string. NumberToWords cuts the magnitude into groups of three digits and spells
 * each one through AppendGroup, with AppendWord putting single blanks between the words.
 */
#include "util/textutils.h"

#include <array>
#include <utility>

#include "util/utf8.h"

namespace ashtally {

namespace {

// The length of the match of the pattern starting at pos, or kNotFound.
std::size_t MatchAt(std::string_view text, std::string_view pattern, std::size_t pos) {
    // Each pattern byte consumes text: "?" takes a whole character, so a match can be longer in
    // bytes than the pattern, and any other byte takes one byte, compared after ASCII upper-casing
    // so non-ASCII bytes must be equal.
    std::size_t at = pos;
    for (char p : pattern) {
        // Running out of text before the pattern ends is a miss, which also keeps every read in
        // bounds.
        if (at >= text.size()) {
            return kNotFound;
        }
        if (p == '?') {
            at += Utf8CharLength(text, at);
        } else if (AsciiUpper(text[at]) == AsciiUpper(p)) {
            ++at;
        } else {
            return kNotFound;
        }
    }
    // Example: pattern "a?" on "xAé" at position 1 matches "A" and the two-byte "é", giving 3.
    return at - pos;
}

// Index 0 is empty and the teens have words of their own, so AppendGroup looks up any remainder
// below 20 here.
constexpr std::array<const char*, 20> kOnes{
    "",         "One",     "Two",     "Three",     "Four",     "Five",    "Six",
    "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
    "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
// Indices 0 and 1 stay empty, because values below 20 never reach this table.
constexpr std::array<const char*, 10> kTens{"",      "",      "Twenty",  "Thirty", "Forty",
                                            "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
// A signed 64-bit number has at most seven groups of three digits.
constexpr std::array<const char*, 7> kScales{"",         "Thousand",    "Million",    "Billion",
                                             "Trillion", "Quadrillion", "Quintillion"};

void AppendWord(std::string& out, const char* word) {
    // A blank goes only between words, so the first word, or the one after "Minus", gets no
    // leading blank.
    if (!out.empty()) {
        out += ' ';
    }
    out += word;
}

// One group of three digits, 1 to 999.
void AppendGroup(std::string& out, unsigned group) {
    // Example 115: "One Hundred", then 15 falls below 20 and reads "Fifteen"; 40 gives "Forty" and
    // leaves nothing for the ones.
    if (group >= 100) {
        AppendWord(out, kOnes[group / 100]);
        AppendWord(out, "Hundred");
        group %= 100;
    }
    if (group >= 20) {
        AppendWord(out, kTens[group / 10]);
        group %= 10;
    }
    if (group > 0) {
        AppendWord(out, kOnes[group]);
    }
}

} // namespace

void AsciiUpperInPlace(std::string& text) {
    for (char& c : text) {
        c = AsciiUpper(c);
    }
}

void AsciiLowerInPlace(std::string& text) {
    for (char& c : text) {
        c = AsciiLower(c);
    }
}

std::size_t FindWild(std::string_view text, std::string_view pattern, std::size_t from) {
    if (pattern.empty()) {
        // An empty pattern matches at `from` itself, even at the very end of the text.
        return from <= text.size() ? from : kNotFound;
    }
    const char first = pattern.front();
    if (first != '?' && static_cast<unsigned char>(first) < 0x80) {
        // An ASCII byte is always a character of its own, never part of a longer one, so the
        // candidates can be found by a plain search for the first byte in either case.
        const char lower = AsciiLower(first);
        const char upper = AsciiUpper(first);
        for (std::size_t pos = from; pos < text.size(); ++pos) {
            // For a byte without case, find jumps straight to the next candidate; after a failed
            // try the loop's ++pos resumes the scan one byte later.
            if (lower == upper) {
                pos = text.find(lower, pos); // a fast scan for a byte without case ("<")
                if (pos == std::string_view::npos) {
                    return kNotFound;
                }
            } else if (text[pos] != lower && text[pos] != upper) {
                continue;
            }
            if (MatchAt(text, pattern, pos) != kNotFound) {
                return pos;
            }
        }
        return kNotFound;
    }
    // Stepping by whole characters keeps every candidate on a character boundary, so a match never
    // starts inside a multi-byte character.
    for (std::size_t pos = from; pos < text.size(); pos += Utf8CharLength(text, pos)) {
        if (MatchAt(text, pattern, pos) != kNotFound) {
            return pos;
        }
    }
    return kNotFound;
}

std::size_t WildMatchLength(std::string_view text, std::string_view pattern, std::size_t pos) {
    return MatchAt(text, pattern, pos);
}

std::size_t ReplaceAllWild(std::string& text, std::string_view pattern,
                           std::string_view replacement) {
    // An empty pattern would match with length zero at the same spot forever, so nothing is
    // replaced.
    if (pattern.empty()) {
        return 0;
    }
    std::size_t count = 0;
    std::size_t pos = FindWild(text, pattern);
    if (pos == kNotFound) {
        return 0;
    }
    // The search always runs in the unchanged text while the output is built apart, which is why
    // inserted replacements are never matched again.
    std::string result;
    result.reserve(text.size() + replacement.size());
    std::size_t copied = 0;
    while (pos != kNotFound) {
        const std::size_t length = MatchAt(text, pattern, pos);
        result.append(text, copied, pos - copied);
        result += replacement;
        // Resuming after the match, which is at least one byte long, keeps matches from
        // overlapping and the loop moving forward.
        copied = pos + length;
        ++count;
        pos = FindWild(text, pattern, copied);
    }
    result.append(text, copied, std::string::npos);
    text = std::move(result);
    return count;
}

std::size_t LastCharPos(std::string_view text, char c) {
    return text.rfind(c);
}

bool SplitAtChar(std::string_view text, char c, std::string& left, std::string& right) {
    const std::size_t pos = text.find(c);
    if (pos == std::string_view::npos) {
        return false;
    }
    left.assign(text.substr(0, pos));
    right.assign(text.substr(pos + 1));
    return true;
}

std::vector<std::string> SplitAtDelimiters(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The <= lets the piece after the last delimiter be taken, and start ends at size + 1.
    // Example: "a;;b;" with ";" gives "a" and "b".
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(delimiters, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

std::string NumberToWords(std::int64_t number) {
    if (number == 0) {
        return "Zero";
    }
    std::string out;
    if (number < 0) {
        out = "Minus";
    }
    // The magnitude as unsigned, so that the smallest 64-bit number has one too.
    std::uint64_t magnitude =
        number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    // At most seven groups are needed, since 2^63 has nineteen digits.
    std::array<unsigned, kScales.size()> groups{};
    std::size_t count = 0;
    // Groups are stored lowest first: 2345 gives 345, then 2.
    while (magnitude > 0) {
        groups[count++] = static_cast<unsigned>(magnitude % 1000);
        magnitude /= 1000;
    }
    // Walked from the highest group down; an empty group is skipped together with its scale word,
    // so 1000000 reads "One Million".
    for (std::size_t i = count; i-- > 0;) {
        if (groups[i] == 0) {
            continue;
        }
        AppendGroup(out, groups[i]);
        if (i > 0) {
            AppendWord(out, kScales[i]);
        }
    }
    return out;
}

void AppendInteger(std::string& out, std::int64_t number) {
    // 24 bytes hold the nineteen digits of the largest magnitude, 2^63.
    char digits[24];
    std::size_t count = 0;
    // Unsigned negation gives -2^63 its magnitude 2^63 without signed overflow.
    std::uint64_t magnitude =
        number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    // A do-while, so that zero still writes one digit, "0"; the digits come out lowest first and
    // are appended in reverse below.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (number < 0) {
        out += '-';
    }
    while (count > 0) {
        out += digits[--count];
    }
}

// The backslash itself is escaped, so that a literal backslash followed by "n" does not read back
// as a line feed.
std::string EscapeToOneLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\t':
            result += "\\t";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\\':
            result += "\\\\";
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    // Any other byte gives -1, non-ASCII bytes included.
    return -1;
}

std::string UnescapeFromOneLine(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash as the last byte has nothing after it and is kept as it stands.
        if (text[i] != '\\' || i + 1 == text.size()) {
            result += text[i];
            continue;
        }
        switch (text[i + 1]) {
        case 't':
            result += '\t';
            break;
        case 'r':
            result += '\r';
            break;
        case 'n':
            result += '\n';
            break;
        case '\\':
            result += '\\';
            break;
        default:
            // Not one of ours: the backslash stands for itself and the next character is read
            // as usual.
            result += '\\';
            continue;
        }
        // Skips the letter of a recognised escape, which has already been written as its
        // character.
        ++i;
    }
    return result;
}

} // namespace ashtally
