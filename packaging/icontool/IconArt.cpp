// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "packaging/icontool/IconArt.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Everything below is in the units of the 612 x 436 picture.
constexpr QRectF kCard{14, 10, 584, 408};
constexpr double kCardRadius = 44;
constexpr double kPlotLeft = 62;
constexpr double kPlotRight = 550;
constexpr double kBaseline = 346;
// The tallest point of either curve lands at y = 346 - 250 = 96, well under the card's top edge at
// y = 10.
constexpr double kPeakHeight = 250;

const QColor kForeground{0x66, 0xCC, 0xFF};
const QColor kBackground{0xFF, 0x82, 0x00};
const QColor kAxis{0x3A, 0x45, 0x52};
const QColor kCardEdge{0xD2, 0xD9, 0xE0};

// A bell without the usual area factor: 1 at the mean, about 0.61 one `sd` away. The factor can be
// left out because Curve divides by the peak it finds.
double Gauss(double t, double mean, double sd)
{
    const double z = (t - mean) / sd;
    return std::exp(-0.5 * z * z);
}

// Solve times lean to the slow side, so each curve is a main bump with a
// smaller, wider one to its right.
double ForegroundShape(double t)
{
    return Gauss(t, 0.34, 0.075) + 0.35 * Gauss(t, 0.47, 0.11);
}
double BackgroundShape(double t)
{
    return Gauss(t, 0.55, 0.10) + 0.45 * Gauss(t, 0.70, 0.105);
}

// The curve over the plot width, scaled to the common peak height the
// chart gives every set.
QPainterPath Curve(const std::function<double(double)> &shape)
{
    constexpr int samples = 256;
    // The peak is taken from the same sample points the path uses, so the highest vertex reaches
    // exactly kPeakHeight. The two-bump sums have no fixed maximum to divide by instead.
    double peak = 0;
    for (int i = 0; i < samples; ++i)
        peak = std::max(peak, shape(double(i) / (samples - 1)));

    QPainterPath path;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / (samples - 1);
        // y grows downwards in the picture, so the height is subtracted from the baseline.
        const QPointF p{kPlotLeft + t * (kPlotRight - kPlotLeft),
                        kBaseline - kPeakHeight * shape(t) / peak};
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

class Artist
{
public:
    Artist(QPainter &painter, double pixelScale)
        : p(painter)
        , scale(pixelScale)
    {}

    // Lines never get thinner than `minPixels` on screen, or the
    // outlines would vanish in the 16 and 32 pixel icons.
    QPen pen(const QColor &colour, double width, double minPixels) const
    {
        // Dividing by the scale turns pixels into picture units. At 16 pixels wide the scale is
        // 16/612, so a one-pixel floor is 38.25 units and overrides a width of 7.
        QPen result(colour, std::max(width, minPixels / scale));
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
        return result;
    }

    void shadow()
    {
        p.setPen(Qt::NoPen);
        // Four faint rounded rectangles, each one unit smaller per side, lie on top of each other.
        // Their alpha adds up towards the card, which gives a soft edge without a blur.
        for (int i = 4; i >= 1; --i) {
            p.setBrush(QColor(0x10, 0x20, 0x30, 14));
            p.drawRoundedRect(kCard.translated(0, 3).adjusted(-i, -i, i, i), kCardRadius + i,
                              kCardRadius + i);
        }
    }

    void card()
    {
        p.setPen(pen(kCardEdge, 3, 0.75));
        p.setBrush(Qt::white);
        p.drawRoundedRect(kCard, kCardRadius, kCardRadius);
    }

    void density(const QPainterPath &outline, const QColor &colour)
    {
        // The fill needs a closed shape down to the baseline, while the stroke follows the open
        // curve, so no coloured line runs along the sides or the bottom.
        QPainterPath area = outline;
        area.lineTo(kPlotRight, kBaseline);
        area.lineTo(kPlotLeft, kBaseline);
        area.closeSubpath();
        QColor fill = colour;
        // About half opaque, so the set painted first shows through the second where they overlap.
        fill.setAlpha(128);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(area);

        // With the brush still set, drawPath would fill the open curve a second time.
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(colour, 7, 1.0));
        p.drawPath(outline);
    }

    void axis()
    {
        p.setPen(pen(kAxis, 5, 1.0));
        p.drawLine(QPointF(kPlotLeft - 12, kBaseline), QPointF(kPlotRight + 12, kBaseline));
        p.setPen(pen(kAxis, 4, 0.5));
        constexpr int ticks = 8;
        // Nine ticks for eight intervals, (550 - 62) / 8 = 61 units apart.
        for (int i = 0; i <= ticks; ++i) {
            const double x = kPlotLeft + i * (kPlotRight - kPlotLeft) / ticks;
            p.drawLine(QPointF(x, kBaseline), QPointF(x, kBaseline + 16));
        }
    }

private:
    // Held by reference, so the painter must outlive this object.
    QPainter &p;
    double scale;
};

} // namespace

QImage RenderIcon(QSize canvas)
{
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);

    // The tighter side decides: for 256 x 256 it is the width, 256/612, or about 0.418. The
    // picture is then about 182 pixels high, with bands of about 37 above and below.
    const double scale = std::min(double(canvas.width()) / kArtSize.width(),
                                  double(canvas.height()) / kArtSize.height());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the scaling, so the offset counts in canvas pixels.
    painter.translate((canvas.width() - scale * kArtSize.width()) / 2,
                      (canvas.height() - scale * kArtSize.height()) / 2);
    painter.scale(scale, scale);

    Artist art(painter, scale);
    // Each step paints over the one before, so this order matters.
    art.shadow();
    art.card();
    // Background set first, as the chart paints them.
    art.density(Curve(BackgroundShape), kBackground);
    art.density(Curve(ForegroundShape), kForeground);
    art.axis();
    painter.end();

    return image.convertToFormat(QImage::Format_ARGB32);
}
