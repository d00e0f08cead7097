// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/RangeDialog.h"

#include "chart/FigureFormat.h"
#include "stats/SolveWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

QString Day(std::int64_t day)
{
    return QString::fromStdString(FormatDay(day));
}

void Widen(const AttemptList &attempts, int utcOffsetMinutes, RangeLimits &limits)
{
    limits.solves = std::max(limits.solves, static_cast<int>(attempts.size()));
    for (const Attempt &attempt : attempts) {
        if (!attempt.date)
            continue;
        const std::int64_t day = DayOf(*attempt.date, utcOffsetMinutes);
        limits.firstDay = std::min(limits.firstDay.value_or(day), day);
        limits.lastDay = std::max(limits.lastDay.value_or(day), day);
    }
}

// What a field may hold, for its refusal.
QString Valid(const RangeLimits &limits)
{
    if (limits.firstDay && limits.lastDay)
        //: What a field of the Range dialog takes: %1 the last solve number, %2 and %3 dates.
        return QCoreApplication::translate(
                   "TimesDistributionDialog",
                   "a solve number from 1 to %1, or a date from %2 to %3 written YYYY-MM-DD")
            .arg(FormatCount(std::size_t(limits.solves)), Day(*limits.firstDay),
                 Day(*limits.lastDay));
    //: What a field of the Range dialog takes when no solve has a date.
    return QCoreApplication::translate("TimesDistributionDialog", "a solve number from 1 to %1")
        .arg(FormatCount(std::size_t(limits.solves)));
}

// Why one field's text is no bound of these solves.
std::optional<QString> BoundProblem(const QString &text, const std::optional<SolveBound> &bound,
                                    const RangeLimits &limits)
{
    if (!bound)
        //: %1 is what was typed, %2 what the field takes.
        return QCoreApplication::translate("TimesDistributionDialog", "“%1” is not %2.")
            .arg(text, Valid(limits));
    if (bound->kind == SolveBound::Kind::Number && bound->value > limits.solves)
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "There is no solve %1: the numbers run from 1 to %2.")
            .arg(text, FormatCount(std::size_t(limits.solves)));
    if (bound->kind == SolveBound::Kind::Day && !limits.firstDay)
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "These solves have no dates: give solve numbers.");
    return std::nullopt;
}

} // namespace

RangeLimits RangeLimitsOf(const AttemptList &main, const AttemptList &second, int utcOffsetMinutes)
{
    RangeLimits limits;
    Widen(main, utcOffsetMinutes, limits);
    Widen(second, utcOffsetMinutes, limits);
    return limits;
}

QString RangeLimitsText(const RangeLimits &limits)
{
    if (limits.solves == 0)
        return QCoreApplication::translate("TimesDistributionDialog", "No solves yet.");
    const QString numbers =
        //: The solve numbers the Range dialog can take.
        QCoreApplication::translate("TimesDistributionDialog", "Solves 1 to %1")
            .arg(FormatCount(std::size_t(limits.solves)));
    if (!limits.firstDay || !limits.lastDay)
        //: %1 is "Solves 1 to 3,000".
        return QCoreApplication::translate("TimesDistributionDialog", "%1; no dates.").arg(numbers);
    //: %1 is "Solves 1 to 3,000", %2 and %3 the first and last day with a solve.
    return QCoreApplication::translate("TimesDistributionDialog", "%1; dates %2 to %3.")
        .arg(numbers, Day(*limits.firstDay), Day(*limits.lastDay));
}

std::optional<QString> RangeProblem(const QString &fromText, const QString &toText,
                                    const RangeLimits &limits)
{
    const QString fromTrimmed = fromText.trimmed();
    const QString toTrimmed = toText.trimmed();
    if (limits.solves == 0)
        return QCoreApplication::translate("TimesDistributionDialog", "No solves yet.");
    if (fromTrimmed.isEmpty() && toTrimmed.isEmpty())
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "Give the first solve, the last, or both.");
    std::optional<SolveBound> from;
    std::optional<SolveBound> to;
    if (!fromTrimmed.isEmpty()) {
        from = ParseSolveBound(fromTrimmed.toStdString());
        if (std::optional<QString> problem = BoundProblem(fromTrimmed, from, limits))
            return problem;
    }
    if (!toTrimmed.isEmpty()) {
        to = ParseSolveBound(toTrimmed.toStdString());
        if (std::optional<QString> problem = BoundProblem(toTrimmed, to, limits))
            return problem;
    }
    if (from && to && from->kind == to->kind && from->value > to->value)
        return QCoreApplication::translate("TimesDistributionDialog", "From comes after To.");
    const auto day = [](const std::optional<SolveBound> &bound) {
        return bound && bound->kind == SolveBound::Kind::Day;
    };
    if ((day(from) && from->value > *limits.lastDay) || (day(to) && to->value < *limits.firstDay))
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "No solve lies in that range: the dates run from %1 "
                                           "to %2.")
            .arg(Day(*limits.firstDay), Day(*limits.lastDay));
    return std::nullopt;
}

RangeDialog::RangeDialog(const RangeLimits &rangeLimits, QWidget *parent)
    : QDialog(parent)
    , limits(rangeLimits)
    , from(new QLineEdit(this))
    , to(new QLineEdit(this))
    , problem(new QLabel(this))
{
    setWindowTitle(QCoreApplication::translate("TimesDistributionDialog", "Range of Solves"));
    auto *form = new QFormLayout(this);
    // The dialog takes the size its texts need, and no less.
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow(new QLabel(RangeLimitsText(limits), this));
    from->setObjectName(QStringLiteral("rangeFrom"));
    to->setObjectName(QStringLiteral("rangeTo"));
    //: A solve number or a date; "YYYY-MM-DD" is the date's form and stays as it is.
    from->setPlaceholderText(
        QCoreApplication::translate("TimesDistributionDialog", "1, or YYYY-MM-DD"));
    to->setPlaceholderText(from->placeholderText());
    // Room for a date with a margin, in the user's font.
    const int width = from->fontMetrics().horizontalAdvance(QStringLiteral("8888-88-88 MMMM"));
    from->setMinimumWidth(width);
    to->setMinimumWidth(width);
    //: The first solve of a range of solves: a solve number or a date.
    form->addRow(QCoreApplication::translate("TimesDistributionDialog", "From:"), from);
    //: The last solve of a range of solves: a solve number or a date.
    form->addRow(QCoreApplication::translate("TimesDistributionDialog", "To:"), to);
    problem->setObjectName(QStringLiteral("rangeProblem"));
    problem->setWordWrap(true);
    // As wide as the fields and labels, so that a long reason wraps rather
    // than stretching the dialog.
    problem->setMinimumWidth(2 * width);
    form->addRow(problem);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    connect(from, &QLineEdit::textChanged, this, [this] { check(); });
    connect(to, &QLineEdit::textChanged, this, [this] { check(); });
    check();
}

std::pair<QString, QString> RangeDialog::range() const
{
    return {from->text().trimmed(), to->text().trimmed()};
}

void RangeDialog::check()
{
    const std::optional<QString> why = RangeProblem(from->text(), to->text(), limits);
    // Nothing typed yet is no fault to point out, only a range not yet given.
    const bool untouched = from->text().trimmed().isEmpty() && to->text().trimmed().isEmpty();
    problem->setText(why && !untouched ? *why : QString());
    ok->setEnabled(!why);
}
