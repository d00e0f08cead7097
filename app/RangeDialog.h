// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/Attempt.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class QPushButton;

// The solve numbers and days a range can be cut from: the longer set's
// count, and the first and last day of any dated solve of either set.
struct RangeLimits
{
    int solves = 0;
    std::optional<std::int64_t> firstDay;
    std::optional<std::int64_t> lastDay;
};

RangeLimits RangeLimitsOf(const AttemptList &main, const AttemptList &second, int utcOffsetMinutes);

// What exists, in one line: "Solves 1 to 3,000; dates 2024-01-02 to 2024-06-30".
QString RangeLimitsText(const RangeLimits &limits);

// Why "From" and "To" as typed choose no solves; nothing when they are a range
// (either may be empty, not both). Numbers run from 1 to the limit's solves,
// dates are real days, and the range must hold at least one of them.
std::optional<QString> RangeProblem(const QString &from, const QString &to,
                                    const RangeLimits &limits);

// Asks for a range of solves, checking it as it is typed: OK only takes a
// range that holds solves, and the line under the fields says why not.
class RangeDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RangeDialog)

public:
    RangeDialog(const RangeLimits &limits, QWidget *parent = nullptr);
    ~RangeDialog() override = default;

    std::pair<QString, QString> range() const;

private:
    void check();

    RangeLimits limits;
    QLineEdit *from = nullptr;
    QLineEdit *to = nullptr;
    QLabel *problem = nullptr;
    QPushButton *ok = nullptr;
};
