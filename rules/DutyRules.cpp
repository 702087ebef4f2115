#include "DutyRules.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace kelvane {
namespace {

using Minutes = std::int64_t; // exact for every combination of int32 inputs

constexpr Minutes Day = 1440;
constexpr Minutes BasicLimit = 780;       // 13 hours
constexpr Minutes NightCap = 705;         // 11 hours 45 minutes
constexpr Minutes AugmentedLimit = 960;   // 16 hours
constexpr Minutes DoubledLimit = 1080;    // 18 hours
constexpr Minutes SplitLimit = 720;       // 12 hours of total split FDP
constexpr Minutes PostFlight = 30;
constexpr Minutes PreFlight = 30;

constexpr Minutes Clock(std::int32_t hour, std::int32_t minute) noexcept
{
    return Minutes{hour} * 60 + minute;
}

constexpr std::int32_t Saturate(Minutes value) noexcept
{
    constexpr Minutes lo = std::numeric_limits<std::int32_t>::min();
    constexpr Minutes hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, lo, hi));
}

constexpr Minutes ReportOffset(TStartMode mode) noexcept
{
    switch (mode) {
    case smHomeBase: return 60;
    case smAwayFromBase: return 45;
    default: return 0;
    }
}

constexpr bool Between(Minutes lo, Minutes value, Minutes hi) noexcept
{
    return lo <= value && value <= hi;
}

constexpr Minutes LegReduction(std::int32_t legs) noexcept
{
    switch (legs) {
    case 1:
    case 2: return 0;
    case 3: return 30;
    case 4: return 60;
    case 5: return 90;
    default: return 120; // 6 and more, and 0 or negative typed values
    }
}

Minutes StartOfDuty(const TDutyInput& in) noexcept
{
    if (in.StartMode == smPositioning)
        return Clock(in.StartHour, in.StartMinute);
    const TReportTime start = ReportTime(in.StartMode, in.DepartureHour, in.DepartureMinute);
    return Clock(start.Hour, start.Minute);
}

// Everything one computation finds but its notices, exact: nothing saturated
// yet. Evaluate sets every field.
struct TCore {
    Minutes S;         // start of duty, raw clock value
    Minutes E;         // end of the FDP (of its first part), rolled over
    Minutes F;         // FDP (of the first part)
    Minutes M;         // maximum FDP
    Minutes T;         // total FDP of a split duty, 0 otherwise
    Minutes D;         // duty time
    Minutes RestBasis;
    Minutes S2;        // split duty: start of the second part, rolled over; 0 otherwise
    Minutes E2;        // split duty: end of the second part, rolled over; 0 otherwise
    bool Legal;
};

// Notice sink of the searches: the set of notices raised, without allocating.
class TNoticeSet {
public:
    void operator()(TNoticeKind kind) noexcept { Bits |= Bit(kind); }
    bool Has(TNoticeKind kind) const noexcept { return (Bits & Bit(kind)) != 0; }

private:
    static constexpr std::uint32_t Bit(TNoticeKind kind) noexcept
    {
        return std::uint32_t{1} << (static_cast<std::uint32_t>(kind) & 31U);
    }
    std::uint32_t Bits = 0;
};

// Step recorder of ComputeDuty and the searches: keeps nothing, and the
// optimiser removes every call.
struct TNoSteps {
    constexpr void operator()(TLimitStepKind, Minutes, Minutes, Minutes, std::int32_t,
                              TNoticeKind) const noexcept
    {
    }
};

// Step recorder of ExplainDuty. The limit never leaves 540 to 1260 minutes,
// so nothing here ever saturates.
class TStepList {
public:
    explicit TStepList(std::vector<TLimitStep>& steps) noexcept : Steps(steps) {}

    void operator()(TLimitStepKind kind, Minutes base, Minutes previous, Minutes limit,
                    std::int32_t legs, TNoticeKind refusedBy)
    {
        Steps.push_back({kind, Saturate(limit - previous), Saturate(limit), Saturate(base), legs,
                         refusedBy});
    }

private:
    std::vector<TLimitStep>& Steps;
};

