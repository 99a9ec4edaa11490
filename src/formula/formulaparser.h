#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "formula/ecalculate.h"
#include "formula/namedvalues.h"
#include "util/numberedstrings.h"
#include "util/sharedtext.h"

namespace ashtally {

class FormulaScanner;
namespace formula {
struct Arity;
class BuiltInCall;
} // namespace formula

// What a resolver is asked to do with a name.
enum class TCalcType {
    ctGetValue, // give the value of the name
    ctSetValue, // store the value under the name
    ctFunction, // apply the one-argument function of that name to the value
};

// The formula evaluator: named numbers and texts, built-in constants and functions, and a cache
// of results. Every placeholder of a text template is one formula evaluated here, so evaluating
// allocates nothing for ordinary numeric formulas: the scanner reads straight from the text and
// names are upper-cased into a buffer on the stack.
//
// Errors of the formula are ECalculate; faults of the arithmetic are EZeroDivide, EInvalidOp,
// EOverflow and EDivByZero. No infinity and no not-a-number ever comes out of Calculate.
//
// Whatever a formula asks, the work has bounds, past which it fails with ECalculate and a
// message in the language of the strings (SetStrings): nesting, the length of one text, the
// text bytes held at once by the text variables and the results under way, and the steps of
// the work. Texts are shared, not copied, between variables and results, so assigning a long
// text to many variables costs nothing more.
class TFormulaParser {
public:
    // How deep brackets, unary operators, function arguments and built-in calls may nest.
    static constexpr int kMaxNesting = 256;
    // The longest text a text formula may build (concatenation, CONCATENATE, REPL).
    static constexpr std::size_t kMaxTextLength = std::size_t{8} * 1024 * 1024;
    // The text bytes the evaluator may hold at once: its text variables and the texts of the
    // evaluation under way.
    static constexpr std::size_t kMaxHeldBytes = std::size_t{64} * 1024 * 1024;
    // The steps one budget period may take. Each formula evaluated, an argument of a built-in
    // call included (so a call nested ten deep reads its text ten times), is a step and one more
    // for every kStepBytes bytes of its text; so is every kStepBytes bytes of text made, read or
    // copied. A placeholder of an ordinary template takes one or two steps, a milestone rebuild
    // of a thousand quitters with the default texts about a hundred thousand.
    static constexpr std::uint64_t kMaxSteps = 20'000'000;
    static constexpr std::size_t kStepBytes = 32;

    // Formulas longer than this are not kept in the cache: no formula a person writes comes
    // near it, and a hundred entries of a formula of megabytes would hold that many megabytes.
    static constexpr std::size_t kMaxCachedLength = std::size_t{64} * 1024;

    TFormulaParser();
    virtual ~TFormulaParser();
    // A copy holds the same texts as its original, so it shares the budget of bytes held with
    // it; its steps are its own.
    TFormulaParser(const TFormulaParser&) = default;
    TFormulaParser& operator=(const TFormulaParser&) = default;
    TFormulaParser(TFormulaParser&&) = default;
    TFormulaParser& operator=(TFormulaParser&&) = default;

    // The evaluations made while one lives share one budget of steps, so a template of many
    // formulas, or a milestone rebuild of many templates, cannot take longer than one formula
    // may. Without one, every evaluation started from outside has a budget of its own. Periods
    // inside a period belong to the outer one.
    class BudgetPeriod {
    public:
        explicit BudgetPeriod(TFormulaParser& parser);
        ~BudgetPeriod();
        BudgetPeriod(const BudgetPeriod&) = delete;
        BudgetPeriod& operator=(const BudgetPeriod&) = delete;

    private:
        TFormulaParser& m_parser;
    };

    // Where the messages of the bounds come from (English until set); it must outlive the
    // evaluator.
    void SetStrings(const StringSource& strings) { m_strings = &strings; }

    // The text bytes held now (variables and results under way) and the steps taken in the
    // budget period under way, or the last one.
    std::size_t HeldBytes() const;
    std::uint64_t StepsTaken() const { return m_steps; }

    // Creates or replaces a number (SetVar) or a text (SetStrVar) under the upper-cased name, and
    // empties the cache. Numbers and texts are separate name spaces.
    void SetVar(std::string_view name, double value);
    void SetStrVar(std::string_view name, std::string_view value);
    // The value stored under exactly this name (stored names are upper case); the unknown-name
    // error otherwise.
    double GetVar(std::string_view name) const;
    std::string GetStrVar(std::string_view name) const;

