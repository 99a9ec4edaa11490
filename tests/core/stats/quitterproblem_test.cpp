/*
 * Checks that QuitterValuesProblem builds a sentence naming the quitter's values from which the
 * figures cannot be worked out at a fixed moment. It checks that the sentence is empty exactly
 * when QuitterFiguresWork holds. It also checks that its words, money and dates come from the
 * string source, regional settings and moment formatter handed in.
 */
#include "stats/quitterproblem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/moments.h"
#include "util/numberedstrings.h"
#include "util/regional.h"

namespace ashtally {
namespace {

using testing::At;

// A fixed now keeps the cases stable, so kNow - 1000 is a quit date a thousand days earlier.
const TDateTime kNow = At(2024, 7, 20, 14, 45, 10);

Quitter Alex(TDateTime quitDate, std::uint32_t perDay, std::uint32_t perPack, double price) {
    // The price is given in whole currency units and scaled by kMoneyScale into stored Money
    // units, and the cast truncates any remainder toward zero.
    return Quitter{"Alex", "", quitDate, perDay, perPack, static_cast<Money>(price * kMoneyScale)};
}

// Of the values that would mend the figures, the fewest far out of the ordinary are named; a
// quitter whose figures work gets no text at all.
TEST(QuitterValuesProblem, NamesTheValuesNoFigureCanBeWorkedOutFrom) {
    struct Case {
        const char* Why;
        Quitter Who;
        double Rate;
        std::string Text;
    };
    const RegionalSettings regional;
    const std::vector<Case> cases{
        {"ordinary values", Alex(kNow - 1000, 20, 20, 5), 3, ""},
        {"the interest of two thousand years outgrows any sum",
         Alex(EncodeDate(1, 1, 1), 20, 20, 5), 3,
         "The figures for Alex cannot be worked out from the quit date 0001-01-01."},
        {"the price alone", Alex(kNow - 1000, 40, 20, 1e12), 3,
         "The figures for Alex cannot be worked out from the cost of each pack "
         "$1,000,000,000,000.00."},
        {"the count alone", Alex(kNow - 1000, 4294967295u, 1, 1e6), 3,
         "The figures for Alex cannot be worked out from 4294967295 cigarettes smoked each day."},
        {"each of two too much, the oddest first",
         Alex(EncodeDateTime({1000, 1, 1, 9, 30, 0, 0}), 20, 20, 1e13), 3,
         "The figures for Alex cannot be worked out from the cost of each pack "
         "$10,000,000,000,000.00 and the quit date 1000-01-01 09:30:00."},
        {"nothing ordinary works with this rate", Alex(kNow - 1000, 20, 20, 5), 1e6,
         "The figures for Alex cannot be worked out from an interest rate of 1000000%."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuitterValuesProblem(c.Who, kNow, c.Rate, EnglishStrings(), regional), c.Text)
            << c.Why;
        // Both functions must agree: the figures work exactly when no problem text is made.
        EXPECT_EQ(QuitterFiguresWork(c.Who, kNow, c.Rate), c.Text.empty()) << c.Why;
    }
}

// The texts come from the strings, the money from the regional format and the dates from the
// format the program hands in.
TEST(QuitterValuesProblem, SpeaksTheLanguageAndFormatsOfTheProgram) {
    class MarkedStrings : public StringSource {
    public:
        std::string Get(int id) const override {
            // Each id comes back with its arguments unfilled, so the expected text shows which
            // string took which argument, while sAnd stays a plain joining word.
            return id == sAnd ? "&" : "#" + std::to_string(id) + "(%1,%2)";
        }
    };
    RegionalSettings regional;
    regional.DecimalSeparator = ",";
    regional.ThousandSeparator = ".";
    regional.CurrencySymbol = "€";
    // CurrencyFormat 3 puts the symbol after the amount with a space, as the expected
    // "10.000.000.000.000,00 €" shows.
    regional.CurrencyFormat = 3;
    const Quitter quitter = Alex(EncodeDate(1000, 1, 1), 20, 20, 1e13);
    // The nesting shows the outer string taking the name and the joined values, and each value's
    // string taking only its formatted value, with its %2 left as written; the lambda supplies the
    // date text.
    EXPECT_EQ(QuitterValuesProblem(quitter, kNow, 3, MarkedStrings(), regional,
                                   [](TDateTime) { return std::string("then"); }),
              "#65224(Alex,#65226(10.000.000.000.000,00 €,%2) & #65225(then,%2))");
    // Only the interest rate is named, with the regional comma, so 2.5 becomes 2,5.
    EXPECT_EQ(QuitterValuesText(quitter, {QuitterValue::InterestRate}, 2.5, MarkedStrings(),
                                regional, PlainMomentText),
              "#65229(2,5,%2)");
}

} // namespace
} // namespace ashtally