// The duty computation, the one routine behind ComputeDuty, ExplainDuty and
// its searches. Every change of the running limit goes through step(), which
// tells the recorder the kind, what the step builds on, the limit before and
// after; every notice goes to notify() in the order raised. Inlined into each
// caller, where the recorder of ComputeDuty and the searches compiles away.
template <class Recorder, class Notify>
[[gnu::always_inline]] inline void Evaluate(const TDutyInput& in, TCore& c, Recorder&& record,
                                            Notify&& notify)
{
    const bool basicCrew = in.Crew != ckAugmented && in.Crew != ckDoubled;
    bool error = false;
    auto raise = [&](TNoticeKind kind) {
        notify(kind);
        error = error || NoticeSeverity(kind) == nsError;
    };
    Minutes M = 0;
    auto step = [&](TLimitStepKind kind, Minutes base, Minutes limit, std::int32_t legs = 0,
                    TNoticeKind refusedBy = nkTimesInvalid) {
        record(kind, base, M, limit, legs, refusedBy);
        M = limit;
    };

    // S and E stay raw clock values until the rollover.
    const Minutes S = StartOfDuty(in);
    Minutes E = Clock(in.EndHour, in.EndMinute);

    step(lsBasic, 0, BasicLimit);
    // Legs: recorded only when they cut the limit; M is set either way,
    // which keeps ComputeDuty free of a branch here.
    const Minutes legCut = LegReduction(in.Legs);
    if (legCut != 0)
        record(lsLegs, BasicLimit, BasicLimit, BasicLimit - legCut, in.Legs, nkTimesInvalid);
    M = BasicLimit - legCut;

    // WOCL (02:00 to 05:59): at most one of the three reductions.
    bool applied = false;
    if (Between(120, S, 359)) { // start inside
        applied = true;
        step(lsWoclStartInside, M, M - std::min<Minutes>(360 - S, 120));
    }
    if (Between(121, E, 360) && !applied) { // end inside: half the overlap, rounded up
        applied = true;
        step(lsWoclEndInside, M, M - (E - 120 + 1) / 2);
    }
    // Encompassing: starts before 02:00 and ends after 06:00, or starts after
    // 06:00 and ends after 06:00 on the following day.
    const bool encompassing = (S <= 119 && E >= 361) || (E < S && S >= 361 && E >= 360 && !applied);
    if (encompassing)
        step(lsWoclEncompassing, M, M - 120);

    const Minutes M0 = M; // before any extension

    if (in.PlannedExtension) {
        // The leg ranges do not overlap: at most one refusal.
        bool refused = false;
        TNoticeKind refusal = nkTimesInvalid;
        auto refuse = [&](TNoticeKind kind) {
            refused = true;
            refusal = kind;
            raise(kind);
        };
        if (in.Legs > 5)
            refuse(nkExtensionSixLegs);
        if (in.Legs == 5 && (Between(120, S, 359) || Between(121, E, 360) || encompassing))
            refuse(nkExtensionWoclFiveLegs);
        // 3 or 4 legs: overlap with the WOCL of more than 2 hours.
        if ((in.Legs == 3 || in.Legs == 4) &&
            (Between(120, S, 239) || Between(241, E, 360) || encompassing))
            refuse(nkExtensionWoclThreeFourLegs);
        if (refused)
            step(lsPlannedRefused, M, M, 0, refusal);
        else
            step(lsPlannedGranted, M, M + 60);
    }

    if (E < S)
        E += Day; // ends on the following day
    const Minutes F = E - S;

    // Night cap for a planned extension starting from 22:00 to 04:59.
    if (in.PlannedExtension && (S >= 1320 || S <= 299) && M > NightCap)
        step(lsNightCap, M, NightCap);

    if (in.Crew == ckAugmented) {
        step(lsAugmentedCrew, M, AugmentedLimit);
        if (in.Legs > 4)
            raise(nkAugmentedLegs);
    } else if (in.Crew == ckDoubled) {
        step(lsDoubledCrew, M, DoubledLimit);
        if (in.Legs > 6)
            raise(nkDoubledLegs);
    }

    if (in.UnplannedExtension) {
        // Basic crew: two hours on the limit before the planned extension
        // and the night cap, which both fall away.
        if (basicCrew)
            step(lsUnplannedBasic, M0, M0 + 120);
        else
            step(lsUnplannedCrew, M, M + 180);
        raise(nkUnplannedExtension);
    }

    Minutes T = 0;
    Minutes D = F + PostFlight;
    Minutes restBasis = D;
    c.S2 = 0;
    c.E2 = 0;
    if (in.SplitDuty) {
        if (!basicCrew)
            raise(nkSplitCrew);
        Minutes S2 = Clock(in.SecondDepartureHour, in.SecondDepartureMinute) - PreFlight;
        Minutes E2 = Clock(in.SecondEndHour, in.SecondEndMinute);
        if (S2 < E)
            S2 += Day;
        // The second part never ends before it starts: move its end on by
        // whole days (one for any ordinary duty) until it does not.
        if (E2 < S2)
            E2 += (S2 - E2 + Day - 1) / Day * Day;
        T = F + PostFlight + (E2 - S2);
        const Minutes B = S2 - (E + PostFlight); // the break
        if (B < 180)
            raise(nkSplitBreak);
        D = E2 - S + PostFlight;
        if (B > 480)
            D -= B / 2;
        restBasis = B >= 480 ? T : D;
        c.S2 = S2;
        c.E2 = E2;
    }

    c.S = S;
    c.E = E;
    c.F = F;
    c.M = M;
    c.T = T;
    c.D = D;
    c.RestBasis = restBasis;
    c.Legal = !(M - F < 0) && !(in.SplitDuty && T > SplitLimit) && !error;
}

[[gnu::always_inline]] inline void Fill(TDutyResult& r, const TCore& c) noexcept
{
    r.FirstFlightDuty = Saturate(c.F);
    r.SplitFlightDuty = Saturate(c.T);
    r.DutyTime = Saturate(c.D);
    r.MaxFlightDuty = Saturate(c.M);
    r.RestBasis = Saturate(c.RestBasis);
    r.Legal = c.Legal;
}

// ---- searches over one time field --------------------------------------------

constexpr std::size_t FieldValues = 1440; // 00:00 to 23:59

enum class TSeek {
    Latest,   // the latest candidate that passes while one minute later fails
    Earliest, // the earliest candidate that passes while one minute earlier fails
};

// Tries every hh:mm that set() can write into the input, computes the duty
// for each, and keeps the boundary candidate: it passes accept(), given the
// computation and the notices it raised; its neighbour as typed (one minute
// later or earlier, wrapping at midnight) does not; and its clock value after
// rollover, placed(), is the latest (earliest) of all such. No allocation per
// candidate.
template <class Set, class Accept, class Placed>
std::optional<TClockTime> Search(const TDutyInput& in, TSeek seek, Set set, Accept accept,
                                 Placed placed)
{
    std::array<bool, FieldValues> pass{};
    std::array<Minutes, FieldValues> at{};
    TDutyInput candidate = in;
    for (std::size_t i = 0; i < FieldValues; ++i) {
        const auto value = static_cast<std::int32_t>(i);
        set(candidate, value / 60, value % 60);
        TCore c;
        TNoticeSet notices;
        Evaluate(candidate, c, TNoSteps{}, notices);
        pass[i] = accept(c, notices);
        at[i] = placed(c);
    }
    std::size_t best = FieldValues; // none yet
    for (std::size_t i = 0; i < FieldValues; ++i) {
        const std::size_t neighbour =
            seek == TSeek::Latest ? (i + 1) % FieldValues : (i + FieldValues - 1) % FieldValues;
        if (!pass[i] || pass[neighbour])
            continue;
        if (best == FieldValues || (seek == TSeek::Latest ? at[i] > at[best] : at[i] < at[best]))
            best = i;
    }
    if (best == FieldValues)
        return std::nullopt;
    // The rules move a typed time on by whole days only, never back.
    const auto typed = static_cast<Minutes>(best);
    TClockTime t;
    t.Hour = static_cast<std::int32_t>(typed / 60);
    t.Minute = static_cast<std::int32_t>(typed % 60);
    t.Day = Saturate((at[best] - typed) / Day);
    t.Clock = Saturate(at[best]);
    return t;
}

} // namespace

TReportTime ReportTime(TStartMode mode, std::int32_t hour, std::int32_t minute) noexcept
{
    // One borrow at most: minute - offset + 60 lies in [INT32_MIN, 59] and
    // the wrapped hour in [INT32_MIN + 23, 22], so both fit again in 32 bits.
    Minutes m = Minutes{minute} - ReportOffset(mode);
    Minutes h = hour;
    if (m < 0) {
        m += 60;
        h -= 1;
        if (h < 0)
            h += 24;
    }
    return {static_cast<std::int32_t>(h), static_cast<std::int32_t>(m)};
}

std::string FormatClock(std::int32_t value)
{
    // Truncating division: the remainder carries the sign of the value.
    // INT32_MIN / 60 is well defined (only division by -1 overflows).
    return std::to_string(value / 60) + " : " + std::to_string(value % 60);
}

TDutyResult ComputeDuty(const TDutyInput& in)
{
    TDutyResult r;
    TCore c;
    Evaluate(in, c, TNoSteps{}, [&r](TNoticeKind kind) { r.Notices.push_back(kind); });
    Fill(r, c);
    return r;
}

TDutyExplanation ExplainDuty(const TDutyInput& in)
{
    TDutyExplanation x;
    x.LimitSteps.reserve(7); // basic, legs, WOCL, planned, night cap, crew, unplanned
    TCore c;
    Evaluate(in, c, TStepList(x.LimitSteps),
             [&x](TNoticeKind kind) { x.Result.Notices.push_back(kind); });
    Fill(x.Result, c);
    x.Start = Saturate(c.S);
    x.End = Saturate(c.E);
    x.SecondStart = Saturate(c.S2);
    x.SecondEnd = Saturate(c.E2);

    x.LatestLegalEnd = Search(
        in, TSeek::Latest,
        [](TDutyInput& d, std::int32_t hour, std::int32_t minute) {
            d.EndHour = hour;
            d.EndMinute = minute;
        },
        [](const TCore& k, const TNoticeSet&) { return k.Legal; },
        [](const TCore& k) { return k.E; });

    if (in.SplitDuty) {
        x.EarliestSecondDeparture = Search(
            in, TSeek::Earliest,
            [](TDutyInput& d, std::int32_t hour, std::int32_t minute) {
                d.SecondDepartureHour = hour;
                d.SecondDepartureMinute = minute;
            },
            [](const TCore&, const TNoticeSet& notices) { return !notices.Has(nkSplitBreak); },
            [](const TCore& k) { return k.S2 + PreFlight; });
        x.LatestSecondEnd = Search(
            in, TSeek::Latest,
            [](TDutyInput& d, std::int32_t hour, std::int32_t minute) {
                d.SecondEndHour = hour;
                d.SecondEndMinute = minute;
            },
            [](const TCore& k, const TNoticeSet&) { return k.T <= SplitLimit; },
            [](const TCore& k) { return k.E2; });
    }
    return x;
}

namespace {

struct NoticeEntry {
    TNoticeSeverity Severity;
    std::string_view Czech;
    std::string_view English;
};

constexpr std::array<NoticeEntry, NoticeKindCount> Notices{{
    {nsError, "Chyba - špatně vyplněné časy", "Error - time parameters set incorrectly"},
    {nsError, "Chyba - Prodloužení FDP není povoleno pro 6 a více sektorů.",
     "Error - FDP extension is not allowed for 6 or more legs."},
    {nsError,
     "Chyba - Pokud FDP zasahuje do WOCL, prodloužení FDP není povoleno pro více než 4 sektory.",
     "Error - If FDP starts or ends during WOCL, extension is not allowed for more than 4 legs"},
    {nsError,
     "Chyba - Pokud FDP zasahuje do WOCL více než 2 hodiny, prodloužení FDP není povoleno pro "
     "více než 2 sektory.",
     "Error - If FDP coincides with WOCL for more than 2 hours, extension is not allowed for "
     "more than 2 legs"},
    {nsError, "Chyba - zesílená posádka nelze použít pro více než 4 sektory.",
     "Error - augmented crew cannot be used for more than 4 legs"},
    {nsError, "Chyba - zdvojená posádka nelze použít pro více než 6 sektorů.",
     "Error - doubled crew cannot be used for more than 6 legs"},
    {nsWarning,
     "Pozor - služba nesmí být naplánována s využitím neplánovaného prodloužení - tato možnost "
     "slouží jen pro případy nečekaných zpoždění",
     "Attention - duty shall not be planned using unplanned extension - this option exists "
     "solely for unplanned delays"},
    {nsError, "Chyba - dělenou službu nelze plánovat pro zesílenou či zdvojenou posádku",
     "Error - split flight duty cannot be planned for augmented or doubled crew"},
    {nsError,
     "Chyba - minimální doba mezi dvěma lety je 4 hodiny (minimální doba částečného odpočinku "
     "je 3 hodiny)",
     "Error - minimal time between 2 flights is 4 hours (minimal partial rest period is 3 "
     "hours)"},
}};

const NoticeEntry& Entry(TNoticeKind kind) noexcept
{
    const auto index = static_cast<std::size_t>(kind);
    return index < Notices.size() ? Notices[index] : Notices[nkTimesInvalid];
}

} // namespace

TNoticeSeverity NoticeSeverity(TNoticeKind kind) noexcept
{
    return Entry(kind).Severity;
}

std::string_view NoticeText(TNoticeKind kind, std::int32_t language) noexcept
{
    const NoticeEntry& e = Entry(kind);
    return language == LanguageEnglish ? e.English : e.Czech;
}

TResultTexts ResultTexts(const TDutyResult& r, bool splitDuty)
{
    return {
        FormatClock(splitDuty ? r.SplitFlightDuty : r.FirstFlightDuty),
        FormatClock(r.DutyTime),
        splitDuty ? std::string("12:00") : FormatClock(r.MaxFlightDuty),
        r.RestBasis > 720 ? FormatClock(r.RestBasis) : std::string("12:00"),
        r.RestBasis > 600 ? FormatClock(r.RestBasis) : std::string("10:00"),
    };
}

std::string_view VerdictText(const TDutyResult& r, std::int32_t language) noexcept
{
    if (language == LanguageEnglish)
        return r.Legal ? "Routing is legal" : "Routing is illegal";
    return r.Legal ? "Let je možné vykonat" : "Let NENÍ možné vykonat";
}

} // namespace kelvane
