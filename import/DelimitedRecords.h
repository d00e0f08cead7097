// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QString>
#include <QStringView>

#include <deque>
#include <vector>

// Reads the records of a separated table (CSV, semicolon, TAB) one at a time.
// A field that starts with a quote runs to its closing quote, over separators
// and line breaks; inside it a doubled quote (or, for opencsv files, a
// backslash) stands for the character after it. A quote elsewhere in a field
// is kept as written, as csTimer and Twisty Timer write them. A quote that is
// never closed would swallow the rest of the table: its record then ends with
// its line, the field cut there, and is marked (unclosedQuote) so that the
// reader skips and counts it and goes on with the next line.
class DelimitedRecords
{
public:
    DelimitedRecords(QStringView content, QChar fieldSeparator, bool backslashes = false);

    // The next record; false at the end of the text. Empty lines are skipped.
    bool next();
    const std::vector<QStringView> &fields() const { return current; }
    // The record's quote is never closed: its fields are not to be trusted.
    bool unclosedQuote() const { return unclosed; }
    QStringView field(std::size_t index) const
    {
        return index < current.size() ? current[index] : QStringView();
    }

private:
    QStringView text;
    QChar separator;
    bool backslashEscapes;
    qsizetype pos = 0;
    bool unclosed = false;
    std::vector<QStringView> current;
    // Unescaped copies of the fields that needed one; a deque keeps the
    // views into earlier copies valid while new ones are added.
    std::deque<QString> unescaped;
};

// The first line of a text, without its line end.
QStringView FirstLine(QStringView text);
