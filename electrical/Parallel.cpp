/*
 * Checks the input texts and combines two, three or four values as their product over the sum of
 * the products that leave one value out. parallelText formats what parallel computes; the text
 * check is a separate step that neither of them calls, so the caller has to run it first.
 */
#include "electrical/Parallel.h"

#include "electrical/AreaCommon.h"
#include "forms/Numbers.h"

namespace voltaric {

bool passesParallelChecks(std::span<const QString> texts)
{
    bool passed = true;
    // One match in any pass is enough to fail, and an empty span passes.
    for (const char *rejected : {"", " ", "0"})
        for (const QString &text : texts)
            if (text == QLatin1String(rejected))
                passed = false;
    return passed;
}

std::optional<ParallelResult> parallel(std::span<const double> values)
{
    Calculation c;
    double numerator = 0, denominator = 0;
    if (values.size() == 2) {
        const double x1 = c.input(values[0]), x2 = c.input(values[1]);
        numerator = c.mul(x1, x2);
        denominator = c.add(x1, x2);
    } else if (values.size() == 3) {
        const double x1 = c.input(values[0]), x2 = c.input(values[1]), x3 = c.input(values[2]);
        numerator = c.mul(c.mul(x1, x2), x3);
        // For 2, 3 and 6 the numerator is 36 and the denominator 6 + 18 + 12 = 36, so r is 1.
        denominator = c.add(c.add(c.mul(x1, x2), c.mul(x2, x3)), c.mul(x1, x3));
    } else if (values.size() == 4) {
        const double x1 = c.input(values[0]), x2 = c.input(values[1]), x3 = c.input(values[2]),
                     x4 = c.input(values[3]);
        numerator = c.mul(c.mul(c.mul(x1, x2), x3), x4);
        denominator = c.add(c.add(c.add(c.mul(c.mul(x2, x3), x4), c.mul(c.mul(x3, x4), x1)),
                                  c.mul(c.mul(x4, x1), x2)),
                            c.mul(c.mul(x1, x2), x3));
    } else {
        return std::nullopt;
    }
    const double r = c.div(numerator, denominator);   // a denominator of 0 fails here
    const float shown = c.single(r);
    if (c.failed())
        return std::nullopt;
    return ParallelResult{r, shown};
}

std::optional<QString> parallelText(std::span<const double> values)
{
    const std::optional<ParallelResult> r = parallel(values);
    if (!r)
        return std::nullopt;
    return forms::Str(r->shown);
}

} // namespace voltaric
