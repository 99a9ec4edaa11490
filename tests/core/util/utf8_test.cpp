/*
 * Tests that the UTF-8 helpers share one rule for where a character ends: a well-formed sequence
 * of two to four bytes is one character, and any other byte (a stray continuation, a cut-off or
 * overlong lead, a surrogate, a byte past U+10FFFF, or one that never occurs) is a character of
 * its own. Splits() holds the shared table, and each test walks every row of it. The first test
 * steps through texts with Utf8CharLength and checks Utf8Length and FirstChar. The second checks
 * that Utf8Left, Utf8Right and Utf8Substr cut only between such characters. The third checks that
 * each "?" of WildMatchLength and MatchesMask takes exactly one of them.
 */
#include "util/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/filesearch.h"
#include "util/textutils.h"

namespace ashtally {
namespace {

// Texts cut into the characters of the one rule: a well-formed sequence is one character, any
// other byte one of its own.
struct Split {
    const char* What;
    std::string Text;
    std::vector<std::string> Chars;
};

// Built once on the first call and returned by reference. Every row has at least one character,
// which FirstChar's front() check and the one-less mask below rely on.
const std::vector<Split>& Splits() {
    static const std::vector<Split> splits{
        {"ASCII", "ab", {"a", "b"}},
        {"two bytes", "\xCE\xB1x", {"\xCE\xB1", "x"}},
        {"three bytes", "\xE2\x82\xAC", {"\xE2\x82\xAC"}},
        {"four bytes", "\xF0\x9F\x98\x80", {"\xF0\x9F\x98\x80"}},
        {"the smallest of each length",
         "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80",
         {"\xC2\x80", "\xE0\xA0\x80", "\xF0\x90\x80\x80"}},
        {"the last before the surrogates, the largest",
         "\xED\x9F\xBF\xF4\x8F\xBF\xBF",
         {"\xED\x9F\xBF", "\xF4\x8F\xBF\xBF"}},
        {"a stray continuation byte", "\x80\xCE\x95", {"\x80", "\xCE\x95"}},
        {"two stray continuation bytes", "a\xBF\x80", {"a", "\xBF", "\x80"}},
        {"a sequence cut off by the end", "a\xCE", {"a", "\xCE"}},
        {"three bytes cut off by the end", "\xE2\x82", {"\xE2", "\x82"}},
        {"a sequence broken by ASCII", "\xE2\x82x", {"\xE2", "\x82", "x"}},
        {"a sequence broken by a new one", "\xE2\xCE\xB1", {"\xE2", "\xCE\xB1"}},
        {"overlong two bytes", "\xC0\x80", {"\xC0", "\x80"}},
        {"overlong three bytes", "\xE0\x80\x80", {"\xE0", "\x80", "\x80"}},
        {"overlong four bytes", "\xF0\x80\x80\x80", {"\xF0", "\x80", "\x80", "\x80"}},
        {"a surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}},
        {"bytes that never occur", "\xF5\xFF\xFE", {"\xF5", "\xFF", "\xFE"}},
    };
    return splits;
}

TEST(Utf8, OneRuleForWhatOneCharacterIs) {
    for (const Split& s : Splits()) {
        SCOPED_TRACE(s.What);
        std::vector<std::string> chars;
        // The loop moves forward only while Utf8CharLength returns at least 1 for each position
        // before the end.
        for (std::size_t pos = 0; pos < s.Text.size(); pos += Utf8CharLength(s.Text, pos)) {
            chars.push_back(s.Text.substr(pos, Utf8CharLength(s.Text, pos)));
        }
        EXPECT_EQ(chars, s.Chars);
        EXPECT_EQ(Utf8Length(s.Text), s.Chars.size());
        // FirstChar gives the first character of the rule, so "\x80\xCE\x95" yields "\x80" alone.
        EXPECT_EQ(FirstChar(s.Text), s.Chars.front());
    }
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(FirstChar(""), "");
}

TEST(Utf8, LeftRightAndSubstrCutBetweenCharacters) {
    for (const Split& s : Splits()) {
        SCOPED_TRACE(s.What);
        // The count is signed, so that count - n and count + 1 below are formed as signed numbers.
        const auto count = static_cast<std::int64_t>(s.Chars.size());
        std::string left;
        for (std::int64_t n = 0; n <= count; ++n) {
            EXPECT_EQ(Utf8Left(s.Text, n), left) << n;
            // The right part holds the characters that the left part does not. For "\xE2\x82x"
            // with n = 1, the left part is "\xE2" and Utf8Right with 2 gives "\x82x".
            EXPECT_EQ(Utf8Right(s.Text, count - n), s.Text.substr(left.size())) << n;
            if (n < count) {
                // Utf8Substr counts from 1, so position n + 1 is the character at index n of
                // Chars.
                EXPECT_EQ(Utf8Substr(s.Text, n + 1, 1), s.Chars[static_cast<std::size_t>(n)]);
                left += s.Chars[static_cast<std::size_t>(n)];
            }
        }
        // Asking for one character more than the text holds gives the whole text from either end,
        // and Utf8Substr starting past the end gives nothing.
        EXPECT_EQ(Utf8Left(s.Text, count + 1), s.Text);
        EXPECT_EQ(Utf8Right(s.Text, count + 1), s.Text);
        EXPECT_EQ(Utf8Substr(s.Text, count + 1, 1), "");
    }
}

// A "?" of a template pattern and of a file mask takes exactly one character of the rule.
TEST(Utf8, WildcardsTakeOneCharacter) {
    for (const Split& s : Splits()) {
        SCOPED_TRACE(s.What);
        const std::string all(s.Chars.size(), '?');
        const std::string oneLess(s.Chars.size() - 1, '?');
        // The match starts at byte 0 and must take every byte of the text when there is one "?"
        // for each character.
        EXPECT_EQ(WildMatchLength(s.Text, all, 0), s.Text.size());
        EXPECT_TRUE(MatchesMask(s.Text, all));
        // MatchesMask needs the whole text matched, so one "?" too few or too many fails.
        EXPECT_FALSE(MatchesMask(s.Text, oneLess));
        EXPECT_FALSE(MatchesMask(s.Text, all + "?"));
    }
}

} // namespace
} // namespace ashtally
