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
