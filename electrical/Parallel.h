#pragma once
// The parallel-values arithmetic: resistors in parallel or capacitors in series, for
// two, three or four values in one unit.
#include <QString>

#include <optional>
#include <span>

namespace voltaric {

// The checks made on the boxes' texts before anything is read, in three passes (each
// text against the empty text, then " ", then "0"). Only a whole text equal to one of
// them fails: "00", "0.0", "-0" and " 0" pass.
bool passesParallelChecks(std::span<const QString> texts);

// r as the 64-bit formula gives it, and single-rounded for display.
struct ParallelResult {
    double r;
    float shown;
};

// The formula of 2, 3 or 4 values, each product and sum taken from left to right as
// written. Empty for any other count, and when a value cannot be shown truly (the shared
// rule of Calculation), a denominator of 0 among them. A 0 among the values gives 0.
std::optional<ParallelResult> parallel(std::span<const double> values);

// The text of ar5.
std::optional<QString> parallelText(std::span<const double> values);

} // namespace voltaric
