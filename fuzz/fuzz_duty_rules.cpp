// Fuzzes ComputeDuty, ExplainDuty, FormatClock and ReportTime over every bit
// pattern of their inputs. The sanitizers turn any overflow or bad access into a crash;
// the checks below turn a broken invariant into one.

#include "rules/DutyRules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

using namespace kelvane;

namespace {

// Aborts rather than returning, so libFuzzer records a broken invariant as a crash and keeps the
// input that caused it.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// "h : m" parsed back must give the value again.
void CheckClock(std::int32_t value)
{
    // std::stoll throws on a part that is not a number, and the uncaught exception also ends the
    // run as a crash.
    const std::string text = FormatClock(value);
    const auto colon = text.find(" : ");
    Require(colon != std::string::npos);
    const long long hours = std::stoll(text.substr(0, colon));
    const long long minutes = std::stoll(text.substr(colon + 3));
    // Both parts must carry the sign: -75 has to read back as hours -1 and minutes -15, because
    // "-1 : 15" would give -45.
    Require(hours * 60 + minutes == value);
    Require(minutes > -60 && minutes < 60);
}

bool HasBreakNotice(const TDutyResult& r)
{
    // Only the split-break notice counts here; the split-duty searches are checked against it
    // alone.
    for (TNoticeKind kind : r.Notices) {
        if (kind == nkSplitBreak)
            return true;
    }
    return false;
}

// The input with one time's fields set to hh:mm shifted by `minutes`, as the
// window would type it: 23:59 is followed by 00:00.
TDutyInput Moved(TDutyInput in, std::int32_t TDutyInput::*hour, std::int32_t TDutyInput::*minute,
                 const TClockTime& t, std::int32_t minutes)
{
    // The outer modulo keeps the value in 0..1439 even when the inner one is negative: 00:00
    // shifted by -1 gives -1 % 1440 = -1, then (-1 + 1440) % 1440 = 1439, which is 23:59.
    const std::int32_t value = ((t.Hour * 60 + t.Minute + minutes) % 1440 + 1440) % 1440;
    in.*hour = value / 60;
    in.*minute = value % 60;
    return in;
}

void CheckFound(const std::optional<TClockTime>& t)
{
    if (!t)
        return;
    // A found time needs no further check when it is absent; when present, its hour and minute
    // must be valid clock fields and its day may not be negative.
    Require(t->Hour >= 0 && t->Hour <= 23 && t->Minute >= 0 && t->Minute <= 59 && t->Day >= 0);
    const long long clock = static_cast<long long>(t->Day) * 1440 + t->Hour * 60 + t->Minute;
    // Day * 1440 is taken in long long so it cannot overflow; Clock may saturate at INT32_MAX when
    // the true count is larger.
    Require(clock == t->Clock || (clock > INT32_MAX && t->Clock == INT32_MAX));
}

// ExplainDuty agrees with ComputeDuty, its build-up ends at the limit, and
// every time it finds holds at its boundary.
void CheckExplanation(const TDutyInput& in, const TDutyResult& r)
{
    const TDutyExplanation x = ExplainDuty(in);
    Require(x.Result.FirstFlightDuty == r.FirstFlightDuty &&
            x.Result.SplitFlightDuty == r.SplitFlightDuty && x.Result.DutyTime == r.DutyTime &&
            x.Result.MaxFlightDuty == r.MaxFlightDuty && x.Result.RestBasis == r.RestBasis &&
            x.Result.Legal == r.Legal && x.Result.Notices == r.Notices);
    // The build-up starts from the basic limit and its last step gives the final limit, so an
    // empty list is never valid.
    Require(!x.LimitSteps.empty() && x.LimitSteps.front().Kind == lsBasic);
    Require(x.LimitSteps.back().Limit == r.MaxFlightDuty);
    for (std::size_t i = 1; i < x.LimitSteps.size(); ++i) {
        // Kinds rise strictly, so no kind appears twice; each step's Minutes is the gain over the
        // step before it, for example 60 from a limit of 780 to 840.
        Require(x.LimitSteps[i].Kind > x.LimitSteps[i - 1].Kind);
        Require(x.LimitSteps[i].Minutes == x.LimitSteps[i].Limit - x.LimitSteps[i - 1].Limit);
    }

    CheckFound(x.LatestLegalEnd);
    CheckFound(x.EarliestSecondDeparture);
    CheckFound(x.LatestSecondEnd);
    // The found end is a boundary: legal at the found end itself and illegal one minute later,
    // with 23:59 moving on to 00:00.
    if (x.LatestLegalEnd) {
        Require(ComputeDuty(
                    Moved(in, &TDutyInput::EndHour, &TDutyInput::EndMinute, *x.LatestLegalEnd, 0))
                    .Legal);
        Require(!ComputeDuty(
                     Moved(in, &TDutyInput::EndHour, &TDutyInput::EndMinute, *x.LatestLegalEnd, 1))
                     .Legal);
    }
    // The earliest second departure is the first minute without a break notice; one minute before
    // it the notice must appear.
    if (x.EarliestSecondDeparture) {
        Require(in.SplitDuty);
        const TClockTime& t = *x.EarliestSecondDeparture;
        Require(!HasBreakNotice(ComputeDuty(Moved(in, &TDutyInput::SecondDepartureHour,
                                                  &TDutyInput::SecondDepartureMinute, t, 0))));
        Require(HasBreakNotice(ComputeDuty(Moved(in, &TDutyInput::SecondDepartureHour,
                                                 &TDutyInput::SecondDepartureMinute, t, -1))));
    }
    // The latest second end keeps the split flight duty at most 720 minutes, and one minute later
    // it goes above that.
    if (x.LatestSecondEnd) {
        Require(in.SplitDuty);
        const TClockTime& t = *x.LatestSecondEnd;
        Require(
            ComputeDuty(Moved(in, &TDutyInput::SecondEndHour, &TDutyInput::SecondEndMinute, t, 0))
                .SplitFlightDuty <= 720);
        Require(
            ComputeDuty(Moved(in, &TDutyInput::SecondEndHour, &TDutyInput::SecondEndMinute, t, 1))
                .SplitFlightDuty > 720);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Times take any 32-bit value, negative or far out of range, while both enums are limited to
    // their three values 0 to 2.
    FuzzedDataProvider fdp(data, size);
    TDutyInput in;
    in.StartMode = static_cast<TStartMode>(fdp.ConsumeIntegralInRange<int>(0, 2));
    in.DepartureHour = fdp.ConsumeIntegral<std::int32_t>();
    in.DepartureMinute = fdp.ConsumeIntegral<std::int32_t>();
    in.StartHour = fdp.ConsumeIntegral<std::int32_t>();
    in.StartMinute = fdp.ConsumeIntegral<std::int32_t>();
    in.EndHour = fdp.ConsumeIntegral<std::int32_t>();
    in.EndMinute = fdp.ConsumeIntegral<std::int32_t>();
    in.Legs = fdp.ConsumeIntegral<std::int32_t>();
    in.Crew = static_cast<TCrewKind>(fdp.ConsumeIntegralInRange<int>(0, 2));
    in.PlannedExtension = fdp.ConsumeBool();
    in.UnplannedExtension = fdp.ConsumeBool();
    in.SplitDuty = fdp.ConsumeBool();
    in.SecondDepartureHour = fdp.ConsumeIntegral<std::int32_t>();
    in.SecondDepartureMinute = fdp.ConsumeIntegral<std::int32_t>();
    in.SecondEndHour = fdp.ConsumeIntegral<std::int32_t>();
    in.SecondEndMinute = fdp.ConsumeIntegral<std::int32_t>();

    const TDutyResult r = ComputeDuty(in);

    bool error = false;
    for (TNoticeKind kind : r.Notices)
        error = error || NoticeSeverity(kind) == nsError;
    // A notice of error severity must make the duty illegal.
    Require(!error || !r.Legal);
    Require(r.Notices.size() <= 5);
    // The maximum stays within 540..1260 whatever the input.
    Require(r.MaxFlightDuty >= 540 && r.MaxFlightDuty <= 1260);
    if (!in.SplitDuty)
        Require(r.SplitFlightDuty == 0);
    if (r.Legal)
        Require(r.FirstFlightDuty <= r.MaxFlightDuty);

    // One borrow at most: a minute below the offset ends up below 60, any
    // other keeps its distance to the offset.
    const TReportTime report = ReportTime(in.StartMode, in.DepartureHour, in.DepartureMinute);
    // The offset is taken in long long, so subtracting it from INT32_MIN cannot overflow.
    const long long offset = in.StartMode == smHomeBase ? 60 : in.StartMode == smAwayFromBase ? 45 : 0;
    const long long shifted = static_cast<long long>(in.DepartureMinute) - offset;
    // Examples: minute 10 away from base gives 10 - 45 = -35, borrowed to 25; raw minute -200 at
    // home base gives -260, borrowed only once to -200, so it stays out of range.
    Require(report.Minute == (shifted < 0 ? shifted + 60 : shifted));

    // The raw EndHour and EndMinute go through the same check as the results, so formatting must
    // hold for any int32, not only for real clock times.
    for (std::int32_t value : {r.FirstFlightDuty, r.SplitFlightDuty, r.DutyTime, r.MaxFlightDuty,
                               r.RestBasis, in.EndHour, in.EndMinute})
        CheckClock(value);
    const TResultTexts texts = ResultTexts(r, in.SplitDuty);
    Require(!texts.TotalFlightDutyTime.empty() && !texts.RestAwayFromBase.empty());

    CheckExplanation(in, r);
    return 0;
}
