// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/TextColor.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kLargeTextPoints = 18.0;
constexpr double kLargeBoldTextPoints = 14.0;
constexpr double kNormalTextRatio = 4.5;
constexpr double kLargeTextRatio = 3.0;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Encoded(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

using Triple = std::array<double, 3>;

// Björn Ottosson's OKLab, from and to linear sRGB.
Triple OkLabOf(const Triple &rgb)
{
    const double l =
        std::cbrt(0.4122214708 * rgb[0] + 0.5363325363 * rgb[1] + 0.0514459929 * rgb[2]);
    const double m =
        std::cbrt(0.2119034982 * rgb[0] + 0.6806995451 * rgb[1] + 0.1073969566 * rgb[2]);
    const double s =
        std::cbrt(0.0883024619 * rgb[0] + 0.2817188376 * rgb[1] + 0.6299787005 * rgb[2]);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

Triple LinearRgbOf(const Triple &lab)
{
    const double l = std::pow(lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2], 3.0);
    const double m = std::pow(lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2], 3.0);
    const double s = std::pow(lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2], 3.0);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076372199 * s};
}

bool InGamut(const Triple &rgb)
{
    constexpr double kSlack = 1e-7;
    return std::all_of(rgb.begin(), rgb.end(),
                       [](double c) { return c >= -kSlack && c <= 1.0 + kSlack; });
}

// The colour of `lightness` with the hue of (a, b) and as much of its chroma
// as sRGB holds there.
QColor AtLightness(double lightness, double a, double b)
{
    const auto channel = [](double linear) {
        return static_cast<int>(std::lround(255.0 * Encoded(std::clamp(linear, 0.0, 1.0))));
    };
    // A grey stays a grey: the transform's last digits would tint it.
    constexpr double kNoChroma = 1e-6;
    if (std::hypot(a, b) < kNoChroma) {
        const int grey = channel(std::pow(lightness, 3.0));
        return QColor(grey, grey, grey);
    }
    Triple rgb = LinearRgbOf({lightness, a, b});
    if (!InGamut(rgb)) {
        double low = 0.0;
        double high = 1.0;
        for (int step = 0; step < 30; ++step) {
            const double middle = (low + high) / 2.0;
            (InGamut(LinearRgbOf({lightness, a * middle, b * middle})) ? low : high) = middle;
        }
        rgb = LinearRgbOf({lightness, a * low, b * low});
    }
    return QColor(channel(rgb[0]), channel(rgb[1]), channel(rgb[2]));
}

} // namespace

double RelativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF())
        + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double first = RelativeLuminance(a);
    const double second = RelativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double RequiredContrast(const QFont &font)
{
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : 0.75 * static_cast<double>(font.pixelSize());
    if (font.weight() <= QFont::ExtraLight)
        return kNormalTextRatio;
    const bool large = points >= kLargeTextPoints
        || (points >= kLargeBoldTextPoints && font.weight() >= QFont::Bold);
    return large ? kLargeTextRatio : kNormalTextRatio;
}

QColor ShadedForContrast(const QColor &color, const QColor &background, double ratio)
{
    const QColor opaque = color.toRgb();
    QColor solid(opaque.red(), opaque.green(), opaque.blue());
    if (ContrastRatio(solid, background) >= ratio)
        return solid;
    const Triple lab =
        OkLabOf({Linear(solid.redF()), Linear(solid.greenF()), Linear(solid.blueF())});
    // The lightest shade that still meets the ratio; luminance falls with
    // lightness at a fixed hue, so halving the interval finds it.
    double low = 0.0; // meets it: black does against any light background
    double high = lab[0];
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2.0;
        (ContrastRatio(AtLightness(middle, lab[1], lab[2]), background) >= ratio ? low : high) =
            middle;
    }
    QColor shade = AtLightness(low, lab[1], lab[2]);
    // Rounding to whole channel values may cost the last bit of contrast.
    for (double lightness = low; ContrastRatio(shade, background) < ratio && lightness > 0.0;) {
        lightness = std::max(0.0, lightness - 0.002);
        shade = AtLightness(lightness, lab[1], lab[2]);
    }
    return shade;
}

namespace {

// Every paint and every hover step asks again for the same few colours, and
// a shade takes some 75 µs to find.
QColor ShadedOnWhite(const QColor &color, double ratio)
{
    struct Shade
    {
        QRgb color = 0;
        double ratio = 0.0;
        QColor shade;
    };
    thread_local std::array<Shade, 8> recent;
    thread_local std::size_t next = 0;
    const QRgb rgb = color.rgba();
    for (const Shade &known : recent) {
        if (known.shade.isValid() && known.color == rgb && known.ratio == ratio)
            return known.shade;
    }
    Shade &slot = recent.at(next);
    next = (next + 1) % recent.size();
    slot = {rgb, ratio, ShadedForContrast(color, Qt::white, ratio)};
    return slot.shade;
}

} // namespace

QColor ReadableOnWhite(const QColor &color, const QFont &font)
{
    return ShadedOnWhite(color, RequiredContrast(font));
}

QColor ReadableOnWhite(const QColor &color)
{
    return ShadedOnWhite(color, kNormalTextRatio);
}
