#pragma once
// Times a measure and its anchor in turn, A, B, A, B …, in one process, so that a change of the
// machine's load falls on both sides of a pair; the figure is the median of the per-pair ratios.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

// One side of a pair: does the work once and returns the seconds that count.
using TSample = std::function<double()>;

// A sample that counts the whole call.
inline TSample Whole(std::function<void()> work)
{
    return [work = std::move(work)] {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
}

struct TPairResult {
    double Ratio = 0;              // the median of measure ÷ anchor over the pairs
    double LowRatio = 0;           // the first and the third quartile of those ratios
    double HighRatio = 0;
    double MeasureSeconds = 0;     // the medians of each side
    double AnchorSeconds = 0;
};

// The value at fraction q of the sorted values (0.5: the median), between neighbours.
inline double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const std::size_t below = std::size_t(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

// One untimed pair first (caches, lazy set-up), then the timed pairs. between runs after each
// sample, untimed (e.g. to let a window paint). After each sample the heap is settled, so that
// neither side pays for sorting out the small blocks that the other one freed.
inline TPairResult TimePairs(int pairs, const TSample &measure, const TSample &anchor,
                             const std::function<void()> &between = {})
{
    const auto run = [&](const TSample &sample) {
        const double seconds = sample();
        if (between)
            between();
        malloc_trim(0);
        return seconds;
    };
    run(measure);
    run(anchor);
    std::vector<double> ratios, measures, anchors;
    for (int i = 0; i < pairs; ++i) {
        const double a = run(measure);
        const double b = run(anchor);
        measures.push_back(a);
        anchors.push_back(b);
        ratios.push_back(a / b);
    }
    return {Quantile(ratios, 0.5), Quantile(ratios, 0.25), Quantile(ratios, 0.75), Quantile(measures, 0.5),
            Quantile(anchors, 0.5)};
}

inline void PrintPairs(const char *measure, const char *anchor, const TPairResult &r, int pairs, double goal)
{
    std::printf("%-34s %8.2f ms | %-44s %8.2f ms | ratio %5.2f (quartiles %.2f-%.2f, %d pairs)", measure,
                r.MeasureSeconds * 1e3, anchor, r.AnchorSeconds * 1e3, r.Ratio, r.LowRatio, r.HighRatio, pairs);
    if (goal > 0)
        std::printf(" goal <= %.1f: %s", goal, r.Ratio <= goal ? "met" : "MISSED");
    std::printf("\n");
    std::fflush(stdout);
}
