#include "DutyRules.h"

#include <algorithm>
#include <array>
#include <limits>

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
    const bool basicCrew = in.Crew != ckAugmented && in.Crew != ckDoubled;
    bool error = false;
    auto raise = [&](TNoticeKind kind) {
        r.Notices.push_back(kind);
        error = error || NoticeSeverity(kind) == nsError;
    };

    // S and E stay raw clock values until the rollover.
    const Minutes S = StartOfDuty(in);
    Minutes E = Clock(in.EndHour, in.EndMinute);

    Minutes M = BasicLimit - LegReduction(in.Legs);

    // WOCL (02:00 to 05:59): at most one of the three reductions.
    bool applied = false;
    if (Between(120, S, 359)) { // start inside
        applied = true;
        M -= std::min<Minutes>(360 - S, 120);
    }
    if (Between(121, E, 360) && !applied) { // end inside: half the overlap, rounded up
        applied = true;
        M -= (E - 120 + 1) / 2;
    }
    // Encompassing: starts before 02:00 and ends after 06:00, or starts after
    // 06:00 and ends after 06:00 on the following day.
    const bool encompassing = (S <= 119 && E >= 361) || (E < S && S >= 361 && E >= 360 && !applied);
    if (encompassing)
        M -= 120;

    const Minutes M0 = M; // before any extension

    if (in.PlannedExtension) {
        bool restricted = false;
        if (in.Legs > 5) {
            restricted = true;
            raise(nkExtensionSixLegs);
        }
        if (in.Legs == 5 && (Between(120, S, 359) || Between(121, E, 360) || encompassing)) {
            restricted = true;
            raise(nkExtensionWoclFiveLegs);
        }
        // 3 or 4 legs: overlap with the WOCL of more than 2 hours.
        if ((in.Legs == 3 || in.Legs == 4) &&
            (Between(120, S, 239) || Between(241, E, 360) || encompassing)) {
            restricted = true;
            raise(nkExtensionWoclThreeFourLegs);
        }
        if (!restricted)
            M += 60;
    }

    if (E < S)
        E += Day; // ends on the following day
    const Minutes F = E - S;

    // Night cap for a planned extension starting from 22:00 to 04:59.
    if (in.PlannedExtension && (S >= 1320 || S <= 299) && M > NightCap)
        M = NightCap;

    if (in.Crew == ckAugmented) {
        M = AugmentedLimit;
        if (in.Legs > 4)
            raise(nkAugmentedLegs);
    } else if (in.Crew == ckDoubled) {
        M = DoubledLimit;
        if (in.Legs > 6)
            raise(nkDoubledLegs);
    }

    if (in.UnplannedExtension) {
        // Basic crew: two hours on the limit before the planned extension
        // and the night cap, which both fall away.
        M = basicCrew ? M0 + 120 : M + 180;
        raise(nkUnplannedExtension);
    }

    Minutes T = 0;
    Minutes D = F + PostFlight;
    Minutes restBasis = D;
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
    }

    r.FirstFlightDuty = Saturate(F);
    r.SplitFlightDuty = Saturate(T);
    r.DutyTime = Saturate(D);
    r.MaxFlightDuty = Saturate(M);
    r.RestBasis = Saturate(restBasis);
    r.Legal = !(M - F < 0) && !(in.SplitDuty && T > SplitLimit) && !error;
    return r;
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
