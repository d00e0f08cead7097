// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QLine>
#include <QLineF>
#include <QRectF>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Geometry shared by the texts of the chart: keeping them apart, and lines
// stopping short of them.

// True when `box` lies within `room` (to rounding).
bool Inside(const QRectF &box, const QRectF &room);

// True when `box` keeps at least `clearance` from each of `others`.
bool ClearOf(const QRectF &box, const std::vector<QRectF> &others, double clearance);

// The parts of the upright `line` (x1 == x2, y1 above y2) outside each of
// `texts` widened by `clearance`, top first. Whole pixels stay whole: a part
// ends on the last whole pixel clear of a text.
std::vector<QLine> PiecesAround(const QLine &line, const std::vector<QRectF> &texts,
                                double clearance);
std::vector<QLineF> PiecesAround(const QLineF &line, const std::vector<QRectF> &texts,
                                 double clearance);

// Rows (0 the lowest) for labels of `widths` centred on `centres` that stay
// centred, at least `gap` apart within a row: each label takes the lowest
// row where it touches none. A label that would leave [`left`, `right`]
// counts as just inside it. Nothing when that needs more than `maxRows` rows.
std::optional<std::vector<int>> StaggerRows(const std::vector<double> &centres,
                                            const std::vector<double> &widths, double gap,
                                            double left, double right, int maxRows);
// The same where label k may take only the rows r that `allowed(k, r)` admits.
std::optional<std::vector<int>> StaggerRows(const std::vector<double> &centres,
                                            const std::vector<double> &widths, double gap,
                                            double left, double right, int maxRows,
                                            const std::function<bool(std::size_t, int)> &allowed);
