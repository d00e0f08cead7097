#include "stats/Density.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

namespace {

// (4/3)^(1/5): with a width of sigma, Silverman's rule of thumb.
constexpr double kRuleOfThumb = 1.0592238410488122;
// 1 / sqrt(2 pi): the standard normal density at 0.
constexpr double kInvSqrt2Pi = 0.3989422804014327;

} // namespace

TimeList GetDensity(const TimeList &times, int count, float lower, float upper,
                    float widthFactor)
{
    // Single precision throughout, in list order: the curve users compare
    // against depends on these exact roundings.
    const float n = static_cast<float>(times.size());
    float sum = 0.0f;
    float smallest = FLT_MAX;
    float largest = -FLT_MAX;
    for (const float t : times) {
        sum += t;
        smallest = t < smallest ? t : smallest;
        largest = t > largest ? t : largest;
    }

    float squares = 0.0f;
    if (!times.empty()) {
        const float mean = sum / n;
        for (const float t : times) {
            const float d = t - mean;
            squares += d * d;
        }
    }
    // Population variance; an empty list gives 0 / 0, a NaN, on purpose.
    const float variance = squares / n;
    const float sigma = std::sqrt(variance);
    const float width = (sigma * widthFactor) * 0.5f;

    const float lo = lower == FLT_MAX ? smallest : lower;
    const float hi = upper == -FLT_MAX ? largest : upper;
    return GetKernelDensity(times, width, lo, hi, count);
}

TimeList GetKernelDensity(const TimeList &times, float width, float lower,
                          float upper, int count)
{
    return GetKernelDensityReference(times, width, lower, upper, count);
}

TimeList GetKernelDensityReference(const TimeList &times, float width,
                                   float lower, float upper, int count)
{
    TimeList samples(count > 0 ? static_cast<std::size_t>(count) : 0, 0.0f);
    if (std::isnan(width) || width == 0.0f || times.empty())
        return samples;

    const double n = static_cast<double>(times.size());
    const double r = std::pow(n, -0.2);
    const double h = (static_cast<double>(width) * kRuleOfThumb) * r;
    const double span = static_cast<double>(upper - lower);

    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = (static_cast<double>(i) / static_cast<double>(count)) * span
                         + static_cast<double>(lower);
        double s = 0.0;
        for (const float t : times) {
            const double u = (static_cast<double>(t) - x) / h;
            s += std::exp((u * -0.5) * u) * kInvSqrt2Pi;
        }
        samples[i] = static_cast<float>(s / n);
    }
    return samples;
}
