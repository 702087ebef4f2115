#include "ReferenceModel.h"

#include <limits>

namespace kelvane::reference {

namespace {

constexpr long long MinutesPerHour = 60;
constexpr long long MinutesPerDay = 1440;

// WOCL bounds as clock values: 02:00 and 06:00.
constexpr long long WoclFrom = 120;
constexpr long long WoclTo = 360;

long long ReportOffset(TStartMode mode)
{
    if (mode == smHomeBase) {
        return 60;
    }
    if (mode == smAwayFromBase) {
        return 45;
    }
    return 0;
}

bool Between(long long low, long long value, long long high)
{
    return low <= value && value <= high;
}

long long LegsReduction(long long legs)
{
    // Nonsense leg counts (0 or fewer) take the full reduction.
    if (legs <= 0) {
        return 120;
    }
    // Half an hour for every leg from the third on, two hours at most.
    long long reduction = 0;
    for (long long leg = 3; leg <= legs && reduction < 120; ++leg) {
        reduction += 30;
    }
    return reduction;
}

long long HalfRoundedUp(long long value)
{
    // Only used for positive values.
    long long half = value / 2;
    if (value % 2 != 0) {
        half += 1;
    }
    return half;
}

} // namespace

TExactReport ReportTime(TStartMode mode, long long hour, long long minute)
{
    TExactReport report;
    report.Hour = hour;
    report.Minute = minute - ReportOffset(mode);
    if (report.Minute < 0) {
        // One borrow of an hour; the hour wraps round midnight only here.
        report.Minute += 60;
        report.Hour -= 1;
        if (report.Hour < 0) {
            report.Hour += 24;
        }
    }
    return report;
}

bool IsError(TNoticeKind kind)
{
    return kind != nkUnplannedExtension;
}

std::int32_t Saturate(long long value)
{
    const long long low = std::numeric_limits<std::int32_t>::min();
    const long long high = std::numeric_limits<std::int32_t>::max();
    if (value < low) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value > high) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
}

TDutyResult Saturated(const TExactResult& exact)
{
    TDutyResult result;
    result.FirstFlightDuty = Saturate(exact.F);
    result.SplitFlightDuty = Saturate(exact.T);
    result.DutyTime = Saturate(exact.D);
    result.MaxFlightDuty = Saturate(exact.M);
    result.RestBasis = Saturate(exact.RestBasis);
    result.Legal = exact.Legal;
    result.Notices = exact.Notices;
    return result;
}

