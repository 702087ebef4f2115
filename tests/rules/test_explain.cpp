// ExplainDuty: the build-up of the maximum FDP, the latest legal end and the
// two split-duty searches. Worked duties whose values are known by hand, then
// randomised duties checked against ComputeDuty and the reference model.

#include "ReferenceModel.h"

#include "rules/DutyRules.h"
#include "tests/rules/DutyBuilders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace kelvane {

// Printed by GoogleTest when a step or a found time differs.
void PrintTo(const TLimitStep& s, std::ostream* os)
{
    *os << "{kind " << static_cast<int>(s.Kind) << ", minutes " << s.Minutes << ", limit "
        << s.Limit << ", base " << s.Base << ", legs " << s.Legs << ", refused by "
        << static_cast<int>(s.RefusedBy) << "}";
}

// Prints clock times when EXPECT_EQ on the optional search results fails.
void PrintTo(const TClockTime& t, std::ostream* os)
{
    *os << "{" << t.Hour << ":" << t.Minute << ", day " << t.Day << ", clock " << t.Clock << "}";
}

// Field-by-field equality, so that EXPECT_EQ can compare vectors of steps and optional clock
// times.
bool operator==(const TLimitStep& a, const TLimitStep& b)
{
    return a.Kind == b.Kind && a.Minutes == b.Minutes && a.Limit == b.Limit && a.Base == b.Base &&
           a.Legs == b.Legs && a.RefusedBy == b.RefusedBy;
}

// Clock is compared as well, so a row must get the saturated or exact clock value right, not only
// the time of day.
bool operator==(const TClockTime& a, const TClockTime& b)
{
    return a.Hour == b.Hour && a.Minute == b.Minute && a.Day == b.Day && a.Clock == b.Clock;
}

