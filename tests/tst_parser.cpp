// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "import/TimeToken.h"
#include "import/TimesParser.h"

#include <QFile>
#include <QtTest>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Floats are compared exactly: the parser reads decimals with the same
// conversion as a float literal, so any difference is a real fault.
QByteArray Describe(const TimeList &times)
{
    QByteArray out = "{";
    // Nine significant digits tell any two different finite floats apart, so lists that fail the
    // exact comparison do not print alike. An empty list prints as "{ }".
    for (const float t : times)
        out += ' ' + QByteArray::number(t, 'g', 9);
    return out + " }";
}

// The file is opened without text translation, so its line breaks arrive as stored. A file that
// cannot be opened gives an empty string, which exportFixtures() reports as "fixture missing"
// through its header check. TAMBERLUNE_FIXTURES must be a string literal, since it is joined to
// "/" at compile time.
QString ReadFixture(const char *name)
{
    QFile file(QStringLiteral(TAMBERLUNE_FIXTURES "/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Takes the text by value, so the caller's copy keeps its line feeds. A break that is already CR
// LF becomes CR CR LF, which happens to some rows of parseTimes_data().
QString WithCrLf(QString text)
{
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

// This is a macro because QVERIFY2 returns from the function it stands in and reports that place;
// inside a helper function the test slot would carry on after a failure. Binding both arguments to
// references evaluates each once and keeps a temporary result of ParseTimes() alive until the
// message is built.
#define TAMBERLUNE_COMPARE_TIMES(actual, expected)                                                 \
    do {                                                                                           \
        const TimeList &a_ = (actual);                                                             \
        const TimeList &e_ = (expected);                                                           \
        QVERIFY2(a_ == e_, "got " + Describe(a_) + ", expected " + Describe(e_));                  \
    } while (false)

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name plus
// "_data", which fills the table first. The test slot then runs once per row. The names must
// therefore stay in step. The class holds no members, so no test depends on what another left
// behind.
class TstParser : public QObject
{
    Q_OBJECT

private slots:
    void token_data();
    void token();
    void clockFormsMatchPlainSeconds();
    void plainDecimalsReadAsToFloat_data();
    void plainDecimalsReadAsToFloat();
    void randomPlainDecimalsReadAsToFloat();
    void parseTimes_data();
    void parseTimes();
    void parseTimesCrLf_data();
    void parseTimesCrLf();
    void exportFixtures_data();
    void exportFixtures();
};

void TstParser::token_data()
{
    QTest::addColumn<QString>("token");
    // The column type must be exactly the type that token() names in QFETCH, since a mismatch
    // stops the test at run time.
    QTest::addColumn<std::optional<float>>("expected");
    // A typed empty optional is needed here: the row operator takes the type from the value, and
    // std::nullopt would not match the column.
    const std::optional<float> skipped;

    QTest::newRow("plain") << "12.34" << std::optional(12.34f);
    QTest::newRow("milliseconds") << "9.870" << std::optional(9.87f);
    QTest::newRow("whole") << "14" << std::optional(14.0f);
    QTest::newRow("white space around") << " \t12.34 \r" << std::optional(12.34f);
    QTest::newRow("negative") << "-5" << std::optional(-5.0f);
    QTest::newRow("zero") << "0" << std::optional(0.0f);
    // An exponent is accepted in a plain number but refused inside a clock form, as the "1:2e1"
    // row below requires. The same split holds for a minus sign: "-5" is a time, "-1:02.34" is
    // not.
    QTest::newRow("exponent") << "1.5e1" << std::optional(15.0f);
    QTest::newRow("seconds only hour") << "3725.45" << std::optional(3725.45f);
    QTest::newRow("parentheses") << "(10.01)" << std::optional(10.01f);

    QTest::newRow("minutes") << "1:02.34" << std::optional(62.34f);
    // The leading field may exceed 59, while the fields after it may not. 62 * 60 + 5.45 gives
    // 3725.45, the same as 1 * 3600 + 2 * 60 + 5.45 in the next row, whereas "1:75.00" and
    // "1:75:05.00" yield nothing.
    QTest::newRow("minutes only, big") << "62:05.45" << std::optional(3725.45f);
    QTest::newRow("hours") << "1:02:05.45" << std::optional(3725.45f);
    QTest::newRow("zero minutes") << "0:59.99" << std::optional(59.99f);
    QTest::newRow("minutes, whole seconds") << "2:05" << std::optional(125.0f);
    QTest::newRow("minutes, milliseconds") << "1:02.345" << std::optional(62.345f);
    QTest::newRow("minutes in parentheses") << "(1:02.34)" << std::optional(62.34f);
    QTest::newRow("seconds 75") << "1:75.00" << skipped;
    QTest::newRow("seconds 60") << "1:60.00" << skipped;
    QTest::newRow("hours, minutes 75") << "1:75:05.00" << skipped;
    QTest::newRow("empty minutes field") << "1::02" << skipped;
    QTest::newRow("no minutes") << ":5" << skipped;
    QTest::newRow("no seconds") << "1:" << skipped;
    QTest::newRow("four fields") << "1:2:3:4" << skipped;
    QTest::newRow("negative minutes") << "-1:02.34" << skipped;
    QTest::newRow("signed seconds") << "1:+2.34" << skipped;
    QTest::newRow("fractional minutes") << "1.5:02.34" << skipped;
    QTest::newRow("seconds with exponent") << "1:2e1" << skipped;
    QTest::newRow("space inside clock") << "1: 02.34" << skipped;
    QTest::newRow("two points") << "1:02.3.4" << skipped;
    QTest::newRow("point without decimals") << "1:02." << skipped;

    // The plus is dropped and no seconds are added: "15.05+" stays 15.05. One plus is allowed, and
    // it may stand inside the parentheses or after a space.
    QTest::newRow("penalty") << "15.05+" << std::optional(15.05f);
    QTest::newRow("penalty, minutes") << "1:02.34+" << std::optional(62.34f);
    QTest::newRow("penalty in parentheses") << "(15.05+)" << std::optional(15.05f);
    QTest::newRow("penalty after a space") << "1:02.34 +" << std::optional(62.34f);
    QTest::newRow("two plus signs") << "15.05++" << skipped;
    QTest::newRow("plus alone") << "+" << skipped;

    QTest::newRow("comment") << "1:02.34[nice]" << std::optional(62.34f);
    QTest::newRow("comment holding DNF") << "12.34[almost DNF]" << std::optional(12.34f);
    QTest::newRow("comment holding marks") << "12.34[a, b (c) = d+ 1:75]" << std::optional(12.34f);
    // The comment runs to the last closing bracket, so "a]b" is all comment here. Text after that
    // last bracket spoils the token, as in "12.34[pb]s", but a comment that is not closed at all
    // is still accepted.
    QTest::newRow("comment holding ]") << "12.34[a]b]" << std::optional(12.34f);
    QTest::newRow("unclosed comment") << "12.34[lockup, then" << std::optional(12.34f);
    QTest::newRow("empty comment") << "12.34[]" << std::optional(12.34f);
    QTest::newRow("comment inside parentheses") << "(1:02.34[nice])" << std::optional(62.34f);
    QTest::newRow("penalty and comment") << "15.05+[ouch]" << std::optional(15.05f);
    QTest::newRow("mark after the comment") << "12.34[pb]s" << skipped;
    QTest::newRow("only a comment") << "[12.34]" << skipped;

    QTest::newRow("phases") << "12.34=3.00+5.00+4.34" << std::optional(12.34f);
    QTest::newRow("phases, minutes") << "1:02.34=30.00+32.34" << std::optional(62.34f);
    // The phases add up to 12.34 while the total says 14.34, so this row shows that the result is
    // the number before the equals sign and not a sum. Without that number, as in "=3.00+9.34",
    // there is no time.
    QTest::newRow("phases after penalty") << "14.34+=3.00+9.34" << std::optional(14.34f);
    QTest::newRow("phases, then comment") << "12.34=3.00+9.34[pb]" << std::optional(12.34f);
    QTest::newRow("no total") << "=3.00+9.34" << skipped;

    // The time in a DNF's parentheses must not be taken as a result, whatever parentheses, phases
    // or comment surround it.
    QTest::newRow("DNF") << "DNF(13.05)" << skipped;
    QTest::newRow("trimmed DNF") << "(DNF(13.05))" << skipped;
    QTest::newRow("DNF with phases") << "DNF(12.34)=3.00+9.34" << skipped;
    QTest::newRow("DNF alone") << "DNF" << skipped;
    QTest::newRow("DNF with comment") << "DNF(13.05)[so close]" << skipped;

    // Qt's own number conversion accepts "nan" and "inf", so these rows need the parser to refuse
    // values that are not finite. "1e39" is a valid decimal but lies above the largest float,
    // about 3.4e38.
    QTest::newRow("nan") << "nan" << skipped;
    QTest::newRow("inf") << "inf" << skipped;
    QTest::newRow("-inf") << "-inf" << skipped;
    QTest::newRow("float overflow") << "1e39" << skipped;
    // Sixty nines as minutes fit neither a built-in integer nor a float, so the token has to be
    // dropped rather than wrap round or become infinite.
    QTest::newRow("clock overflow") << (QString(60, u'9') + QStringLiteral(":00.00")) << skipped;

    QTest::newRow("empty") << "" << skipped;
    QTest::newRow("blank") << "   " << skipped;
    QTest::newRow("word") << "abc" << skipped;
    QTest::newRow("mark after number") << "12.34s" << skipped;
    QTest::newRow("decimal comma") << "12,34" << skipped;
    // Cutting the number mark and the scramble off a line is the work of ParseTimes(); the same
    // text given directly to ParseTimeToken() is no time.
    QTest::newRow("numbered line not cut") << "1. 12.34   R U" << skipped;
}

void TstParser::token()
{
    QFETCH(QString, token);
    QFETCH(std::optional<float>, expected);

    const std::optional<float> actual = ParseTimeToken(token);
    // Presence is compared first, and QCOMPARE leaves the function on a mismatch. Past this point
    // a value in expected means there is one in actual too, so both can be dereferenced.
    QCOMPARE(actual.has_value(), expected.has_value());
    if (expected)
        QVERIFY2(*actual == *expected,
                 QByteArray::number(*actual, 'g', 9)
                     + " != " + QByteArray::number(*expected, 'g', 9));
}

// Every "m:ss.xx" must give exactly the float that the plain seconds give,
// whatever the split between minutes and seconds.
void TstParser::clockFormsMatchPlainSeconds()
{
    QList<int> minuteValues;
    for (int minutes = 0; minutes < 20; ++minutes)
        minuteValues << minutes;
    // Larger minute counts move into ranges where floats lie further apart: at 1000 minutes, or
    // 60000 seconds, the step is about 0.0039. Rounding the seconds to float and then adding the
    // minutes would round twice and could land on a neighbouring float.
    minuteValues << 59 << 60 << 61 << 99 << 100 << 119 << 599 << 1000;
    for (const int minutes : minuteValues) {
        // 0 to 5999 hundredths covers 00.00 to 59.99, the whole range that seconds may take after
        // a minutes field.
        for (int hundredths = 0; hundredths < 6000; ++hundredths) {
            const QString fraction = QStringLiteral("%1.%2")
                                         .arg(hundredths / 100, 2, 10, QChar(u'0'))
                                         .arg(hundredths % 100, 2, 10, QChar(u'0'));
            const QString clock = QString::number(minutes) + u':' + fraction;
            // The whole seconds are summed as integers and the decimals copied as text, so the
            // reference has no rounding of its own. With 2 minutes and 705 hundredths, fraction is
            // "07.05", clock is "2:07.05", and sliced(3) leaves "05", giving "127.05".
            const QString plain =
                QString::number(minutes * 60 + hundredths / 100) + u'.' + fraction.sliced(3);
            const std::optional<float> value = ParseTimeToken(clock);
            if (!value || *value != plain.toFloat())
                QFAIL(qPrintable(clock + QStringLiteral(" does not read as ") + plain));
        }
    }
    for (int hours = 0; hours < 30; ++hours) {
        for (int minutes = 0; minutes < 60; minutes += 7) {
            // The minutes are padded to two digits: 1 hour and 7 minutes give "1:07:05.45", to be
            // compared with 3600 + 420 + 5 and ".45", so "4025.45". Zero hours must be accepted as
            // well.
            const QString clock =
                QStringLiteral("%1:%2:05.45").arg(hours).arg(minutes, 2, 10, QChar(u'0'));
            const QString plain =
                QString::number(hours * 3600 + minutes * 60 + 5) + QStringLiteral(".45");
            const std::optional<float> value = ParseTimeToken(clock);
            if (!value || *value != plain.toFloat())
                QFAIL(qPrintable(clock + QStringLiteral(" does not read as ") + plain));
        }
    }
}

// Plain decimals take a path of their own; it must give what toFloat gives,
// which rounds to the nearest double first and to float after.
void TstParser::plainDecimalsReadAsToFloat_data()
{
    // There is no column for the expected value, because the test works it out with toFloat() from
    // the same token.
    QTest::addColumn<QString>("token");
    // Just above the midpoint between 1 and the next float, but within half a
    // double's step of it: the double is the midpoint, which rounds to even (1).
    QTest::newRow("double rounding") << "1.0000000596046447753906250000000001";
    // This is exactly 1 + 2^-24, halfway between 1 and the next float, so it too rounds to the
    // even neighbour, 1.
    QTest::newRow("midpoint") << "1.000000059604644775390625";
    // 4e38 is within a double's range but above the largest float, and the next row's 1e400 is
    // beyond a double as well. Together they cover overflow at both stages of the conversion.
    QTest::newRow("float overflow") << (QStringLiteral("4") + QString(38, u'0'));
    QTest::newRow("double overflow") << (QStringLiteral("1") + QString(400, u'0'));
    QTest::newRow("largest float") << "340282346638528859811704183484516925440";
    // 1e-51 is below the smallest positive float, about 1.4e-45, while 1e-40 in the next row can
    // still be held as a subnormal with reduced precision. The rows ask for whatever toFloat()
    // reports.
    QTest::newRow("float underflow") << (QStringLiteral("0.") + QString(50, u'0') + u'1');
    QTest::newRow("subnormal float") << (QStringLiteral("0.") + QString(39, u'0') + u'1');
    QTest::newRow("zero") << "0.000";
    QTest::newRow("leading zeros") << "0012.340";
    QTest::newRow("39 characters") << "12.345678901234567890123456789012345678";
    QTest::newRow("41 characters") << "12.34567890123456789012345678901234567890";
}

void TstParser::plainDecimalsReadAsToFloat()
{
    QFETCH(QString, token);
    bool ok = false;
    const float expected = token.toFloat(&ok);
    const std::optional<float> actual = ParseTimeToken(token);
    // toFloat() may refuse a token or give a value that is not finite; in both cases the parser
    // has to return nothing.
    QCOMPARE(actual.has_value(), ok && std::isfinite(expected));
    // Comparing the bits is stricter than ==, which would let 0 and -0 pass as equal.
    if (actual)
        QCOMPARE(std::bit_cast<quint32>(*actual), std::bit_cast<quint32>(expected));
}

void TstParser::randomPlainDecimalsReadAsToFloat()
{
    // The fixed seed produces the same tokens on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 200000; ++i) {
        // 1 to 12 digits before the point and 0 to 20 after, so that many
        // tokens carry more digits than a float or a double holds.
        QString token;
        // bounded(12) gives 0 to 11, hence the added 1: a token has at least one digit before the
        // point.
        const int whole = 1 + int(random.bounded(12));
        for (int d = 0; d < whole; ++d)
            token += QChar(u'0' + char16_t(random.bounded(10)));
        // bounded(21) gives 0 to 20. For 0 the point is left out too, so no token ends in a bare
        // point.
        if (const int fraction = int(random.bounded(21)); fraction > 0) {
            token += u'.';
            for (int d = 0; d < fraction; ++d)
                token += QChar(u'0' + char16_t(random.bounded(10)));
        }
        bool ok = false;
        const float expected = token.toFloat(&ok);
        const std::optional<float> actual = ParseTimeToken(token);
        // No check for finite values is needed here: twelve whole digits stay far below the float
        // limit, and the smallest nonzero token, 1e-20, is far above underflow.
        if (actual.has_value() != ok
            || (actual && std::bit_cast<quint32>(*actual) != std::bit_cast<quint32>(expected)))
            QFAIL(qPrintable(token + QStringLiteral(" does not read as toFloat reads it")));
    }
}

void TstParser::parseTimes_data()
{
    // parseTimesCrLf_data() uses these rows again with other line breaks, so an expected list must
    // hold for both kinds.
    QTest::addColumn<QString>("text");
    QTest::addColumn<TimeList>("expected");

    // One-line comma lists.
    QTest::newRow("comma list") << "12.34,13.56,(9.87),DNF(20.00),abc"
                                << TimeList{12.34f, 13.56f, 9.87f};
    QTest::newRow("spaces around entries") << "12.34, 13.56 ,14" << TimeList{12.34f, 13.56f, 14.0f};
    QTest::newRow("empty entry") << "12.34,,13.56" << TimeList{12.34f, 13.56f};
    QTest::newRow("minutes entry") << "1:02.34,59.00" << TimeList{62.34f, 59.0f};
    QTest::newRow("penalty entry") << "12.34+,11.00" << TimeList{12.34f, 11.0f};
    QTest::newRow("single entry") << "12.34" << TimeList{12.34f};
    // Times come out in text order, with repeats, negative values and zero kept; nothing is sorted
    // or merged.
    QTest::newRow("duplicates and order kept") << "13,12,13,-1,0" << TimeList{13, 12, 13, -1, 0};
    QTest::newRow("stray words") << "12.34,nan,inf,13.00" << TimeList{12.34f, 13.0f};
    QTest::newRow("hello") << "hello" << TimeList{};
    QTest::newRow("blank") << "  " << TimeList{};
    QTest::newRow("comma in comment")
        << "11.23, 1:02.34[nice, really], 10.01" << TimeList{11.23f, 62.34f, 10.01f};
    QTest::newRow("numbers in a comment")
        << "11.23, 12.34[lucky, 2, 3 moves], 10.01" << TimeList{11.23f, 12.34f, 10.01f};
    // A bracket that is not closed does not shield the commas after it. The entries are "12.34",
    // "[13.00" and "14.00", and the middle one has no number before its comment.
    QTest::newRow("unclosed bracket protects nothing")
        << "12.34,[13.00,14.00" << TimeList{12.34f, 14.0f};
    // Shielding is decided bracket by bracket: the comma in "[a,b]" does not split, but the one
    // after "[c" does, giving "1.00[a,b]", "2.00[c" and "3.00".
    QTest::newRow("bracket closed after a comma, unclosed later")
        << "1.00[a,b],2.00[c,3.00" << TimeList{1.0f, 2.0f, 3.0f};

    // Trailing line breaks keep a text on one line.
    QTest::newRow("comma list, LF") << "12.34,13.56\n" << TimeList{12.34f, 13.56f};
    QTest::newRow("comma list, CR LF") << "12.34,13.56\r\n" << TimeList{12.34f, 13.56f};
    QTest::newRow("comma list, several breaks") << "12.34,13.56\n\r\n\n"
                                                << TimeList{12.34f, 13.56f};
    // With a break inside the text, entries are lines and commas no longer split. "12.34,13.56" as
    // a whole is no time, so 14 alone remains.
    QTest::newRow("inner break makes lines") << "12.34,13.56\n14.00" << TimeList{14.0f};

    // csTimer exports.
    QTest::newRow("export")
        << "Generated By csTimer\nsession\nTime List:\n1. 12.34   R U\n2. (10.01)   F2 D\n"
           "3. DNF(15.20)   L\n4. 1:02.50   B\n5. 11.11\n"
        << TimeList{12.34f, 10.01f, 62.5f, 11.11f};
    // The header is cut directly after the marker text, not at the end of its line, or the first
    // time would be lost.
    QTest::newRow("first time on the marker line")
        << "Generated By csTimer\nTime List: 1. 12.34   R\n2. 13.00   U" << TimeList{12.34f, 13.0f};
    QTest::newRow("one-solve export")
        << "Generated By csTimer\nTime List:\n1. 12.34   R U" << TimeList{12.34f};
    QTest::newRow("one-solve export, trailing LF")
        << "Generated By csTimer\nTime List:\n1. 12.34   R U\n"
        << TimeList{12.34f};
    QTest::newRow("one numbered line without header")
        << "  7. 1:02.34[ok]   R U   @2026-11-03 10:00:00" << TimeList{62.34f};
    // Whether the text is one line is judged after the header cut, so what follows the marker is
    // split at commas.
    QTest::newRow("one-line export")
        << "Generated By csTimer\nTime List:\n12.34, 13.56+, DNF(9.00)" << TimeList{12.34f, 13.56f};
    QTest::newRow("nothing after the marker") << "Generated By csTimer\nTime List:" << TimeList{};
    // The header is matched with exact capitals and at the very start of the text. Otherwise
    // nothing is cut, the text counts as several lines, and "12.34, 13.56" is not split and gives
    // no time. The next row fails the match through its leading space.
    QTest::newRow("header in other capitals")
        << "generated by cstimer\nTime List:\n12.34, 13.56" << TimeList{};
    QTest::newRow("header not at the start")
        << " Generated By csTimer\nTime List:\n12.34, 13.56" << TimeList{};
    QTest::newRow("header without marker, read whole")
        << "Generated By csTimer on 2026-11-03\nsolves/total: 0/0\n12.34\n13.00"
        << TimeList{12.34f, 13.0f};
    QTest::newRow("empty session")
        << "Generated By csTimer on 2026-11-03\nsolves/total: 0/0\n\nsingle\n    best: -\n"
        << TimeList{};
    QTest::newRow("numbered lines without header")
        << "1. 12.34   x\n2. 13.00   y" << TimeList{12.34f, 13.0f};

    // Line cut.
    QTest::newRow("one time per line")
        << "12.34\n13.56\n1:02.34\n\n15.05+" << TimeList{12.34f, 13.56f, 62.34f, 15.05f};
    QTest::newRow("no commas split on lines") << "1. 12.34, 13.00\n2. 14.00" << TimeList{14.0f};
    // The number mark has to be found before the line is cut at three spaces; in the other order
    // "x" would be all that is left.
    QTest::newRow("three spaces before the number mark")
        << "x   1. 12.34\n2. 13.00   y" << TimeList{12.34f, 13.0f};
    QTest::newRow("empty scramble") << "1. 12.34    \n2. 13.00    " << TimeList{12.34f, 13.0f};
    QTest::newRow("date after scramble")
        << "1. 12.34   R U   @2026-11-03 10:00:00\n2. 13.00   F   @2026-11-03 10:01:00"
        << TimeList{12.34f, 13.0f};
    // The cut at three spaces falls inside the comment and leaves "12.34[so". The time survives
    // because ParseTimeToken() accepts an unclosed comment.
    QTest::newRow("comment cut at its three spaces")
        << "1. 12.34[so   close]   R\n2. 13.00   U" << TimeList{12.34f, 13.0f};
    QTest::newRow("nothing after the number mark") << "1. \n2.    \n3. 13.00" << TimeList{13.0f};
}

void TstParser::parseTimes()
{
    QFETCH(QString, text);
    QFETCH(TimeList, expected);
    TAMBERLUNE_COMPARE_TIMES(ParseTimes(text), expected);
}

// Windows browsers and files turn every line feed into CR LF; that must not
// change a single time, header cut and one-line detection included.
void TstParser::parseTimesCrLf_data()
{
    parseTimes_data();
}

void TstParser::parseTimesCrLf()
{
    QFETCH(QString, text);
    QFETCH(TimeList, expected);
    TAMBERLUNE_COMPARE_TIMES(ParseTimes(WithCrLf(text)), expected);
}

void TstParser::exportFixtures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TimeList>("expected");

    const TimeList session{12.41f, 10.87f, 14.03f, 64.27f, 9.92f,
                           13.50f, 8.94f,  11.38f, 15.62f, 13.17f};
    const TimeList average{12.41f, 10.87f, 13.29f, 11.02f};
    const TimeList oneLine{11.23f, 9.87f, 15.05f, 62.34f, 10.01f};
    const TimeList megaminx{65.52f, 58.91f, 72.40f};

    // The struct refers to the lists above instead of copying them, so they must be declared
    // before it and live as long as the loop below.
    const struct
    {
        const char *name;
        const char *file;
        const TimeList &expected;
    } fixtures[] = {
        {"session", "cstimer_session.txt", session},
        {"avg of 5", "cstimer_avg5.txt", average},
        {"scrambles off", "cstimer_oneline.txt", oneLine},
        {"megaminx", "cstimer_megaminx.txt", megaminx},
    };
    // Each fixture gives three rows with the same expected list. The added line feed checks that a
    // further trailing break neither adds a time nor turns a one-line list into several lines.
    for (const auto &fixture : fixtures) {
        const QString text = ReadFixture(fixture.file);
        QTest::addRow("%s, LF", fixture.name) << text << fixture.expected;
        QTest::addRow("%s, CR LF", fixture.name) << WithCrLf(text) << fixture.expected;
        QTest::addRow("%s, added LF", fixture.name) << text + u'\n' << fixture.expected;
    }
}

void TstParser::exportFixtures()
{
    QFETCH(QString, text);
    QFETCH(TimeList, expected);
    // ReadFixture() returns an empty string on failure, so this check names the cause before the
    // comparison would report just an empty list.
    QVERIFY2(text.startsWith(u"Generated By csTimer"), "fixture missing");
    TAMBERLUNE_COMPARE_TIMES(ParseTimes(text), expected);
}

// The generated main() sets up a core application without a GUI, so the tests need no display. The
// moc file is included after it because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TstParser)
#include "tst_parser.moc"