TExactResult ComputeDuty(const TDutyInput& input)
{
    TExactResult out;
    const long long legs = input.Legs;

    // Start and end of the (first part of the) duty, raw clock values.
    long long start = 0;
    if (input.StartMode == smPositioning) {
        start = static_cast<long long>(input.StartHour) * MinutesPerHour + input.StartMinute;
    } else {
        const TExactReport report =
            reference::ReportTime(input.StartMode, input.DepartureHour, input.DepartureMinute);
        start = report.Hour * MinutesPerHour + report.Minute;
    }
    long long end = static_cast<long long>(input.EndHour) * MinutesPerHour + input.EndMinute;

    // Basic limit, then legs.
    long long max = 780;
    max -= LegsReduction(legs);

    // WOCL: at most one of the three reductions.
    bool woclApplied = false;
    if (Between(WoclFrom, start, WoclTo - 1)) {
        woclApplied = true;
        long long reduction = WoclTo - start;
        if (reduction > 120) {
            reduction = 120;
        }
        max -= reduction;
    }
    if (!woclApplied && Between(WoclFrom + 1, end, WoclTo)) {
        woclApplied = true;
        max -= HalfRoundedUp(end - WoclFrom);
    }
    bool encompasses = false;
    if (start <= WoclFrom - 1 && end >= WoclTo + 1) {
        encompasses = true;
    }
    if (end < start && start >= WoclTo + 1 && end >= WoclTo && !woclApplied) {
        // Starts after 06:00 and ends after 06:00 the next day.
        encompasses = true;
    }
    if (encompasses) {
        max -= 120;
    }

    const long long maxBeforeExtensions = max;

    // Planned extension, decided on the raw clock values.
    if (input.PlannedExtension) {
        bool refused = false;
        if (legs > 5) {
            refused = true;
            out.Notices.push_back(nkExtensionSixLegs);
        }
        if (legs == 5) {
            const bool touchesWocl = Between(120, start, 359) || Between(121, end, 360) || encompasses;
            if (touchesWocl) {
                refused = true;
                out.Notices.push_back(nkExtensionWoclFiveLegs);
            }
        }
        if (legs == 3 || legs == 4) {
            // More than two hours inside the window.
            const bool longOverlap = Between(120, start, 239) || Between(241, end, 360) || encompasses;
            if (longOverlap) {
                refused = true;
                out.Notices.push_back(nkExtensionWoclThreeFourLegs);
            }
        }
        if (!refused) {
            max += 60;
        }
    }

    // Rollover: an end before the start is on the next day.
    if (end < start) {
        end += MinutesPerDay;
    }
    const long long fdp = end - start;

    // Night cap on the raw start (22:00 to 04:59).
    if (input.PlannedExtension && (start >= 1320 || start <= 299) && max > 705) {
        max = 705;
    }

    // Crew composition replaces the limit.
    if (input.Crew == ckAugmented) {
        max = 960;
        if (legs > 4) {
            out.Notices.push_back(nkAugmentedLegs);
        }
    } else if (input.Crew == ckDoubled) {
        max = 1080;
        if (legs > 6) {
            out.Notices.push_back(nkDoubledLegs);
        }
    }

    if (input.UnplannedExtension) {
        if (input.Crew == ckBasic) {
            max = maxBeforeExtensions + 120;
        } else {
            max = max + 180;
        }
        out.Notices.push_back(nkUnplannedExtension);
    }

    long long total = 0;
    long long duty = 0;
    long long restBasis = 0;
    if (input.SplitDuty) {
        if (input.Crew == ckAugmented || input.Crew == ckDoubled) {
            out.Notices.push_back(nkSplitCrew);
        }
        long long secondStart = static_cast<long long>(input.SecondDepartureHour) * MinutesPerHour
                                + input.SecondDepartureMinute - 30;
        long long secondEnd =
            static_cast<long long>(input.SecondEndHour) * MinutesPerHour + input.SecondEndMinute;
        if (secondStart < end) {
            secondStart += MinutesPerDay;
        }
        if (secondEnd < secondStart) {
            secondEnd += MinutesPerDay;
        }
        if (secondEnd < secondStart) {
            // Still before the second start: on by as many whole days as it
            // takes. Counted, not looped, since typed values can be billions.
            const long long gap = secondStart - secondEnd;
            const long long days = (gap + MinutesPerDay - 1) / MinutesPerDay;
            secondEnd += days * MinutesPerDay;
        }
        total = fdp + 30 + (secondEnd - secondStart);
        const long long gapBetween = secondStart - (end + 30);
        if (gapBetween < 180) {
            out.Notices.push_back(nkSplitBreak);
        }
        duty = secondEnd - start + 30;
        if (gapBetween > 480) {
            duty -= gapBetween / 2;
        }
        if (gapBetween >= 480) {
            restBasis = total;
        } else {
            restBasis = duty;
        }
    } else {
        duty = fdp + 30;
        restBasis = duty;
    }

    bool legal = true;
    if (max - fdp < 0) {
        legal = false;
    }
    if (input.SplitDuty && total > 720) {
        legal = false;
    }
    for (const TNoticeKind kind : out.Notices) {
        if (IsError(kind)) {
            legal = false;
        }
    }

    out.F = fdp;
    out.T = total;
    out.D = duty;
    out.M = max;
    out.RestBasis = restBasis;
    out.Legal = legal;
    return out;
}

} // namespace kelvane::reference
