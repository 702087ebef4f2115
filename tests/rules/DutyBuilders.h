/*
 * Makes TDutyInput values for the rule tables. Home, Away and Positioning each build a complete
 * two-leg duty that is not split, from a start mode and its times. Every other helper takes a duty
 * by value, changes one group of fields and returns the copy, so calls nest as in
 * Planned(Legs(Home(7, 0, 15, 0), 5)) and a base duty shared by several rows is never altered.
 * Describe turns any such duty into a single string.
 */
#pragma once

// Building duties for the rule tables: a home-base, away or positioning duty
// with two legs, then one change at a time.

#include "rules/DutyRules.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace kelvane::build {

// Sets only the mode, the departure, the end and two legs; the positioning start and the whole
// second part keep the defaults of TDutyInput.
inline TDutyInput Home(std::int32_t dh, std::int32_t dm, std::int32_t eh, std::int32_t em)
{
    TDutyInput in;
    in.StartMode = smHomeBase;
    in.DepartureHour = dh;
    in.DepartureMinute = dm;
    in.EndHour = eh;
    in.EndMinute = em;
    in.Legs = 2;
    return in;
}

inline TDutyInput Away(std::int32_t dh, std::int32_t dm, std::int32_t eh, std::int32_t em)
{
    // Built from Home, so an away duty differs from the matching home duty only in its mode.
    TDutyInput in = Home(dh, dm, eh, em);
    in.StartMode = smAwayFromBase;
    return in;
}

inline TDutyInput Positioning(std::int32_t sh, std::int32_t sm, std::int32_t eh, std::int32_t em)
{
    // The departure is left at 0:00, because a positioning duty is measured from StartHour and
    // StartMinute.
    TDutyInput in = Home(0, 0, eh, em);
    in.StartMode = smPositioning;
    in.StartHour = sh;
    in.StartMinute = sm;
    return in;
}

inline TDutyInput Legs(TDutyInput in, std::int32_t legs)
{
    in.Legs = legs;
    return in;
}

inline TDutyInput Planned(TDutyInput in)
{
    in.PlannedExtension = true;
    return in;
}

inline TDutyInput Unplanned(TDutyInput in)
{
    in.UnplannedExtension = true;
    return in;
}

inline TDutyInput Crew(TDutyInput in, TCrewKind crew)
{
    in.Crew = crew;
    return in;
}

inline TDutyInput Split(TDutyInput in, std::int32_t dh, std::int32_t dm, std::int32_t eh, std::int32_t em)
{
    // Only the second part is set; the first part's times still come from the duty passed in.
    in.SplitDuty = true;
    in.SecondDepartureHour = dh;
    in.SecondDepartureMinute = dm;
    in.SecondEndHour = eh;
    in.SecondEndMinute = em;
    return in;
}

// Every field of a duty on one line, for failure messages.
inline std::string Describe(const TDutyInput& in)
{
    std::ostringstream text;
    // The enums are cast to int so the mode and the crew print as numbers, and the bools print as
    // 0 or 1.
    text << "{mode " << static_cast<int>(in.StartMode) << ", departure " << in.DepartureHour << ":"
         << in.DepartureMinute << ", start " << in.StartHour << ":" << in.StartMinute << ", end "
         << in.EndHour << ":" << in.EndMinute << ", legs " << in.Legs << ", crew "
         << static_cast<int>(in.Crew) << ", planned " << in.PlannedExtension << ", unplanned "
         << in.UnplannedExtension << ", split " << in.SplitDuty << ", second departure "
         << in.SecondDepartureHour << ":" << in.SecondDepartureMinute << ", second end "
         << in.SecondEndHour << ":" << in.SecondEndMinute << "}";
    return text.str();
}

} // namespace kelvane::build
