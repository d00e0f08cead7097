// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "chart/TextColor.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPen>

#include <optional>

// Every pixel measure of the chart, named once. W and H are the viewport's
// width and height.

// The card: a white rounded rectangle whose border is centred 5 px inside the
// viewport.
inline constexpr int kCardInset = 5;
inline constexpr qreal kCardRadius = 10.0;
inline constexpr qreal kCardBorderWidth = 4.0;

// The curves' margin: the plot starts 2 margins from the left and 4 from the
// top, where a curve's peak lies.
inline constexpr int kCurveMargin = 10;
inline constexpr int kPlotLeft = 2 * kCurveMargin;
inline constexpr int kPlotTop = 4 * kCurveMargin;
inline constexpr int kPlotRightInset = 20;
// The baseline lies at H - 30.
inline constexpr int kPlotBottomInset = 30;

inline constexpr qreal kCurveFillOpacity = 0.5;
inline constexpr qreal kCurveOutlineWidth = 4.0;
// Half the outline's width and a pixel of antialiasing around a curve path.
inline constexpr qreal kCurveOutlineReach = 3.0;
// Curves covering more device pixels than this take a cheaper way of
// drawing the same look; smaller ones (the window's own size) the exact one.
inline constexpr qreal kLargeCurveArea = 600000.0;

inline constexpr qreal kBaselineWidth = 3.0;
// Ticks reach 2 px above and below the baseline; their labels hang from 5 px
// below it, centred in a 20 x 10 box.
inline constexpr float kTickReach = 2.0f;
inline constexpr float kTickLabelDrop = 5.0f;
inline constexpr qreal kTickLabelBoxWidth = 20.0;
inline constexpr qreal kTickLabelBoxHeight = 10.0;
// Room kept free between two tick labels.
inline constexpr int kTickLabelGap = 6;

inline constexpr qreal kMarkerWidth = 1.0;
// A quartile label on its marker leaves at least this much of the line
// showing between the curve and the label.
inline constexpr qreal kMarkerShownLength = 6.0;
// The centre line of the quartile labels' lowest row lies at H - 45 (higher
// only where a font's labels would reach the tick labels); further rows, for
// staggered labels and for the background set, one label height apart above.
inline constexpr int kQuartileLabelRise = 45;
// Room kept free between two quartile labels of a row, in characters (the
// width of a "0" of their font).
inline constexpr qreal kQuartileLabelGapChars = 0.5;

// Texts over the data: each stands on a backdrop of the card's white, this
// opaque, reaching this far around its text. Two texts keep at least
// kTextClearance apart, and a line that meets a text stops that far from it.
inline constexpr int kBackdropAlpha = 235;
// Quartile labels stand on the fills without a backdrop: a white halo this
// wide around their glyphs keeps them readable while the curves show between
// the letters.
inline constexpr qreal kHaloWidth = 2.0;
inline constexpr qreal kBackdropPadding = 2.0;
inline constexpr qreal kTextClearance = 4.0;

inline constexpr int kTitleX = 10;
inline constexpr qreal kTitlePenWidth = 3.0;

// The statistics panel: rows from y = 20, starting at W - 100 unless the
// widest would end less than 12 px from the right edge.
inline constexpr int kStatsTop = 20;
inline constexpr int kStatsPanelReach = 100;
inline constexpr int kStatsRowEndInset = 12;
inline constexpr qreal kStatsPenWidth = 1.0;
// Each block's key: a short upright line in its set's colour, first in the
// panel's room, the rows after a gap.
inline constexpr qreal kStatsKeyWidth = 4.0;
inline constexpr int kStatsKeyRoom = 10;

inline constexpr int kCenteredNoClip = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip;

// The four fonts of one paint, each a copy of the painter's font at the start
// of the paint with family and size (and weight) set.
struct ChartFonts
{
    QFont statsFont;
    QFont titleFont;
    QFont tickFont;
    QFont quartileFont;

    static ChartFonts fromBase(const QFont &base)
    {
        auto make = [&base](int pointSize, std::optional<QFont::Weight> weight) {
            QFont font(base);
            font.setPointSize(pointSize);
            font.setFamily(QStringLiteral("Helvetica"));
            if (weight)
                font.setWeight(*weight);
            return font;
        };
        return {make(12, std::nullopt), make(25, QFont::Bold), make(12, QFont::Bold),
                make(20, QFont::Thin)};
    }

    bool operator==(const ChartFonts &) const = default;
};

// Text measured as the chart draws it: with the resolution of `device`, or of
// the screen without one.
inline QFontMetrics MetricsOf(const QFont &font, const QPaintDevice *device)
{
    return device != nullptr ? QFontMetrics(font, device) : QFontMetrics(font);
}

inline QFontMetricsF MetricsFOf(const QFont &font, const QPaintDevice *device)
{
    return device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// Every pen of the chart: a solid brush, square caps, bevel joins.
inline QPen ChartPen(const QColor &color, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// The target line: dark red and dash-dotted, so that it reads apart from the
// dashed black quartile markers in colour and in pattern alike.
inline const QColor kTargetColor{0x9e, 0x1b, 0x32};
inline constexpr qreal kTargetWidth = 2.0;
// How near the target line, either side, a press takes hold of it to drag.
inline constexpr qreal kTargetGrabReach = 4.0;
// The hover guide: thin and grey, under the pointer only.
inline const QColor kHoverGuideColor{0x40, 0x40, 0x40};
inline constexpr qreal kHoverGuideWidth = 1.0;
// Readout labels: room between guide and label, padding inside the box and
// the side of a set's colour swatch. A label stays inside the card's border.
inline constexpr qreal kLabelGap = 8.0;
inline constexpr qreal kLabelPadding = 4.0;
inline constexpr qreal kSwatchSize = 8.0;

// The focus frame of the chart area, on screen only: a dotted rounded
// rectangle this wide and this far inside the chart area's edge, around the
// card's border.
inline constexpr qreal kFocusFrameWidth = 2.0;
inline constexpr qreal kFocusFrameInset = 1.0;
// The empty chart's hint of how to start, on screen only.
inline const QColor kHintColor{0x55, 0x55, 0x55};

// The progress chart's ridges: a peak rises this many baseline pitches, so
// neighbours overlap a little; below the smallest pitch ridges stop reading
// as curves. Margins, the gap between the gutter of labels and the ridges,
// between two sets' panels and between two labels, and the dots' radii.
inline constexpr double kRidgeRise = 1.6;
inline constexpr double kRidgeMinPitch = 3.0;
inline constexpr double kRidgeMinPlotWidth = 40.0;
inline constexpr double kRidgeMargin = 10.0;
inline constexpr double kRidgeGutterGap = 8.0;
inline constexpr double kRidgePanelGap = 24.0;
inline constexpr double kRidgeLabelSpacing = 2.0;
inline constexpr double kRidgeGutterShare = 0.4; // of a panel's width, at most
inline constexpr double kRidgeOutlineWidth = 1.5;
inline constexpr double kRidgeMedianWidth = 1.5;
inline constexpr double kRidgeMedianDot = 2.5;
inline constexpr double kRidgeSolveDot = 1.5;
inline constexpr int kRidgeFillAlpha = 215;
