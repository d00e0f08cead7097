// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/FigureFormat.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

QString FormatFigure(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("-");
    return QString::number(double(value), 'f', 2);
}

QString FormatCount(std::size_t count)
{
    QLocale grouped = QLocale::c();
    grouped.setNumberOptions(QLocale::DefaultNumberOptions);
    return grouped.toString(static_cast<qulonglong>(count));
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
    return QCoreApplication::translate("TimesDistributionDialog", "%1 % (%2 of %3)")
        .arg(QString::number(SharePercent(share), 'f', 1), FormatCount(share.atOrBelow),
             FormatCount(share.total));
}

QString FormatShare(SolveShare share, ShownFigure figure)
{
    if (figure == ShownFigure::Single)
        return FormatShare(share);
    const std::string_view name = FigureName(figure);
    //: %4 is an average's name such as ao5 or mo3, which stays as it is and
    //: takes no plural ending: "52.9 % (1,238 of 2,341 ao5)".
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

QString FormatReadoutTime(float seconds)
{
    return QCoreApplication::translate("TimesDistributionDialog", "%1 s")
        .arg(QString::number(double(seconds) + 0.0, 'f', 2));
}

float SnapToHundredths(double seconds)
{
    return static_cast<float>(std::round(seconds * 100.0) / 100.0);
}
