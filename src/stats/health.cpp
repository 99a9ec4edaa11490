#include "stats/health.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

#include "util/errors.h"

namespace ashtally {

namespace {

using enum HealthSource;

constexpr std::array kSources{
    HealthSourceInfo{sHealthSourceWho, "https://www.who.int/news-room/questions-and-answers/item/"
                                       "tobacco-health-benefits-of-smoking-cessation"},
    HealthSourceInfo{sHealthSourceNhs, "https://quitnow.smokefree.nhs.uk/"},
    HealthSourceInfo{sHealthSourceAcs, "https://www.cancer.org/cancer/risk-prevention/tobacco/"
                                       "benefits-of-quitting-smoking-over-time.html"},
    // The same page as it stood before; the page itself is all there is to point at.
    HealthSourceInfo{sHealthSourceAcsEarlier,
                     "https://www.cancer.org/cancer/risk-prevention/"
                     "tobacco/benefits-of-quitting-smoking-over-time.html"},
    HealthSourceInfo{sHealthSourceCdc,
                     "https://www.cdc.gov/tobacco/about/benefits-of-quitting.html"},
    // The two Surgeon General's reports are cited as printed, without an address.
    HealthSourceInfo{sHealthSourceSg2004, {}},
    HealthSourceInfo{sHealthSourceSg2020, {}},
};
static_assert(kSources.size() == static_cast<std::size_t>(Sg2020) + 1);

constexpr HealthTime Minutes(int count) {
    return {count, HealthUnit::Minutes};
}
constexpr HealthTime Hours(int count) {
    return {count, HealthUnit::Hours};
}
constexpr HealthTime Days(int count) {
    return {count, HealthUnit::Days};
}
constexpr HealthTime Weeks(int count) {
    return {count, HealthUnit::Weeks};
}
constexpr HealthTime Months(int count) {
    return {count, HealthUnit::Months};
}
constexpr HealthTime Years(int count) {
    return {count, HealthUnit::Years};
}

constexpr HealthItem Item(std::string_view id, HealthTime earliest, HealthTime latest,
                          StringId title, StringId benefit,
                          std::initializer_list<HealthSource> sources) {
    if (sources.size() == 0 || sources.size() > HealthItem::kMaxSources) {
        throw std::logic_error("an item names one to five sources");
    }
    HealthItem item{id, earliest, latest, title, benefit, {}, sources.size()};
    std::copy(sources.begin(), sources.end(), item.SourceList.begin());
    return item;
}

// Where the sources disagree, the range runs from the earliest view to the latest; the sources
// are listed in the order the views were collected. "A few days" for carbon monoxide is taken
// as three.
constexpr std::array kItems{
    Item("pulse", Minutes(20), Minutes(20), sHealthPulseTitle, sHealthPulseBenefit,
         {Who, Acs, Nhs}),
    Item("oxygen", Hours(8), Hours(8), sHealthOxygenTitle, sHealthOxygenBenefit, {Nhs}),
    // WHO and the earlier ACS page: 12 hours; NHS: 48 hours; ACS now: a few days.
    Item("carbon-monoxide", Hours(12), Days(3), sHealthCarbonMonoxideTitle,
         sHealthCarbonMonoxideBenefit, {Who, AcsEarlier, Acs, Nhs}),
    Item("mucus", Hours(48), Hours(48), sHealthMucusTitle, sHealthMucusBenefit, {Nhs}),
    Item("breathing", Hours(72), Hours(72), sHealthBreathingTitle, sHealthBreathingBenefit, {Nhs}),
    // WHO and NHS: 2 to 12 weeks; ACS: 2 weeks to 3 months.
    Item("circulation", Weeks(2), Months(3), sHealthCirculationTitle, sHealthCirculationBenefit,
         {Who, Nhs, Acs}),
    // WHO and the earlier ACS page: 1 to 9 months; ACS now: 1 to 12; NHS: 3 to 9.
    Item("coughing", Months(1), Months(12), sHealthCoughingTitle, sHealthCoughingBenefit,
         {Who, AcsEarlier, Acs, Nhs}),
    // WHO, NHS, SG 2004 and the earlier ACS page: 1 year; CDC: 3 to 6 years.
    Item("heart-risk-halved", Years(1), Years(6), sHealthHeartHalfTitle, sHealthHeartHalfBenefit,
         {Who, Nhs, Sg2004, AcsEarlier, Cdc}),
    // SG 2004 and the earlier ACS page: 2 to 5 years; WHO: 5 to 15 years.
    Item("stroke-risk", Years(2), Years(15), sHealthStrokeTitle, sHealthStrokeBenefit,
         {Who, Sg2004, AcsEarlier}),
    // ACS: 5 to 10 years; SG 2004: within 5 years.
    Item("mouth-cancer-risk", Years(5), Years(10), sHealthMouthCancerTitle,
         sHealthMouthCancerBenefit, {Acs, Sg2004}),
    // WHO, NHS and SG 2004: 10 years; ACS: 10 to 15 years.
    Item("lung-cancer-risk", Years(10), Years(15), sHealthLungCancerTitle, sHealthLungCancerBenefit,
         {Who, Nhs, Sg2004, Acs}),
    Item("heart-risk-non-smoker", Years(15), Years(15), sHealthHeartNonSmokerTitle,
         sHealthHeartNonSmokerBenefit, {Who, Acs, Sg2004}),
};

constexpr std::array kAtAnyAge{Sg2020, Who};

// A time after quitting in days, months and years taken at their average length: enough to
// check the order of the table, never used for a moment.
constexpr double NominalDays(HealthTime time) {
    switch (time.Unit) {
    case HealthUnit::Minutes:
        return time.Count / 1440.0;
    case HealthUnit::Hours:
        return time.Count / 24.0;
    case HealthUnit::Days:
        return time.Count;
    case HealthUnit::Weeks:
        return time.Count * 7.0;
    case HealthUnit::Months:
        return time.Count * 30.4375;
    case HealthUnit::Years:
        return time.Count * 365.25;
    }
    return 0;
}

constexpr bool InTimeOrder() {
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        const HealthItem& item = kItems[i];
        if (item.Earliest.Count <= 0 || NominalDays(item.Latest) < NominalDays(item.Earliest)) {
            return false;
        }
        if (i > 0) {
            const HealthItem& before = kItems[i - 1];
            if (NominalDays(item.Earliest) < NominalDays(before.Earliest) ||
                (NominalDays(item.Earliest) == NominalDays(before.Earliest) &&
                 NominalDays(item.Latest) < NominalDays(before.Latest))) {
                return false;
            }
        }
    }
    return true;
}
static_assert(InTimeOrder(), "the health items must be listed in time order");

bool OnTheCalendar(TDateTime moment) {
    try {
        DecodeDateTime(moment);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

} // namespace

const HealthSourceInfo& SourceInfo(HealthSource source) {
    return kSources[static_cast<std::size_t>(source)];
}

std::span<const HealthItem> HealthItems() {
    return kItems;
}

std::span<const HealthSource> AtAnyAgeSources() {
    return kAtAnyAge;
}

std::optional<TDateTime> HealthMoment(TDateTime quitDate, HealthTime time) {
    if (!OnTheCalendar(quitDate)) {
        return std::nullopt;
    }
    const double count = time.Count;
    TDateTime moment = quitDate;
    try {
        switch (time.Unit) {
        // Minutes and hours as the first-72-hours milestones count them, so that the same
        // moment comes out the same to the millisecond.
        case HealthUnit::Minutes:
            moment = (quitDate * 1440 + count) / 1440;
            break;
        case HealthUnit::Hours:
            moment = (quitDate * 24 + count) / 24;
            break;
        case HealthUnit::Days:
            moment = quitDate + count;
            break;
        case HealthUnit::Weeks:
            moment = quitDate + 7 * count;
            break;
        case HealthUnit::Months:
            moment = IncMonth(quitDate, time.Count);
            break;
        case HealthUnit::Years:
            moment = IncMonth(quitDate, 12 * time.Count);
            break;
        }
    } catch (const EConvertError&) {
        return std::nullopt; // the month lies past the calendar's last year
    }
    if (!OnTheCalendar(moment)) {
        return std::nullopt;
    }
    return moment;
}

HealthItemState HealthStateAt(const HealthItem& item, TDateTime quitDate, TDateTime now) {
    HealthItemState state;
    state.Item = &item;
    state.Earliest = HealthMoment(quitDate, item.Earliest);
    state.Latest =
        item.Latest == item.Earliest ? state.Earliest : HealthMoment(quitDate, item.Latest);
    // Before the quit (and for a quit date that is no number) nothing has begun.
    if (!(now >= quitDate) || !state.Earliest || now < *state.Earliest) {
        state.Stage = HealthStage::Ahead;
        if (state.Earliest && now > quitDate && *state.Earliest > quitDate) {
            state.Progress = std::clamp((now - quitDate) / (*state.Earliest - quitDate), 0.0, 1.0);
        }
        return state;
    }
    if (state.Latest && now >= *state.Latest) {
        state.Stage = HealthStage::Reached;
        state.Progress = 1;
        return state;
    }
    state.Stage = HealthStage::UnderWay;
    if (state.Latest && *state.Latest > *state.Earliest) {
        state.Progress =
            std::clamp((now - *state.Earliest) / (*state.Latest - *state.Earliest), 0.0, 1.0);
    }
    return state;
}

std::vector<HealthItemState> HealthStates(TDateTime quitDate, TDateTime now) {
    std::vector<HealthItemState> states;
    states.reserve(kItems.size());
    for (const HealthItem& item : kItems) {
        states.push_back(HealthStateAt(item, quitDate, now));
    }
    return states;
}

HealthTime TimeUntil(TDateTime now, TDateTime moment) {
    // Any two moments of the calendar lie less than 4 million days apart; the bound keeps every
    // count below the limit of an int.
    const double days = std::min(moment - now, 1e8);
    if (!(days > 0)) {
        return Minutes(0);
    }
    // Counted in whole milliseconds, so that 59 minutes stay 59 whatever the rounding of the
    // moments.
    const auto ms = static_cast<std::int64_t>(std::llround(days * kMsPerDay));
    const auto count = [](double value) { return static_cast<int>(std::lround(value)); };
    const std::int64_t minutes = (ms + 59999) / 60000;
    if (minutes < 60) {
        return Minutes(static_cast<int>(minutes));
    }
    const int hours = count(static_cast<double>(ms) / 3600000);
    if (hours < 48) {
        return Hours(hours);
    }
    const int wholeDays = count(days);
    if (wholeDays < 60) {
        return Days(wholeDays);
    }
    const int months = count(days / 30.4375);
    if (months < 24) {
        return Months(months);
    }
    return Years(count(days / 365.25));
}

HealthWords::HealthWords(const StringSource& strings)
    : AtAnyAge(strings.Get(sHealthAtAnyAge)), WellDone(strings.Get(sHealthWellDone)) {
    for (const HealthItem& item : kItems) {
        Titles.push_back(strings.Get(item.Title));
        Benefits.push_back(strings.Get(item.Benefit));
    }
    for (const HealthSourceInfo& source : kSources) {
        SourceNames.push_back(strings.Get(source.Name));
    }
}

std::string HealthWords::SourceNamesOf(const HealthItem& item) const {
    std::string names;
    for (const HealthSource source : item.Sources()) {
        if (!names.empty()) {
            names += ", ";
        }
        names += SourceName(source);
    }
    return names;
}

std::size_t HealthWords::IndexOf(const HealthItem& item) {
    return static_cast<std::size_t>(&item - kItems.data());
}

} // namespace ashtally
