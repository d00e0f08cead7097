// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QColor>

class QFont;

// Text written in a set's colour has to read on the card's white for any
// colour the user picks, light and yellow ones too (WCAG 2 level AA).

// WCAG's relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(const QColor &color);
// WCAG's contrast ratio of two colours, 1 to 21, in either order.
double ContrastRatio(const QColor &a, const QColor &b);
// The ratio level AA asks of text in `font`: 3 for large text (18 pt, that is
// 24 px, or 14 pt bold and heavier), 4.5 below. Hairline weights (extra light
// and thinner) never count as large, as their strokes are thinner than the
// normal text the large-text rule assumes.
double RequiredContrast(const QFont &font);

// `color`, as it is when it meets `ratio` on `background`; otherwise darkened
// only as far as needed, keeping its hue: its lightness lowered in the OKLab
// space (and its chroma only where the darker colour would leave sRGB).
// Always opaque; `background` is taken to be lighter than the result.
QColor ShadedForContrast(const QColor &color, const QColor &background, double ratio);

// A set's colour for text in `font` on the card.
QColor ReadableOnWhite(const QColor &color, const QFont &font);
// The same for text of normal size (the stricter ratio).
QColor ReadableOnWhite(const QColor &color);
