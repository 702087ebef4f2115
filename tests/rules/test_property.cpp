// Randomised checks of the duty rules against the reference model, and
// properties that must hold for every duty. The generator is seeded with a
// fixed value; set KELVANE_SEED to another whole number to explore, or to the
// value a failure prints to replay it.

#include "ReferenceModel.h"

#include "rules/DutyRules.h"
#include "tests/rules/DutyBuilders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kelvane::TDutyInput;
using kelvane::build::Describe;
using kelvane::TDutyResult;
using kelvane::TNoticeKind;

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

// Seed used when KELVANE_SEED is unset, empty or not a whole number, so a plain run always draws
// the same cases.
constexpr std::uint64_t DefaultSeed = 20240611;

// Base 0 lets strtoull take decimal, a 0x-prefixed hex value or a leading-0 octal value. Any
// trailing character, as in "12ab", records a non-fatal failure in the calling test and falls back
// to DefaultSeed, so the run goes on but is reported as failed. Every randomised test calls this,
// so a bad value fails each of them.
std::uint64_t BaseSeed()
{
    const char* text = std::getenv("KELVANE_SEED");
    if (text == nullptr || *text == '\0') {
        return DefaultSeed;
    }
    char* rest = nullptr;
    const unsigned long long value = std::strtoull(text, &rest, 0);
    if (rest == nullptr || *rest != '\0') {
        ADD_FAILURE() << "KELVANE_SEED is not a whole number: " << text;
        return DefaultSeed;
    }
    return value;
}

// Passed to SCOPED_TRACE, so every assertion failing inside that test also prints the seed that
// reproduces it.
std::string SeedNote(std::uint64_t seed)
{
    return "replay with KELVANE_SEED=" + std::to_string(seed);
}

// splitmix64: small, fast, and the same sequence on every platform.
class TRng {
public:
    // The stream number is multiplied and XORed into the seed, so each test (streams 1 to 10)
    // draws its own sequence from the same base seed. Adding draws in one test therefore never
    // shifts the cases of another.
    explicit TRng(std::uint64_t seed, std::uint64_t stream) : State(seed ^ (stream * 0x9E3779B97F4A7C15ULL)) {}

