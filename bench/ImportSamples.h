// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <QByteArray>

// Made-up files of the sizes the importer must handle, shared by the speed
// benchmark and the peak-memory probe.

// A csTimer backup: `solves` solves over `sessions` sessions, one line.
inline QByteArray CsTimerBackupSample(int solves, int sessions)
{
    QByteArray out = "{";
    const int perSession = solves / sessions;
    QByteArray sessionData = "{";
    for (int s = 1; s <= sessions; ++s) {
        out += "\"session" + QByteArray::number(s) + "\":[";
        for (int i = 0; i < perSession; ++i) {
            const int n = (s - 1) * perSession + i;
            const int penalty = n % 17 == 0 ? -1 : (n % 11 == 0 ? 2000 : 0);
            out += "[[" + QByteArray::number(penalty) + ','
                + QByteArray::number(9000 + (n * 7919) % 9000)
                + "],\"R  U  R' U' F2  D  B2 L  U2 R' F  \",\"\","
                + QByteArray::number(1700000000 + n * 20) + ']';
            if (i + 1 < perSession)
                out += ',';
        }
        out += "],";
        sessionData += "\\\"" + QByteArray::number(s) + "\\\":{\\\"name\\\":\\\"Session "
            + QByteArray::number(s) + "\\\",\\\"opt\\\":{\\\"scrType\\\":\\\"333\\\"},\\\"rank\\\":"
            + QByteArray::number(s) + '}' + (s < sessions ? "," : "");
    }
    out += "\"properties\":{\"sessionData\":\"" + sessionData + "}\"}}";
    return out;
}

// A spreadsheet table (a header, then "n,time,penalty" rows).
inline QByteArray SheetSample(int rows)
{
    QByteArray out = "No,Time,Penalty\n";
    out.reserve(qsizetype(rows) * 20);
    for (int i = 0; i < rows; ++i) {
        out += QByteArray::number(i + 1) + ','
            + QByteArray::number(9 + (i * 7919) % 900 / 100.0, 'f', 2)
            + (i % 13 == 0 ? ",+2\n" : ",\n");
    }
    return out;
}

// CubeTime's CSV: raw times with many decimals and a UTC date on every row.
inline QByteArray CubeTimeCsvSample(int rows)
{
    QByteArray out = "Time,Comment,Scramble,Date";
    out.reserve(qsizetype(rows) * 64);
    for (int i = 0; i < rows; ++i) {
        out += '\n' + QByteArray::number(9 + (i * 7919) % 900 / 100.0 + 0.001234567, 'g', 12)
            + ",\"\",R U R' U' F2,2023-11-" + QByteArray::number(10 + i % 18) + " 2"
            + QByteArray::number(i % 4) + ':' + QByteArray::number(10 + i % 50) + ':'
            + QByteArray::number(10 + i % 49) + " +0000";
    }
    return out;
}
