// One row of the table: what was measured, beside its floor and its limit.
#pragma once

#include "platform/time/clock.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zindle {

struct Figure {
    double measured;
    double floor; ///< the same for bare SDL, or for the game at rest
    double limit; ///< the most that `measured` may be
    std::string unit;
};

/// Each benchmark takes its own samples and runs once.
inline void addFigure(const std::string& what, const std::function<Figure()>& measure) {
    benchmark::RegisterBenchmark(what.c_str(), [measure](benchmark::State& state) {
        for ([[maybe_unused]] auto once : state) {
            const Figure figure = measure();
            state.counters = {
                {"measured", figure.measured}, {"floor", figure.floor}, {"limit", figure.limit}};
            state.SetLabel(figure.unit);
        }
    })->Iterations(1);
}

template <class Work>
double millisOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Millis(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

void addDrawingFigures();
void addUpdatingFigures();
void addScreenFigures();
void addWindowFigures();
void addLinkFigures();

} // namespace zindle