namespace {

constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();

using namespace build;

// The defaults make a step that is neither the leg step nor a refusal. Because operator== compares
// all six fields, the rows then expect 0 legs and nkTimesInvalid as RefusedBy on every such step.
TLimitStep Step(TLimitStepKind kind, std::int32_t minutes, std::int32_t limit, std::int32_t base,
                std::int32_t legs = 0, TNoticeKind refusedBy = nkTimesInvalid)
{
    return {kind, minutes, limit, base, legs, refusedBy};
}

// A refusal leaves the limit where it is: no minutes, and the same value as both base and limit.
TLimitStep Refused(std::int32_t limit, TNoticeKind by)
{
    return Step(lsPlannedRefused, 0, limit, limit, 0, by);
}

// Clock counts whole days of 1440 minutes plus the time of day: At(5, 20, 1) is 1760.
TClockTime At(std::int32_t hour, std::int32_t minute, std::int32_t day)
{
    return {hour, minute, day, day * 1440 + hour * 60 + minute};
}

// The hh:mm the window shows one minute after (or before) a found time, as
// it would type it into the fields: 23:59 is followed by 00:00.
struct THourMinute {
    std::int32_t Hour, Minute;
};

// The double modulo keeps the time of day in 0 to 1439 for a negative sum: 00:00 shifted by -1
// gives -1 % 1440 = -1, plus 1440, so 23:59. The day is dropped because the fields hold only
// hh:mm.
THourMinute Shift(const TClockTime& t, std::int32_t minutes)
{
    const std::int32_t value = ((t.Hour * 60 + t.Minute + minutes) % 1440 + 1440) % 1440;
    return {value / 60, value % 60};
}

// Like the other With helpers, it replaces one pair of fields on a copy and keeps the rest of the
// duty as entered.
TDutyInput WithEnd(TDutyInput in, THourMinute t)
{
    in.EndHour = t.Hour;
    in.EndMinute = t.Minute;
    return in;
}

TDutyInput WithSecondDeparture(TDutyInput in, THourMinute t)
{
    in.SecondDepartureHour = t.Hour;
    in.SecondDepartureMinute = t.Minute;
    return in;
}

TDutyInput WithSecondEnd(TDutyInput in, THourMinute t)
{
    in.SecondEndHour = t.Hour;
    in.SecondEndMinute = t.Minute;
    return in;
}

// The found time as it would be typed back into the fields.
THourMinute Fields(const TClockTime& t)
{
    return {t.Hour, t.Minute};
}

bool BreakNotice(const TDutyResult& r)
{
    for (TNoticeKind kind : r.Notices) {
        if (kind == nkSplitBreak)
            return true;
    }
    return false;
}

// What the window promises for every value it shows: at the value the rule
// holds, a minute past it (before it, for the departure) it does not.
::testing::AssertionResult HoldsAtItsBoundary(const TDutyInput& in, const TDutyExplanation& x)
{
    // Adds the input's end, legs and split flag to the message, so the failing duty can be found.
    auto fail = [&](const char* what) {
        std::ostringstream text;
        text << what << " for input end " << in.EndHour << ":" << in.EndMinute << ", legs "
             << in.Legs << ", split " << in.SplitDuty;
        return ::testing::AssertionFailure() << text.str();
    };
    // The hour and minute must lie within a clock, the day must not be negative, and Clock must
    // agree with them, computed in long long. Clock may instead be saturated at Int32Max when the
    // true value lies past the 32-bit range, as in SecondDepartureBeyondThe32BitRange.
    auto sane = [](const TClockTime& t) {
        return t.Hour >= 0 && t.Hour <= 23 && t.Minute >= 0 && t.Minute <= 59 && t.Day >= 0 &&
               (static_cast<long long>(t.Day) * 1440 + t.Hour * 60 + t.Minute ==
                    static_cast<long long>(t.Clock) ||
                t.Clock == Int32Max);
    };
    if (const auto& t = x.LatestLegalEnd) {
        if (!sane(*t))
            return fail("latest legal end out of range");
        // Types the found end back in and requires a legal duty there and an illegal one a minute
        // later; Shift turns 23:59 into 00:00.
        if (!ComputeDuty(WithEnd(in, Fields(*t))).Legal)
            return fail("illegal at the latest legal end");
        if (ComputeDuty(WithEnd(in, Shift(*t, 1))).Legal)
            return fail("still legal one minute after the latest legal end");
    }
    if (const auto& t = x.EarliestSecondDeparture) {
        if (!sane(*t))
            return fail("earliest second departure out of range");
        // For the departure the boundary runs the other way: no break notice at the found time,
        // and a break notice one minute earlier.
        if (BreakNotice(ComputeDuty(WithSecondDeparture(in, Fields(*t)))))
            return fail("break notice at the earliest second departure");
        if (!BreakNotice(ComputeDuty(WithSecondDeparture(in, Shift(*t, -1)))))
            return fail("no break notice one minute before the earliest second departure");
    }
    if (const auto& t = x.LatestSecondEnd) {
        if (!sane(*t))
            return fail("latest second end out of range");
        // The split total must be within 720 at the found second end and past it a minute later.
        if (ComputeDuty(WithSecondEnd(in, Fields(*t))).SplitFlightDuty > 720)
            return fail("over 12 hours at the latest second end");
        if (ComputeDuty(WithSecondEnd(in, Shift(*t, 1))).SplitFlightDuty <= 720)
            return fail("within 12 hours one minute after the latest second end");
    }
    return ::testing::AssertionSuccess();
}

// ---- the build-up of the limit --------------------------------------------

struct TBuildUpCase {
    const char* Name;
    TDutyInput Input;
    // A rule that does not move the limit has no step, as night_cap_not_needed shows; a refusal is
    // the exception and appears with zero minutes.
    std::vector<TLimitStep> Steps;
};

class BuildUpTest : public testing::TestWithParam<TBuildUpCase> {};

TEST_P(BuildUpTest, ListsEveryStepThatMovedTheLimit)
{
    const TBuildUpCase& c = GetParam();
    const TDutyExplanation x = ExplainDuty(c.Input);
    EXPECT_EQ(x.LimitSteps, c.Steps);
    // The last step's limit must equal the maximum FDP that ComputeDuty returns for the same
    // input.
    EXPECT_EQ(c.Steps.back().Limit, ComputeDuty(c.Input).MaxFlightDuty);
}

// Worked build-ups: four_legs_end_inside_planned_granted goes from 780, -60 for four legs to 720,
// -30 for the end at 03:00 (half of 60 minutes in the WOCL) to 690, then +60 for the planned hour
// to 750. unplanned_after_night_cap has the one step whose base is not the previous limit: a basic
// crew's unplanned hours sit on 660, the limit before extensions, so 705 goes to 780, a change of
// 75.
INSTANTIATE_TEST_SUITE_P(
    Limit, BuildUpTest,
    testing::Values(
        TBuildUpCase{"two_legs_basic_only", Home(7, 0, 15, 0), {Step(lsBasic, 780, 780, 0)}},
        TBuildUpCase{"typed_zero_legs_cut_as_six",
                     Legs(Home(7, 0, 15, 0), 0),
                     {Step(lsBasic, 780, 780, 0), Step(lsLegs, -120, 660, 780, 0)}},
        TBuildUpCase{"seven_legs_cut_as_six",
                     Legs(Home(7, 0, 15, 0), 7),
                     {Step(lsBasic, 780, 780, 0), Step(lsLegs, -120, 660, 780, 7)}},
        TBuildUpCase{"start_inside_capped_at_two_hours",
                     Away(3, 0, 12, 0),
                     {Step(lsBasic, 780, 780, 0), Step(lsWoclStartInside, -120, 660, 780)}},
        TBuildUpCase{"start_inside_five_minutes",
                     Positioning(5, 55, 12, 0),
                     {Step(lsBasic, 780, 780, 0), Step(lsWoclStartInside, -5, 775, 780)}},
        TBuildUpCase{"end_inside_rounds_up",
                     Home(19, 0, 2, 5),
                     {Step(lsBasic, 780, 780, 0), Step(lsWoclEndInside, -3, 777, 780)}},
        TBuildUpCase{
            "end_at_0200_touches_nothing", Home(18, 0, 2, 0), {Step(lsBasic, 780, 780, 0)}},
        TBuildUpCase{"encompassing_from_before_0200",
                     Positioning(1, 59, 7, 0),
                     {Step(lsBasic, 780, 780, 0), Step(lsWoclEncompassing, -120, 660, 780)}},
        TBuildUpCase{"encompassing_overnight",
                     Positioning(22, 0, 7, 0),
                     {Step(lsBasic, 780, 780, 0), Step(lsWoclEncompassing, -120, 660, 780)}},
        TBuildUpCase{"four_legs_end_inside_planned_granted",
                     Planned(Legs(Positioning(18, 0, 3, 0), 4)),
                     {Step(lsBasic, 780, 780, 0), Step(lsLegs, -60, 720, 780, 4),
                      Step(lsWoclEndInside, -30, 690, 720), Step(lsPlannedGranted, 60, 750, 690)}},
        TBuildUpCase{"planned_refused_six_legs",
                     Planned(Legs(Home(8, 0, 15, 0), 6)),
                     {Step(lsBasic, 780, 780, 0), Step(lsLegs, -120, 660, 780, 6),
                      Refused(660, nkExtensionSixLegs)}},
        TBuildUpCase{"planned_refused_five_legs_in_wocl",
                     Planned(Legs(Home(16, 0, 3, 0), 5)),
                     {Step(lsBasic, 780, 780, 0), Step(lsLegs, -90, 690, 780, 5),
                      Step(lsWoclEndInside, -30, 660, 690), Refused(660, nkExtensionWoclFiveLegs)}},
        TBuildUpCase{"planned_refused_four_legs_long_overlap",
                     Planned(Legs(Positioning(2, 30, 12, 0), 4)),
                     {Step(lsBasic, 780, 780, 0), Step(lsLegs, -60, 720, 780, 4),
                      Step(lsWoclStartInside, -120, 600, 720),
                      Refused(600, nkExtensionWoclThreeFourLegs)}},
        // The cap applies to a start from 22:00 to 04:59 only when it lowers the limit.
        TBuildUpCase{"night_cap_lowers",
                     Planned(Positioning(23, 0, 8, 0)),
                     {Step(lsBasic, 780, 780, 0), Step(lsWoclEncompassing, -120, 660, 780),
                      Step(lsPlannedGranted, 60, 720, 660), Step(lsNightCap, -15, 705, 720)}},
        TBuildUpCase{"night_cap_not_needed",
                     Planned(Legs(Positioning(4, 30, 14, 0), 4)),
                     {Step(lsBasic, 780, 780, 0), Step(lsLegs, -60, 720, 780, 4),
                      Step(lsWoclStartInside, -90, 630, 720),
                      Step(lsPlannedGranted, 60, 690, 630)}},
        TBuildUpCase{"augmented_replaces",
                     Crew(Legs(Home(8, 0, 15, 0), 5), ckAugmented),
                     {Step(lsBasic, 780, 780, 0), Step(lsLegs, -90, 690, 780, 5),
                      Step(lsAugmentedCrew, 270, 960, 690)}},
        TBuildUpCase{"doubled_replaces_the_capped_limit",
                     Crew(Planned(Positioning(23, 0, 8, 0)), ckDoubled),
                     {Step(lsBasic, 780, 780, 0), Step(lsWoclEncompassing, -120, 660, 780),
                      Step(lsPlannedGranted, 60, 720, 660), Step(lsNightCap, -15, 705, 720),
                      Step(lsDoubledCrew, 375, 1080, 705)}},
        // Basic crew: the unplanned hours go on the limit before the planned
        // hour, which falls away with the cap.
        TBuildUpCase{"unplanned_after_planned_hour",
                     Unplanned(Planned(Home(8, 0, 22, 30))),
                     {Step(lsBasic, 780, 780, 0), Step(lsPlannedGranted, 60, 840, 780),
                      Step(lsUnplannedBasic, 60, 900, 780)}},
        TBuildUpCase{"unplanned_after_night_cap",
                     Unplanned(Planned(Positioning(23, 0, 8, 0))),
                     {Step(lsBasic, 780, 780, 0), Step(lsWoclEncompassing, -120, 660, 780),
                      Step(lsPlannedGranted, 60, 720, 660), Step(lsNightCap, -15, 705, 720),
                      Step(lsUnplannedBasic, 75, 780, 660)}},
        TBuildUpCase{"unplanned_after_refusal",
                     Unplanned(Planned(Legs(Home(8, 0, 15, 0), 6))),
                     {Step(lsBasic, 780, 780, 0), Step(lsLegs, -120, 660, 780, 6),
                      Refused(660, nkExtensionSixLegs), Step(lsUnplannedBasic, 120, 780, 660)}},
        TBuildUpCase{"unplanned_augmented",
                     Unplanned(Crew(Home(8, 0, 23, 0), ckAugmented)),
                     {Step(lsBasic, 780, 780, 0), Step(lsAugmentedCrew, 180, 960, 780),
                      Step(lsUnplannedCrew, 180, 1140, 960)}},
        TBuildUpCase{"unplanned_doubled_after_planned",
                     Unplanned(Crew(Planned(Home(8, 0, 23, 0)), ckDoubled)),
                     {Step(lsBasic, 780, 780, 0), Step(lsPlannedGranted, 60, 840, 780),
                      Step(lsDoubledCrew, 240, 1080, 840),
                      Step(lsUnplannedCrew, 180, 1260, 1080)}}),
    [](const testing::TestParamInfo<TBuildUpCase>& row) { return std::string(row.param.Name); });

// ---- the latest legal end and the split searches --------------------------

struct TSearchCase {
    const char* Name;
    TDutyInput Input;
    // Each optional is empty where no hh:mm meets its rule.
    std::optional<TClockTime> LatestLegalEnd;
    std::optional<TClockTime> EarliestSecondDeparture;
    std::optional<TClockTime> LatestSecondEnd;
};

class SearchTest : public testing::TestWithParam<TSearchCase> {};

TEST_P(SearchTest, FindsTheBoundary)
{
    const TSearchCase& c = GetParam();
    const TDutyExplanation x = ExplainDuty(c.Input);
    EXPECT_EQ(x.LatestLegalEnd, c.LatestLegalEnd);
    EXPECT_EQ(x.EarliestSecondDeparture, c.EarliestSecondDeparture);
    EXPECT_EQ(x.LatestSecondEnd, c.LatestSecondEnd);
    // Besides matching the row, each found time must hold at its own boundary when typed back in.
    EXPECT_TRUE(HoldsAtItsBoundary(c.Input, x));
}

// The empty optional, for rows where a search finds nothing.
const std::optional<TClockTime> None;

// The last rows traced: augmented_unplanned starts at 07:00 (420) with M = 960 + 180 = 1140, so
// its latest end is 1560, 02:00 the next day. doubled_unplanned_21_hours gives 420 + 1260 = 1680,
// 04:00. In the two none rows an error notice, the refused extension or the augmented leg count,
// makes every end illegal.
INSTANTIATE_TEST_SUITE_P(
    LatestLegalEnd, SearchTest,
    testing::Values(
        // S = 360, M = 780.
        TSearchCase{"limit_binds_the_same_day", Home(7, 0, 15, 0), At(19, 0, 0), None, None},
        // S = 240 inside the WOCL, M = 660.
        TSearchCase{"start_inside_wocl", Home(5, 0, 12, 0), At(15, 0, 0), None, None},
        // S = 60; every end after 06:00 encompasses the WOCL, M = 660.
        TSearchCase{"encompassing", Positioning(1, 0, 7, 0), At(12, 0, 0), None, None},
        // S = 1080; an end at 05:20 gives F = 680 and M = 780 - 100; at 05:21
        // F = 681 against M = 679.
        TSearchCase{"end_inside_wocl_next_day", Positioning(18, 0, 2, 0), At(5, 20, 1), None, None},
        // An illegal duty: the answer lies before the entered end 06:00.
        TSearchCase{"earlier_than_an_illegal_entered_end", Home(18, 0, 6, 0), At(4, 40, 1), None,
                    None},
        // S = 1380, encompassing with the planned hour 720, capped to 705.
        TSearchCase{"night_cap", Planned(Positioning(23, 0, 8, 0)), At(10, 45, 1), None, None},
        // Five legs with the planned hour: M = 750 is far, but every end
        // after 02:00 touches the WOCL and refuses the extension.
        TSearchCase{"notice_binds_before_the_limit", Planned(Legs(Positioning(20, 0, 23, 0), 5)),
                    At(2, 0, 1), None, None},
        TSearchCase{"augmented_unplanned", Unplanned(Crew(Home(8, 0, 23, 0), ckAugmented)),
                    At(2, 0, 1), None, None},
        TSearchCase{"doubled_unplanned_21_hours", Unplanned(Crew(Home(8, 0, 23, 0), ckDoubled)),
                    At(4, 0, 1), None, None},
        TSearchCase{"none_six_legs_planned", Planned(Legs(Home(8, 0, 15, 0), 6)), None, None, None},
        TSearchCase{"none_augmented_five_legs", Crew(Legs(Home(8, 0, 15, 0), 5), ckAugmented), None,
                    None, None}),
    [](const testing::TestParamInfo<TSearchCase>& row) { return std::string(row.param.Name); });

// In none_legal_end_augmented_split the split crew notice makes every end illegal. The two split
// searches still answer, because their boundaries are defined by the break notice and the total
// alone.
INSTANTIATE_TEST_SUITE_P(
    SplitDuty, SearchTest,
    testing::Values(
        // S = 360, E = 660, S2 = 990, E2 = 1260. The first part may end at
        // 13:00, where the break (990 - 810 = 180) and the total (720) both
        // reach their limits; the second departure may be 15:00 (four hours
        // after the first end); the total allows E2 - S2 = 390, so 23:00.
        TSearchCase{"ordinary", Split(Home(7, 0, 11, 0), 17, 0, 21, 0), At(13, 0, 0), At(15, 0, 0),
                    At(23, 0, 0)},
        // S2 = 690. Ends up to 08:00 leave the break, 08:01 to 11:30 (the
        // entered 09:00 among them) do not; from 11:31 the second part moves
        // to the next day and the duty is legal again until the total
        // reaches 12 hours at 16:00.
        TSearchCase{"second_part_moves_to_the_next_day", Split(Home(7, 0, 9, 0), 12, 0, 13, 0),
                    At(16, 0, 0), At(13, 0, 0), At(20, 0, 0)},
        // First part 20:00 to 02:00 (E = 1560); the second part starts at
        // 06:30 the next day (S2 = 1830), so the first may end at 03:00.
        TSearchCase{"first_part_past_midnight", Split(Positioning(20, 0, 2, 0), 7, 0, 9, 0),
                    At(3, 0, 1), At(6, 0, 1), At(12, 0, 1)},
        // S2 = 2730 (21:30 the next day); its latest end is 03:00 two days on.
        // The first part may end at 06:00, where the total reaches 12 hours.
        TSearchCase{"second_end_two_days_on", Split(Positioning(20, 0, 2, 0), 22, 0, 23, 0),
                    At(6, 0, 1), At(6, 0, 1), At(3, 0, 2)},
        // First end 22:00: every departure up to 22:29 moves to the next day,
        // and the earliest one leaving the break is 02:00 the next day.
        TSearchCase{"earliest_departure_after_midnight", Split(Home(14, 0, 22, 0), 2, 30, 5, 0),
                    At(21, 30, 0), At(2, 0, 1), At(4, 30, 1)},
        // F = 690: only a second part of no length, ending at its start
        // 22:30, keeps the total at 720.
        TSearchCase{"second_part_of_no_length", Split(Home(7, 0, 17, 30), 23, 0, 23, 30),
                    At(16, 30, 0), At(21, 30, 0), At(22, 30, 0)},
        // F = 780: no second end keeps the total within 12 hours.
        TSearchCase{"none_second_end_first_part_too_long", Split(Home(7, 0, 19, 0), 23, 0, 23, 30),
                    At(16, 30, 0), At(23, 0, 0), None},
        // First part 22:00 to 21:00 the next day (E = 2700): no departure the
        // fields can hold leaves the break after it, and no second end the
        // total; a first part ending by 03:00 would be legal.
        TSearchCase{"none_departure_first_part_ends_late",
                    Split(Positioning(22, 0, 21, 0), 7, 0, 9, 0), At(3, 0, 1), None, None},
        TSearchCase{"none_legal_end_augmented_split",
                    Crew(Split(Home(7, 0, 11, 0), 17, 0, 21, 0), ckAugmented), None, At(15, 0, 0),
                    At(23, 0, 0)}),
    [](const testing::TestParamInfo<TSearchCase>& row) { return std::string(row.param.Name); });

TEST(ExplainDuty, ReportsTheTimesAfterRollover)
{
    // The start 20:00 is 1200, and the end 02:00 rolls to 1560. The second departure 07:00 less 30
    // (390) lies before that end and moves to 1830, and its end 09:00 (540) moves to 1980.
    TDutyExplanation x = ExplainDuty(Split(Positioning(20, 0, 2, 0), 7, 0, 9, 0));
    EXPECT_EQ(x.Start, 1200);
    EXPECT_EQ(x.End, 1560);
    EXPECT_EQ(x.SecondStart, 1830);
    EXPECT_EQ(x.SecondEnd, 1980);

    // The same times, not split: no second part, and no split searches.
    TDutyInput plain = Positioning(20, 0, 2, 0);
    // The second-part fields are filled but SplitDuty stays false, so they must have no effect.
    plain.SecondDepartureHour = 7;
    plain.SecondEndHour = 9;
    x = ExplainDuty(plain);
    EXPECT_EQ(x.End, 1560);
    EXPECT_EQ(x.SecondStart, 0);
    EXPECT_EQ(x.SecondEnd, 0);
    EXPECT_FALSE(x.EarliestSecondDeparture.has_value());
    EXPECT_FALSE(x.LatestSecondEnd.has_value());
}

TEST(ExplainDuty, SecondDepartureBeyondThe32BitRange)
{
    // S2 = INT32_MAX hours less 30 minutes, 128849018790: the second end is
    // moved on by 89478485 days, past what a 32-bit clock value can hold.
    // The total keeps E2 - S2 <= 390, so E2 = 128849019180, 13:00 that day.
    const TDutyInput in = Split(Home(7, 0, 11, 0), Int32Max, 0, 12, 0);
    const TDutyExplanation x = ExplainDuty(in);
    ASSERT_TRUE(x.LatestSecondEnd.has_value());
    EXPECT_EQ(x.LatestSecondEnd->Hour, 13);
    EXPECT_EQ(x.LatestSecondEnd->Minute, 0);
    EXPECT_EQ(x.LatestSecondEnd->Day, 89478485);
    // Day, hour and minute stay exact, while Clock saturates at Int32Max.
    EXPECT_EQ(x.LatestSecondEnd->Clock, Int32Max);
    // The second start saturates the same way.
    EXPECT_EQ(x.SecondStart, Int32Max);
    EXPECT_TRUE(HoldsAtItsBoundary(in, x));
}

// ---- randomised ---------------------------------------------------------------

// splitmix64, seeded with a fixed value: the same duties on every run.
class TRng {
public:
    // The seed is the whole state, so equal seeds give equal sequences.
    explicit TRng(std::uint64_t seed) : State(seed) {}

