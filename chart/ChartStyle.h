// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>

#include <optional>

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
};

// Every pen of the chart: a solid brush, square caps, bevel joins.
inline QPen ChartPen(const QColor &color, qreal width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

// The target line: dark red and dash-dotted, so that it reads apart from the
// dashed black quartile markers in colour and in pattern alike.
inline const QColor kTargetColor{0x9e, 0x1b, 0x32};
constexpr qreal kTargetWidth = 2.0;
// The hover guide: thin and grey, under the pointer only.
inline const QColor kHoverGuideColor{0x40, 0x40, 0x40};
constexpr qreal kHoverGuideWidth = 1.0;
// Readout labels: room between guide and label, padding inside the box, the
// side of a set's colour swatch, and how far inside the viewport's edges a
// label keeps (the card's 4 px border is centred 5 px in).
constexpr qreal kLabelGap = 8.0;
constexpr qreal kLabelPadding = 4.0;
constexpr qreal kSwatchSize = 8.0;
constexpr qreal kCardInset = 9.0;
