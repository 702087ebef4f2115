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

} // namespace kelvane
