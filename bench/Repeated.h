#pragma once
// A figure from one run is moved by any busy moment of the machine, so each
// benchmark runs several times and reports the min and the median of its
// time and counters (with the mean and spread Google Benchmark adds).
// --benchmark_repetitions on the command line still rules.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

inline double minimum(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

// The min among a benchmark's figures: BENCHMARK(BM_X)->Apply(bench::withMin).
inline void withMin(benchmark::internal::Benchmark* b) { b->ComputeStatistics("min", minimum); }

inline bool given(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

// The command line with the repetitions and (on the console) the figures
// over them only, unless it names its own.
inline std::vector<std::string> withRepetitions(int argc, char** argv, int repetitions) {
    std::vector<std::string> args(argv, argv + argc);
    if (!given(argc, argv, "--benchmark_repetitions"))
        args.push_back("--benchmark_repetitions=" + std::to_string(repetitions));
    if (!given(argc, argv, "--benchmark_display_aggregates_only") && !given(argc, argv, "--benchmark_report_aggregates_only"))
        args.push_back("--benchmark_display_aggregates_only=true");
    return args;
}

// Initialises Google Benchmark with withRepetitions' command line.
inline void initialize(int argc, char** argv, int repetitions) {
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    args = withRepetitions(argc, argv, repetitions);
    pointers.clear();
    for (std::string& a : args) pointers.push_back(a.data());
    int count = static_cast<int>(pointers.size());
    benchmark::Initialize(&count, pointers.data());
}

inline int main(int argc, char** argv, int repetitions) {
    initialize(argc, argv, repetitions);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench

