#pragma once

// Duty rules of Kelvane: one flight duty in, its flight duty time, duty time,
// maximum FDP, rest basis, verdict and notices out. Pure C++, no toolkit, no
// state: every function here depends on its arguments alone.
//
// Clock values and durations are whole minutes. A time of day is
// hour * 60 + minute of the day on which the duty starts; a time on the
// following day has 1440 added.
//
// Range of typed values. A user can type any 32-bit whole number into any
// field, and hour * 60 and the later sums can leave the 32-bit range.
// Everything below is computed exactly in 64-bit arithmetic: every
// intermediate value is at most a few times 2^31 * 61 in size, far inside
// 64 bits, so no signed overflow can occur for any input. The comparisons
// that decide the notices and the verdict use those exact values. The int32
// minute fields of TDutyResult are then brought back by saturation: a value
// above INT32_MAX is stored as INT32_MAX, one below INT32_MIN as INT32_MIN.
// Saturation keeps the sign and the order of a value, so the rest texts
// (which compare RestBasis with 720 and 600) are the same as for the exact
// value. For ordinary values (hours and minutes within a few days) nothing
// saturates and every result is exact.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane {

// How the duty begins.
enum TStartMode : std::int32_t {
    smHomeBase,     // reports at the home base: start 60 minutes before departure
    smAwayFromBase, // reports away from the home base: 45 minutes before departure
    smPositioning,  // begins with positioning: the start is entered directly
};

// Crew composition; the numbers are the positions of the crew choice in the window.
enum TCrewKind : std::int32_t {
    ckBasic = 0,
    ckAugmented = 1,
    ckDoubled = 2,
};

// The inputs of one computation. Hours and minutes are taken as typed: no
// range check, a minute of 75 or a negative hour enter the arithmetic as they are.
struct TDutyInput {
    TStartMode StartMode = smHomeBase;
    std::int32_t DepartureHour = 0;   // first departure (home base and away modes)
    std::int32_t DepartureMinute = 0;
    std::int32_t StartHour = 0;       // start of duty as entered (positioning mode only)
    std::int32_t StartMinute = 0;
    std::int32_t EndHour = 0;         // end of the FDP; of its first part for a split duty
    std::int32_t EndMinute = 0;
    std::int32_t Legs = 0;            // number of legs (sectors)
    TCrewKind Crew = ckBasic;
    bool PlannedExtension = false;
    bool UnplannedExtension = false;
    bool SplitDuty = false;
    std::int32_t SecondDepartureHour = 0; // split duty only
    std::int32_t SecondDepartureMinute = 0;
    std::int32_t SecondEndHour = 0;
    std::int32_t SecondEndMinute = 0;
};

// Every message the input check and the computation can raise, in the order
// of the notice table.
enum TNoticeKind : std::int32_t {
    nkTimesInvalid,
    nkExtensionSixLegs,
    nkExtensionWoclFiveLegs,
    nkExtensionWoclThreeFourLegs,
    nkAugmentedLegs,
    nkDoubledLegs,
    nkUnplannedExtension,
    nkSplitCrew,
    nkSplitBreak,
};

inline constexpr int NoticeKindCount = 9;

enum TNoticeSeverity : std::int32_t {
    nsError,   // makes the verdict illegal
    nsWarning, // only informs
};

struct TDutyResult {
    std::int32_t FirstFlightDuty = 0; // F: FDP of the duty, of its first part when split
    std::int32_t SplitFlightDuty = 0; // T: total FDP of a split duty; 0 otherwise
    std::int32_t DutyTime = 0;        // D: the whole duty
    std::int32_t MaxFlightDuty = 0;   // M: the maximum FDP compared with F
    std::int32_t RestBasis = 0;       // what the rest minima are compared with
    bool Legal = false;
    std::vector<TNoticeKind> Notices; // in the order raised
};

// Language codes used by the window.
inline constexpr std::int32_t LanguageCzech = 1;
inline constexpr std::int32_t LanguageEnglish = 2;

