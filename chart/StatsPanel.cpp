// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/StatsPanel.h"

#include "chart/ChartData.h"
#include "chart/ChartState.h"
#include "chart/ChartStyle.h"
#include "chart/FigureFormat.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Turns summary figures into the panel's text rows and finds where the panel starts. StatsRows
// pairs labels and figures by index, so this list must keep the order of SummaryFigures and hold
// at least kCount entries. StatsPanelX then needs the width of the widest finished row.
QStringList FigureLabels()
{
    return {QCoreApplication::translate("TimesDistributionDialog", "Best"),
            QCoreApplication::translate("TimesDistributionDialog", "Worst"),
            QCoreApplication::translate("TimesDistributionDialog", "Average"),
            QCoreApplication::translate("TimesDistributionDialog", "Median"),
            QCoreApplication::translate("TimesDistributionDialog", "MoXAo5")};
}

QStringList AverageLabels(const QString &name)
{
    //: %1 is an average's name such as ao5 or mo3, which stays as it is.
    return {QCoreApplication::translate("TimesDistributionDialog", "Best %1").arg(name),
            //: %1 is an average's name such as ao5 or mo3, which stays as it is.
            QCoreApplication::translate("TimesDistributionDialog", "Worst %1").arg(name),
            //: The panel's trimmed mean of the averages; %1 is an average's name such as ao5.
            QCoreApplication::translate("TimesDistributionDialog", "Average %1").arg(name),
            //: %1 is an average's name such as ao5 or mo3, which stays as it is.
            QCoreApplication::translate("TimesDistributionDialog", "Median %1").arg(name),
            //: The plain mean of every shown average; %1 is an average's name such as
            //: ao5, which stays as it is ("Mean ao5" beside "Average ao5", the trimmed one).
            QCoreApplication::translate("TimesDistributionDialog", "Mean %1").arg(name)};
}

} // namespace

QStringList StatsRows(const StatsInput &input)
{
    const ShownFigure figure = input.figure;
    const QString name = QString::fromUtf8(FigureName(figure).data(),
                                           static_cast<qsizetype>(FigureName(figure).size()));
    const bool single = figure == ShownFigure::Single;
    const QStringList labels = single ? FigureLabels() : AverageLabels(name);
    QStringList rows;
    for (int k = 0; k < SummaryFigures::kCount; ++k) {
        const float value =
            !single && k == SummaryFigures::kCount - 1 ? input.mean : input.figures.at(k);
        //: A row of the statistics panel: a figure's name and its value. French
        //: writes a narrow no-break space before the colon, Japanese and Chinese a full-width one.
        rows << QCoreApplication::translate("TimesDistributionDialog", "%1: %2")
                    .arg(labels.at(k), FormatFigure(value, input.timeFormat));
    }
    if (!single)
        //: The averages that are a DNF, left out of the curve; %1 is an average's name.
        rows << QCoreApplication::translate("TimesDistributionDialog", "DNF %1: %2")
                    .arg(name, FormatCount(static_cast<std::size_t>(input.dnfCount)));
    return rows;
}

StatsInput StatsInputOf(const TimeList &times, ShownFigure figure, int dnfCount,
                        TimeFormat timeFormat)
{
    return {GetStats(times), figure == ShownFigure::Single ? 0.0f : MeanOf(times), figure, dnfCount,
            timeFormat};
}

int StatsPanelX(int viewportWidth, int widestRow)
{
    // The second term wins once the row and its end inset together exceed the panel's reach.
    return std::min(viewportWidth - kStatsPanelReach,
                    viewportWidth - kStatsRowEndInset - widestRow);
}

PanelText PanelTextOf(const ChartData &data, const ChartView &view,
                      const QFontMetrics &wholeMetrics, const QFontMetricsF &metrics)
{
    PanelText text;
    if (data.main)
        text.blocks.push_back({ChartSet::Main,
                               StatsRows({data.main->figures, data.main->mean, view.figure,
                                          view.mainDnfFigures, view.timeFormat}),
                               {},
                               {}});
    if (data.second)
        text.blocks.push_back(
            {ChartSet::Second,
             StatsRows({data.second->figures, data.second->mean, view.secondFigure,
                        view.secondDnfFigures, view.timeFormat}),
             {},
             {}});
    for (const StatsBlock &block : text.blocks) {
        std::vector<double> widths;
        std::vector<int> wholeWidths;
        for (const QString &row : block.rows) {
            widths.push_back(metrics.horizontalAdvance(row));
            wholeWidths.push_back(wholeMetrics.horizontalAdvance(row));
        }
        text.widths.push_back(std::move(widths));
        text.wholeWidths.push_back(std::move(wholeWidths));
    }
    return text;
}

std::vector<StatsBlock> LayOutStats(const PanelText &text, int width, int keptRows, double top,
                                    const QFontMetrics &metrics, std::optional<int> roomX)
{
    std::vector<StatsBlock> blocks = text.blocks;
    int widest = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        StatsBlock &block = blocks[b];
        block.rows = block.rows.mid(0, keptRows);
        for (qsizetype k = 0; k < block.rows.size(); ++k)
            widest = std::max(widest, text.wholeWidths[b][static_cast<std::size_t>(k)]);
    }

    const int left = roomX.value_or(StatsPanelX(width, kStatsKeyRoom + widest));
    const double rowX = left + kStatsKeyRoom;
    const double keyX = left + kStatsKeyWidth / 2;
    const int lineHeight = metrics.height();
    double y = top;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (b > 0)
            y += lineHeight; // an empty line between blocks
        StatsBlock &block = blocks[b];
        for (qsizetype k = 0; k < block.rows.size(); ++k) {
            block.baselines.emplace_back(rowX, y);
            y += lineHeight;
        }
        block.key = QLineF(keyX, block.baselines.front().y() - metrics.capHeight(), keyX,
                           block.baselines.back().y());
    }
    return blocks;
}

QRectF StatsBoxOf(const std::vector<StatsBlock> &blocks, const PanelText &text,
                  const QFontMetricsF &metrics)
{
    if (blocks.empty())
        return {};
    double left = blocks.front().key.x1() - kStatsKeyWidth / 2;
    double right = left;
    const double top = blocks.front().baselines.front().y() - metrics.ascent();
    double bottom = top;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const StatsBlock &block = blocks[b];
        for (qsizetype k = 0; k < block.rows.size(); ++k) {
            const QPointF &baseline = block.baselines[static_cast<std::size_t>(k)];
            right = std::max(right, baseline.x() + text.widths[b][static_cast<std::size_t>(k)]);
            bottom = std::max(bottom, baseline.y() + metrics.descent());
        }
        left = std::min(left, block.key.x1() - kStatsKeyWidth / 2);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}
