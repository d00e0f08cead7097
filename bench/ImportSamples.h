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
    // Integer division drops the remainder: 1000 solves over 3 sessions give 333 each, 999 in all.
    // `sessions` must not be zero.
    const int perSession = solves / sessions;
    // Grows beside `out` in the same loop, since the session names follow the solves, as JSON
    // packed inside a JSON string.
    QByteArray sessionData = "{";
    for (int s = 1; s <= sessions; ++s) {
        out += "\"session" + QByteArray::number(s) + "\":[";
        for (int i = 0; i < perSession; ++i) {
            // Runs on across sessions, so times and dates do not restart in each one.
            const int n = (s - 1) * perSession + i;
            // -1 wins where both divisors fit: n = 11 gives 2000, n = 187 gives -1.
            const int penalty = n % 17 == 0 ? -1 : (n % 11 == 0 ? 2000 : 0);
            out += "[[" + QByteArray::number(penalty) + ','
                + QByteArray::number(9000 + (n * 7919) % 9000)
                + R"(],"R  U  R' U' F2  D  B2 L  U2 R' F  ","",)"
                + QByteArray::number(1700000000 + n * 20) + ']';
            if (i + 1 < perSession)
                out += ',';
        }
        out += "],";
        // These backslashes reach the output, where they keep the inner quotes from ending the
        // enclosing string.
        sessionData += "\\\"" + QByteArray::number(s) + R"(\":{\"name\":\"Session )"
            + QByteArray::number(s) + R"(\",\"opt\":{\"scrType\":\"333\"},\"rank\":)"
            + QByteArray::number(s) + '}' + (s < sessions ? "," : "");
    }
    // Closes the inner object, its string, "properties" and the whole backup, in that order.
    out += R"("properties":{"sessionData":")" + sessionData + "}\"}}";
    return out;
}

// A spreadsheet table (a header, then "n,time,penalty" rows).
inline QByteArray SheetSample(int rows)
{
    QByteArray out = "No,Time,Penalty\n";
    out.reserve(qsizetype(rows) * 20);
    for (int i = 0; i < rows; ++i) {
        // The remainder is taken in integers before the division, so times span 9.00 to 17.99: i =
        // 1 gives 719, hence 16.19. Rows without a penalty keep the comma and so their third
        // column.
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
        // Days, minutes and seconds start at 10 to stay two digits wide without padding: i = 1
        // gives 2023-11-11 21:11:11.
        out += '\n' + QByteArray::number(9 + (i * 7919) % 900 / 100.0 + 0.001234567, 'g', 12)
            + ",\"\",R U R' U' F2,2023-11-" + QByteArray::number(10 + i % 18) + " 2"
            + QByteArray::number(i % 4) + ':' + QByteArray::number(10 + i % 50) + ':'
            + QByteArray::number(10 + i % 49) + " +0000";
    }
    return out;
}

// CubeDesk's data export: `solves` solves over two sessions, newest first,
// with the keys a real export carries.
inline QByteArray CubeDeskSample(int solves)
{
    QByteArray out =
        "{\"sessions\":[{\"id\":\"6f1c2a9e-0000-4000-8000-000000000001\",\"name\":\"Main\","
        "\"user_id\":\"u-1\",\"created_at\":\"2023-11-01T10:00:00.000Z\",\"order\":0},"
        "{\"id\":\"6f1c2a9e-0000-4000-8000-000000000002\",\"name\":\"OH\",\"user_id\":\"u-1\","
        "\"created_at\":\"2023-11-01T10:00:00.000Z\",\"order\":1}],\"solves\":[";
    for (int i = solves - 1; i >= 0; --i) {
        const double raw = 9 + (i * 7919) % 900 / 100.0;
        const bool plusTwo = i % 11 == 0;
        const bool dnf = i % 17 == 0;
        // Widened first, because i * 20000 no longer fits a 32-bit int from i = 107375 on.
        const QByteArray start = QByteArray::number(1700000000000LL + qint64(i) * 20000);
        // A DNF writes -1 as its time even if plus_two is also true, as at i = 0; i = 11 gives
        // 18.090 over a raw 16.090. Odd i belongs to the first session listed above, even i to the
        // second.
        out += R"({"id":"a1b2c3d4-0000-4000-8000-)" + QByteArray::number(100000000000LL + i)
            + R"(","time":)"
            + (dnf ? QByteArray("-1") : QByteArray::number(raw + (plusTwo ? 2 : 0), 'f', 3))
            + ",\"raw_time\":" + QByteArray::number(raw, 'f', 3)
            + R"(,"cube_type":"333","scramble":"R U R' U' F2 D B2 L U2",)"
            + R"("session_id":"6f1c2a9e-0000-4000-8000-00000000000)" + (i % 2 ? "1" : "2")
            + R"(","started_at":)" + start + ",\"ended_at\":" + start + ",\"dnf\":"
            + (dnf ? "true" : "false") + ",\"plus_two\":" + (plusTwo ? "true" : "false")
            + R"(,"notes":null,"from_timer":true,"is_smart_cube":false,"bulk":false})";
        if (i > 0)
            out += ',';
    }
    return out + "]}";
}