    // State moves on by a fixed step on each call and is then mixed in two xor-shift-multiply
    // rounds. Every draw advances it, so inserting or removing a draw anywhere changes all later
    // cases for the same seed.
    std::uint64_t Next()
    {
        State += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = State;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [low, high]; the span is at most 2^32 here.
    long long Between(long long low, long long high)
    {
        // For low -3 and high 50, span is 54 and the result is low plus Next() % 54, so it lies in
        // -3..50. For the full 32-bit range the span is 2^32, which still fits in the unsigned
        // 64-bit value.
        const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
        return low + static_cast<long long>(Next() % span);
    }

    // Narrowing keeps the value because every caller passes bounds inside the 32-bit range.
    std::int32_t Int(long long low, long long high) { return static_cast<std::int32_t>(Between(low, high)); }

    // Uses only the lowest bit of the next draw.
    bool Coin() { return (Next() & 1U) != 0; }

private:
    std::uint64_t State;
};

// Draws 0, 1 or 2 with equal chance and casts the result to the mode enum.
kelvane::TStartMode AnyMode(TRng& rng)
{
    return static_cast<kelvane::TStartMode>(rng.Between(0, 2));
}

// Draws 0, 1 or 2 with equal chance and casts the result to the crew enum.
kelvane::TCrewKind AnyCrew(TRng& rng)
{
    return static_cast<kelvane::TCrewKind>(rng.Between(0, 2));
}

// Hours and minutes a user may plausibly type: half the time what the window
// offers, otherwise a little outside it on both sides.
std::int32_t OrdinaryHour(TRng& rng)
{
    return rng.Coin() ? rng.Int(0, 23) : rng.Int(-3, 50);
}

// Like OrdinaryHour: half the draws lie in 0..59, the rest in -70..130, which reaches values that
// take a borrow or overflow past an hour.
std::int32_t OrdinaryMinute(TRng& rng)
{
    return rng.Coin() ? rng.Int(0, 59) : rng.Int(-70, 130);
}

// Fields are drawn in a fixed order, which keeps a seed replayable. Legs ranges over -1..12, so
// zero and a negative count appear. The second-part fields are filled whatever SplitDuty says, so
// tests that later switch SplitDuty on already find values there.
TDutyInput OrdinaryInput(TRng& rng)
{
    TDutyInput input;
    input.StartMode = AnyMode(rng);
    input.DepartureHour = OrdinaryHour(rng);
    input.DepartureMinute = OrdinaryMinute(rng);
    input.StartHour = OrdinaryHour(rng);
    input.StartMinute = OrdinaryMinute(rng);
    input.EndHour = OrdinaryHour(rng);
    input.EndMinute = OrdinaryMinute(rng);
    input.Legs = rng.Int(-1, 12);
    input.Crew = AnyCrew(rng);
    input.PlannedExtension = rng.Coin();
    input.UnplannedExtension = rng.Coin();
    input.SplitDuty = rng.Coin();
    input.SecondDepartureHour = OrdinaryHour(rng);
    input.SecondDepartureMinute = OrdinaryMinute(rng);
    input.SecondEndHour = OrdinaryHour(rng);
    input.SecondEndMinute = OrdinaryMinute(rng);
    return input;
}

// Any 32-bit value, weighted towards the places where arithmetic goes wrong:
// the ends of the range, small values, and hours whose minute count lies
// next to the 32-bit limits (35791394 * 60 + 7 is INT32_MAX).
std::int32_t WildValue(TRng& rng)
{
    // Fifteen values: the 32-bit ends and their neighbours, zero and one on each side, the minute
    // and hour edges 59 and 60, the 1440 used as a day elsewhere in this file and the value just
    // below it, and the hours whose minute count reaches the limits.
    static constexpr std::int32_t Boundaries[] = {
        Int32Min, Int32Max, 0, -1, 1, 59, 60, 1439, 1440, Int32Min + 1, Int32Max - 1,
        35791394, 35791395, -35791394, -35791395,
    };
    constexpr long long BoundaryCount = static_cast<long long>(sizeof(Boundaries) / sizeof(Boundaries[0]));
    const auto pick = [&rng]() { return Boundaries[rng.Between(0, BoundaryCount - 1)]; };
    // Four branches with equal chance: a boundary value, any 32-bit value, a small value of the
    // kind a user types, or a boundary moved by up to 100.
    switch (rng.Between(0, 3)) {
    case 0:
        return pick();
    case 1:
        return rng.Int(Int32Min, Int32Max);
    case 2:
        return rng.Int(-70, 130);
    default: {
        // The sum is formed in long long, so Int32Max plus 100 cannot overflow; Saturate then
        // turns it back into a 32-bit value.
        const long long near = static_cast<long long>(pick()) + rng.Between(-100, 100);
        return kelvane::reference::Saturate(near);
    }
    }
}

// Every numeric field, Legs included, comes from WildValue; only the enums and flags keep their
// ordinary draws.
TDutyInput WildInput(TRng& rng)
{
    TDutyInput input;
    input.StartMode = AnyMode(rng);
    input.DepartureHour = WildValue(rng);
    input.DepartureMinute = WildValue(rng);
    input.StartHour = WildValue(rng);
    input.StartMinute = WildValue(rng);
    input.EndHour = WildValue(rng);
    input.EndMinute = WildValue(rng);
    input.Legs = WildValue(rng);
    input.Crew = AnyCrew(rng);
    input.PlannedExtension = rng.Coin();
    input.UnplannedExtension = rng.Coin();
    input.SplitDuty = rng.Coin();
    input.SecondDepartureHour = WildValue(rng);
    input.SecondDepartureMinute = WildValue(rng);
    input.SecondEndHour = WildValue(rng);
    input.SecondEndMinute = WildValue(rng);
    return input;
}

// The first draw decides the kind: one case in four is wild, three are ordinary.
TDutyInput MixedInput(TRng& rng)
{
    return rng.Between(0, 3) == 0 ? WildInput(rng) : OrdinaryInput(rng);
}

// The letters follow the columns of TWorkedDuty (F, T, D, M). Notices are printed as their integer
// values, in the order stored.
std::string Describe(const TDutyResult& r)
{
    std::ostringstream text;
    text << "{F " << r.FirstFlightDuty << ", T " << r.SplitFlightDuty << ", D " << r.DutyTime << ", M "
         << r.MaxFlightDuty << ", rest " << r.RestBasis << ", legal " << r.Legal << ", notices [";
    for (std::size_t i = 0; i < r.Notices.size(); ++i) {
        text << (i == 0 ? "" : " ") << static_cast<int>(r.Notices[i]);
    }
    text << "]}";
    return text.str();
}

// All seven fields must match. Notices are compared as vectors, so order and repeats count as
// well.
bool SameResult(const TDutyResult& a, const TDutyResult& b)
{
    return a.FirstFlightDuty == b.FirstFlightDuty && a.SplitFlightDuty == b.SplitFlightDuty
           && a.DutyTime == b.DutyTime && a.MaxFlightDuty == b.MaxFlightDuty && a.RestBasis == b.RestBasis
           && a.Legal == b.Legal && a.Notices == b.Notices;
}

::testing::AssertionResult MatchesReference(const TDutyInput& input)
{
    // The reference works on exact values; Saturated brings its result into the library's stored
    // form before the comparison. On a mismatch, the failure message carries the input and both
    // results.
    const TDutyResult actual = kelvane::ComputeDuty(input);
    const TDutyResult expected = kelvane::reference::Saturated(kelvane::reference::ComputeDuty(input));
    if (SameResult(actual, expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "input " << Describe(input) << "\n  library   "
                                         << Describe(actual) << "\n  reference " << Describe(expected);
}

::testing::AssertionResult Same(const TDutyResult& actual, const TDutyResult& expected)
{
    if (SameResult(actual, expected)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << Describe(actual) << ", expected " << Describe(expected);
}

// The test's own statement of the report offset in minutes: 60 for home base, 45 away from base, 0
// for positioning.
long long ReportOffset(kelvane::TStartMode mode)
{
    return mode == kelvane::smHomeBase ? 60 : mode == kelvane::smAwayFromBase ? 45 : 0;
}

// Case counts per randomised test; run time grows with them.
constexpr int OrdinaryCases = 50000;
constexpr int WildCases = 50000;
constexpr int PropertyCases = 20000;

// ---------------------------------------------------------------------------
// The oracle itself, on worked duties whose values are known by hand.

struct TWorkedDuty {
    const char* Name;
    TDutyInput Input;
    // Expected values in minutes, compared with the reference fields of the same letters; Rest is
    // compared with RestBasis.
    long long F, T, D, M, Rest;
    bool Legal;
    std::vector<TNoticeKind> Notices;
};

// A positioning duty takes its time in the Start fields and any other duty in the Departure
// fields. Legs defaults to 2, and every field not set keeps the value TDutyInput gives it by
// default.
TDutyInput Duty(kelvane::TStartMode mode, int hour, int minute, int endHour, int endMinute, int legs = 2)
{
    TDutyInput input;
    input.StartMode = mode;
    if (mode == kelvane::smPositioning) {
        input.StartHour = hour;
        input.StartMinute = minute;
    } else {
        input.DepartureHour = hour;
        input.DepartureMinute = minute;
    }
    input.EndHour = endHour;
    input.EndMinute = endMinute;
    input.Legs = legs;
    return input;
}

// Takes the input by value, so the caller's copy stays unsplit.
TDutyInput WithSplit(TDutyInput input, int depHour, int depMinute, int endHour, int endMinute)
{
    input.SplitDuty = true;
    input.SecondDepartureHour = depHour;
    input.SecondDepartureMinute = depMinute;
    input.SecondEndHour = endHour;
    input.SecondEndMinute = endMinute;
    return input;
}

// With unplanned set, the input carries both extension flags at once.
TDutyInput Planned(TDutyInput input, bool unplanned = false)
{
    input.PlannedExtension = true;
    input.UnplannedExtension = unplanned;
    return input;
}

TEST(ReferenceModel, ReproducesWorkedDuties)
{
    using namespace kelvane;
    // Worked example, day duty at home base: report is 07:00 less 60 = 06:00, and 06:00 to 15:00
    // gives F = 540. D = F + 30 = 570, and for an unsplit duty the rest basis equals D. Away from
    // base at 03:00, the report is 02:15, so F to 12:00 is 585.
    const std::vector<TWorkedDuty> duties = {
        {"day duty at home base", Duty(smHomeBase, 7, 0, 15, 0), 540, 0, 570, 780, 570, true, {}},
        {"start in WOCL, reduction capped at two hours", Duty(smAwayFromBase, 3, 0, 12, 0), 585, 0, 615, 660, 615, true, {}},
        {"end at 06:00 counts as inside the WOCL", Duty(smHomeBase, 18, 0, 6, 0), 780, 0, 810, 660, 810, false, {}},
        {"overnight duty encompasses the WOCL", Duty(smPositioning, 22, 0, 7, 0), 540, 0, 570, 660, 570, true, {}},
        {"planned extension refused for 4 legs deep in the WOCL", Planned(Duty(smPositioning, 2, 30, 10, 0, 4)),
         450, 0, 480, 600, 480, false, {nkExtensionWoclThreeFourLegs}},
        {"night cap on a planned extension", Planned(Duty(smPositioning, 23, 0, 8, 0)), 540, 0, 570, 705, 570, true, {}},
        {"unplanned extension replaces the planned one", Planned(Duty(smHomeBase, 8, 0, 22, 30), true),
         930, 0, 960, 900, 960, false, {nkUnplannedExtension}},
        {"split duty with a five-hour break", WithSplit(Duty(smHomeBase, 7, 0, 11, 0), 17, 0, 21, 0),
         300, 600, 930, 780, 930, true, {}},
        {"split duty with a break of 485 minutes", WithSplit(Duty(smHomeBase, 7, 0, 10, 0), 19, 5, 22, 0),
         240, 475, 748, 780, 475, true, {}},
        {"second end moved on by two days", WithSplit(Duty(smHomeBase, 19, 0, 1, 0), 23, 55, 2, 0),
         420, 605, 1293, 780, 605, true, {}},
    };
    // The reference's exact, unsaturated results are checked against hand values, which anchors
    // the oracle before any test relies on it to judge the library.
    for (const TWorkedDuty& duty : duties) {
        const kelvane::reference::TExactResult r = kelvane::reference::ComputeDuty(duty.Input);
        EXPECT_EQ(r.F, duty.F) << duty.Name;
        EXPECT_EQ(r.T, duty.T) << duty.Name;
        EXPECT_EQ(r.D, duty.D) << duty.Name;
        EXPECT_EQ(r.M, duty.M) << duty.Name;
        EXPECT_EQ(r.RestBasis, duty.Rest) << duty.Name;
        EXPECT_EQ(r.Legal, duty.Legal) << duty.Name;
        EXPECT_EQ(r.Notices, duty.Notices) << duty.Name;
    }
}

// ---------------------------------------------------------------------------
// Library against the reference.

TEST(RandomDuties, OrdinaryValuesAgreeExactlyWithReference)
{
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    // Stream 1; an ASSERT stops at the first failing case, so the message names a single case
    // number.
    TRng rng(seed, 1);
    for (int i = 0; i < OrdinaryCases; ++i) {
        const TDutyInput input = OrdinaryInput(rng);
        // Nothing may saturate here: the library's values are the exact ones.
        const kelvane::reference::TExactResult exact = kelvane::reference::ComputeDuty(input);
        // A value equal to its saturated form was not clamped. This guarantees ordinary inputs
        // test exact arithmetic rather than agreement on clamped values.
        for (const long long value : {exact.F, exact.T, exact.D, exact.M, exact.RestBasis}) {
            ASSERT_EQ(value, kelvane::reference::Saturate(value)) << "case " << i << " " << Describe(input);
        }
        ASSERT_TRUE(MatchesReference(input)) << "case " << i;
    }
}

TEST(RandomDuties, FullRangeAgreesWithReferenceAfterSaturation)
{
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    TRng rng(seed, 2);
    // Counts cases in which F or D would be clamped.
    int saturated = 0;
    for (int i = 0; i < WildCases; ++i) {
        const TDutyInput input = WildInput(rng);
        const kelvane::reference::TExactResult exact = kelvane::reference::ComputeDuty(input);
        if (exact.F != kelvane::reference::Saturate(exact.F) || exact.D != kelvane::reference::Saturate(exact.D)) {
            ++saturated;
        }
        ASSERT_TRUE(MatchesReference(input)) << "case " << i;
    }
    // The generator must actually reach the saturation paths.
    EXPECT_GT(saturated, WildCases / 20);
}

// Each of hour and minute is independently wild or ordinary, and both parts of the report time
// must match the reference.
TEST(RandomReportTime, AgreesWithReferenceOverTheFullRange)
{
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    TRng rng(seed, 3);
    for (int i = 0; i < PropertyCases; ++i) {
        const kelvane::TStartMode mode = AnyMode(rng);
        const std::int32_t hour = rng.Coin() ? WildValue(rng) : OrdinaryHour(rng);
        const std::int32_t minute = rng.Coin() ? WildValue(rng) : OrdinaryMinute(rng);
        const kelvane::TReportTime actual = kelvane::ReportTime(mode, hour, minute);
        const kelvane::reference::TExactReport expected = kelvane::reference::ReportTime(mode, hour, minute);
        ASSERT_EQ(actual.Hour, expected.Hour) << "mode " << mode << " at " << hour << ":" << minute;
        ASSERT_EQ(actual.Minute, expected.Minute) << "mode " << mode << " at " << hour << ":" << minute;
    }
}

// ---------------------------------------------------------------------------
// Properties of the report rule.

TEST(ReportTimeProperties, WindowTimesGiveAClockTimeOffsetBeforeTheDeparture)
{
    // Every hour and minute the window offers: the start is a proper clock
    // time, the offset earlier, wrapping round midnight.
    for (const kelvane::TStartMode mode : {kelvane::smHomeBase, kelvane::smAwayFromBase, kelvane::smPositioning}) {
        // Window test: the offset for this mode is fixed before all 1440 hour and minute pairs are
        // checked.
        const long long offset = ReportOffset(mode);
        for (std::int32_t hour = 0; hour < 24; ++hour) {
            for (std::int32_t minute = 0; minute < 60; ++minute) {
                const kelvane::TReportTime start = kelvane::ReportTime(mode, hour, minute);
                ASSERT_TRUE(start.Hour >= 0 && start.Hour < 24 && start.Minute >= 0 && start.Minute < 60)
                    << "mode " << mode << " at " << hour << ":" << minute << " gave " << start.Hour << ":"
                    << start.Minute;
                // C++ % keeps the sign of the dividend, hence the added 1440 and the second %.
                // Home base at 00:30 gives 30 - 60 = -30, then -30 % 1440 = -30, plus 1440 = 1410,
                // so the start is 23:30.
                const long long expected = ((hour * 60LL + minute - offset) % 1440 + 1440) % 1440;
                ASSERT_EQ(start.Hour * 60LL + start.Minute, expected) << "mode " << mode << " at " << hour
                                                                       << ":" << minute;
            }
        }
    }
}

TEST(ReportTimeProperties, TypedValuesMoveByTheOffsetAndAtMostOneDay)
{
    // A minute of 60 or more, or one still negative after the borrow, stays
    // so: the start is the departure less the offset, moved on by one day
    // only when the borrow takes the hour below zero.
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    TRng rng(seed, 4);
    for (int i = 0; i < PropertyCases; ++i) {
        const kelvane::TStartMode mode = AnyMode(rng);
        const std::int32_t hour = rng.Coin() ? WildValue(rng) : OrdinaryHour(rng);
        const std::int32_t minute = rng.Coin() ? WildValue(rng) : OrdinaryMinute(rng);
        // Formed in long long, so Int32Min less an offset cannot overflow.
        const long long lessOffset = static_cast<long long>(minute) - ReportOffset(mode);
        const kelvane::TReportTime start = kelvane::ReportTime(mode, hour, minute);
        const bool borrow = lessOffset < 0;
        // A borrow lowers the hour by one; only when that hour falls below zero does the start
        // move on by a day.
        const bool wrap = borrow && static_cast<long long>(hour) - 1 < 0;
        ASSERT_EQ(start.Minute, borrow ? lessOffset + 60 : lessOffset) << "mode " << mode << " at " << hour
                                                                        << ":" << minute;
        // Example: home base at 00:30 gives lessOffset -30, a borrow and a wrap, and a start of
        // 23:30. The shift is 1410 - (0 - 30) = 1440. A minute of 130 at home base gives 70, with
        // no borrow, and the minute stays 70.
        const long long shift = start.Hour * 60LL + start.Minute - (hour * 60LL + lessOffset);
        ASSERT_EQ(shift, wrap ? 1440 : 0) << "mode " << mode << " at " << hour << ":" << minute;
    }
}

// ---------------------------------------------------------------------------
// Properties of every computed duty.

// Position of a notice kind in the order the computation raises them.
int NoticeRank(TNoticeKind kind)
{
    switch (kind) {
    case kelvane::nkExtensionSixLegs:
    case kelvane::nkExtensionWoclFiveLegs:
    case kelvane::nkExtensionWoclThreeFourLegs:
        return 0;
    case kelvane::nkAugmentedLegs:
    case kelvane::nkDoubledLegs:
        return 1;
    case kelvane::nkUnplannedExtension:
        return 2;
    case kelvane::nkSplitCrew:
        return 3;
    case kelvane::nkSplitBreak:
        return 4;
    case kelvane::nkTimesInvalid:
        break;
    }
    return -1;
}

TEST(DutyProperties, VerdictIsIllegalExactlyForAnErrorOrAnFdpOverTheLimit)
{
    // Checks the library's severity table against the reference's error set for every kind from 0
    // to NoticeKindCount - 1.
    for (int k = 0; k < kelvane::NoticeKindCount; ++k) {
        const auto kind = static_cast<TNoticeKind>(k);
        EXPECT_EQ(kelvane::NoticeSeverity(kind) == kelvane::nsError, kelvane::reference::IsError(kind))
            << "notice " << k;
    }
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    TRng rng(seed, 5);
    int legalWithWarning = 0;
    int illegalByErrorAlone = 0;
    for (int i = 0; i < PropertyCases; ++i) {
        const TDutyInput input = MixedInput(rng);
        const TDutyResult r = kelvane::ComputeDuty(input);
        bool error = false;
        for (const TNoticeKind kind : r.Notices) {
            error = error || kelvane::NoticeSeverity(kind) == kelvane::nsError;
        }
        // Saturation keeps order, and M is never saturated, so these
        // comparisons on the stored fields decide as the exact values do.
        const bool withinLimit = r.MaxFlightDuty >= r.FirstFlightDuty;
        // The 720-minute limit on T applies only when the duty is split.
        const bool splitWithinLimit = !input.SplitDuty || r.SplitFlightDuty <= 720;
        ASSERT_EQ(r.Legal, !error && withinLimit && splitWithinLimit)
            << "case " << i << " " << Describe(input) << " gave " << Describe(r);
        legalWithWarning += r.Legal && !r.Notices.empty() ? 1 : 0;
        illegalByErrorAlone += error && withinLimit && splitWithinLimit ? 1 : 0;
    }
    // Both counters must be positive, which shows the generator reaches legal duties that still
    // carry warnings and duties made illegal by an error notice alone.
    EXPECT_GT(legalWithWarning, 0);
    EXPECT_GT(illegalByErrorAlone, 0);
}

TEST(DutyProperties, NoticesComeInTheirFixedOrderEachAtMostOnce)
{
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    TRng rng(seed, 6);
    for (int i = 0; i < PropertyCases; ++i) {
        const TDutyInput input = MixedInput(rng);
        const TDutyResult r = kelvane::ComputeDuty(input);
        // Starts at -1, so the first notice needs a rank of at least 0.
        int previous = -1;
        bool unplannedSeen = false;
        for (const TNoticeKind kind : r.Notices) {
            const int rank = NoticeRank(kind);
            ASSERT_GT(rank, previous) << "case " << i << " " << Describe(input) << " gave " << Describe(r);
            previous = rank;
            // Rank 0 (the extension refusals) may appear only when a planned extension was asked
            // for, and ranks 3 and 4 only for a split duty.
            ASSERT_TRUE(rank != 0 || input.PlannedExtension) << "case " << i << " " << Describe(input);
            ASSERT_TRUE(rank < 3 || input.SplitDuty) << "case " << i << " " << Describe(input);
            unplannedSeen = unplannedSeen || kind == kelvane::nkUnplannedExtension;
        }
        // nkUnplannedExtension must appear exactly when the flag is set, neither missing nor
        // unasked.
        ASSERT_EQ(unplannedSeen, input.UnplannedExtension) << "case " << i << " " << Describe(input);
    }
}

TEST(DutyProperties, UnsplitDutyHasNoTotalAndItsDutyIsTheFdpPlusHalfAnHour)
{
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    TRng rng(seed, 7);
    for (int i = 0; i < PropertyCases; ++i) {
        TDutyInput input = MixedInput(rng);
        // Forced unsplit, so T must be 0 and the rest basis must equal D.
        input.SplitDuty = false;
        const TDutyResult r = kelvane::ComputeDuty(input);
        ASSERT_EQ(r.SplitFlightDuty, 0) << "case " << i << " " << Describe(input);
        ASSERT_EQ(r.RestBasis, r.DutyTime) << "case " << i << " " << Describe(input);
        // Example: F = 540 gives D = 570. F near Int32Max makes D saturate at the top, which the
        // check covers through Saturate.
        if (r.FirstFlightDuty != Int32Min) {
            // An F saturated at the bottom hides how far below it lies.
            ASSERT_EQ(r.DutyTime, kelvane::reference::Saturate(r.FirstFlightDuty + 30LL))
                << "case " << i << " " << Describe(input);
        }
    }
}

TEST(DutyProperties, FieldsTheDutyDoesNotUseChangeNothing)
{
    // The start fields count only for positioning, the departure fields only
    // otherwise, the second part only for a split duty.
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    TRng rng(seed, 8);
    for (int i = 0; i < PropertyCases; ++i) {
        TDutyInput input = MixedInput(rng);
        // Forced unsplit, so the whole second part counts as unused.
        input.SplitDuty = false;
        TDutyInput changed = input;
        if (input.StartMode == kelvane::smPositioning) {
            // The extra wild draws come after the input's own, from the same generator, so they
            // stay replayable.
            changed.DepartureHour = WildValue(rng);
            changed.DepartureMinute = WildValue(rng);
        } else {
            changed.StartHour = WildValue(rng);
            changed.StartMinute = WildValue(rng);
        }
        changed.SecondDepartureHour = WildValue(rng);
        changed.SecondDepartureMinute = WildValue(rng);
        changed.SecondEndHour = WildValue(rng);
        changed.SecondEndMinute = WildValue(rng);
        // Same compares every field, so any effect of the unused fields, notices included, fails
        // the test.
        ASSERT_TRUE(Same(kelvane::ComputeDuty(changed), kelvane::ComputeDuty(input)))
            << "case " << i << " " << Describe(input) << " changed to " << Describe(changed);
    }
}

TEST(DutyProperties, SplittingKeepsTheFirstPartAndLeavesNoTrace)
{
    // A split duty keeps F and M of its first part and adds its own notices
    // after the others; computing it never alters a later unsplit duty.
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    TRng rng(seed, 9);
    for (int i = 0; i < PropertyCases; ++i) {
        TDutyInput plain = MixedInput(rng);
        plain.SplitDuty = false;
        TDutyInput split = plain;
        split.SplitDuty = true;

        // The unsplit duty is computed before and after the split one; any state a split
        // computation kept between calls would show up as a difference.
        const TDutyResult before = kelvane::ComputeDuty(plain);
        const TDutyResult splitResult = kelvane::ComputeDuty(split);
        const TDutyResult after = kelvane::ComputeDuty(plain);

        ASSERT_TRUE(Same(after, before)) << "case " << i << " " << Describe(plain);
        ASSERT_EQ(splitResult.FirstFlightDuty, before.FirstFlightDuty) << "case " << i << " " << Describe(split);
        ASSERT_EQ(splitResult.MaxFlightDuty, before.MaxFlightDuty) << "case " << i << " " << Describe(split);
        ASSERT_GE(splitResult.Notices.size(), before.Notices.size()) << "case " << i << " " << Describe(split);
        // The earlier ASSERT_GE keeps this iterator arithmetic within the vector. The split duty's
        // first notices must be exactly the unsplit ones, so split notices are only appended.
        const std::vector<TNoticeKind> prefix(splitResult.Notices.begin(),
                                              splitResult.Notices.begin()
                                                  + static_cast<std::ptrdiff_t>(before.Notices.size()));
        ASSERT_EQ(prefix, before.Notices) << "case " << i << " " << Describe(split);
    }
}

TEST(DutyProperties, UnplannedExtensionOfBasicCrewDiscardsThePlannedOne)
{
    const std::uint64_t seed = BaseSeed();
    SCOPED_TRACE(SeedNote(seed));
    TRng rng(seed, 10);
    for (int i = 0; i < PropertyCases; ++i) {
        TDutyInput input = MixedInput(rng);
        // Basic crew with an unplanned extension, compared with and without the planned flag: M
        // must not change.
        input.Crew = kelvane::ckBasic;
        input.UnplannedExtension = true;
        input.PlannedExtension = false;
        TDutyInput planned = input;
        planned.PlannedExtension = true;
        // Neither the granted hour nor the night cap survives.
        ASSERT_EQ(kelvane::ComputeDuty(planned).MaxFlightDuty, kelvane::ComputeDuty(input).MaxFlightDuty)
            << "case " << i << " " << Describe(planned);
    }
}

} // namespace