    std::uint64_t Next()
    {
        // Advances the state by a fixed step and mixes it with shifts and multiplications;
        // everything is unsigned 64-bit, so the wrap-around is defined.
        State += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = State;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Returns a value in [low, high] with both ends included. The span is computed in unsigned 64
    // bits, so the full 32-bit range of 2^32 values fits; callers keep low and high within int32,
    // so the cast back is exact.
    std::int32_t Int(long long low, long long high)
    {
        const auto span = static_cast<std::uint64_t>(high - low) + 1;
        return static_cast<std::int32_t>(low + static_cast<long long>(Next() % span));
    }

    // Uses the lowest bit of the next value.
    bool Coin() { return (Next() & 1U) != 0; }

    // Mostly what the window offers, sometimes a little outside it.
    std::int32_t Hour() { return Int(0, 9) < 8 ? Int(0, 23) : Int(-3, 50); }
    // As with Hour, 8 draws in 10 give a clock minute; the others fall from -70 to 130, which need
    // a borrow or pass the hour.
    std::int32_t Minute() { return Int(0, 9) < 8 ? Int(0, 59) : Int(-70, 130); }

    // Any 32-bit value, often one of the places where arithmetic goes wrong.
    std::int32_t Wild()
    {
        // The 32-bit limits, 0 and ±1, the ends of an hour and of a day, and hours on either side
        // of the point where hours times 60 leaves the 32-bit range: 35791394 * 60 fits, 35791395
        // * 60 does not.
        static constexpr std::int32_t Edges[] = {Int32Min, Int32Max,  0,        -1,   1,
                                                 59,       60,        1439,     1440, 35791394,
                                                 35791395, -35791394, -35791395};
        // Three equally likely kinds: an edge value, any 32-bit value, or a small value near the
        // clock.
        switch (Int(0, 2)) {
        case 0:
            return Edges[Int(0, static_cast<long long>(std::size(Edges)) - 1)];
        case 1:
            return Int(Int32Min, Int32Max);
        default:
            return Int(-70, 130);
        }
    }

private:
    std::uint64_t State;
};

TDutyInput OrdinaryDuty(TRng& rng)
{
    TDutyInput in;
    // Draws 0 to 2 and casts it to a start mode; the crew is drawn the same way.
    in.StartMode = static_cast<TStartMode>(rng.Int(0, 2));
    in.DepartureHour = rng.Hour();
    in.DepartureMinute = rng.Minute();
    in.StartHour = rng.Hour();
    in.StartMinute = rng.Minute();
    in.EndHour = rng.Hour();
    in.EndMinute = rng.Minute();
    // The range -1 to 9 covers the nonsense counts, the full leg reduction and both crew leg
    // notices.
    in.Legs = rng.Int(-1, 9);
    in.Crew = static_cast<TCrewKind>(rng.Int(0, 2));
    in.PlannedExtension = rng.Coin();
    // An unplanned extension in one draw of four.
    in.UnplannedExtension = rng.Int(0, 3) == 0;
    in.SplitDuty = rng.Coin();
    // The second part is filled even when SplitDuty is false, so an ignored second part is tested
    // too.
    in.SecondDepartureHour = rng.Hour();
    in.SecondDepartureMinute = rng.Minute();
    in.SecondEndHour = rng.Hour();
    in.SecondEndMinute = rng.Minute();
    return in;
}

TDutyInput WildDuty(TRng& rng)
{
    TDutyInput in;
    in.StartMode = static_cast<TStartMode>(rng.Int(0, 2));
    in.DepartureHour = rng.Wild();
    in.DepartureMinute = rng.Wild();
    in.StartHour = rng.Wild();
    in.StartMinute = rng.Wild();
    in.EndHour = rng.Wild();
    in.EndMinute = rng.Wild();
    // Legs may be any 32-bit value as well.
    in.Legs = rng.Wild();
    in.Crew = static_cast<TCrewKind>(rng.Int(0, 2));
    in.PlannedExtension = rng.Coin();
    in.UnplannedExtension = rng.Coin();
    in.SplitDuty = rng.Coin();
    in.SecondDepartureHour = rng.Wild();
    in.SecondDepartureMinute = rng.Wild();
    in.SecondEndHour = rng.Wild();
    in.SecondEndMinute = rng.Wild();
    return in;
}

// The build-up is consistent with itself, with the result and with the
// inputs that asked for each rule.
::testing::AssertionResult BuildUpAgrees(const TDutyInput& in, const TDutyExplanation& x)
{
    // A failure prints the whole input through Describe.
    auto fail = [&](const std::string& what) {
        return ::testing::AssertionFailure() << what << " for " << Describe(in);
    };
    const std::vector<TLimitStep>& steps = x.LimitSteps;
    // The first step must be the basic 780 minutes with base 0.
    if (steps.empty() || !(steps.front() == Step(lsBasic, 780, 780, 0)))
        return fail("does not start with the basic 13 hours");
    if (steps.back().Limit != x.Result.MaxFlightDuty)
        return fail("ends at " + std::to_string(steps.back().Limit) + ", not at the maximum FDP " +
                    std::to_string(x.Result.MaxFlightDuty));
    // The last step is also compared with the exact, unsaturated limit from
    // reference::ComputeDuty.
    const long long exactMax = reference::ComputeDuty(in).M;
    if (steps.back().Limit != exactMax)
        return fail("ends away from the reference model's limit " + std::to_string(exactMax));

    // Which planned, crew and unplanned steps were seen; they are checked against the input after
    // the loop.
    bool planned = false, crew = false, unplanned = false;
    // The limit after the last reduction, or 780 if there is none; a basic crew's unplanned step
    // must sit on it.
    std::int32_t beforeExtensions = 780;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const TLimitStep& s = steps[i];
        const TLimitStep& previous = steps[i - 1];
        // Kinds must rise strictly, so each kind appears at most once and in the order of the
        // enum.
        if (s.Kind <= previous.Kind)
            return fail("steps out of order or repeated");
        // Minutes is always the change from the previous limit, even for the unplanned basic step,
        // whose base differs.
        if (s.Minutes != s.Limit - previous.Limit)
            return fail("a step's minutes are not its change");
        if (s.Kind != lsUnplannedBasic && s.Base != previous.Limit)
            return fail("a step does not build on the previous limit");
        // Kinds up to lsWoclEncompassing are the reductions, so each of them must lower the limit.
        if (s.Kind <= lsWoclEncompassing) {
            if (s.Minutes >= 0)
                return fail("a reduction that does not reduce");
            beforeExtensions = s.Limit;
        }
        if (s.Kind == lsLegs && s.Legs != in.Legs)
            return fail("the leg step does not carry the legs");
        switch (s.Kind) {
        case lsPlannedGranted:
            planned = true;
            if (s.Minutes != 60)
                return fail("the planned extension is not one hour");
            break;
        case lsPlannedRefused: {
            planned = true;
            bool raised = false;
            for (TNoticeKind kind : x.Result.Notices)
                raised = raised || kind == s.RefusedBy;
            // A refusal must change nothing and must name a notice that the result really carries.
            if (s.Minutes != 0 || !raised)
                return fail("a refusal without its notice");
            break;
        }
        case lsNightCap:
            // The cap appears only with a planned extension, and only when it lowers the limit to
            // 705.
            if (s.Limit != 705 || s.Minutes >= 0 || !in.PlannedExtension)
                return fail("a night cap that does not lower to 11:45");
            break;
        case lsAugmentedCrew:
        case lsDoubledCrew:
            crew = true;
            if (s.Limit != (s.Kind == lsAugmentedCrew ? 960 : 1080) ||
                in.Crew != (s.Kind == lsAugmentedCrew ? ckAugmented : ckDoubled))
                return fail("a crew step with the wrong limit or crew");
            break;
        case lsUnplannedBasic:
            unplanned = true;
            // As in unplanned_after_refusal: the limit before extensions, 660, becomes 780.
            if (s.Base != beforeExtensions || s.Limit != beforeExtensions + 120 ||
                in.Crew != ckBasic)
                return fail("the unplanned extension of a basic crew is not on the limit before "
                            "extensions");
            break;
        case lsUnplannedCrew:
            unplanned = true;
            if (s.Minutes != 180 || in.Crew == ckBasic)
                return fail("the unplanned extension of a crew is not three hours");
            break;
        default:
            break;
        }
    }
    // Each group of steps must appear exactly when the input asks for it: a planned step with a
    // planned extension, a crew step with any crew but the basic one, and an unplanned step with
    // an unplanned extension.
    if (planned != in.PlannedExtension || crew != (in.Crew != ckBasic) ||
        unplanned != in.UnplannedExtension)
        return fail("a step is missing or was not asked for");
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameResult(const TDutyInput& in, const TDutyResult& got)
{
    // Every result field must equal ComputeDuty's answer for the same input, with the notices in
    // the same order.
    const TDutyResult want = ComputeDuty(in);
    if (got.FirstFlightDuty == want.FirstFlightDuty &&
        got.SplitFlightDuty == want.SplitFlightDuty && got.DutyTime == want.DutyTime &&
        got.MaxFlightDuty == want.MaxFlightDuty && got.RestBasis == want.RestBasis &&
        got.Legal == want.Legal && got.Notices == want.Notices)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "ExplainDuty and ComputeDuty differ for " << Describe(in);
}

TEST(ExplainDutyRandom, BuildUpEndsAtTheMaximumAndResultMatchesComputeDuty)
{
    // A fixed seed gives the same 1500 duties on every run.
    TRng rng(20250917);
    for (int i = 0; i < 1500; ++i) {
        // Even cases use values near the clock, odd ones the wild 32-bit values.
        const TDutyInput in = (i % 2 == 0) ? OrdinaryDuty(rng) : WildDuty(rng);
        const TDutyExplanation x = ExplainDuty(in);
        // ASSERT stops at the first failing case and reports its index.
        ASSERT_TRUE(SameResult(in, x.Result)) << "case " << i;
        ASSERT_TRUE(BuildUpAgrees(in, x)) << "case " << i;
        ASSERT_TRUE(HoldsAtItsBoundary(in, x)) << "case " << i;
    }
}

// The searches against a brute force over the reference model: every hh:mm,
// rolled over by the rules' own description, the boundary with the latest
// (earliest) clock value.
struct TExpected {
    // Clock values after rollover, held in long long; each is empty where no boundary exists.
    std::optional<long long> LatestEnd, EarliestDeparture, LatestSecondEnd;
};

// The start of duty as reference::ComputeDuty derives it: the positioning start, otherwise the
// report time.
long long StartOf(const TDutyInput& in)
{
    if (in.StartMode == smPositioning)
        return static_cast<long long>(in.StartHour) * 60 + in.StartMinute;
    const reference::TExactReport r =
        reference::ReportTime(in.StartMode, in.DepartureHour, in.DepartureMinute);
    return r.Hour * 60 + r.Minute;
}

TExpected BruteForce(const TDutyInput& in)
{
    const long long start = StartOf(in);
    const long long rawEnd = static_cast<long long>(in.EndHour) * 60 + in.EndMinute;
    // The entered end, rolled by one day when it lies before the start.
    const long long end = rawEnd < start ? rawEnd + 1440 : rawEnd;
    long long secondStart =
        static_cast<long long>(in.SecondDepartureHour) * 60 + in.SecondDepartureMinute - 30;
    // The entered second departure less 30, moved a day when it lies before the first end.
    if (secondStart < end)
        secondStart += 1440;

    // For every hh:mm v, one of three fields is replaced by v and the result of its rule is
    // recorded, together with v's clock value after rollover.
    bool legal[1440], noBreakNotice[1440], withinTwelve[1440];
    long long endAt[1440], departureAt[1440], secondEndAt[1440];
    for (std::int32_t v = 0; v < 1440; ++v) {
        const THourMinute hm{v / 60, v % 60};
        legal[v] = reference::ComputeDuty(WithEnd(in, hm)).Legal;
        // The same one-day rollover as for the entered end: with a start of 1080, 02:00 (120)
        // becomes 1560.
        endAt[v] = v < start ? v + 1440 : v;
        const reference::TExactResult d = reference::ComputeDuty(WithSecondDeparture(in, hm));
        noBreakNotice[v] = true;
        for (TNoticeKind kind : d.Notices)
            noBreakNotice[v] = noBreakNotice[v] && kind != nkSplitBreak;
        // The departure's clock value is v itself, moved a day when v less 30 lies before the
        // first end.
        departureAt[v] = v - 30 < end ? v + 1440 : v;
        // Only the second end is replaced; the check is the split total within 720.
        withinTwelve[v] = reference::ComputeDuty(WithSecondEnd(in, hm)).T <= 720;
        long long secondEnd = v;
        // Moves on by as many whole days as it takes to reach the second start, so one pass of the
        // loop is enough.
        while (secondEnd < secondStart)
            secondEnd += 1440 * ((secondStart - secondEnd + 1439) / 1440);
        secondEndAt[v] = secondEnd;
    }
    TExpected e;
    for (std::int32_t v = 0; v < 1440; ++v) {
        // Neighbours wrap, as Shift does: after 23:59 comes 00:00, and before 00:00 comes 23:59.
        const std::int32_t next = (v + 1) % 1440, before = (v + 1439) % 1440;
        // A boundary is a minute where the duty is legal and a minute later it is not; among
        // several such minutes, the latest clock value wins.
        if (legal[v] && !legal[next] && (!e.LatestEnd || endAt[v] > *e.LatestEnd))
            e.LatestEnd = endAt[v];
        // Searched only for split duties, and here the earliest clock value wins.
        if (in.SplitDuty && noBreakNotice[v] && !noBreakNotice[before] &&
            (!e.EarliestDeparture || departureAt[v] < *e.EarliestDeparture))
            e.EarliestDeparture = departureAt[v];
        if (in.SplitDuty && withinTwelve[v] && !withinTwelve[next] &&
            (!e.LatestSecondEnd || secondEndAt[v] > *e.LatestSecondEnd))
            e.LatestSecondEnd = secondEndAt[v];
    }
    return e;
}

// Recomputed from day, hour and minute in long long, because the Clock field saturates at
// Int32Max.
std::optional<long long> ClockOf(const std::optional<TClockTime>& t)
{
    if (!t)
        return std::nullopt;
    return static_cast<long long>(t->Day) * 1440 + t->Hour * 60 + t->Minute;
}

TEST(ExplainDutyRandom, SearchesFindTheBoundaryABruteForceFinds)
{
    TRng rng(7771);
    // Counts cases with and without a latest legal end.
    int found = 0, none = 0;
    for (int i = 0; i < 150; ++i) {
        TDutyInput in = OrdinaryDuty(rng);
        // One case in three is made split, so the split searches run often.
        if (i % 3 == 0)
            in.SplitDuty = true;
        const TDutyExplanation x = ExplainDuty(in);
        const TExpected e = BruteForce(in);
        // The three searches are compared as clock values after rollover, not as fields.
        EXPECT_EQ(ClockOf(x.LatestLegalEnd), e.LatestEnd) << Describe(in);
        EXPECT_EQ(ClockOf(x.EarliestSecondDeparture), e.EarliestDeparture) << Describe(in);
        EXPECT_EQ(ClockOf(x.LatestSecondEnd), e.LatestSecondEnd) << Describe(in);
        (x.LatestLegalEnd ? found : none) += 1;
    }
    // The sample reaches both answers.
    EXPECT_GT(found, 20);
    // Both counts guard against a sample that never reaches one of the two outcomes.
    EXPECT_GT(none, 5);
}

} // namespace
} // namespace kelvane
