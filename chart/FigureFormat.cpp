// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/FigureFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

namespace {

std::atomic<CountGrouping> currentGrouping{CountGrouping::Comma};

} // namespace

CountGrouping CountGroupingOf(const QString &language)
{
    if (language.isEmpty())
        return CountGrouping::Comma;
    return QLocale(language).decimalPoint() == QLatin1String(",") ? CountGrouping::NarrowSpace
                                                                  : CountGrouping::Comma;
}

void SetCountGrouping(CountGrouping grouping)
{
    currentGrouping.store(grouping, std::memory_order_relaxed);
}

CountGrouping CurrentCountGrouping()
{
    return currentGrouping.load(std::memory_order_relaxed);
}

QString FormatTime(float seconds, TimeFormat format)
{
    // Qt's digits, as the panel always had them; the clock form only regroups
    // them.
    QString text = QString::number(double(seconds), 'f', 2);
    if (format == TimeFormat::Seconds)
        return text;
    return QString::fromStdString(ClockText(text.toStdString()));
}

QString FormatTickTime(double seconds, TimeFormat format)
{
    QString text = QString::number(seconds, 'f', 0);
    if (format == TimeFormat::Seconds)
        return text;
    return QString::fromStdString(ClockText(text.toStdString()));
}

QString FormatFigure(float value, TimeFormat format)
{
    if (!std::isfinite(value))
        return QStringLiteral("-");
    return FormatTime(value, format);
}

QString FormatCount(std::size_t count, CountGrouping grouping)
{
    QString digits = QString::number(static_cast<qulonglong>(count));
    const QChar separator = grouping == CountGrouping::Comma ? QChar(u',') : QChar(0x202F);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return digits;
}

QString FormatCount(std::size_t count)
{
    return FormatCount(count, CurrentCountGrouping());
}

namespace {

double SharePercent(SolveShare share)
{
    double percent = share.fraction() * 100.0;
    // One decimal would round 99.96 % up to a "100.0 %" that is not every
    // solve, and 0.04 % down to a "0.0 %" that is not none.
    if (share.atOrBelow < share.total)
        percent = std::min(percent, 99.9);
    if (share.atOrBelow > 0)
        percent = std::max(percent, 0.1);
    return percent;
}

} // namespace

QString FormatShare(SolveShare share)
{
    // The count is grouped as every figure is; the number picks the plural.
    const int plural = static_cast<int>(std::min<std::size_t>(share.total, INT_MAX));
    //: A share of every attempt at or under a time, DNFs counted: "63.2 % (1,480 of 2,345
    //: attempts)".
    return QCoreApplication::translate("TimesDistributionDialog", "%1 % (%2 of %3 attempts)",
                                       nullptr, plural)
        .arg(QString::number(SharePercent(share), 'f', 1), FormatCount(share.atOrBelow),
             FormatCount(share.total));
}

QString FormatShare(SolveShare share, ShownFigure figure)
{
    if (figure == ShownFigure::Single)
        return FormatShare(share);
    const std::string_view name = FigureName(figure);
    //: %4 is an average's name such as ao5 or mo3, which stays as it is and
    //: takes no plural ending: "52.9 % (1,238 of 2,341 ao5)", DNF averages counted.
    return QCoreApplication::translate("TimesDistributionDialog", "%1 % (%2 of %3 %4)")
        .arg(QString::number(SharePercent(share), 'f', 1), FormatCount(share.atOrBelow),
             FormatCount(share.total),
             QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

QString FormatSharePercent(SolveShare share)
{
    return QCoreApplication::translate("TimesDistributionDialog", "%1 %")
        .arg(QString::number(SharePercent(share), 'f', 1));
}

QString FormatReadoutTime(float seconds, TimeFormat format)
{
    // No solve lasts a million seconds (eleven days); a target that far out
    // (--target 1e30) would otherwise write 31 digits across the chart.
    constexpr double kPlainLimit = 1e6;
    const double value = double(seconds) + 0.0; // + 0 turns -0 into 0
    if (!(std::abs(value) < kPlainLimit))
        return QCoreApplication::translate("TimesDistributionDialog", "%1 s")
            .arg(QString::number(value, 'e', 2));
    QString time = FormatTime(seconds + 0.0f, format);
    if (time.contains(u':'))
        return time;
    return QCoreApplication::translate("TimesDistributionDialog", "%1 s").arg(time);
}

float SnapToHundredths(double seconds)
{
    return static_cast<float>(std::round(seconds * 100.0) / 100.0);
}
