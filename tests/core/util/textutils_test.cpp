#include "util/textutils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ashtally {
namespace {

TEST(FindWild, MatchesWithWildcardsAndAsciiCaseOnly) {
    struct Case {
        std::string text;
        std::string pattern;
        std::size_t from;
        std::size_t expected;
    };
    const std::vector<Case> cases{
        {"Hello <Name>!", "<name>", 0, 6},
        {"<NAME><name>", "<name>", 1, 6},
        {"no placeholder", "<name>", 0, kNotFound},
        {"x<spantext01110001>",
         "<spantext????????"
         ">",
         0, 1},
        // seven mask characters are not a masked placeholder
        {"<spantext0111000>",
         "<spantext????????"
         ">",
         0, kNotFound},
        {"abc", "", 0, 0},
        {"ab", "abc", 0, kNotFound},
        // only ASCII letters fold: the Greek capital does not match the small letter
        {"\xCE\x91", "\xCE\xB1", 0, kNotFound},
        // "?" takes one whole character, so a Greek letter counts once
        {"<\xCE\xB1\xCE\xB2>",
         "<??"
         ">",
         0, 0},
        {"<\xCE\xB1\xCE\xB2>",
         "<????"
         ">",
         0, kNotFound},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindWild(c.text, c.pattern, c.from), c.expected) << c.text << " / " << c.pattern;
    }
}

TEST(ReplaceAllWild, ReplacesLeftToRightWithoutRescanningInsertedText) {
    struct Case {
        std::string text;
        std::string pattern;
        std::string replacement;
        std::string expected;
        std::size_t count;
    };
    const std::vector<Case> cases{
        {"<name> and <NAME> and <Name>", "<name>", "Ann", "Ann and Ann and Ann", 3},
        // the inserted text holds the pattern again: it is not replaced a second time
        {"<name>!", "<name>", "<name><name>", "<name><name>!", 1},
        // matches do not overlap: "aaa" holds one "aa" from the left, then "a" is left
        {"aaa", "aa", "b", "ba", 1},
        {"a?c", "a?c", "x", "x", 1},
        {"abc ABC", "a?c", "x", "x x", 2},
        {"nothing", "<name>", "Ann", "nothing", 0},
        {"", "<name>", "Ann", "", 0},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ReplaceAllWild(text, c.pattern, c.replacement), c.count) << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(NumberToWords, GroupsOfThreeWithScaleWords) {
    struct Case {
        std::int64_t number;
        std::string expected;
    };
    const std::vector<Case> cases{
        {1, "One"},
        {12, "Twelve"},
        {19, "Nineteen"},
        {20, "Twenty"},
        {21, "Twenty One"},
        {99, "Ninety Nine"},
        {100, "One Hundred"},
        {105, "One Hundred Five"},
        {110, "One Hundred Ten"},
        {999, "Nine Hundred Ninety Nine"},
        {1000, "One Thousand"},
        {2345, "Two Thousand Three Hundred Forty Five"},
        {1000001, "One Million One"},
        {3000000000LL, "Three Billion"},
        {1002003004005LL, "One Trillion Two Billion Three Million Four Thousand Five"},
        {0, "Zero"},
        {-7, "Minus Seven"},
        {INT64_MIN,
         "Minus Nine Quintillion Two Hundred Twenty Three Quadrillion Three Hundred Seventy Two "
         "Trillion Thirty Six Billion Eight Hundred Fifty Four Million Seven Hundred Seventy Five "
         "Thousand Eight Hundred Eight"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberToWords(c.number), c.expected) << c.number;
    }
}

// The mail hand-off splits its recipient and attachment lists with it.
TEST(SplitAtDelimiters, DropsEmptyPiecesAndKeepsTheOthersAsWritten) {
    struct Case {
        std::string Text;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases = {
        {"a@x; b@x,,c@x", {"a@x", " b@x", "c@x"}},
        {"a@x.org; b@y.org,,c@z.org;", {"a@x.org", " b@y.org", "c@z.org"}},
        {"", {}},
        {";,;", {}},
        {"a@x", {"a@x"}},
        {",a@x;", {"a@x"}},
        {" ; ", {" ", " "}},
        {"/tmp/p 1.jpg", {"/tmp/p 1.jpg"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Expected, SplitAtDelimiters(c.Text, ";,")) << c.Text;
    }
}

TEST(Trim, ControlCharactersOrBlanksAtEitherEnd) {
    struct Case {
        std::string Text;
        std::string Left;   // TrimLeft
        std::string Right;  // TrimRight
        std::string Both;   // Trim
        std::string Blanks; // TrimBlanks
    };
    const std::vector<Case> cases = {
        {"\r\n\t x y \x01", "x y \x01", "\r\n\t x y", "x y", "\r\n\t x y \x01"},
        {" \t a b\t ", "a b\t ", " \t a b", "a b", "a b"},
        {"   ", "", "", "", ""},
        {"", "", "", "", ""},
        // Every byte of a multi-byte character is 128 or more, so none is ever dropped; nor is
        // DEL, which is not below the blank.
        {" \xCE\xB1\xA0 ", "\xCE\xB1\xA0 ", " \xCE\xB1\xA0", "\xCE\xB1\xA0", "\xCE\xB1\xA0"},
        {"\x7F", "\x7F", "\x7F", "\x7F", "\x7F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(TrimLeft(c.Text), c.Left);
        EXPECT_EQ(TrimRight(c.Text), c.Right);
        EXPECT_EQ(Trim(c.Text), c.Both);
        EXPECT_EQ(TrimBlanks(c.Text), c.Blanks);
    }
}

TEST(TextRoutines, SplittingCaseAndDigits) {
    std::string left = "keep";
    std::string right = "keep";
    EXPECT_FALSE(SplitAtChar("no bar", '|', left, right));
    EXPECT_EQ(left, "keep");
    EXPECT_TRUE(SplitAtChar("short|long|more", '|', left, right));
    EXPECT_EQ(left, "short");
    EXPECT_EQ(right, "long|more");

    EXPECT_EQ(LastCharPos("a,b,c", ','), 3u);
    EXPECT_EQ(LastCharPos("abc", ','), kNotFound);

    std::string mixed = "Ab\xCE\x91z";
    AsciiUpperInPlace(mixed);
    EXPECT_EQ(mixed, "AB\xCE\x91Z");
    AsciiLowerInPlace(mixed);
    EXPECT_EQ(mixed, "ab\xCE\x91z");

    std::string digits;
    AppendInteger(digits, -42);
    AppendInteger(digits, 0);
    AppendInteger(digits, INT64_MIN);
    EXPECT_EQ(digits, "-420-9223372036854775808");
}

// A text on one line and back: every byte returns, and a backslash that starts none of the
// four escapes stands for itself.
TEST(TextRoutines, EscapingToOneLine) {
    struct Case {
        std::string Text;
        std::string OneLine;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"plain, \"quoted\"", "plain, \"quoted\""},
        {"a\tb\r\nc\rd\ne", "a\\tb\\r\\nc\\rd\\ne"},
        {"back\\slash \\n", "back\\\\slash \\\\n"},
        {"\\", "\\\\"},
        {std::string("\xCE\x91\0\xFF", 4), std::string("\xCE\x91\0\xFF", 4)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeToOneLine(c.Text), c.OneLine);
        EXPECT_EQ(UnescapeFromOneLine(c.OneLine), c.Text);
    }
    EXPECT_EQ(UnescapeFromOneLine("C:\\temp\\x\\"), "C:\temp\\x\\");
}

} // namespace
} // namespace ashtally
