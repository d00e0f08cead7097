// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/TextGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The spans [top, bottom] of `texts` (widened by `clearance`) that an upright
// line at `x` runs through, in ascending order.
std::vector<std::pair<double, double>> SpansAt(double x, const std::vector<QRectF> &texts,
                                               double clearance)
{
    std::vector<std::pair<double, double>> spans;
    for (const QRectF &text : texts) {
        // An empty box is skipped because widening it would still give a span twice `clearance`
        // tall and cut the line for no text.
        if (text.isEmpty())
            continue;
        if (x < text.left() - clearance || x > text.right() + clearance)
            continue;
        spans.emplace_back(text.top() - clearance, text.bottom() + clearance);
    }
    // Sorted by top edge, so PiecesAround can walk down the line once and stop at the first span
    // that starts below its end.
    std::sort(spans.begin(), spans.end());
    return spans;
}

} // namespace

bool Inside(const QRectF &box, const QRectF &room)
{
    return box.left() >= room.left() - 1e-6 && box.right() <= room.right() + 1e-6
        && box.top() >= room.top() - 1e-6 && box.bottom() <= room.bottom() + 1e-6;
}

bool ClearOf(const QRectF &box, const std::vector<QRectF> &others, double clearance)
{
    // Only `box` is widened. QRectF's intersects() is false for edges that merely touch, so a gap
    // of exactly `clearance` counts as clear.
    const QRectF wide = box.adjusted(-clearance, -clearance, clearance, clearance);
    return std::none_of(others.begin(), others.end(), [&](const QRectF &other) {
        return !other.isEmpty() && wide.intersects(other);
    });
}

std::vector<QLine> PiecesAround(const QLine &line, const std::vector<QRectF> &texts,
                                double clearance)
{
    std::vector<QLine> pieces;
    const int x = line.x1();
    // `top` is where the part not yet handled begins; it only moves down.
    int top = line.y1();
    const int bottom = line.y2();
    for (const auto &[from, to] : SpansAt(double(x), texts, clearance)) {
        if (to < double(top))
            continue;
        if (from > double(bottom))
            break;
        // Rounds away from the text on both sides: a span from 10.4 to 20.2 ends the piece at 10
        // and starts the next at 21.
        const int end = static_cast<int>(std::floor(from));
        if (end > top)
            pieces.emplace_back(x, top, x, end);
        // Spans may overlap, so a later one can end higher up: after 10 to 40, the span 20 to 30
        // must leave `top` at 40.
        top = std::max(top, static_cast<int>(std::ceil(to)));
    }
    if (bottom > top)
        pieces.emplace_back(x, top, x, bottom);
    return pieces;
}

std::vector<QLineF> PiecesAround(const QLineF &line, const std::vector<QRectF> &texts,
                                 double clearance)
{
    std::vector<QLineF> pieces;
    const double x = line.x1();
    double top = line.y1();
    const double bottom = line.y2();
    for (const auto &[from, to] : SpansAt(x, texts, clearance)) {
        if (to < top)
            continue;
        if (from > bottom)
            break;
        // Cuts fall on whole pixels here too; only the line's own two ends keep their fractions.
        const double end = std::floor(from);
        if (end > top)
            pieces.emplace_back(x, top, x, end);
        top = std::max(top, std::ceil(to));
    }
    if (bottom > top)
        pieces.emplace_back(x, top, x, bottom);
    return pieces;
}

std::optional<std::vector<int>> StaggerRows(const std::vector<double> &centres,
                                            const std::vector<double> &widths, double gap,
                                            double left, double right, int maxRows)
{
    return StaggerRows(centres, widths, gap, left, right, maxRows,
                       [](std::size_t, int) { return true; });
}

std::optional<std::vector<int>> StaggerRows(const std::vector<double> &centres,
                                            const std::vector<double> &widths, double gap,
                                            double left, double right, int maxRows,
                                            const std::function<bool(std::size_t, int)> &allowed)
{
    // Labels are placed in the order given, and none moves once placed. With room 0 to 100, gap 4,
    // widths of 20 and centres 5, 25 and 50, the first shifts to 0 to 20, the second (15 to 35)
    // hits it and takes row 1, and the third (40 to 60) fits row 0 again.
    std::vector<int> rows(centres.size(), 0);
    // The extents already taken in each row.
    std::vector<std::vector<std::pair<double, double>>> taken;
    for (std::size_t k = 0; k < centres.size(); ++k) {
        // Also keeps the clamp below valid, as its lower bound must not exceed its upper one.
        if (widths[k] > right - left)
            return std::nullopt;
        // A label that would leave the room moves just inside it.
        const double centre = std::clamp(centres[k], left + widths[k] / 2, right - widths[k] / 2);
        const double from = centre - widths[k] / 2;
        const double to = centre + widths[k] / 2;
        int row = 0;
        for (; row < static_cast<int>(taken.size()); ++row) {
            const auto &inRow = taken[static_cast<std::size_t>(row)];
            const bool free = std::none_of(inRow.begin(), inRow.end(), [&](const auto &span) {
                return from < span.second + gap && to > span.first - gap;
            });
            if (free && allowed(k, row))
                break;
        }
        // Past the rows in use nothing can collide, so only `allowed` still counts; a row found by
        // the loop above passes at once.
        while (row < maxRows && !allowed(k, row))
            ++row;
        if (row >= maxRows)
            return std::nullopt;
        // Rows skipped as not allowed get empty entries, so the index stays the row number and
        // later labels may still use them.
        while (row >= static_cast<int>(taken.size()))
            taken.emplace_back();
        taken[static_cast<std::size_t>(row)].emplace_back(from, to);
        rows[k] = row;
    }
    return rows;
}
