// Speed of ComputeDuty over a realistic mix of duties, a check that a duty
// raising no notice allocates nothing, and the cost of ExplainDuty.

#include "rules/DutyRules.h"

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace {

std::atomic<long> allocations{0};

} // namespace

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// GCC cannot see that these pair with the operator new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace kelvane;

// Mostly ordinary day duties, some overnight, some with extensions, crews
// and split duties, as crews enter them.
std::vector<TDutyInput> MakeMix()
{
    std::mt19937 rng(20261215);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<TDutyInput> mix;
    for (int i = 0; i < 1024; ++i) {
        TDutyInput in;
        in.StartMode = static_cast<TStartMode>(pick(0, 9) < 7 ? 0 : pick(1, 2));
        in.DepartureHour = pick(0, 23);
        in.DepartureMinute = pick(0, 11) * 5;
        in.StartHour = pick(0, 23);
        in.StartMinute = pick(0, 11) * 5;
        in.EndHour = (in.DepartureHour + pick(2, 14)) % 24;
        in.EndMinute = pick(0, 11) * 5;
        in.Legs = pick(1, 6);
        in.Crew = static_cast<TCrewKind>(pick(0, 9) < 8 ? 0 : pick(1, 2));
        in.PlannedExtension = pick(0, 9) == 0;
        in.UnplannedExtension = pick(0, 19) == 0;
        in.SplitDuty = pick(0, 9) == 0;
        in.SecondDepartureHour = (in.EndHour + pick(3, 8)) % 24;
        in.SecondDepartureMinute = pick(0, 11) * 5;
        in.SecondEndHour = (in.SecondDepartureHour + pick(1, 4)) % 24;
        in.SecondEndMinute = pick(0, 11) * 5;
        mix.push_back(in);
    }
    return mix;
}

void BM_ComputeDuty_Mix(benchmark::State& state)
{
    const std::vector<TDutyInput> mix = MakeMix();
    std::size_t i = 0;
    for (auto _ : state) {
        TDutyResult r = ComputeDuty(mix[i++ & 1023]);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_ComputeDuty_Mix);

void BM_ComputeDuty_NoNotice(benchmark::State& state)
{
    TDutyInput in;
    in.DepartureHour = 7;
    in.EndHour = 15;
    in.Legs = 2;
    const long before = allocations.load();
    for (auto _ : state) {
        TDutyResult r = ComputeDuty(in);
        benchmark::DoNotOptimize(r);
    }
    const long perCall = (allocations.load() - before) / static_cast<long>(state.iterations());
    state.counters["allocs_per_call"] = static_cast<double>(perCall);
    if (perCall != 0)
        state.SkipWithError("a duty with no notice allocated");
}
BENCHMARK(BM_ComputeDuty_NoNotice);

// The build-up and the three searches (1440 computations each; the two split
// searches only for a split duty).
void BM_ExplainDuty_Mix(benchmark::State& state)
{
    const std::vector<TDutyInput> mix = MakeMix();
    std::size_t i = 0;
    for (auto _ : state) {
        TDutyExplanation x = ExplainDuty(mix[i++ & 1023]);
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_ExplainDuty_Mix)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
