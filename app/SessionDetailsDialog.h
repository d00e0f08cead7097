// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include "stats/SessionDetails.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QPlainTextEdit;
class QPushButton;

// One set's details with the name the window gives the set.
struct NamedDetails
{
    QString name; // "Foreground", "Background"
    SessionDetails details;
};

// The figures cubers compare with their timer, one per line as
// "Label: value", in the user's language.
QString DetailsLines(const SessionDetails &details);
// Each set's name, then its lines; an empty line between sets.
QString TranslatedDetails(const std::vector<NamedDetails> &sets);

// A small window showing each set's details, with a button that copies them.
class SessionDetailsDialog final : public QDialog
{
    Q_OBJECT

public:
    SessionDetailsDialog(const std::vector<NamedDetails> &sets, QWidget *parent = nullptr);

    QString text() const { return shownText; }
    QPushButton *copyButton() const { return copy; }

private:
    QString shownText;
    QPushButton *copy = nullptr;
};