    // The formula the next Calculate or CalculateStr evaluates. A built-in call sets it to each
    // of its argument texts for a while; after an error it may still hold one, so a caller sets
    // it before every evaluation.
    const std::string& Expression() const { return m_expression; }
    void SetExpression(std::string_view expression);

    // Evaluates Expression as a numeric formula, answering from the cache when the same text was
    // evaluated since the last change of a variable (an assignment in it is then not repeated).
    double Calculate();
    // Evaluates Expression as a text formula; never cached.
    std::string CalculateStr();

    // The capacity of the result cache (100 by default); 0 switches it off.
    std::uint16_t MaxExpCache() const { return m_maxExpCache; }
    void SetMaxExpCache(std::uint16_t capacity);

protected:
    // The built-in constants (PI, E, TRUE, FALSE) and one-argument functions (TRUNC, SIN, ...)
    // of the table in formulabuiltins.cpp. Returns whether it handled the request.
    virtual bool CalcBuiltIn(TCalcType request, std::string_view name, double& value);
    // The built-in one-argument text functions (TRIM, LTRIM, RTRIM) of the same table.
    virtual bool CalcStrBuiltIn(TCalcType request, std::string_view name, SharedText& value);
    // The resolvers the grammars use for every name: the built-ins first (an error inside one
    // counts as not handled), then the variables. They handle the request or raise; `name` is
    // upper case. An override must leave Expression as it found it.
    virtual bool CalcIdent(TCalcType request, std::string_view name, double& value);
    virtual bool CalcStrIdent(TCalcType request, std::string_view name, SharedText& value);

    // A text made by the evaluator: its bytes are held against the budget until the last one
    // who holds it lets go, and making it is work of its size. Raises the bound's ECalculate
    // where either budget would be exceeded.
    SharedText MakeText(std::string text);
    // Counts reading (or copying) that many bytes of text as work.
    void SpendOnBytes(std::size_t bytes);

private:
    struct TExpVal {
        std::string Expr; // the formula exactly as evaluated
        double Value = 0.0;
    };
    class NestingGuard;
    friend class formula::BuiltInCall;

    // The rules the numeric and the text language share, and what they differ in.
    struct NumericLanguage;
    struct TextLanguage;
    template <typename Language>
    bool ResolveName(TCalcType request, std::string_view name, typename Language::Value& value);
    template <typename Language>
    typename Language::Value EvalStatements();
    template <typename Language>
    typename Language::Value ParsePrimary(FormulaScanner& scanner);
    // A call of a built-in that takes raw argument texts.
    template <typename Result>
    Result CallBuiltIn(std::string_view name, formula::Arity arity,
                       Result (*handler)(formula::BuiltInCall&), FormulaScanner& scanner);

    // The numeric language.
    double ParseExpression(FormulaScanner& scanner);
    double ParseBinary(FormulaScanner& scanner, int minLevel);
    double ParseUnary(FormulaScanner& scanner);
    double ParsePower(FormulaScanner& scanner);

    // The text language.
    SharedText ParseConcatenation(FormulaScanner& scanner);
    void StoreText(std::string_view name, const SharedText& value);
    // The text, its bytes counted as held until the last holder lets go.
    SharedText Held(std::string text);
    void CheckTextLength(std::size_t length) const;

    // An argument text of a built-in call, evaluated as a formula of its own.
    double EvalArgument(std::string_view text);
    SharedText EvalStrArgument(std::string_view text);

    // The step budget: a new period starts with each evaluation from outside, unless a
    // BudgetPeriod is open. Spend raises the bound's error once the budget is spent.
    void StartEvaluation();
    void Spend(std::uint64_t steps) {
        m_steps += steps;
        if (m_steps > kMaxSteps) [[unlikely]] {
            RaiseTooMuchWork();
        }
    }
    [[noreturn]] void RaiseTooMuchWork() const;
    ECalculateBound BoundError(StringId message, std::size_t limit) const;

    std::string m_expression;
    std::uint16_t m_maxExpCache = 100;
    NamedValues<double> m_vars;        // the numeric variables, names upper case
    NamedValues<SharedText> m_strVars; // the text variables, a name space of their own
    std::deque<TExpVal> m_cache;       // oldest first
    int m_depth = 0;                   // the nesting of the evaluation under way
    int m_periods = 0;                 // the budget periods open
    std::uint64_t m_steps = 0;         // the steps taken in the period under way
    // The text bytes held, shared with the texts themselves.
    std::shared_ptr<std::size_t> m_held = std::make_shared<std::size_t>(0);
    const StringSource* m_strings = &EnglishStrings();
};

} // namespace ashtally
