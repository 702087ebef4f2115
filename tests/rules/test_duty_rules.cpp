// Table tests of the duty rules: each row is one duty and everything the
// window would show for it.

#include "rules/DutyRules.h"
#include "tests/rules/DutyBuilders.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvane {
namespace {

using namespace build;

// ---- ReportTime and FormatClock -------------------------------------------

struct ReportCase {
    // Becomes the test name through the lambda given to INSTANTIATE_TEST_SUITE_P, so each row
    // needs a distinct name made of letters, digits and underscores.
    const char* name;
    TStartMode mode;
    // The entered departure, passed as typed, including values no clock shows.
    std::int32_t hour, minute;
    // The expected start of duty; nothing brings it back into clock range, so it may lie outside
    // it as well.
    std::int32_t wantHour, wantMinute;
};

class ReportTimeTest : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportTimeTest, DerivesStartOfDuty)
{
    const ReportCase& c = GetParam();
    const TReportTime got = ReportTime(c.mode, c.hour, c.minute);
    EXPECT_EQ(got.Hour, c.wantHour);
    EXPECT_EQ(got.Minute, c.wantMinute);
}

// The rows trace a single borrow of an hour. Home 07:30 less 60 gives minute -30, borrowed to
// 06:30. Only one borrow is made, so 07:-200 ends as 06:-200. The hour wraps by 24 only after a
// borrow: 25:30 becomes 24:30, and -3:70 keeps hour -3. With INT32_MIN as the hour, the borrow
// goes below the 32-bit range and the wrap brings it back to INT32_MIN + 23.
INSTANTIATE_TEST_SUITE_P(
    Rule, ReportTimeTest,
    testing::Values(
        ReportCase{"home_0730", smHomeBase, 7, 30, 6, 30},
        ReportCase{"away_0730", smAwayFromBase, 7, 30, 6, 45},
        ReportCase{"home_0000_wraps_to_2300", smHomeBase, 0, 0, 23, 0},
        ReportCase{"away_0040_borrow_and_wrap", smAwayFromBase, 0, 40, 23, 55},
        ReportCase{"away_0020", smAwayFromBase, 0, 20, 23, 35},
        ReportCase{"positioning_no_offset", smPositioning, 5, 10, 5, 10},
        ReportCase{"minute_75_no_borrow", smHomeBase, 7, 75, 7, 15},
        ReportCase{"minute_minus_10_one_borrow", smAwayFromBase, 7, -10, 6, 5},
        ReportCase{"minute_still_negative_after_borrow", smHomeBase, 7, -200, 6, -200},
        ReportCase{"hour_25_not_wrapped", smHomeBase, 25, 90, 25, 30},
        ReportCase{"hour_25_borrow_stays_24", smHomeBase, 25, 30, 24, 30},
        ReportCase{"negative_hour_without_borrow_stays", smHomeBase, -3, 70, -3, 10},
        ReportCase{"negative_hour_with_borrow_wraps_once", smHomeBase, -3, 10, 20, 10},
        ReportCase{"int32_min_minute", smHomeBase, 5, INT32_MIN, 4, INT32_MIN},
        ReportCase{"int32_min_hour_with_borrow", smHomeBase, INT32_MIN, 0, INT32_MIN + 23, 0},
        ReportCase{"int32_max_both", smAwayFromBase, INT32_MAX, INT32_MAX, INT32_MAX,
                   INT32_MAX - 45}),
    [](const testing::TestParamInfo<ReportCase>& row) { return std::string(row.param.name); });