struct TReportTime {
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
};

// Start of duty for a first departure: minute less the offset of the mode
// (60 home base, 45 away, 0 positioning), with at most one borrow of 60
// minutes; the hour wraps by 24 only as part of that borrow. Nothing else is
// normalised. The result always fits in 32 bits.
TReportTime ReportTime(TStartMode mode, std::int32_t hour, std::int32_t minute) noexcept;

// "h : m" with h = value / 60 and m = value % 60, both truncated toward zero,
// no padding: 725 gives "12 : 5", -90 gives "-1 : -30".
std::string FormatClock(std::int32_t value);

TDutyResult ComputeDuty(const TDutyInput& input);

TNoticeSeverity NoticeSeverity(TNoticeKind kind) noexcept;

// The notice's text, UTF-8: English for LanguageEnglish, Czech otherwise.
std::string_view NoticeText(TNoticeKind kind, std::int32_t language) noexcept;

// The five result texts the window writes after a computation.
struct TResultTexts {
    std::string TotalFlightDutyTime; // F, or T for a split duty
    std::string TotalDutyTime;       // D
    std::string MaxFlightDuty;       // M, or the fixed "12:00" for a split duty
    std::string RestAtHomeBase;      // RestBasis when above 12 hours, else "12:00"
    std::string RestAwayFromBase;    // RestBasis when above 10 hours, else "10:00"
};

TResultTexts ResultTexts(const TDutyResult& result, bool splitDuty);

// "Let je možné vykonat" / "Routing is legal", or the illegal pair.
std::string_view VerdictText(const TDutyResult& result, std::int32_t language) noexcept;

// ---- Why: the build-up of the limit and the latest legal times -------------
//
// ExplainDuty runs the very computation ComputeDuty runs (one routine inside,
// with or without a record of its steps), so the two cannot disagree.

// One rule that moved the maximum FDP, in the order the computation applies
// them. A step appears only when its rule applies: no lsLegs for 1 or 2 legs,
// no WOCL step clear of the window, no lsNightCap unless the cap lowers the
// limit. lsBasic is always first.
enum TLimitStepKind : std::int32_t {
    lsBasic,            // 13 hours
    lsLegs,             // 30 minutes per leg from the third, at most 2 hours
    lsWoclStartInside,  // WOCL reduction: start inside 02:00 to 05:59, 360 - start, at most 2 hours
    lsWoclEndInside,    // WOCL reduction: end from 02:01 to 06:00, half the overlap rounded up
    lsWoclEncompassing, // WOCL reduction: the duty spans the whole window, 2 hours
    lsPlannedGranted,   // planned extension: one hour granted
    lsPlannedRefused,   // planned extension asked for but refused; RefusedBy names the notice
    lsNightCap,         // planned extension, start from 22:00 to 04:59: the limit is cut to 11 : 45
    lsAugmentedCrew,    // augmented crew: the limit is replaced by 16 hours
    lsDoubledCrew,      // doubled crew: the limit is replaced by 18 hours
    lsUnplannedBasic,   // unplanned extension, basic crew: Base + 2 hours, where Base is the
                        // limit before the planned extension; a granted planned hour and the
                        // night cap both fall away
    lsUnplannedCrew,    // unplanned extension, augmented or doubled crew: 3 hours on top
};

struct TLimitStep {
    TLimitStepKind Kind = lsBasic;
    std::int32_t Minutes = 0; // signed change: Limit less the previous step's Limit (780 for
                              // lsBasic, 0 for lsPlannedRefused). For the replacing kinds
                              // (crews, lsUnplannedBasic) Limit is the value to show.
    std::int32_t Limit = 0;   // the running limit after this step
    std::int32_t Base = 0;    // the limit this step starts from: the previous Limit, except for
                              // lsUnplannedBasic (the limit after legs and WOCL) and lsBasic (0)
    std::int32_t Legs = 0;    // lsLegs: the number of legs as entered; 0 for the other kinds
    TNoticeKind RefusedBy = nkTimesInvalid; // lsPlannedRefused: the notice that refused the
                                            // hour; meaningless for the other kinds
};

