// Where the evaluator is sounder than a byte-counting, unbounded one: texts are UTF-8 and counted
// in characters, and nesting and text results are bounded with a clear message.
#include <string>

#include "formulacases.h"

namespace ashtally::test {
namespace {

TEST(FormulaMends, TextFunctionsCountWholeUtf8Characters) {
    ExpectValues(TFormulaParser(),
                 {
                     {"LEN('\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1')", 6}, // Ελλάδα
                     {"LEN('h\xC3\xA9llo')", 5},
                     {"LEN('\xE2\x82\xAC')", 1},     // a three-byte character
                     {"LEN('\xF0\x9F\x98\x80')", 1}, // a four-byte character
                     {"LEN('\xFF\xFE')", 2},         // bytes that start no character count one each
                     {"LEN('a\xC3')", 2},            // a sequence cut off
                     {"LEN('\xC0\x80')", 2},         // an overlong form
                     {"LEN('\xED\xA0\x80')", 3},     // a surrogate
                     {"LEN('\x80\xCE\x95')", 2},     // a stray continuation byte, then a character
                 });
    ExpectTexts(
        TFormulaParser(),
        {
            {"LEFT('\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1', 2)", "\xCE\x95\xCE\xBB"},
            {"RIGHT('\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1', 2)", "\xCE\xB4\xCE\xB1"},
            {"SUBSTR('\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1', 2, 3)",
             "\xCE\xBB\xCE\xBB\xCE\xAC"},
            {"LEFT('\xF0\x9F\x98\x80x', 1)", "\xF0\x9F\x98\x80"},
            {"LEFT('\xFF"
             "ab', 1)",
             "\xFF"},
            {"RIGHT('ab\xC3', 1)", "\xC3"},
        });
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

std::string Nested(const std::string& open, const std::string& inner, const std::string& close,
                   int levels) {
    return Repeat(open, levels) + inner + Repeat(close, levels);
}

TEST(FormulaMends, NestingIsBounded) {
    constexpr int limit = TFormulaParser::kMaxNesting;
    const std::string tooDeep = "Formula nested too deeply (more than " + std::to_string(limit) +
                                " levels of brackets, operators or calls).";
    // The whole formula is one level, every bracket one more.
    ExpectValues(TFormulaParser(), {
                                       {Nested("(", "1", ")", limit - 1), 1},
                                       {Nested("-", "1", "", limit - 1), -1},
                                       {Nested("IF(1, ", "7", ", 0)", limit - 1), 7},
                                   });
    ExpectMessages(TFormulaParser(), {
                                         {Nested("(", "1", ")", limit), tooDeep},
                                         {Nested("(", "1", ")", 100000), tooDeep},
                                         {Nested("-", "1", "", 100000), tooDeep},
                                         {Nested("SIN(", "1", ")", limit), tooDeep},
                                         {Nested("X = ", "1", "", limit), tooDeep},
                                         {Nested("IF(1, ", "7", ", 0)", limit), tooDeep},
                                     });
    ExpectTexts(TFormulaParser(), {{Nested("(", "'a'", ")", limit - 1), "a"}});
    ExpectMessages(TFormulaParser(),
                   {
                       {Nested("(", "'a'", ")", limit), tooDeep},
                       {Nested("TRIM(", "'a'", ")", 100000), tooDeep},
                       {Nested("CONCATENATE('a', ", "'a'", ")", limit), tooDeep},
                   },
                   Language::Text);
}

TEST(FormulaMends, TheEvaluatorIsWholeAgainAfterTheNestingError) {
    TFormulaParser parser;
    parser.SetExpression(Nested("(", "1", ")", 100000));
    EXPECT_THROW(parser.Calculate(), ECalculate);
    parser.SetExpression(Nested("(", "2", ")", TFormulaParser::kMaxNesting - 1));
    EXPECT_EQ(parser.Calculate(), 2);
}

TEST(FormulaMends, TextResultsAreBounded) {
    constexpr auto limit = TFormulaParser::kMaxTextLength;
    const std::string tooLong =
        "Text result too long (more than " + std::to_string(limit) + " bytes).";
    const std::string half = "REPL('ab', " + std::to_string(limit / 2 - 1) + ")";
    ExpectValues(TFormulaParser(), {
                                       {"LEN(REPL('a', " + std::to_string(limit - 1) + "))",
                                        static_cast<double>(limit)},
                                       {"LEN(" + half + ")", static_cast<double>(limit)},
                                   });
    ExpectMessages(TFormulaParser(),
                   {
                       {"REPL('a', " + std::to_string(limit) + ")", tooLong},
                       {"REPL('ab', 1.0e18)", tooLong},
                       {half + " + 'x'", tooLong},
                       {"CONCATENATE(" + half + ", 'x')", tooLong},
                       {"REPL('ab', 1.0e30)", kInvalidOp},
                   },
                   Language::Text);
}

// Formulas joined by "; " as one formula, or by " + " as one sum.
std::string Joined(const std::string& piece, int times, const std::string& joint) {
    std::string text = piece;
    for (int i = 1; i < times; ++i) {
        text += joint + piece;
    }
    return text;
}

// Eight megabytes in A, and then ten variables each holding a text of its own made of it: more
// than the evaluator may hold at once.
const std::string kBigText = "A = REPL('x', 7999999)";

std::string TenVariants() {
    std::string formula = kBigText;
    for (int i = 0; i < 10; ++i) {
        formula += "; V" + std::to_string(i) + " = A + '" + std::to_string(i) + "'";
    }
    return formula;
}

std::string ManyCopies() {
    std::string formula;
    for (int i = 0; i < 200; ++i) {
        formula += "B" + std::to_string(i) + " = A; ";
    }
    return formula;
}

const std::string kTooMuchText = "The formulas hold too much text at once (more than " +
                                 std::to_string(TFormulaParser::kMaxHeldBytes) + " bytes).";
const std::string kTooMuchWork = "The formulas take too much work to work out (more than " +
                                 std::to_string(TFormulaParser::kMaxSteps) + " steps).";

TEST(FormulaMends, TheTextsHeldAtOnceAreBounded) {
    ExpectTexts(TFormulaParser(), {
                                      // Assigning a text shares it: two hundred names, one text.
                                      {kBigText + "; " + ManyCopies() + "'ok'", "ok"},
                                      {"LEFT(" + kBigText + ", 2) + RIGHT(A, 1)", "xxx"},
                                  });
    ExpectMessages(
        TFormulaParser(),
        {
            {TenVariants(), kTooMuchText},
            // The left operands of a sum nested twenty deep are all held while its
            // right operand is made.
            {kBigText + "; " + Nested("LEFT(A, 4000000) + (", "A", ")", 20), kTooMuchText},
        },
        Language::Text);

    TFormulaParser parser;
    parser.SetExpression(kBigText + "; " + ManyCopies() + "''");
    parser.CalculateStr();
    EXPECT_LT(parser.HeldBytes(), std::size_t{9'000'000});
    // A text is held for as long as a variable holds it, and given back when none does.
    parser.SetExpression("A = ''; " + ManyCopies() + "''");
    parser.CalculateStr();
    EXPECT_EQ(parser.HeldBytes(), 0u);
}

TEST(FormulaMends, TheWorkOfOneEvaluationIsBounded) {
    // Each term makes and reads eight megabytes: half a million steps.
    const std::string term = "LEN(REPL('x', 7999999))";
    ExpectValues(TFormulaParser(), {{Joined(term, 10, " + "), 80000000}});
    ExpectMessages(
        TFormulaParser(),
        {
            {Joined(term, 100, " + "), kTooMuchWork},
            // A call reads its arguments once more at each level of nesting.
            {Nested("IF(1, ", "1" + std::string(3000000, ' '), ", 0)", 250), kTooMuchWork},
        });
    ExpectMessages(TFormulaParser(),
                   {
                       {kBigText + "; " + Joined("LEFT(A, 7999999)", 100, " + ''; "), kTooMuchWork},
                       {kBigText + "; " + Joined("TRIM(A + ' ')", 50, "; "), kTooMuchWork},
                   },
                   Language::Text);
}

TEST(FormulaMends, EvaluationsInOneBudgetPeriodShareTheBudget) {
    const std::string heavy = Joined("LEN(REPL('x', 7999999))", 10, " + ");
    TFormulaParser parser;
    const auto evaluateTimes = [&parser, &heavy](int times) {
        for (int i = 0; i < times; ++i) {
            parser.SetVar("I", i); // no answer from the cache
            parser.SetExpression(heavy + " + I");
            parser.Calculate();
        }
    };
    EXPECT_NO_THROW(evaluateTimes(10));
    {
        const TFormulaParser::BudgetPeriod period(parser);
        EXPECT_NO_THROW(evaluateTimes(3));
        const TFormulaParser::BudgetPeriod inner(parser); // part of the outer one
        try {
            evaluateTimes(10);
            ADD_FAILURE() << "ten heavy evaluations in one period";
        } catch (const ECalculate& error) {
            EXPECT_EQ(std::string(error.what()), kTooMuchWork);
        }
    }
    EXPECT_NO_THROW(evaluateTimes(1)); // a new period
}

// Strings that show which message was asked for.
class MarkedStrings : public StringSource {
public:
    std::string Get(int id) const override { return "#" + std::to_string(id) + ": %1"; }
};

TEST(FormulaMends, TheBoundsSpeakTheLanguageOfTheStrings) {
    const MarkedStrings strings;
    TFormulaParser parser;
    parser.SetStrings(strings);
    ExpectMessages(parser, {
                               {Nested("(", "1", ")", 1000), "#65220: 256"},
                               {"LEN(REPL('ab', 1.0e18))", "#65221: 8388608"},
                               {Joined("LEN(REPL('x', 7999999))", 100, " + "), "#65223: 20000000"},
                           });
    ExpectMessages(parser, {{TenVariants(), "#65222: 67108864"}}, Language::Text);
}

TEST(FormulaMends, RemainderOfTheSmallestIntegerByMinusOneIsZero) {
    ExpectValues(TFormulaParser(), {{"-9223372036854775808 % -1", 0}});
}

} // namespace
} // namespace ashtally::test