// The expected texts split the minutes with truncating division, so both parts carry the sign: -90
// is -1 and -30, and -30 is 0 and -30. Neither part is padded, so 725 is 12 : 5, and INT32_MAX is
// 35791394 hours and 7 minutes.
TEST(FormatClock, WritesHoursAndMinutesWithoutPadding)
{
    const std::vector<std::pair<std::int32_t, std::string>> cases{
        {630, "10 : 30"}, {725, "12 : 5"}, {60, "1 : 0"},         {0, "0 : 0"},
        {-90, "-1 : -30"}, {545, "9 : 5"}, {-30, "0 : -30"},       {1440, "24 : 0"},
        {INT32_MAX, "35791394 : 7"},        {INT32_MIN, "-35791394 : -8"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatClock(value), text) << "value " << value;
}

// ---- ComputeDuty ----------------------------------------------------------

struct DutyCase {
    // The test name, as in ReportCase.
    const char* name;
    TDutyInput in;
    // Expected first-part FDP, total split FDP (0 when the duty is not split), duty time, maximum
    // FDP and rest basis, all in minutes.
    std::int32_t F, T, D, M, Rest;
    bool legal;
    std::vector<TNoticeKind> notices;
};

// Makes GoogleTest print only the row name for a failing case, not a byte dump of the whole
// struct.
void PrintTo(const DutyCase& c, std::ostream* os) { *os << c.name; }

class ComputeDutyTest : public testing::TestWithParam<DutyCase> {};

TEST_P(ComputeDutyTest, ComputesEveryResult)
{
    const DutyCase& c = GetParam();
    // Example from second_end_moves_until_after_its_start: the second departure 23:55 less 30 is
    // 1405. That lies before the first end, 01:00 the next day (1500), so it moves to 2845. The
    // second end 02:00 (120) moves one day to 1560, is still earlier, and moves one more whole day
    // to 3000. This gives T = 420 + 30 + 155 = 605.
    const TDutyResult r = ComputeDuty(c.in);
    // F is the end minus the start after rollover. Home(19, 0, 2, 5) starts at 18:00 (1080) and
    // ends at 02:05 moved to the next day (1565), so F = 485. In Home(0, 30, 8, 0) the start wraps
    // to 23:30 (1410), so the end 480 rolls to 1920 and F = 510.
    EXPECT_EQ(r.FirstFlightDuty, c.F);
    // T is the first FDP plus 30 minutes plus the second part: legal_split gives 300 + 30 + 270 =
    // 600. T stays 0 when the duty is not split.
    EXPECT_EQ(r.SplitFlightDuty, c.T);
    // D is F + 30 when the duty is not split. For a split duty it runs from the start to the
    // second end plus 30, less half of any break longer than 480 minutes. break_of_485 gives 990 -
    // 242 = 748, while a break of exactly 480 is not halved and leaves 990.
    EXPECT_EQ(r.DutyTime, c.D);
    // Worked limits: end_0205 ends 5 minutes into the WOCL, and half of that rounded up, 3, gives
    // 777. planned_three_legs_end_0401 has 780 - 30 for three legs and - 61 for the end, and its
    // extension is refused, so 689; ending at 04:00 instead, the hour is granted and M is 750. In
    // unplanned_discards_planned_and_cap a basic crew's unplanned hours go on the limit before
    // extensions, 780 + 120 = 900.
    EXPECT_EQ(r.MaxFlightDuty, c.M);
    // The rest basis is the duty time, or the total when the break is 480 or more:
    // break_of_exactly_480 gives 480 against a duty time of 990.
    EXPECT_EQ(r.RestBasis, c.Rest);
    // Legal needs F within M, a split total within 720 and no error notice.
    // fdp_equal_to_limit_is_legal passes at 780 against 780, while total_over_12_hours fails at a
    // total of 870 with no notice at all.
    EXPECT_EQ(r.Legal, c.legal);
    // Compared as a sequence, so order matters: extension refusal, crew leg count, unplanned
    // warning, then split crew and split break, as notices_in_order and
    // split_after_notices_of_extension show.
    EXPECT_EQ(r.Notices, c.notices);
}

// Shared by the three ComputeDutyTest instantiations below.
const auto CaseName = [](const testing::TestParamInfo<DutyCase>& row) {
    return std::string(row.param.name);
};

// Basic crew, no extension: the leg and WOCL reductions.
INSTANTIATE_TEST_SUITE_P(
    BasicLimit, ComputeDutyTest,
    testing::Values(
        DutyCase{"typical_home_0700_to_1500", Home(7, 0, 15, 0), 540, 0, 570, 780, 570, true, {}},
        DutyCase{"start_inside_wocl_0500", Home(5, 0, 15, 0), 660, 0, 690, 660, 690, true, {}},
        DutyCase{"start_reduction_capped_at_120", Away(3, 0, 12, 0), 585, 0, 615, 660, 615, true, {}},
        DutyCase{"positioning_0555_reduces_5", Positioning(5, 55, 15, 0), 545, 0, 575, 775, 575, true, {}},
        DutyCase{"positioning_0559_reduces_1", Positioning(5, 59, 15, 0), 541, 0, 571, 779, 571, true, {}},
        DutyCase{"positioning_0200_reduces_120", Positioning(2, 0, 10, 0), 480, 0, 510, 660, 510, true, {}},
        DutyCase{"positioning_0600_outside", Positioning(6, 0, 15, 0), 540, 0, 570, 780, 570, true, {}},
        DutyCase{"end_0205_inside_rounds_up", Home(19, 0, 2, 5), 485, 0, 515, 777, 515, true, {}},
        DutyCase{"end_0200_outside", Home(18, 0, 2, 0), 540, 0, 570, 780, 570, true, {}},
        DutyCase{"end_0600_inside_full", Home(18, 0, 6, 0), 780, 0, 810, 660, 810, false, {}},
        DutyCase{"encompassing_start_0100_end_0700", Positioning(1, 0, 7, 0), 360, 0, 390, 660, 390, true, {}},
        DutyCase{"encompassing_start_0159", Positioning(1, 59, 7, 0), 301, 0, 331, 660, 331, true, {}},
        DutyCase{"encompassing_overnight", Positioning(22, 0, 7, 0), 540, 0, 570, 660, 570, true, {}},
        DutyCase{"overnight_end_0600_is_end_inside_only", Positioning(22, 0, 6, 0), 480, 0, 510, 660, 510, true, {}},
        DutyCase{"end_inside_after_long_day", Away(7, 45, 3, 0), 1200, 0, 1230, 750, 1230, false, {}},
        DutyCase{"fdp_equal_to_limit_is_legal", Home(7, 0, 19, 0), 780, 0, 810, 780, 810, true, {}},
        DutyCase{"fdp_one_minute_over_is_illegal", Home(7, 0, 19, 1), 781, 0, 811, 780, 811, false, {}},
        DutyCase{"end_equal_start_gives_zero_and_0600_is_inside", Home(7, 0, 6, 0), 0, 0, 30, 660, 30, true, {}},
        DutyCase{"midnight_departure_rolls_end", Home(0, 30, 8, 0), 510, 0, 540, 660, 540, true, {}},
        DutyCase{"three_legs", Legs(Home(7, 0, 15, 0), 3), 540, 0, 570, 750, 570, true, {}},
        DutyCase{"five_legs", Legs(Home(7, 0, 15, 0), 5), 540, 0, 570, 690, 570, true, {}},
        DutyCase{"six_legs", Legs(Home(7, 0, 15, 0), 6), 540, 0, 570, 660, 570, true, {}},
        DutyCase{"seven_legs_as_six", Legs(Home(7, 0, 15, 0), 7), 540, 0, 570, 660, 570, true, {}},
        DutyCase{"zero_legs_as_six", Legs(Home(7, 0, 15, 0), 0), 540, 0, 570, 660, 570, true, {}},
        DutyCase{"one_leg", Legs(Home(7, 0, 15, 0), 1), 540, 0, 570, 780, 570, true, {}}),
    CaseName);

// Planned and unplanned extensions, night cap, augmented and doubled crews.
INSTANTIATE_TEST_SUITE_P(
    Extensions, ComputeDutyTest,
    testing::Values(
        DutyCase{"planned_grants_an_hour", Planned(Home(8, 0, 21, 30)), 870, 0, 900, 840, 900, false, {}},
        DutyCase{"planned_six_legs_refused", Planned(Legs(Home(8, 0, 12, 0), 6)), 300, 0, 330, 660, 330, false,
                 {nkExtensionSixLegs}},
        DutyCase{"planned_five_legs_end_in_wocl", Planned(Legs(Home(16, 0, 3, 0), 5)), 720, 0, 750, 660, 750,
                 false, {nkExtensionWoclFiveLegs}},
        DutyCase{"planned_five_legs_clear_of_wocl", Planned(Legs(Home(8, 0, 12, 0), 5)), 300, 0, 330, 750,
                 330, true, {}},
        DutyCase{"planned_four_legs_long_overlap", Planned(Legs(Positioning(2, 30, 9, 0), 4)), 390, 0, 420,
                 600, 420, false, {nkExtensionWoclThreeFourLegs}},
        DutyCase{"planned_four_legs_short_overlap", Planned(Legs(Positioning(4, 30, 12, 0), 4)), 450, 0, 480,
                 690, 480, true, {}},
        DutyCase{"planned_three_legs_end_0401", Planned(Legs(Home(20, 0, 4, 1), 3)), 541, 0, 571, 689, 571,
                 false, {nkExtensionWoclThreeFourLegs}},
        DutyCase{"planned_three_legs_end_0400", Planned(Legs(Home(20, 0, 4, 0), 3)), 540, 0, 570, 750, 570,
                 true, {}},
        DutyCase{"night_cap_overnight_encompassing", Planned(Positioning(23, 0, 8, 0)), 540, 0, 570, 705, 570,
                 true, {}},
        DutyCase{"night_cap_early_start", Planned(Positioning(4, 30, 14, 0)), 570, 0, 600, 705, 600, true, {}},
        DutyCase{"night_cap_start_0459", Planned(Positioning(4, 59, 14, 0)), 541, 0, 571, 705, 571, true, {}},
        DutyCase{"no_night_cap_start_0500", Planned(Positioning(5, 0, 14, 0)), 540, 0, 570, 780, 570, true, {}},
        DutyCase{"augmented_replaces_limit", Crew(Home(8, 0, 23, 0), ckAugmented), 960, 0, 990, 960, 990,
                 true, {}},
        DutyCase{"augmented_five_legs", Crew(Legs(Home(8, 0, 12, 0), 5), ckAugmented), 300, 0, 330, 960, 330,
                 false, {nkAugmentedLegs}},
        DutyCase{"doubled_six_legs_fine", Crew(Legs(Home(8, 0, 12, 0), 6), ckDoubled), 300, 0, 330, 1080,
                 330, true, {}},
        DutyCase{"doubled_seven_legs", Crew(Legs(Home(8, 0, 12, 0), 7), ckDoubled), 300, 0, 330, 1080, 330,
                 false, {nkDoubledLegs}},
        DutyCase{"unplanned_alone_warns_but_legal", Unplanned(Home(8, 0, 12, 0)), 300, 0, 330, 900, 330, true,
                 {nkUnplannedExtension}},
        DutyCase{"unplanned_discards_planned_and_cap", Unplanned(Planned(Home(8, 0, 22, 30))), 930, 0, 960,
                 900, 960, false, {nkUnplannedExtension}},
        DutyCase{"unplanned_augmented_adds_three_hours", Unplanned(Crew(Home(8, 0, 23, 0), ckAugmented)), 960,
                 0, 990, 1140, 990, true, {nkUnplannedExtension}},
        DutyCase{"unplanned_doubled", Unplanned(Crew(Home(8, 0, 23, 0), ckDoubled)), 960, 0, 990, 1260, 990,
                 true, {nkUnplannedExtension}},
        DutyCase{"notices_in_order", Unplanned(Crew(Planned(Legs(Home(8, 0, 12, 0), 6)), ckAugmented)), 300,
                 0, 330, 1140, 330, false, {nkExtensionSixLegs, nkAugmentedLegs, nkUnplannedExtension}}),
    CaseName);

// Split duties.
INSTANTIATE_TEST_SUITE_P(
    SplitDuty, ComputeDutyTest,
    testing::Values(
        DutyCase{"legal_split", Split(Home(7, 0, 11, 0), 17, 0, 21, 0), 300, 600, 930, 780, 930, true, {}},
        DutyCase{"short_break", Split(Home(7, 0, 11, 0), 14, 30, 18, 0), 300, 570, 750, 780, 750, false,
                 {nkSplitBreak}},
        DutyCase{"break_of_exactly_480", Split(Home(7, 0, 10, 0), 19, 0, 22, 0), 240, 480, 990, 780, 480,
                 true, {}},
        DutyCase{"break_of_485", Split(Home(7, 0, 10, 0), 19, 5, 22, 0), 240, 475, 748, 780, 475, true, {}},
        DutyCase{"total_over_12_hours", Split(Home(6, 0, 12, 0), 17, 0, 23, 30), 420, 870, 1140, 720, 1140,
                 false, {}},
        DutyCase{"augmented_crew", Crew(Split(Home(7, 0, 11, 0), 17, 0, 21, 0), ckAugmented), 300, 600, 930,
                 960, 930, false, {nkSplitCrew}},
        DutyCase{"crew_notice_before_break_notice",
                 Crew(Split(Home(7, 0, 11, 0), 12, 0, 14, 0), ckDoubled), 300, 480, 510, 1080, 510, false,
                 {nkSplitCrew, nkSplitBreak}},
        DutyCase{"second_departure_within_29_minutes_moves_a_day", Split(Home(14, 0, 22, 0), 22, 20, 23, 0),
                 540, 640, 1370, 780, 640, true, {}},
        // The second part may not end before it starts: its end moves on by
        // whole days, here two.
        DutyCase{"second_end_moves_until_after_its_start", Split(Home(19, 0, 1, 0), 23, 55, 2, 0), 420, 605,
                 1293, 780, 605, true, {}},
        DutyCase{"split_after_notices_of_extension",
                 Unplanned(Crew(Split(Home(7, 0, 11, 0), 12, 0, 14, 0), ckAugmented)), 300, 480, 510, 1140,
                 510, false, {nkUnplannedExtension, nkSplitCrew, nkSplitBreak}}),
    CaseName);

// Runs the same plain duty before and after a split one and expects equal fields, so no split
// value may be kept from one call to the next.
TEST(ComputeDuty, NothingCarriesOverFromASplitDuty)
{
    const TDutyInput plain = Home(7, 0, 15, 0);
    const TDutyResult before = ComputeDuty(plain);
    (void)ComputeDuty(Split(Home(7, 0, 11, 0), 17, 0, 21, 0));
    const TDutyResult after = ComputeDuty(plain);
    EXPECT_EQ(after.SplitFlightDuty, 0);
    EXPECT_EQ(after.DutyTime, before.DutyTime);
    EXPECT_EQ(after.RestBasis, before.RestBasis);
    EXPECT_EQ(after.Legal, before.Legal);
}

// ---- range of typed values --------------------------------------------------

TEST(ComputeDuty, HugeTypedValuesSaturateWithoutOverflow)
{
    // 35791395 hours is past INT32_MAX minutes: the FDP is exact inside and
    // saturates in the result; the verdict sees the exact value.
    TDutyInput in = Positioning(0, 0, INT32_MAX, INT32_MAX);
    TDutyResult r = ComputeDuty(in);
    EXPECT_EQ(r.FirstFlightDuty, INT32_MAX);
    EXPECT_EQ(r.DutyTime, INT32_MAX);
    EXPECT_FALSE(r.Legal);

    // Start far in the future, end far in the past: a negative FDP that
    // saturates low, and a limit far from exhausted.
    in = Positioning(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    // The start is 61 times INT32_MAX and the end 61 times INT32_MIN rolled by one day, so F is
    // hugely negative, M - F stays positive and the duty is legal. The rest basis equals the duty
    // time and saturates low too.
    r = ComputeDuty(in);
    EXPECT_EQ(r.FirstFlightDuty, INT32_MIN);
    EXPECT_EQ(r.RestBasis, INT32_MIN);
    EXPECT_TRUE(r.Legal);
    // A negative rest basis shows the fixed home minimum, as RestThresholdsAreStrict also expects
    // for -5.
    EXPECT_EQ(ResultTexts(r, false).RestAtHomeBase, "12:00");

    // A second part typed to end 178956971 days before it starts moves on by
    // whole days in one step, to 570 minutes after its start; the duty time
    // over those days saturates.
    in = Split(Home(7, 0, 11, 0), INT32_MAX, 0, INT32_MIN, 0);
    r = ComputeDuty(in);
    EXPECT_EQ(r.SplitFlightDuty, 300 + 30 + 570);
    EXPECT_EQ(r.DutyTime, INT32_MAX);
    // The break between the parts is far over 480 minutes, so the rest basis is the total, 900,
    // not the saturated duty time.
    EXPECT_EQ(r.RestBasis, 900);
    // Illegal because the total of 900 exceeds 720, with no notice needed.
    EXPECT_FALSE(r.Legal);
}

TEST(ComputeDuty, ExactValuesJustPastTheInt32RangeDecideTheVerdict)
{
    // F = INT32_MAX + 1 minutes would wrap to a negative FDP in 32 bits and
    // make an impossible duty look legal.
    TDutyInput in = Positioning(0, 0, 0, 0);
    in.EndHour = 35791394;
    in.EndMinute = 8; // 35791394 * 60 + 8 = 2147483648
    const TDutyResult r = ComputeDuty(in);
    EXPECT_EQ(r.FirstFlightDuty, INT32_MAX);
    EXPECT_FALSE(r.Legal);
}

// ---- texts -------------------------------------------------------------------

TEST(ResultTexts, OrdinaryAndSplitDuty)
{
    // Minute values are shown in the spaced form without padding: 540, 570 and 780 become 9 : 0, 9
    // : 30 and 13 : 0.
    const TResultTexts plain = ResultTexts(ComputeDuty(Home(7, 0, 15, 0)), false);
    EXPECT_EQ(plain.TotalFlightDutyTime, "9 : 0");
    EXPECT_EQ(plain.TotalDutyTime, "9 : 30");
    EXPECT_EQ(plain.MaxFlightDuty, "13 : 0");
    // A rest basis of 570 is below both minima, so the fixed texts 12:00 and 10:00 are shown
    // instead.
    EXPECT_EQ(plain.RestAtHomeBase, "12:00");
    EXPECT_EQ(plain.RestAwayFromBase, "10:00");

    const TResultTexts away = ResultTexts(ComputeDuty(Away(3, 0, 12, 0)), false);
    EXPECT_EQ(away.RestAtHomeBase, "12:00");
    // A rest basis of 615 is above 600, so the away text shows the value itself, while at home it
    // is still within 720.
    EXPECT_EQ(away.RestAwayFromBase, "10 : 15");

    const TResultTexts split = ResultTexts(ComputeDuty(Split(Home(7, 0, 11, 0), 17, 0, 21, 0)), true);
    EXPECT_EQ(split.TotalFlightDutyTime, "10 : 0");
    EXPECT_EQ(split.TotalDutyTime, "15 : 30");
    // With the split flag passed as true, the maximum shows the fixed 12:00 text instead of M =
    // 780.
    EXPECT_EQ(split.MaxFlightDuty, "12:00");
    // A break of 300 minutes is under 480, so both rest texts show the duty time, 930.
    EXPECT_EQ(split.RestAtHomeBase, "15 : 30");
    EXPECT_EQ(split.RestAwayFromBase, "15 : 30");
}

// The minima are 720 at home and 600 away, and only a value strictly above a minimum shows itself:
// 600 and 720 still show the fixed text.
TEST(ResultTexts, RestThresholdsAreStrict)
{
    struct Row {
        std::int32_t rest;
        const char* home;
        const char* away;
    };
    for (const Row& row : {Row{600, "12:00", "10:00"}, Row{601, "12:00", "10 : 1"},
                           Row{720, "12:00", "12 : 0"}, Row{721, "12 : 1", "12 : 1"},
                           Row{-5, "12:00", "10:00"}}) {
        // Every field but RestBasis keeps its default.
        TDutyResult r;
        r.RestBasis = row.rest;
        const TResultTexts t = ResultTexts(r, false);
        EXPECT_EQ(t.RestAtHomeBase, row.home) << row.rest;
        EXPECT_EQ(t.RestAwayFromBase, row.away) << row.rest;
    }
}

TEST(Texts, VerdictAndNoticesInBothLanguages)
{
    TDutyResult r;
    r.Legal = true;
    EXPECT_EQ(VerdictText(r, LanguageCzech), "Let je možné vykonat");
    EXPECT_EQ(VerdictText(r, LanguageEnglish), "Routing is legal");
    r.Legal = false;
    EXPECT_EQ(VerdictText(r, LanguageCzech), "Let NENÍ možné vykonat");
    EXPECT_EQ(VerdictText(r, LanguageEnglish), "Routing is illegal");

    EXPECT_EQ(NoticeText(nkTimesInvalid, LanguageCzech), "Chyba - špatně vyplněné časy");
    EXPECT_EQ(NoticeText(nkTimesInvalid, LanguageEnglish), "Error - time parameters set incorrectly");
    EXPECT_EQ(NoticeText(nkExtensionWoclFiveLegs, LanguageEnglish),
              "Error - If FDP starts or ends during WOCL, extension is not allowed for more than 4 legs");
    EXPECT_EQ(NoticeText(nkSplitBreak, LanguageCzech),
              "Chyba - minimální doba mezi dvěma lety je 4 hodiny (minimální doba částečného "
              "odpočinku je 3 hodiny)");

    // Walks each kind from 0 to NoticeKindCount - 1. Each must be an error except the unplanned
    // extension, as reference::IsError has it, and each must have different Czech and English
    // texts.
    for (int k = 0; k < NoticeKindCount; ++k) {
        const auto kind = static_cast<TNoticeKind>(k);
        EXPECT_EQ(NoticeSeverity(kind), kind == nkUnplannedExtension ? nsWarning : nsError) << k;
        EXPECT_NE(NoticeText(kind, LanguageCzech), NoticeText(kind, LanguageEnglish)) << k;
    }
}

} // namespace
} // namespace kelvane
