// Fuzzes ComputeDuty, FormatClock and ReportTime over every bit pattern of
// their inputs. The sanitizers turn any overflow or bad access into a crash;
// the checks below turn a broken invariant into one.

#include "rules/DutyRules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace kelvane;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// "h : m" parsed back must give the value again.
void CheckClock(std::int32_t value)
{
    const std::string text = FormatClock(value);
    const auto colon = text.find(" : ");
    Require(colon != std::string::npos);
    const long long hours = std::stoll(text.substr(0, colon));
    const long long minutes = std::stoll(text.substr(colon + 3));
    Require(hours * 60 + minutes == value);
    Require(minutes > -60 && minutes < 60);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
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
    Require(!error || !r.Legal);
    Require(r.Notices.size() <= 5);
    Require(r.MaxFlightDuty >= 540 && r.MaxFlightDuty <= 1260);
    if (!in.SplitDuty)
        Require(r.SplitFlightDuty == 0);
    if (r.Legal)
        Require(r.FirstFlightDuty <= r.MaxFlightDuty);

    // One borrow at most: a minute below the offset ends up below 60, any
    // other keeps its distance to the offset.
    const TReportTime report = ReportTime(in.StartMode, in.DepartureHour, in.DepartureMinute);
    const long long offset = in.StartMode == smHomeBase ? 60 : in.StartMode == smAwayFromBase ? 45 : 0;
    const long long shifted = static_cast<long long>(in.DepartureMinute) - offset;
    Require(report.Minute == (shifted < 0 ? shifted + 60 : shifted));

    for (std::int32_t value : {r.FirstFlightDuty, r.SplitFlightDuty, r.DutyTime, r.MaxFlightDuty,
                               r.RestBasis, in.EndHour, in.EndMinute})
        CheckClock(value);
    const TResultTexts texts = ResultTexts(r, in.SplitDuty);
    Require(!texts.TotalFlightDutyTime.empty() && !texts.RestAwayFromBase.empty());
    return 0;
}
