#include "gui/quitterproblem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "gui/desktopformats.h"
#include "platform/systemclock.h"
#include "stats/statistics.h"
#include "util/errors.h"
#include "util/moneyformat.h"
#include "util/quitter.h"

namespace ashtally {

namespace {

// The texts' translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(ashtally::QuitterValuesProblem)
};

// Whether the figures of the quitter can be worked out at the moment with the rate.
bool FiguresWork(const Quitter& quitter, TDateTime moment, double interestRate) {
    try {
        DecodeDateTime(quitter.QuitDate);
        MoneySavedAt(quitter, moment, interestRate);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// How far a value lies from the ordinary, in powers of ten: a count or price compared with a
// usual one, a quit date by the years since it. Zero counts and prices make no money at all, so
// they never cause a failure.
double Distance(double value, double usual) {
    return value == 0 ? 0 : std::fabs(std::log10(std::fabs(value) / usual));
}

// One value of the record: how far from the ordinary it is, how to put an ordinary value in its
// place, and how to name it.
struct Field {
    std::function<double(const Quitter&, TDateTime moment)> Oddness;
    std::function<void(Quitter&, TDateTime moment)> MakeOrdinary;
    std::function<void(Quitter&, const Quitter& original)> Restore;
    std::function<QString(const Quitter&, const RegionalSettings&)> Describe;
};

const std::array<Field, 4>& Fields() {
    static const std::array<Field, 4> fields{{
        {[](const Quitter& q, TDateTime moment) {
             return std::max(0.0, std::log10(std::max(1.0, moment - q.QuitDate) / 365.25));
         },
         [](Quitter& q, TDateTime moment) { q.QuitDate = moment - 365.25; },
         [](Quitter& q, const Quitter& original) { q.QuitDate = original.QuitDate; },
         [](const Quitter& q, const RegionalSettings&) {
             // As the quitters list shows it: the time left out at midnight.
             const QDateTime quit = ToQDateTime(q.QuitDate);
             QString text = FullYearDateText(quit.date());
             if (quit.time() != QTime(0, 0)) {
                 text += QLatin1Char(' ') + LongTimeText(quit.time());
             }
             return Text::tr("the quit date %1").arg(text);
         }},
        {[](const Quitter& q, TDateTime) {
             return Distance(static_cast<double>(q.CostPerPack) / kMoneyScale, 10);
         },
         [](Quitter& q, TDateTime) { q.CostPerPack = 10 * kMoneyScale; },
         [](Quitter& q, const Quitter& original) { q.CostPerPack = original.CostPerPack; },
         [](const Quitter& q, const RegionalSettings& regional) {
             return Text::tr("the cost of each pack %1")
                 .arg(QString::fromStdString(FormatMoney(q.CostPerPack, regional)));
         }},
        {[](const Quitter& q, TDateTime) { return Distance(q.CigPerDay, 20); },
         [](Quitter& q, TDateTime) { q.CigPerDay = 20; },
         [](Quitter& q, const Quitter& original) { q.CigPerDay = original.CigPerDay; },
         [](const Quitter& q, const RegionalSettings&) {
             return Text::tr("%1 cigarettes smoked each day").arg(q.CigPerDay);
         }},
        {[](const Quitter& q, TDateTime) { return Distance(q.CigPerPack, 20); },
         [](Quitter& q, TDateTime) { q.CigPerPack = 20; },
         [](Quitter& q, const Quitter& original) { q.CigPerPack = original.CigPerPack; },
         [](const Quitter& q, const RegionalSettings&) {
             return Text::tr("%1 cigarettes per pack").arg(q.CigPerPack);
         }},
    }};
    return fields;
}

} // namespace

QString QuitterValuesProblem(const Quitter& quitter, TDateTime moment, double interestRate,
                             const RegionalSettings& regional) {
    if (FiguresWork(quitter, moment, interestRate)) {
        return {};
    }
    // The values most out of the ordinary are put right first, one after the other, until the
    // figures work; then each of those goes back to what it was wherever the figures work
    // without putting it right. What is left is named: the fewest, oddest values at fault.
    std::vector<const Field*> order;
    for (const Field& field : Fields()) {
        order.push_back(&field);
    }
    std::stable_sort(order.begin(), order.end(), [&](const Field* a, const Field* b) {
        return a->Oddness(quitter, moment) > b->Oddness(quitter, moment);
    });
    Quitter trial = quitter;
    std::vector<const Field*> atFault;
    for (const Field* field : order) {
        if (FiguresWork(trial, moment, interestRate)) {
            break;
        }
        field->MakeOrdinary(trial, moment);
        atFault.push_back(field);
    }
    QStringList named;
    if (!FiguresWork(trial, moment, interestRate)) {
        // Not even ordinary values work: the rate is what no figure can be worked out from.
        named.append(Text::tr("an interest rate of %1%").arg(QLocale().toString(interestRate)));
    } else {
        for (const Field* field : atFault) {
            field->Restore(trial, quitter);
            if (!FiguresWork(trial, moment, interestRate)) {
                field->MakeOrdinary(trial, moment);
                named.append(field->Describe(quitter, regional));
            }
        }
    }
    return Text::tr("The figures for %1 cannot be worked out from %2.")
        .arg(QString::fromStdString(quitter.Name), QLocale().createSeparatedList(named));
}

} // namespace ashtally