// A time found by a search: what the hour and minute fields are to hold, and
// where that falls after the rules have rolled it over.
struct TClockTime {
    std::int32_t Hour = 0;   // 0 to 23
    std::int32_t Minute = 0; // 0 to 59
    std::int32_t Day = 0;    // whole days after the day the duty starts: 0 that day, 1 the next
    std::int32_t Clock = 0;  // Day * 1440 + Hour * 60 + Minute: minutes from midnight of the
                             // start day. Only a second departure typed billions of minutes
                             // away can push it past 32 bits; it then saturates, while Hour,
                             // Minute and Day stay exact.
};

// The searches below try every value the hour and minute fields of one time
// can hold, 00:00 to 23:59, with all other inputs unchanged, and judge each
// candidate by the computation itself. Candidates are ordered by their clock
// value after the rules' rollover; "one minute later" of hh:mm is the next
// minute as typed (23:59 is followed by 00:00), which for a start within
// 00:00 to 23:59 is also the next clock value.
//
// LatestLegalEnd: of the ends at which the duty is legal while an end one
// minute later is not, the one with the latest clock value. For a start
// within the day the candidates are exactly the 24 hours from the start of
// duty (an end equal to the start is an FDP of 0), and since no limit
// reaches 24 hours this is simply the latest legal end in those 24 hours;
// it may lie before the entered end when the entered duty is illegal. It does
// not promise that every earlier end is legal: legality need not be monotone
// in the end (for a split duty the second departure moves to the following
// day once the first part ends after it, and a notice raised only for ends
// inside the WOCL interrupts a legal stretch). For a split duty it is the end
// of the first part, judged by the whole verdict. None when no end is legal
// (an error notice that does not depend on the end, for instance).
//
// EarliestSecondDeparture (split duty only): of the second departures that
// raise no break notice while one a minute earlier does, the one with the
// earliest clock value: the first departure that leaves the break of 3 hours
// after the first part and its 30 minutes of post-flight duty. None when the
// duty is not split, or when no departure the fields can hold is late enough
// (a first part ending late on the following day).
//
// LatestSecondEnd (split duty only): of the ends of the second part that keep
// the total split FDP within 12 hours while one a minute later does not, the
// one with the latest clock value. Only the 12-hour total is judged here: the
// duty may still be illegal for another reason. None when the duty is not
// split, or when even a second part of no length exceeds 12 hours in total.
//
// Setting the fields to a value found, the rule it names holds; setting them
// one minute later (earlier, for the departure), it no longer does. With
// times typed outside 00:00 to 23:59 every candidate of a search may pass
// (an FDP that is negative whatever the end, say); having no boundary, the
// search then gives none as well.
struct TDutyExplanation {
    TDutyResult Result;                 // field for field what ComputeDuty returns
    std::vector<TLimitStep> LimitSteps; // from lsBasic on; the last Limit is Result.MaxFlightDuty

    // The duty's times as the rules used them, clock values from midnight of
    // the start day after rollover, saturated like the result fields.
    std::int32_t Start = 0;       // start of duty (never rolled over)
    std::int32_t End = 0;         // end of the FDP, of its first part when split
    std::int32_t SecondStart = 0; // split duty: start of the second part, its departure less
                                  // 30 minutes of pre-flight preparation; 0 otherwise
    std::int32_t SecondEnd = 0;   // split duty: end of the second part; 0 otherwise

    std::optional<TClockTime> LatestLegalEnd;
    std::optional<TClockTime> EarliestSecondDeparture;
    std::optional<TClockTime> LatestSecondEnd;
};

// Never fails. Costs three searches of 1440 computations each (tens of
// microseconds); allocates only the notice and step lists.
TDutyExplanation ExplainDuty(const TDutyInput& input);

} // namespace kelvane
