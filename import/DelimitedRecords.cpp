// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/DelimitedRecords.h"

// Splits separated text into records in one forward scan: each call of next() goes on from pos,
// which the last call left just past its record's line end. Fields are views into the text, or
// into the copies in unescaped where a field had to be changed. The text must therefore outlive
// the reader, and a record's fields must be used before the next call clears them. FirstLine
// stands apart and only cuts a text at its first line end.
DelimitedRecords::DelimitedRecords(QStringView content, QChar fieldSeparator, bool backslashes)
    : text(content)
    , separator(fieldSeparator)
    , backslashEscapes(backslashes)
{}

bool DelimitedRecords::next()
{
    current.clear();
    unescaped.clear();
    unclosed = false;
    const qsizetype size = text.size();
    // Empty lines carry no record.
    while (pos < size && (text[pos] == u'\n' || text[pos] == u'\r'))
        ++pos;
    if (pos >= size)
        return false;

    // Each pass reads one field. After a separator at the end of the text pos equals size, and the
    // unquoted branch adds an empty field: a, gives "a" and "".
    while (true) {
        if (pos < size && text[pos] == u'"') {
            const qsizetype start = pos + 1;
            qsizetype i = start;
            bool escaped = false;
            while (i < size) {
                // A backslash that is the last character has nothing to escape and is stepped over
                // like other text, which leaves the quote unclosed.
                if (backslashEscapes && text[i] == u'\\' && i + 1 < size) {
                    escaped = true;
                    i += 2;
                } else if (text[i] == u'"') {
                    if (!backslashEscapes && i + 1 < size && text[i + 1] == u'"') {
                        escaped = true;
                        i += 2;
                    } else {
                        break;
                    }
                } else {
                    ++i;
                }
            }
            if (i >= size) {
                // Never closed: the record ends with the quote's line.
                qsizetype end = start;
                // The search starts again at the opening quote, because i has already run to the
                // end of the text.
                while (end < size && text[end] != u'\n' && text[end] != u'\r')
                    ++end;
                current.push_back(text.sliced(start, end - start));
                unclosed = true;
                pos = end;
                if (pos < size && text[pos] == u'\r')
                    ++pos;
                if (pos < size && text[pos] == u'\n')
                    ++pos;
                return true;
            }
            QStringView inside = text.sliced(start, i - start);
            if (escaped) {
                QString plain;
                plain.reserve(inside.size());
                // The escape character is skipped and the one after it kept: a""b has quotes at 1
                // and 2, so k moves from 1 to 2 and the result is a"b.
                for (qsizetype k = 0; k < inside.size(); ++k) {
                    if ((backslashEscapes && inside[k] == u'\\')
                        || (!backslashEscapes && inside[k] == u'"'))
                        ++k;
                    if (k < inside.size())
                        plain += inside[k];
                }
                unescaped.push_back(std::move(plain));
                inside = unescaped.back();
            }
            pos = std::min(i + 1, size);
            // Anything between the closing quote and the separator is kept.
            const qsizetype tail = pos;
            while (pos < size && text[pos] != separator && text[pos] != u'\n' && text[pos] != u'\r')
                ++pos;
            if (pos > tail) {
                // The joined text is no longer one piece of the input, so it needs a copy: "ab"c
                // becomes abc.
                unescaped.push_back(inside.toString() + text.sliced(tail, pos - tail).toString());
                inside = unescaped.back();
            }
            current.push_back(inside);
        } else {
            const qsizetype start = pos;
            while (pos < size && text[pos] != separator && text[pos] != u'\n' && text[pos] != u'\r')
                ++pos;
            current.push_back(text.sliced(start, pos - start));
        }
        if (pos < size && text[pos] == separator) {
            ++pos;
            continue;
        }
        // End of the record: its line end, CR LF or LF.
        if (pos < size && text[pos] == u'\r')
            ++pos;
        if (pos < size && text[pos] == u'\n')
            ++pos;
        return true;
    }
}

QStringView FirstLine(QStringView text)
{
    qsizetype end = text.indexOf(u'\n');
    if (end < 0)
        end = text.size();
    QStringView line = text.first(end);
    if (line.endsWith(u'\r'))
        line.chop(1);
    return line;
}
