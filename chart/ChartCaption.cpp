// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartCaption.h"

#include <QCoreApplication>
#include <QStringList>

#include <string_view>
#include <tuple>

namespace {

ComparedPart PartOf(const SolvePart &part, bool newer, const CompareSpec &comparison)
{
    ComparedPart named;
    named.bounds.firstNumber = part.firstNumber;
    named.bounds.lastNumber = part.lastNumber;
    named.bounds.firstDay = part.firstDay;
    named.bounds.lastDay = part.lastDay;
    named.newer = newer;
    named.byDate = comparison.kind == CompareSpec::Kind::Month;
    return named;
}

QString Day(std::int64_t day)
{
    return QString::fromStdString(FormatDay(day));
}

QString FigureCaption(ShownFigure figure)
{
    if (figure == ShownFigure::Single)
        //: In the caption of a chart whose two sets show different figures: each solve's own time.
        return QCoreApplication::translate("TimesDistributionDialog", "Singles");
    const std::string_view name = FigureName(figure);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// One end of a window as the caption names it.
QString BoundCaption(const SolveBound &bound)
{
    return bound.kind == SolveBound::Kind::Day ? Day(bound.value) : QString::number(bound.value);
}

QString WindowCaption(const FigureChoice &choice)
{
    QString text;
    const std::optional<SolveBound> &from = choice.from;
    const std::optional<SolveBound> &to = choice.to;
    const auto isDay = [](const std::optional<SolveBound> &bound) {
        return bound && bound->kind == SolveBound::Kind::Day;
    };
    if (from && to) {
        if (!isDay(from) && !isDay(to))
            //: The caption of a chart of a range of solves: the first and last solve's numbers.
            text = QCoreApplication::translate("TimesDistributionDialog", "Solves %1–%2")
                       .arg(BoundCaption(*from), BoundCaption(*to));
        else if (isDay(from) && isDay(to))
            //: The caption of a chart of the solves between two dates.
            text = QCoreApplication::translate("TimesDistributionDialog", "%1 to %2")
                       .arg(BoundCaption(*from), BoundCaption(*to));
        else
            //: The caption of a chart of a range of solves given by a solve number and a date.
            text = QCoreApplication::translate("TimesDistributionDialog", "From %1 to %2")
                       .arg(isDay(from)
                                ? BoundCaption(*from)
                                : QCoreApplication::translate("TimesDistributionDialog", "solve %1")
                                      .arg(BoundCaption(*from)),
                            isDay(to)
                                ? BoundCaption(*to)
                                : QCoreApplication::translate("TimesDistributionDialog", "solve %1")
                                      .arg(BoundCaption(*to)));
    } else if (from) {
        text = isDay(from)
            //: The caption of a chart of the solves from a date on.
            ? QCoreApplication::translate("TimesDistributionDialog", "From %1")
                  .arg(BoundCaption(*from))
            //: The caption of a chart of the solves from a solve number on.
            : QCoreApplication::translate("TimesDistributionDialog", "From solve %1")
                  .arg(BoundCaption(*from));
    } else if (to) {
        text = isDay(to)
            //: The caption of a chart of the solves up to a date.
            ? QCoreApplication::translate("TimesDistributionDialog", "Up to %1")
                  .arg(BoundCaption(*to))
            //: The caption of a chart of the first solves, up to a solve number.
            : QCoreApplication::translate("TimesDistributionDialog", "Solves 1–%1")
                  .arg(BoundCaption(*to));
    }
    if (choice.last) {
        // English has no plural of its own in the sources: one solve is said apart.
        const QString last = *choice.last == 1
            //: The caption of a chart of the one latest solve.
            ? QCoreApplication::translate("TimesDistributionDialog", "The last solve")
            //: The caption of a chart of the latest solves.
            : QCoreApplication::translate("TimesDistributionDialog", "Last %n solves", nullptr,
                                          *choice.last);
        // The range first, then the last of it: the order they are taken in.
        text = text.isEmpty()
            ? last
            : text + QCoreApplication::translate("TimesDistributionDialog", " · ") + last;
    }
    return text;
}

QString PartCaption(const ComparedPart &part)
{
    const SolvePart &bounds = part.bounds;
    QString what;
    if (part.byDate && bounds.firstDay && bounds.lastDay)
        what = *bounds.firstDay == *bounds.lastDay
            ? Day(*bounds.firstDay)
            //: A part of a comparison by month: the first and last day it holds solves of.
            : QCoreApplication::translate("TimesDistributionDialog", "%1 to %2")
                  .arg(Day(*bounds.firstDay), Day(*bounds.lastDay));
    else if (bounds.firstNumber == bounds.lastNumber)
        //: A part of a comparison that holds one solve: its number.
        what = QCoreApplication::translate("TimesDistributionDialog", "solve %1")
                   .arg(bounds.firstNumber);
    else
        //: A part of a comparison: the first and last solve's numbers.
        what = QCoreApplication::translate("TimesDistributionDialog", "solves %1–%2")
                   .arg(bounds.firstNumber)
                   .arg(bounds.lastNumber);
    return part.newer
        //: The caption's line for the newer part of a comparison, drawn in front.
        ? QCoreApplication::translate("TimesDistributionDialog", "Newer: %1").arg(what)
        //: The caption's line for the older part of a comparison, drawn behind.
        : QCoreApplication::translate("TimesDistributionDialog", "Older: %1").arg(what);
}

} // namespace

ComparedPart NewerPart(const SolvePart &part, const CompareSpec &comparison)
{
    return PartOf(part, true, comparison);
}

ComparedPart OlderPart(const SolvePart &part, const CompareSpec &comparison)
{
    return PartOf(part, false, comparison);
}

QString PhaseCaption(const PhaseChoice &phase)
{
    switch (phase.kind) {
    case PhaseChoice::Kind::Total:
        break;
    case PhaseChoice::Kind::Phase:
        if (phase.name.empty())
            //: The caption of a chart of one phase the file does not name.
            return QCoreApplication::translate("TimesDistributionDialog", "Phase %1")
                .arg(phase.steps.empty() ? 0 : phase.steps.front() + 1);
        return QString::fromStdString(phase.name);
    case PhaseChoice::Kind::Sum:
        if (phase.name == "Last layer")
            return QCoreApplication::translate("TimesDistributionDialog", "Last layer");
        return QString::fromStdString(phase.name);
    }
    return {};
}

std::vector<CaptionLine> ChartCaption(const CaptionInput &input)
{
    std::vector<CaptionLine> lines;
    QStringList shown;
    if (const QString window = WindowCaption(input.choice); !window.isEmpty())
        shown << window;
    if (input.phase && input.phase->kind != PhaseChoice::Kind::Total)
        shown << PhaseCaption(*input.phase);
    const ShownFigure mainFigure = input.choice.figure;
    const bool sameFigure = mainFigure == input.secondFigure;
    if (sameFigure && mainFigure != ShownFigure::Single)
        shown << FigureCaption(mainFigure);
    if (!shown.isEmpty())
        //: Joins the caption's parts: a window of solves, a phase, an average.
        lines.push_back({shown.join(QCoreApplication::translate("TimesDistributionDialog", " · ")),
                         std::nullopt});
    // A part's line says which colour it is; different figures likewise.
    for (const auto &[set, part, figure] :
         {std::tuple{ChartSet::Main, &input.mainPart, mainFigure},
          std::tuple{ChartSet::Second, &input.secondPart, input.secondFigure}}) {
        QString text = *part ? PartCaption(**part) : QString();
        if (!sameFigure)
            text = text.isEmpty() ? FigureCaption(figure)
                                  : QCoreApplication::translate("TimesDistributionDialog", " · ")
                                        .prepend(text)
                                        .append(FigureCaption(figure));
        if (!text.isEmpty())
            lines.push_back({text, set});
    }
    return lines;
}
