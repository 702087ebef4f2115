#pragma once

// A second, deliberately plain implementation of the duty arithmetic, used
// only as an oracle by the randomised tests. It works in long long
// throughout, follows the duty steps one at a time in the order the rules
// give them, and returns the exact values: nothing is saturated here.
// Saturated() turns an exact result into what the library must return.

#include "rules/DutyRules.h"

#include <cstdint>
#include <vector>

namespace kelvane::reference {

// Start of duty for a first departure, exact. Both values always fit in 32
// bits for 32-bit inputs; they are long long so that the model never has to
// argue about it.
struct TExactReport {
    long long Hour = 0;
    long long Minute = 0;
};

TExactReport ReportTime(TStartMode mode, long long hour, long long minute);

struct TExactResult {
    long long F = 0;         // FDP (of the first part when split)
    long long T = 0;         // total FDP of a split duty, 0 otherwise
    long long D = 0;         // duty time
    long long M = 0;         // maximum FDP
    long long RestBasis = 0; // what the rest minima are compared with
    bool Legal = false;
    std::vector<TNoticeKind> Notices;
};

TExactResult ComputeDuty(const TDutyInput& input);

// Severity as the notice table has it: every notice is an error except the
// unplanned-extension warning.
bool IsError(TNoticeKind kind);

// Clamp to [INT32_MIN, INT32_MAX].
std::int32_t Saturate(long long value);

// The library's result for an exact one: every minute field saturated, the
// verdict and the notices unchanged.
TDutyResult Saturated(const TExactResult& exact);

} // namespace kelvane::reference
