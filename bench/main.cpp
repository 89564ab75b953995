// Measures the game beside its floors and prints the table of docs/performance.md.

#include "bench/figure.hpp"

#include <fmt/format.h>

namespace {

// Writes each benchmark run as one row of a Markdown table, in place of the library's own console
// report.
class TableReporter final : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context& context) override {
        // The context goes to the error stream, so that the output stream holds the table alone.
        PrintBasicContext(&GetErrorStream(), context);
        GetOutputStream() << "| what | measured | floor | limit | unit | |\n|---|--:|--:|--:|---|---|\n";
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double measured = run.counters.at("measured");
            const double floor = run.counters.at("floor");
            const double limit = run.counters.at("limit");
            // A figure equal to its limit meets it, so a count of 0 meets a limit of 0.
            GetOutputStream() << fmt::format("| {} | {:.3g} | {:.3g} | {:.3g} | {} | {} |\n",
                                             run.run_name.function_name, measured, floor, limit,
                                             run.report_label, measured <= limit ? "met" : "**missed**")
                              << std::flush;
        }
    }
};

} // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows; anything left over ends the program before a
    // figure is taken.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    // Figures have to be added before RunSpecifiedBenchmarks, which runs what is registered by
    // then.
    zindle::addDrawingFigures();
    zindle::addUpdatingFigures();
    zindle::addScreenFigures();
    zindle::addLinkFigures();
    zindle::addWindowFigures();
    TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
} catch (const std::exception& error) {
    fmt::print(stderr, "zindle-bench: {}\n", error.what());
    return 2;
}
