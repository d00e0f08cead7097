// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/SessionDetails.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QPushButton;
class QTableWidget;

// One set's details with the name the window gives the set.
struct NamedDetails
{
    QString name; // "Foreground", "Background"
    SessionDetails details;
};

// The figures cubers compare with their timer as (label, value) pairs, in the
// user's language, times in `format`.
std::vector<std::pair<QString, QString>> LabelledDetails(const SessionDetails &details,
                                                         TimeFormat format);
// The same one per line as "Label: value".
QString DetailsLines(const SessionDetails &details, TimeFormat format = TimeFormat::Seconds);
// Each set's name, then its lines; an empty line between sets.
QString TranslatedDetails(const std::vector<NamedDetails> &sets,
                          TimeFormat format = TimeFormat::Seconds);

// A small window showing the sets' details as a table, a row per figure and
// a column of values per set, sized to show all of it, with a button that
// copies them as lines.
class SessionDetailsDialog final : public QDialog
{
    Q_OBJECT

public:
    SessionDetailsDialog(const std::vector<NamedDetails> &sets, TimeFormat format,
                         QWidget *parent = nullptr);

    QString text() const { return shownText; }
    QPushButton *copyButton() const { return copy; }
    QTableWidget *table() const { return view; }

private:
    QString shownText;
    QTableWidget *view = nullptr;
    QPushButton *copy = nullptr;
};
