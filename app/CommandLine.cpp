// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/CommandLine.h"

#include "app/ComparisonText.h"
#include "app/DataSetLoader.h"
#include "app/JsonReport.h"
#include "app/PhaseNames.h"
#include "app/ProgressCommand.h"
#include "app/SelectionCheck.h"
#include "app/SettingsStore.h"
#include "app/TimesDistributionDialog.h"
#include "app/TimesDistributionForm.h"
#include "app/Translations.h"
#include "chart/ChartCaption.h"
#include "chart/ChartDefaults.h"
#include "chart/ChartScene.h"
#include "chart/FigureFormat.h"
#include "chart/StatsPanel.h"
#include "import/Import.h"
#include "stats/Phases.h"
#include "stats/RollingAverage.h"
#include "stats/SessionDetails.h"
#include "stats/SolveShares.h"
#include "stats/SolveWindow.h"
#include "stats/SummaryStats.h"
#include "stats/TrimFit.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Large enough for print, small enough that the image fits in memory.
constexpr qint64 kMaxOutputPixels = qint64(100) * 1000 * 1000;
// The two bounds work together: 10000x10000 is exactly the 100,000,000 pixels allowed, while
// 30000x30000 keeps within the side bound and is refused for its total. The help text of --size
// spells both numbers out, so they change together. The --size parsing also uses this bound plus
// one as its mark for "too large".
constexpr int kMaxOutputSide = 30000;
// The refusal of a bad --scale names 16 in its text, so a new value here needs a new message
// there.
constexpr qreal kMaxScale = 16.0;

// The prefix of what Complain writes. --version prints the application object's name instead.
QString ProgramName()
{
    return QStringLiteral("tamberlune");
}

// Whether standard input was closed when the program started; its
// descriptor then holds /dev/null, so that no file opened later takes it.
bool standardInputClosed = false;

// False with errno set when the stream did not take every byte.
bool WriteBytes(FILE *stream, const QByteArray &bytes)
{
    // Cleared first so that StandardOutputFailed can tell a failure the system explained from one
    // that left no reason; an errno left over from earlier work would name the wrong cause.
    errno = 0;
    // fwrite may report every byte as taken while they still sit in the stream's buffer, so its
    // count alone proves nothing until the flush below.
    const std::size_t written =
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    // The flush comes first because a full disk or a closed pipe may show only when the buffer is
    // written out. The count catches a short write, and ferror an error the stream already
    // carried.
    return std::fflush(stream) == 0 && written == static_cast<std::size_t>(bytes.size())
        && std::ferror(stream) == 0;
}

// Adds the line break itself, so callers pass text without one. The bytes are in the locale's
// encoding, as a terminal expects; the statistics and JSON go through WriteBytes as UTF-8 instead.
bool WriteLine(FILE *stream, const QString &line)
{
    return WriteBytes(stream, (line + QLatin1Char('\n')).toLocal8Bit());
}

// Parts of a message that go on lines of their own (a file's list of sets):
// a character no file name or set name keeps, as OneLine takes it out.
constexpr QChar kListBreak = QChar::LineSeparator;

// Each break becomes one space, so the length stays the same: "a\r\nb" comes out with two spaces
// between the letters. Because kListBreak goes too, a text that still has to be split at it must
// be split before it is passed here.
QString OneLine(QString text)
{
    for (const QChar c : {QChar(u'\n'), QChar(u'\r'), kListBreak, QChar(QChar::ParagraphSeparator)})
        text.replace(c, QLatin1Char(' '));
    return text;
}

// One line on standard error, as every failure of a command-line run is told,
// with a list of sets below it one set a line.
void Complain(const QString &message)
{
    // A file name or title may hold line breaks; the message stays one line.
    const QStringList lines = message.split(kListBreak);
    // split gives at least one part, even for an empty message, so front() is there to read. Only
    // this first line carries the program's name.
    QString text = ProgramName() + QStringLiteral(": ") + OneLine(lines.front());
    // The line feed is added after OneLine has cleaned the part; cleaning the joined text would
    // take out the breaks of the list as well.
    for (qsizetype i = 1; i < lines.size(); ++i)
        text += QLatin1Char('\n') + OneLine(lines[i]);
    // The result is dropped on purpose: when standard error cannot be written there is no place
    // left to say so.
    WriteLine(stderr, text);
}

// A failed write to standard output, told where a script still sees it.
int StandardOutputFailed()
{
    // Read before anything else runs, since translating and writing the message may change errno,
    // and WriteBytes sets it to 0.
    const int error = errno;
    Complain(QCoreApplication::translate("TimesDistributionDialog",
                                         "standard output cannot be written: %1")
                 .arg(error != 0 ? qt_error_string(error)
                                 : QCoreApplication::translate("TimesDistributionDialog",
                                                               "the write failed")));
    // Status 1 stands for a run that failed at its work; a command line that was refused ends with
    // 2, as Failed sets it.
    return 1;
}

// Makes the result that ParseCommandLine returns at its first mistake. Nothing is printed here:
// RunWithoutWindow writes the message once it sees the mode, so parsing stays free of output.
CommandLine Failed(const QString &message)
{
    CommandLine result;
    result.mode = CommandLine::Mode::Error;
    result.message = message;
    result.exitStatus = 2;
    return result;
}

// The program's own options, as one object that is both registered with the parser and used to ask
// it for values. The texts are translated while the object is constructed, so it speaks the
// language installed at that moment; the help output builds a new one for that reason rather than
// reusing the one from parsing.
struct Options
{
    QCommandLineOption output{
        QStringLiteral("output"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Draw the chart into FILE (.png, .svg or .pdf) and exit."),
        QStringLiteral("FILE")};
    QCommandLineOption printStats{
        QStringLiteral("print-stats"),
        QCoreApplication::translate(
            "TimesDistributionDialog",
            "Print the statistics panel's rows to standard output and exit.")};
    QCommandLineOption title{QStringLiteral("title"),
                             QCoreApplication::translate("TimesDistributionDialog",
                                                         "The chart's title (none unless given)."),
                             QStringLiteral("TEXT")};
    // The default is given to the parser as text, so it passes through the same range check as a
    // typed value. The help text repeats the range and the default in words and has to agree with
    // the constants.
    QCommandLineOption detail{
        QStringLiteral("detail"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "The Detail slider, 0 to 999 (default 500)."),
        QStringLiteral("N"), QString::number(kDetailDefault)};
    // The default is a number even though "fit" is accepted too; "fit" is recognised by
    // ParseCommandLine before the value is read as a number.
    QCommandLineOption trim{QStringLiteral("trim"),
                            QCoreApplication::translate("TimesDistributionDialog",
                                                        "The Trim slider, 1 to 1000 (default "
                                                        "1000), or fit: the axis ends past the "
                                                        "bulk of the solves, short of slow "
                                                        "outliers."),
                            QStringLiteral("N"), QString::number(kTrimDefault)};
    QCommandLineOption size{
        QStringLiteral("size"),
        QCoreApplication::translate(
            "TimesDistributionDialog",
            "The chart's size in pixels, at most 30000 a side and 100,000,000 in all (the "
            "chart area's size in a new window)."),
        QStringLiteral("WxH")};
    QCommandLineOption scale{
        QStringLiteral("scale"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Pixels of the image for each pixel of the chart (default 1)."),
        QStringLiteral("FACTOR"), QStringLiteral("1")};
    QCommandLineOption quartiles{
        QStringLiteral("quartiles"),
        //: main, second, both, none stay as they are: they are the option's values.
        QCoreApplication::translate(
            "TimesDistributionDialog",
            "Quartile markers of main, second, both or none (default main)."),
        QStringLiteral("WHICH"), QStringLiteral("main")};
    QCommandLineOption noStats{
        QStringLiteral("no-stats"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Leave the statistics panel out of the chart.")};
    // No default is registered, unlike for --detail or --scale: value() is empty when the option
    // is absent, so the code tests isSet and otherwise keeps DefaultMainColor(). The colour in the
    // help text is written out by hand.
    QCommandLineOption color{
        QStringLiteral("color"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "The colour of the first data set (default #66CCFF)."),
        QStringLiteral("#RRGGBB")};
    QCommandLineOption target{
        QStringLiteral("target"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "A goal time in seconds, drawn as a line with each set's share "
                                    "at or below it; --print-stats prints the shares too."),
        QStringLiteral("SECONDS")};
    QCommandLineOption secondColor{
        QStringLiteral("second-color"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "The colour of the second data set (default #FF8200)."),
        QStringLiteral("#RRGGBB")};
    QCommandLineOption session{
        QStringLiteral("session"),
        //: A session as cubing timers name it: one named list of solves in the timer's
        //: file, such as one per puzzle. "session" in the option name stays English.
        QCoreApplication::translate("TimesDistributionDialog",
                                    "The session to read from the first file, by name or "
                                    "number."),
        QStringLiteral("NAME")};
    QCommandLineOption show{
        QStringLiteral("show"),
        //: The words after the colon and the one after "default" stay as they are:
        //: they are the option's values.
        QCoreApplication::translate(
            "TimesDistributionDialog",
            "What the curves and figures show: single, mo3, ao5, ao12, ao50 or ao100 (default "
            "single)."),
        QStringLiteral("FIGURE")};
    QCommandLineOption secondShow{
        QStringLiteral("second-show"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "What the second data set shows, when not what --show says."),
        QStringLiteral("FIGURE")};
    QCommandLineOption phase{
        QStringLiteral("phase"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "One phase of each solve instead of its total: total, its "
                                    "number, or its name (such as Cross or F2L)."),
        QStringLiteral("PHASE")};
    QCommandLineOption last{QStringLiteral("last"),
                            QCoreApplication::translate("TimesDistributionDialog",
                                                        "Only the last N solves of each set."),
                            QStringLiteral("N")};
    QCommandLineOption from{
        QStringLiteral("from"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Only the solves from this one on: a solve number, or a date "
                                    "written YYYY-MM-DD."),
        QStringLiteral("WHEN")};
    QCommandLineOption to{
        QStringLiteral("to"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Only the solves up to this one: a solve number or a date."),
        QStringLiteral("WHEN")};
    QCommandLineOption compare{
        QStringLiteral("compare"),
        //: %1 lists the option's values, which stay as they are.
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Compare one file with itself (%1): the newer part is drawn in "
                                    "front, the older behind.")
            .arg(QStringLiteral("halves, last:N, month")),
        QStringLiteral("HOW")};
    QCommandLineOption by{
        QStringLiteral("by"),
        //: %1 lists the option's values, which stay as they are.
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Show how each set changed over time (%1): one curve a "
                                    "group, one block of figures a group.")
            .arg(QStringLiteral("month, week, N")),
        QStringLiteral("GROUPS")};
    QCommandLineOption details{
        QStringLiteral("details"),
        QCoreApplication::translate(
            "TimesDistributionDialog",
            "With --print-stats: each set's solves, DNFs, mean, σ, best and current averages, "
            "one line each as \"Label: value\", the labels in English."),
    };
    QCommandLineOption json{
        QStringLiteral("json"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Print every figure of every set to standard output as one "
                                    "JSON document and exit.")};
    QCommandLineOption timeFormat{
        QStringLiteral("time-format"),
        //: The words "seconds" and "clock" stay as they are: they are the option's values.
        QCoreApplication::translate("TimesDistributionDialog",
                                    "How times are written: seconds, or clock for 1:16.16 from a "
                                    "minute on (default seconds)."),
        QStringLiteral("FORMAT")};
    QCommandLineOption secondSession{
        QStringLiteral("second-session"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "The session to read from the second file."),
        QStringLiteral("NAME")};

    // Everything the parser is to know must be listed here. A new member left out would still
    // compile, but the parser would refuse it as an unknown option. The order is the one in which
    // --help lists them.
    QList<QCommandLineOption> all() const
    {
        return {output,    printStats, title,   detail,      trim,       size,          scale,
                quartiles, noStats,    color,   secondColor, session,    secondSession, target,
                show,      secondShow, details, json,        timeFormat, phase,         last,
                from,      to,         compare, by};
    }
};

// Used for parsing and for printing the help alike, so that the two cannot drift apart.
void SetUp(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "TimesDistributionDialog",
        "Charts the distribution of solve times. Without --output, --print-stats or "
        "--json the window opens, with the files loaded."));
    // Makes "-size 800x400" mean the same as "--size 800x400" instead of a row of one-letter
    // options. Qt's own options are commonly written with one dash, and QtOptionName takes both
    // forms too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options.all());
    // The brackets are left open here and closed by the second argument's syntax, so the usage
    // line reads "[DATA [SECOND-DATA]]": the second file is possible only after a first.
    parser.addPositionalArgument(
        QStringLiteral("DATA"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "Solve times: a file, or - for standard input."),
        QStringLiteral("[DATA"));
    parser.addPositionalArgument(
        QStringLiteral("SECOND-DATA"),
        QCoreApplication::translate("TimesDistributionDialog",
                                    "The second data set, drawn behind the first."),
        QStringLiteral("[SECOND-DATA]]"));
}

// Empty for text that is no number, for one outside the range and also for one too big for an int:
// "3000000000" fails in toInt before the range is looked at. A caller that wants to tell the last
// case apart has to look at the digits itself, as --last does.
std::optional<int> WholeNumber(const QString &text, int lowest, int highest)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<QColor> HexColor(const QString &text)
{
    // QColor would also take names such as "red" and short forms such as "#FFF"; the pattern holds
    // the option to the form its help text promises, so the result is a valid opaque colour.
    static const QRegularExpression kPattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!kPattern.match(text).hasMatch())
        return std::nullopt;
    return QColor(text);
}

// The name of an option as Qt reads it: one dash or two, up to any "=".
QString QtOptionName(const QString &argument)
{
    // "-" is the data argument for standard input and "--" ends the options, so neither has a
    // name. Callers rely on the empty result to mean "not an option".
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")
        || argument == QLatin1String("--"))
        return {};
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // Without a "=" indexOf gives -1, and left(-1) returns the whole string. So "--style=fusion"
    // gives "style" and "-platform" gives "platform".
    return name.left(name.indexOf(QLatin1Char('=')));
}

// The options QGuiApplication and QApplication take out of the arguments
// themselves, which this program's parser would otherwise call unknown.
QStringList WithoutQtOptions(const QStringList &arguments)
{
    // These take a value, which may be an argument of its own. That value has to go as well, or it
    // would be counted as a data file.
    static const QStringList kWithValue{
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowtitle"),  QStringLiteral("qwindowicon"),
        QStringLiteral("style"),         QStringLiteral("stylesheet"),
        QStringLiteral("display"),       QStringLiteral("geometry")};
    static const QStringList kFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                    QStringLiteral("nograb"), QStringLiteral("dograb"),
                                    QStringLiteral("sync")};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // Whatever follows "--" is a file name even when it looks like an option, so the rest is
        // kept as it stands. The "--" stays with it, since the parser needs it to read the rest
        // the same way.
        if (arguments[i] == QLatin1String("--")) {
            kept << arguments.mid(i);
            break;
        }
        // The first argument is the program's own path, which the parser expects to find in front;
        // it is kept whatever it looks like.
        const QString option = i == 0 ? QString() : QtOptionName(arguments[i]);
        if (kFlags.contains(option))
            continue;
        if (kWithValue.contains(option)) {
            // "-style fusion" takes up two arguments and "-style=fusion" one. If the value is
            // missing at the end, the step goes past the last argument and the loop simply ends.
            if (!arguments[i].contains(QLatin1Char('=')))
                ++i;
            continue;
        }
        kept << arguments[i];
    }
    return kept;
}

QString BadValue(const QString &option, const QString &value, const QString &expected)
{
    // The three texts go into one arg() call, which fills all places in a single pass. With
    // chained calls, a value such as "%3" typed by the user would itself be taken for a place to
    // fill.
    return QCoreApplication::translate("TimesDistributionDialog", "--%1: \"%2\" is not %3")
        .arg(option, value, expected);
}

// Only ASCII digits, not all of them 0: a number from 1 up, of any size.
bool PositiveDigits(const QString &text)
{
    // Compares with '0' to '9' because QChar::isDigit also accepts the digits of other scripts.
    // "007" passes; "000", "+7" and an empty text do not.
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })
        && std::any_of(text.begin(), text.end(), [](QChar c) { return c != u'0'; });
}

// A count or solve number with more digits than any set holds: not a wrong
// kind of value, so not told as one.
QString TooLarge(const QString &option, const QString &value)
{
    return QCoreApplication::translate("TimesDistributionDialog",
                                       "--%1: \"%2\" is too large: at most %3")
        .arg(option, value)
        .arg(std::numeric_limits<int>::max());
}

// Why an image of `size` chart pixels at `scale` cannot be made, for every
// format alike: one of under a pixel a side would be empty (or a PDF page
// of no size), one beyond the bounds would not fit in memory.
std::optional<QString> ImageSizeError(QSize size, qreal scale)
{
    // Computed as doubles, so that large sides at a large scale cannot overflow an int: 30000
    // pixels at scale 16 are 480000 a side. Rounding decides the edge cases: 800x400 at 0.001
    // gives 1x0 and is refused.
    const double width = std::round(size.width() * scale);
    const double height = std::round(size.height() * scale);
    if (width < 1 || height < 1)
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "--size and --scale: the image would be %1x%2 pixels, "
                                           "less than 1 pixel a side")
            .arg(width)
            .arg(height);
    // 800x400 at scale 16 gives 12800x6400, or 81,920,000 pixels, which passes. The same scale on
    // 1000x1000 gives 256,000,000 and fails on the total, although each side is within its bound.
    if (width > kMaxOutputSide || height > kMaxOutputSide
        || width * height > double(kMaxOutputPixels))
        return QCoreApplication::translate("TimesDistributionDialog",
                                           "--size and --scale: %1x%2 pixels is more than an "
                                           "image can hold here (at most %3 a side, %L4 pixels "
                                           "in all)")
            .arg(width)
            .arg(height)
            .arg(kMaxOutputSide)
            .arg(FormatCount(static_cast<std::size_t>(kMaxOutputPixels)));
    return std::nullopt;
}

} // namespace

// Runs before the application object exists, because it settles what that object will see: the
// platform plugin, the logging rules and the arguments. It parses the full command line first and
// then builds a second argument list for Qt, without this program's session options.
CommandLineStart::CommandLineStart(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    // Checked before anything opens a file: the first file opened would take
    // the free descriptor 0 and be read as standard input.
    if (::fcntl(STDIN_FILENO, F_GETFD) == -1 && errno == EBADF) {
        // LoadCommandLineSet and LoadIntoWindow read this later. Once /dev/null is in place, a
        // read would just find no data, and the real cause could no longer be told.
        standardInputClosed = true;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg, hicpp-vararg)
        const int placeholder = ::open("/dev/null", O_RDONLY);
        // open gives the lowest free descriptor, which is normally 0 here, and that one is left
        // open to hold the place. Only a higher one is closed; the -1 of a failed open is passed
        // over by the same test.
        if (placeholder > STDIN_FILENO)
            ::close(placeholder);
    }
#endif
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Parsed from the complete list, before the session options are dropped for Qt below.
    commandLine = ParseCommandLine(arguments);
    if (commandLine.mode != CommandLine::Mode::Window) {
        // Qt reads this variable while the application object is constructed, so it has to be set
        // by now. It lets charts, help and error messages work on a machine without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Scripts read standard error: a run without a window says only what
        // it has to say, not Qt's notes about the session it runs in (such as
        // a missing XDG_RUNTIME_DIR under cron). QT_LOGGING_RULES still wins.
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    }

    // QGuiApplication has a "-session" option of its own, for restoring a desktop session, and
    // would take this program's away with its value. `arguments` and `argv` match index for index,
    // so names are read from the one and pointers taken from the other.
    for (int i = 0; i < argc; ++i) {
        const QString option = QtOptionName(arguments[i]);
        if (option == QLatin1String("session") || option == QLatin1String("second-session")) {
            if (!arguments[i].contains(QLatin1Char('=')))
                ++i; // its value
            continue;
        }
        // Only the pointer is kept; the text stays in argv, which has to outlive this object's use
        // by Qt.
        qtArgv.push_back(argv[i]);
    }
    // Counted before the closing null is added: by C's convention argv[argc] is null and is not
    // part of argc.
    qtArgc = static_cast<int>(qtArgv.size());
    qtArgv.push_back(nullptr);
}

// Turns the arguments into a CommandLine and touches neither the data files nor the screen. It
// returns at the first mistake, so the order of the checks decides which of several is told. What
// it cannot know yet, such as the fitted trim or the default chart size, is left to
// RunWithoutWindow and PrepareHeadlessChart.
CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    const Options options;
    SetUp(parser, options);
    // parse() reports a failure to its caller, whereas process() would print and end the program
    // on its own, with its own wording and status.
    if (!parser.parse(WithoutQtOptions(arguments))) {
        // Qt's own words are English unless Qt's translations are installed.
        if (!parser.unknownOptionNames().isEmpty())
            return Failed(
                QCoreApplication::translate("TimesDistributionDialog", "unknown option: --%1")
                    .arg(parser.unknownOptionNames().constFirst()));
        return Failed(parser.errorText());
    }

    // Looked at before any value is checked, so --help still helps when another option has a bad
    // value. When both are given, --help wins over --version. An option the parser does not know
    // has already failed above.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        CommandLine result;
        result.mode = parser.isSet(QStringLiteral("help")) ? CommandLine::Mode::Help
                                                           : CommandLine::Mode::Version;
        return result;
    }
    // Like --help, it needs no display.
    if (parser.isSet(QStringLiteral("help-all"))) {
        CommandLine result;
        result.mode = CommandLine::Mode::HelpAll;
        return result;
    }

    CommandLine result;
    // The order matters from here on: the first entry is the main set, drawn in front, and the
    // second the one behind it.
    result.data = parser.positionalArguments();
    if (const auto files = static_cast<int>(result.data.size()); files > 2)
        return Failed(QCoreApplication::translate(
            "TimesDistributionDialog", "%n data files given; at most two can be charted.", nullptr,
            files));
    if (result.data.size() == 2 && result.data[0] == QLatin1String("-")
        && result.data[1] == QLatin1String("-"))
        return Failed(QCoreApplication::translate("TimesDistributionDialog",
                                                  "standard input (-) can be read only once"));
    // A script that quotes an unset variable passes an empty argument; it is refused here with a
    // message of its own instead of failing later as a file without a name.
    for (const QString &path : std::as_const(result.data)) {
        if (path.isEmpty())
            return Failed(QCoreApplication::translate("TimesDistributionDialog",
                                                      "a data file name is empty"));
    }

    // Both are empty when not given, and ChooseDataSet is then asked with an empty choice.
    result.session = parser.value(options.session);
    result.secondSession = parser.value(options.secondSession);
    if (parser.isSet(options.session) && result.data.isEmpty())
        return Failed(
            QCoreApplication::translate("TimesDistributionDialog", "--session needs a data file"));
    if (parser.isSet(options.secondSession) && result.data.size() < 2)
        return Failed(QCoreApplication::translate("TimesDistributionDialog",
                                                  "--second-session needs a second data file"));

    // The order is needed: --show sets the figure of both sets, and --second-show then replaces
    // the second's. "--show ao5" alone gives ao5 twice, and with "--second-show ao12" the sets
    // show ao5 and ao12. The other way round, --show would overwrite what --second-show asked for.
    for (const QCommandLineOption *option : {&options.show, &options.secondShow}) {
        if (!parser.isSet(*option))
            continue;
        // Any case, as --phase takes it: "AO5" is what many timers show.
        const QByteArray word = parser.value(*option).toLower().toUtf8();
        // The string_view only borrows the bytes of `word`, which is why the lower-case text is
        // held in a variable and not passed as a temporary kept for later.
        const std::optional<ShownFigure> figure =
            ParseShownFigure(std::string_view(word.constData(), std::size_t(word.size())));
        if (!figure)
            return Failed(
                BadValue(option->names().constFirst(), parser.value(*option),
                         QCoreApplication::translate("TimesDistributionDialog",
                                                     "single, mo3, ao5, ao12, ao50 or ao100")));
        // Compares addresses, not option names: the loop holds pointers to the members of
        // `options` themselves. figureGiven records that the user chose, so that a window can
        // otherwise keep its own figure.
        if (option == &options.show) {
            result.figureChoice.figure = *figure;
            result.figureGiven = true;
        }
        result.secondFigure = *figure;
    }
    if (parser.isSet(options.secondShow) && result.data.size() < 2)
        return Failed(QCoreApplication::translate("TimesDistributionDialog",
                                                  "--second-show needs a second data file"));

    // An empty phase later means that none was asked for, so "--phase ''" would quietly chart
    // totals if it were let through.
    if (parser.isSet(options.phase) && parser.value(options.phase).trimmed().isEmpty())
        return Failed(QCoreApplication::translate(
            "TimesDistributionDialog",
            "--phase: the phase is empty; give total, a phase's number or its name"));
    result.figureChoice.phase = parser.value(options.phase).toStdString();
    // Seconds become minutes: an offset of five and a half hours is 19800 seconds, or 330. It is
    // the offset in force now, and one value serves the whole run.
    result.figureChoice.utcOffsetMinutes = QDateTime::currentDateTime().offsetFromUtc() / 60;
    if (parser.isSet(options.last)) {
        const std::optional<int> count =
            WholeNumber(parser.value(options.last), 1, std::numeric_limits<int>::max());
        // Tested before the general refusal, because WholeNumber is empty in both cases.
        // "3000000000" is a proper count that is too large; "0", "-5" and "ten" fall through to
        // the message about the kind of value.
        if (!count && PositiveDigits(parser.value(options.last)))
            return Failed(TooLarge(QStringLiteral("last"), parser.value(options.last)));
        if (!count)
            return Failed(BadValue(QStringLiteral("last"), parser.value(options.last),
                                   QCoreApplication::translate("TimesDistributionDialog",
                                                               "a whole number from 1 up")));
        result.figureChoice.last = count;
    }
    // Each option is paired with a pointer to the field it fills, so both bounds share one set of
    // checks. A field whose option is absent stays empty and sets no limit.
    for (const auto &[option, bound] : {std::pair{&options.from, &result.figureChoice.from},
                                        std::pair{&options.to, &result.figureChoice.to}}) {
        if (!parser.isSet(*option))
            continue;
        *bound = ParseSolveBound(parser.value(*option).toStdString());
        // A number can be too large in two ways: so long that it is not parsed at all, or parsed
        // but above what an int holds. The kind is tested because a date's value is not a solve
        // number and must not be held to that limit.
        if ((!*bound && PositiveDigits(parser.value(*option)))
            || (*bound && (*bound)->kind == SolveBound::Kind::Number
                && (*bound)->value > std::numeric_limits<int>::max()))
            return Failed(TooLarge(option->names().constFirst(), parser.value(*option)));
        if (!*bound)
            return Failed(BadValue(
                option->names().constFirst(), parser.value(*option),
                QCoreApplication::translate("TimesDistributionDialog",
                                            "a solve number, or a date written YYYY-MM-DD")));
    }
    if (parser.isSet(options.compare)) {
        // How the solves are split is only read here. Whether the file holds enough of them is
        // known after loading, so PrepareHeadlessChart may still refuse the comparison.
        result.compare = ParseCompareSpec(parser.value(options.compare).toStdString());
        if (!result.compare)
            return Failed(
                BadValue(QStringLiteral("compare"), parser.value(options.compare),
                         //: %1 lists the option's values, which stay as they are.
                         QCoreApplication::translate("TimesDistributionDialog", "one of %1")
                             .arg(QStringLiteral("halves, last:N, month"))));
        if (result.data.size() != 1)
            return Failed(QCoreApplication::translate("TimesDistributionDialog",
                                                      "--compare takes one data file, not two"));
        // A run without a window applies the choice to each part after the split, so "--last 50"
        // would keep 50 solves of the newer and 50 of the older part, not 50 of the file.
        if (result.figureChoice.last || result.figureChoice.from || result.figureChoice.to)
            return Failed(QCoreApplication::translate(
                "TimesDistributionDialog",
                "--compare cannot be combined with --last, --from or --to"));
    }

    if (parser.isSet(options.by)) {
        result.by = ParseGroupingSpec(parser.value(options.by).toStdString());
        if (!result.by)
            return Failed(
                BadValue(QStringLiteral("by"), parser.value(options.by),
                         //: %1 lists the option's values, which stay as they are.
                         QCoreApplication::translate("TimesDistributionDialog", "one of %1")
                             .arg(QStringLiteral("month, week, N (2 or more)"))));
        // Both options decide how one set is divided into curves, and RunWithoutWindow takes the
        // --by path before it looks at a comparison.
        if (result.compare)
            return Failed(QCoreApplication::translate("TimesDistributionDialog",
                                                      "--by cannot be combined with --compare"));
    }

    if (parser.isSet(options.timeFormat)) {
        const std::optional<TimeFormat> format =
            ParseTimeFormat(parser.value(options.timeFormat).toLower());
        if (!format)
            return Failed(BadValue(
                QStringLiteral("time-format"), parser.value(options.timeFormat),
                //: The words stay as they are: they are the option's values.
                QCoreApplication::translate("TimesDistributionDialog", "seconds or clock")));
        // The flag beside it tells "seconds" typed by the user from the default, so LoadIntoWindow
        // changes the window's own setting only when asked.
        result.state.timeFormat = *format;
        result.timeFormatGiven = true;
    }

    result.printStats = parser.isSet(options.printStats);
    result.details = parser.isSet(options.details);
    result.json = parser.isSet(options.json);
    if (result.details && !result.printStats)
        return Failed(QCoreApplication::translate("TimesDistributionDialog",
                                                  "--details needs --print-stats"));
    if (result.json && result.printStats)
        return Failed(QCoreApplication::translate(
            "TimesDistributionDialog",
            "--json and --print-stats both print to standard output: choose one"));
    result.output = parser.value(options.output);
    // Tests whether --output was given, not whether its value is empty: "--output ''" then reaches
    // the refusal below instead of opening a window from a script.
    const bool headless = parser.isSet(options.output) || result.printStats || result.json;
    // A new option belongs in one of two places: in this list when only a run without a window
    // heeds it, or in LoadIntoWindow when the window can apply it, as it does with the figure,
    // phase, bounds, sessions, comparison and time format.
    if (!headless) {
        // The window has its own controls for these; a run that opens it
        // and silently drops them would surprise.
        for (const QCommandLineOption &option :
             {options.title, options.detail, options.trim, options.size, options.scale,
              options.quartiles, options.noStats, options.color, options.secondColor,
              options.target, options.secondShow, options.by}) {
            if (parser.isSet(option))
                return Failed(QCoreApplication::translate("TimesDistributionDialog",
                                                          "--%1 needs --output or --print-stats")
                                  .arg(option.names().constFirst()));
        }
        // The window's result leaves here with the mode it was constructed with. None of the chart
        // settings below are filled in for it.
        return result;
    }
    result.mode = CommandLine::Mode::Headless;
    if (result.data.isEmpty())
        return Failed(QCoreApplication::translate(
            "TimesDistributionDialog", "no data file given (a file, or - for standard input)"));

    if (parser.isSet(options.output)) {
        if (result.output.isEmpty())
            return Failed(QCoreApplication::translate("TimesDistributionDialog",
                                                      "--output: the file name is empty"));
        // suffix() is what follows the last dot, so "week.1.PNG" gives "png". The dot is put back
        // for ChartFormatOfName.
        const QString suffix = QFileInfo(result.output).suffix().toLower();
        const std::optional<ChartFormat> format = ChartFormatOfName(QLatin1Char('.') + suffix);
        if (!format)
            return Failed(
                QCoreApplication::translate("TimesDistributionDialog",
                                            "--output: \"%1\" does not end in .png, .svg or .pdf")
                    .arg(result.output));
        result.outputFormat = *format;
    }

    // From here on the state is filled from options and built-in defaults alone. The times,
    // figures and caption are added by PrepareHeadlessChart once the files are read.
    ChartState &state = result.state;
    state.mainColor = DefaultMainColor();
    state.secondColor = DefaultSecondColor();
    state.title = parser.value(options.title);
    state.showStats = !parser.isSet(options.noStats);

    const std::optional<int> detail =
        WholeNumber(parser.value(options.detail), kDetailMinimum, kDetailMaximum);
    if (!detail)
        return Failed(BadValue(QStringLiteral("detail"), parser.value(options.detail),
                               QCoreApplication::translate("TimesDistributionDialog",
                                                           "a whole number from 0 to 999")));
    state.detail = *detail;
    // Only noted here, since fitting needs the times. Until then the trim holds its default, which
    // also stays in force when FitTrim finds no fit.
    result.trimFit =
        parser.value(options.trim).compare(QLatin1String("fit"), Qt::CaseInsensitive) == 0;
    const std::optional<int> trim = result.trimFit
        ? std::optional<int>(kTrimDefault)
        : WholeNumber(parser.value(options.trim), kTrimMinimum, kTrimMaximum);
    if (!trim)
        return Failed(
            BadValue(QStringLiteral("trim"), parser.value(options.trim),
                     //: "fit" is the option's value and stays as it is.
                     QCoreApplication::translate("TimesDistributionDialog",
                                                 "fit or a whole number from 1 to 1000")));
    state.trim = *trim;

    // Compared exactly, so "Main" is refused, although --show, --time-format and the "fit" of
    // --trim accept either case.
    const QString quartiles = parser.value(options.quartiles);
    if (quartiles == QLatin1String("main") || quartiles == QLatin1String("second")
        || quartiles == QLatin1String("both") || quartiles == QLatin1String("none")) {
        state.showMainQuartiles =
            quartiles == QLatin1String("main") || quartiles == QLatin1String("both");
        state.showSecondQuartiles =
            quartiles == QLatin1String("second") || quartiles == QLatin1String("both");
    } else {
        return Failed(BadValue(
            QStringLiteral("quartiles"), quartiles,
            QCoreApplication::translate("TimesDistributionDialog", "main, second, both or none")));
    }

    // A colour is replaced only when its option was given; otherwise the default set above stays.
    for (const auto &[option, color] : {std::pair{&options.color, &state.mainColor},
                                        std::pair{&options.secondColor, &state.secondColor}}) {
        if (!parser.isSet(*option))
            continue;
        const std::optional<QColor> parsed = HexColor(parser.value(*option));
        if (!parsed)
            return Failed(BadValue(option->names().constFirst(), parser.value(*option),
                                   QCoreApplication::translate("TimesDistributionDialog",
                                                               "a colour written #RRGGBB")));
        *color = *parsed;
    }

    if (parser.isSet(options.target)) {
        bool targetOk = false;
        const double seconds = parser.value(options.target).toDouble(&targetOk);
        // Snapped to the hundredth its label shows, as a click on the chart
        // is, so that the printed and drawn shares count the time they name.
        const float target = SnapToHundredths(seconds);
        // Written as !(seconds > 0) so that a NaN, for which every comparison is false, is refused
        // as well. The snapped float is tested besides the double because a finite double such as
        // 1e300 lies beyond a float's range.
        if (!targetOk || !std::isfinite(seconds) || !(seconds > 0) || !std::isfinite(target))
            return Failed(BadValue(QStringLiteral("target"), parser.value(options.target),
                                   QCoreApplication::translate("TimesDistributionDialog",
                                                               "a number of seconds above 0")));
        // Told apart from a wrong value: 0.004 is a number above 0, but snaps to 0.00, and a
        // target of zero would have no place on the axis.
        if (!(target > 0))
            return Failed(QCoreApplication::translate(
                              "TimesDistributionDialog",
                              "--target: \"%1\" rounds to 0.00 s; the target is kept to the "
                              "hundredth and has to be at least 0.01")
                              .arg(parser.value(options.target)));
        state.targetTime = target;
        // A float holds only about seven digits; the printed target is the
        // hundredth the user asked for.
        result.targetText = QString::number(std::round(seconds * 100.0) / 100.0, 'f', 2);
    }

    bool scaleOk = false;
    // The option's default "1" comes through here too. isfinite is needed because comparisons
    // alone would let a NaN through: it is neither below 0 nor above 16.
    result.scale = parser.value(options.scale).toDouble(&scaleOk);
    if (!scaleOk || !std::isfinite(result.scale) || result.scale <= 0 || result.scale > kMaxScale)
        return Failed(BadValue(QStringLiteral("scale"), parser.value(options.scale),
                               QCoreApplication::translate("TimesDistributionDialog",
                                                           "a number above 0 and at most 16")));

    if (parser.isSet(options.size)) {
        static const QRegularExpression kSize(QStringLiteral("^([0-9]+)x([0-9]+)$"));
        const QRegularExpressionMatch match = kSize.match(parser.value(options.size));
        // Any number of digits is a size, if far too large a one.
        const auto side = [&match](int group) {
            // The pattern guarantees digits, so the conversion can fail only by overflow. That
            // becomes 30001, one above the bound, and so ends in the "too large" message and not
            // in the one about a malformed size.
            bool ok = false;
            const qlonglong value = match.captured(group).toLongLong(&ok);
            return ok ? std::min<qlonglong>(value, kMaxOutputSide + 1) : kMaxOutputSide + 1;
        };
        // A text that does not match gives 0 for both sides, so "800" or "800*400" shares its
        // refusal with "0x400".
        const qlonglong width = match.hasMatch() ? side(1) : 0;
        const qlonglong height = match.hasMatch() ? side(2) : 0;
        if (width < 1 || height < 1)
            return Failed(BadValue(
                QStringLiteral("size"), parser.value(options.size),
                QCoreApplication::translate("TimesDistributionDialog",
                                            "a size written WIDTHxHEIGHT, such as 800x400")));
        if (width > kMaxOutputSide || height > kMaxOutputSide)
            return Failed(
                QCoreApplication::translate("TimesDistributionDialog",
                                            "--size: \"%1\" is too large: at most %2 pixels a side")
                    .arg(parser.value(options.size))
                    .arg(kMaxOutputSide));
        // Both sides are between 1 and 30000 here, so the casts lose nothing.
        result.size = QSize(static_cast<int>(width), static_cast<int>(height));
    }
    if (result.size) {
        // Catches what each side alone does not show: 20000x20000 keeps within the side bound but
        // comes to 400,000,000 pixels. It also takes in --scale, which is why the scale has to be
        // read first.
        if (std::optional<QString> error = ImageSizeError(*result.size, result.scale))
            return Failed(*error);
    }
    return result;
}

namespace {

// The set `session` picks in `result`, read from the file called `name`;
// empty with `error` set when there is none to chart.
std::optional<std::size_t> ChosenSet(const ImportResult &result, const QString &name,
                                     const QString &session, QString *error)
{
    // The reasons are tried from the outside in: the file could not be read, then no set fits the
    // session, then the set holds no times. Each caller gets one message that already names the
    // file.
    if (!result.ok()) {
        //: A file's name and what is wrong with it. French writes a narrow
        //: no-break space before the colon, Japanese and Chinese a full-width one.
        *error = QCoreApplication::translate("TimesDistributionDialog", "%1: %2")
                     .arg(name, result.error);
        return std::nullopt;
    }
    QString choiceError;
    const std::optional<std::size_t> chosen = ChooseDataSet(result, session, &choiceError);
    if (!chosen) {
        // The sentence, then the file's sets one a line, as ChooseDataSet
        // lists them; each line's own breaks are taken out.
        QStringList lines = choiceError.split(QLatin1Char('\n'));
        // Cleans the lines in place. Only the breaks between sets may survive as kListBreak; one
        // inside a set's name would otherwise start a line of its own in Complain. The file name
        // is cleaned below for the same reason.
        for (QString &line : lines)
            line = OneLine(line);
        *error = QCoreApplication::translate("TimesDistributionDialog", "%1: %2")
                     .arg(OneLine(name), lines.join(kListBreak));
        return std::nullopt;
    }
    // A chart of nothing is no answer to a script that named a file.
    if (result.sets[*chosen].times.empty()) {
        *error = QCoreApplication::translate("TimesDistributionDialog", "%1: holds no solve times")
                     .arg(name);
        return std::nullopt;
    }
    // The index is within result.sets and that set has at least one time, which is what
    // LoadCommandLineSet relies on when it moves the set out.
    return chosen;
}

// For people to read, in messages and as headings. The file itself is opened by the path as given,
// since this text may be translated or have its separators changed.
QString DataName(const QString &pathOrDash)
{
    return pathOrDash == QLatin1String("-")
        ? QCoreApplication::translate("TimesDistributionDialog", "standard input")
        : QDir::toNativeSeparators(pathOrDash);
}

} // namespace

// For callers that need no more than the times or the reason for a failure: LoadIntoWindow uses it
// for its error text alone.
std::optional<TimeList> LoadCommandLineData(const QString &pathOrDash, const QString &session,
                                            QString *error)
{
    std::optional<DataSet> set = LoadCommandLineSet(pathOrDash, session, error);
    if (!set)
        return std::nullopt;
    return std::move(set->times);
}

std::optional<DataSet> LoadCommandLineSet(const QString &pathOrDash, const QString &session,
                                          QString *error)
{
    const QString name = DataName(pathOrDash);
    // Has to come before the import: descriptor 0 then holds /dev/null, and reading it would look
    // like empty input and hide the cause.
    if (pathOrDash == QLatin1String("-") && standardInputClosed) {
        *error =
            QCoreApplication::translate("TimesDistributionDialog", "%1: standard input is closed")
                .arg(name);
        return std::nullopt;
    }
    ImportResult result = ImportFile(pathOrDash);
    const std::optional<std::size_t> chosen = ChosenSet(result, name, session, error);
    if (!chosen)
        return std::nullopt;
    // `result` ends here, so the chosen set is moved out and not copied; the other sets of the
    // file are dropped with it.
    return std::move(result.sets[*chosen]);
}

// Builds real widgets, so it needs the application object; that is why ParseCommandLine cannot
// call it and leaves the size empty. The steps follow the order in which a window is shown:
// contents, style, size, layout.
QSize DefaultChartSize()
{
    // The window's own form, laid out at the window's first size as showing
    // it would lay it out, without a window on any screen; the dialog class
    // itself would read and store the user's settings.
    QDialog dialog;
    TimesDistributionForm form;
    form.setupForm(&dialog);
    // Applies the style and fonts, which would otherwise wait until the dialog is shown. Size
    // hints measured before this could differ from the window's.
    dialog.ensurePolished();
    dialog.resize(dialog.size().expandedTo(dialog.minimumSizeHint()));
    // Lays the widgets out now. The dialog is never shown, so nothing else would give the chart
    // area its place before its size is read.
    dialog.layout()->activate();
    return form.display->size();
}

namespace {

// The target as the readout writes it, from the digits the user gave when
// there are any: a float holds only about seven of them.
QString TargetText(float target, const QString &given, TimeFormat format)
{
    // The text given is the target already rounded to two decimals: a typed 83.456 arrives as
    // "83.46". It is empty when the caller has only the float.
    if (given.isEmpty())
        return FormatReadoutTime(target, format);
    const QString time = format == TimeFormat::Clock
        ? QString::fromStdString(ClockText(given.toStdString()))
        : given;
    // A time with a colon reads as a clock time and takes no unit. Digits alone get one, as in
    // "9.50 s", also in the clock format.
    return time.contains(u':')
        ? time
        : QCoreApplication::translate("TimesDistributionDialog", "%1 s").arg(time);
}

// A set without a valid value of its figure prints its block too, its
// figures "-" rather than the zeros of an empty list.
SummaryFigures FiguresOf(const TimeList &times)
{
    if (!times.empty())
        return GetStats(times);
    // NaN rather than 0, because a row of zeros would read as real times. There is one entry for
    // each of the five figures, so a new figure needs one here too.
    const float none = std::numeric_limits<float>::quiet_NaN();
    return {none, none, none, none, none};
}

} // namespace

// Writes one block for each entry of `blocks`, in that order: heading, the panel's rows, then the
// share and streak when a target is set. Blocks only name a set; the times and DNF counts are
// taken from `state`, which therefore has to be filled already.
QString StatsText(const ChartState &state, const QString &targetText,
                  const std::vector<PrintedBlock> &blocks)
{
    QStringList texts;
    for (const PrintedBlock &block : blocks) {
        const TimeList &times = block.set == ChartSet::Main ? state.mainTimes : state.secondTimes;
        const ShownFigure figure = FigureOf(block.set, state);
        const int dnfs =
            block.set == ChartSet::Main ? state.mainDnfFigures : state.secondDnfFigures;
        QStringList rows;
        if (!block.head.isEmpty())
            rows << block.head;
        // The DNF count travels beside the times because a DNF has no value in the list. For an
        // empty list the figures and the mean are replaced below.
        StatsInput input = StatsInputOf(times, figure, dnfs, state.timeFormat);
        if (times.empty()) {
            input.figures = FiguresOf(times);
            input.mean = std::numeric_limits<float>::quiet_NaN();
        }
        rows << StatsRows(input);
        if (state.targetTime) {
            // One question of the set: a count is cheaper than sorting for it.
            SolveShare share = CountAtOrBelow(times, *state.targetTime);
            // A DNF counts as a try that missed the target: 3 of 7 valid times at or below it
            // become 3 of 8 with one DNF, or 37.5 %. The max keeps a negative count from turning
            // into a huge unsigned one.
            share.total += static_cast<std::size_t>(std::max(dnfs, 0));
            rows << QCoreApplication::translate("TimesDistributionDialog", "≤ %1: %2")
                        .arg(TargetText(*state.targetTime, targetText, state.timeFormat),
                             FormatShare(share, figure));
            // Filled by PrepareHeadlessChart, which has the solves in order with their DNFs.
            // `times` alone holds neither the DNFs nor their places, so no streak can be worked
            // out here.
            if (block.streaks) {
                //: A run of solves in a row at or under the target, as cubers count one.
                rows << QCoreApplication::translate("TimesDistributionDialog",
                                                    "Longest streak ≤ %1: %2 (current %3)")
                            .arg(TargetText(*state.targetTime, targetText, state.timeFormat),
                                 FormatCount(static_cast<std::size_t>(block.streaks->longest)),
                                 FormatCount(static_cast<std::size_t>(block.streaks->current)));
            }
        }
        // Each block ends in a line feed and the join adds another, which leaves one blank line
        // between blocks and none after the last.
        texts << rows.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    return texts.join(QLatin1Char('\n'));
}

// The short form, without headings or streaks. It skips a set without times, whereas the longer
// form prints the block of each entry it is given, with "-" for its figures.
QString StatsText(const ChartState &state, const QString &targetText)
{
    std::vector<PrintedBlock> blocks;
    if (!state.mainTimes.empty())
        blocks.push_back({ChartSet::Main, {}, std::nullopt});
    if (!state.secondTimes.empty())
        blocks.push_back({ChartSet::Second, {}, std::nullopt});
    return StatsText(state, targetText, blocks);
}

// Loads the files, splits a comparison into two sets, then works out each set's figures, streaks,
// details and report entry. On any failure the result is empty and `error` says why.
// `chart.blocks`, `chart.details` and `sets` run in step: entry i belongs to the same set in each.
std::optional<HeadlessChart> PrepareHeadlessChart(const CommandLine &commandLine, QString *error)
{
    HeadlessChart chart;
    ChartState &state = chart.state;
    // A copy, so the parsed command line stays as it was. `state` refers into `chart`, and what is
    // written through it is returned with it.
    state = commandLine.state;
    state.figure = commandLine.figureChoice.figure;
    state.secondFigure = commandLine.secondFigure;
    std::vector<DataSet> sets;
    for (int i = 0; i < commandLine.data.size(); ++i) {
        std::optional<DataSet> set = LoadCommandLineSet(
            commandLine.data[i], i == 0 ? commandLine.session : commandLine.secondSession, error);
        if (!set)
            return std::nullopt;
        // A guess about units changes every figure, and what was skipped
        // changes what they count: a script's user should see it as the
        // window's user does in the notice, without spoiling its output.
        QStringList told;
        // These notes go to standard error and do not stop the run, so the exit status and
        // standard output stay as they would be without them.
        if (set->skippedCount > 0)
            told << QCoreApplication::translate("TimesDistributionDialog", "Entries skipped: %n",
                                                nullptr, set->skippedCount);
        // These are part of the skipped entries already told above, not further ones, so the two
        // numbers must not be added up.
        if (set->nonPositiveCount > 0)
            told << QCoreApplication::translate("TimesDistributionDialog",
                                                "Of them, times of 0 or less: %n", nullptr,
                                                set->nonPositiveCount);
        if (set->phasesLeftOut > 0)
            told << QCoreApplication::translate("TimesDistributionDialog", "Phases left out: %n",
                                                nullptr, set->phasesLeftOut);
        if (set->millisecondsGuessed)
            told << QCoreApplication::translate("TimesDistributionDialog",
                                                "Times read as milliseconds");
        for (const QString &line : std::as_const(told))
            Complain(QCoreApplication::translate("TimesDistributionDialog", "%1: %2")
                         .arg(DataName(commandLine.data[i]), line));
        sets.push_back(std::move(*set));
    }
    CaptionInput caption;
    caption.choice = commandLine.figureChoice;
    caption.secondFigure = commandLine.secondFigure;
    if (commandLine.compare) {
        const CompareSpec &comparison = *commandLine.compare;
        // Splits the solves, not the finished figures, so that an average is later computed within
        // one part and does not reach across the border between them. The offset decides to which
        // month a solve near midnight belongs.
        const CheckedComparison checked = CompareSolvesChecked(
            sets.front().attempts, comparison, commandLine.figureChoice.utcOffsetMinutes);
        if (!checked.parts) {
            *error = CompareRefusalLine(*checked.problem, comparison, sets.front().attempts.size(),
                                        DataName(commandLine.data.front()));
            return std::nullopt;
        }
        const bool byDate = comparison.kind == CompareSpec::Kind::Month;
        // The newer part takes the place of the main set and the older that of the second, which
        // is the order the loop below relies on for its "newer" and "older".
        chart.blocks = {
            {ChartSet::Main,
             QString::fromStdString(NameComparedPart(checked.parts->newer, true, byDate)),
             std::nullopt},
            {ChartSet::Second,
             QString::fromStdString(NameComparedPart(checked.parts->older, false, byDate)),
             std::nullopt}};
        caption.mainPart = NewerPart(checked.parts->newer, comparison);
        caption.secondPart = OlderPart(checked.parts->older, comparison);
        // Copied whole, so that the older part keeps the set's name, event and phase names; only
        // the solves differ. The `times` of both still cover the whole file, but the loop below
        // works from `attempts`.
        DataSet older = sets.front();
        older.attempts = checked.parts->older.attempts;
        sets.front().attempts = checked.parts->newer.attempts;
        // From here there are two sets but one data file, so the loop below cannot use its index
        // for the file as it stands.
        sets.push_back(std::move(older));
    } else if (sets.size() == 2) {
        // The set's own name, else the file's.
        for (std::size_t i = 0; i < sets.size(); ++i)
            chart.blocks.push_back(
                {i == 0 ? ChartSet::Main : ChartSet::Second,
                 sets[i].name.isEmpty() ? DataName(commandLine.data[qsizetype(i)]) : sets[i].name,
                 std::nullopt});
    } else {
        // A single set needs no heading to tell it apart, so its block starts with the figures.
        chart.blocks = {{ChartSet::Main, {}, std::nullopt}};
    }
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const DataSet *set = &sets[i];
        // A copy for each set, since the second may show another figure. Phase and bounds are the
        // same for both.
        FigureChoice choice = commandLine.figureChoice;
        if (i == 1)
            choice.figure = commandLine.secondFigure;
        // A chart or figures of no solve would answer nothing that was asked.
        if (const std::optional<QString> empty = EmptySelectionReason(set->attempts, choice)) {
            *error = QStringLiteral("%1: %2").arg(
                DataName(commandLine.data[qsizetype(
                    std::min<std::size_t>(i, std::size_t(commandLine.data.size()) - 1))]),
                *empty);
            return std::nullopt;
        }
        const std::vector<std::string> phaseNames = PhaseNamesOf(set->phaseNames);
        // Of the figure shown, in solve order: a DNF average ends a run too.
        if (state.targetTime && i < chart.blocks.size())
            chart.blocks[i].streaks = StreaksAtOrUnder(
                GetRollingFigures(ChosenAttempts(set->attempts, phaseNames, choice), choice.figure)
                    .values,
                *state.targetTime);
        SessionDetails setDetails;
        // Worked out only when it will be printed. A report entry made without it would hold an
        // empty SessionDetails, so both options are tested.
        if (commandLine.details || commandLine.json)
            setDetails = GetSessionDetails(ChosenAttempts(set->attempts, phaseNames, choice),
                                           state.targetTime);
        if (commandLine.details)
            chart.details.push_back(setDetails);
        // A phase that this set does not have is a failure and not an empty result, so with two
        // files both must have the phase asked for.
        ChosenFigures chosen = ChooseFigures(set->attempts, phaseNames, choice);
        if (!chosen.phaseFound) {
            *error = QCoreApplication::translate("TimesDistributionDialog",
                                                 "--phase: %1 has no phase \"%2\"")
                         .arg(DataName(commandLine.data[qsizetype(std::min<std::size_t>(
                                  i, std::size_t(commandLine.data.size()) - 1))]),
                              QString::fromStdString(choice.phase));
            return std::nullopt;
        }
        // The first set that has the phase names it for the caption; a second set does not replace
        // it.
        if (!choice.phase.empty() && !caption.phase)
            caption.phase = FindPhaseChoice(PhaseChoices(set->attempts, phaseNames), choice.phase);
        if (commandLine.json) {
            // Holds the index to the last file: with --compare the second set has i = 1 while
            // there is one file, so min(1, 0) picks that file for both parts.
            const QString &file = commandLine.data[qsizetype(
                std::min<std::size_t>(i, std::size_t(commandLine.data.size()) - 1))];
            const QString part = !commandLine.compare ? QString()
                : i == 0                              ? QStringLiteral("newer")
                                                      : QStringLiteral("older");
            // Has to come before the assignments below: the report copies the values here, and
            // they are then moved into the state, which leaves `chosen.values` without them.
            chart.report.push_back({i == 0 ? QStringLiteral("main") : QStringLiteral("second"),
                                    part, file, set->name, set->event, choice.figure, chosen.values,
                                    chosen.dnfCount, setDetails});
        }
        (i == 0 ? state.mainTimes : state.secondTimes) = std::move(chosen.values);
        (i == 0 ? state.mainDnfFigures : state.secondDnfFigures) = chosen.dnfCount;
        // The state gets the same streaks as the block, so the chart and the printed text agree.
        // They stay empty without a target.
        if (i < chart.blocks.size())
            (i == 0 ? state.mainStreaks : state.secondStreaks) = chart.blocks[i].streaks;
    }
    // Fitted to what the curves show: the chosen figure's values.
    if (commandLine.trimFit)
        state.trim = FitTrim(state.mainTimes, state.secondTimes).value_or(state.trim);
    // Made last, when the parts, figures and phase are all known.
    state.caption = ChartCaption(caption);
    return chart;
}

// Carries out everything but the window and returns the exit status: 0 when done, 1 when reading,
// drawing or writing failed, 2 when the command line was refused. Empty means that the caller
// should open the window. Needs the application object, for the help text and the chart's widgets
// and fonts.
std::optional<int> RunWithoutWindow(const CommandLine &commandLine)
{
    switch (commandLine.mode) {
    case CommandLine::Mode::Window:
        return std::nullopt;
    case CommandLine::Mode::Help:
    case CommandLine::Mode::Version: {
        // Set up anew and not kept from parsing, so that the descriptions are in the language
        // installed by now.
        QCommandLineParser parser;
        const Options options;
        SetUp(parser, options);
        const QString text = commandLine.mode == CommandLine::Mode::Help
            ? parser.helpText().trimmed()
            : QCoreApplication::applicationName() + QLatin1Char(' ')
                + QCoreApplication::applicationVersion();
        return WriteLine(stdout, text) ? 0 : StandardOutputFailed();
    }
    case CommandLine::Mode::HelpAll: {
        // Only Qt's parser writes its own options' help: it prints and exits.
        QCommandLineParser parser;
        const Options options;
        SetUp(parser, options);
        // The first entry stands for the program's own path, which the parser passes over as it
        // does in a real argument list.
        parser.process(
            QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("--help-all")});
        return 0;
    }
    case CommandLine::Mode::Error:
        Complain(commandLine.message);
        return commandLine.exitStatus;
    case CommandLine::Mode::Headless:
        break;
    }

    // With a size given, ParseCommandLine has made this check already, so only the default size is
    // left to test here.
    if (!commandLine.output.isEmpty() && !commandLine.size) {
        // The chart area's size needs the application object, so a --scale
        // alone is checked only here, with the same words.
        if (std::optional<QString> error = ImageSizeError(DefaultChartSize(), commandLine.scale)) {
            Complain(*error);
            return 2;
        }
    }

    if (!commandLine.output.isEmpty()) {
        // Compared as files, not names: "./in.png", a link to it or a hard
        // link would all replace the times with their own chart.
        QStringList inputs = commandLine.data;
        // "-" stands for standard input and must not be looked up as a file of that name.
        inputs.removeAll(QStringLiteral("-"));
        // Done before anything is read or written, and for the --by path as well, so a refused run
        // leaves every file as it was.
        if (const std::optional<QString> refused = InputFileError(commandLine.output, inputs)) {
            Complain(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(commandLine.output),
                                                  *refused));
            return 1;
        }
    }

    // A path of its own, because the number of curves and blocks depends on the data: it loads the
    // sets itself, hands everything to RunProgress and returns without reaching
    // PrepareHeadlessChart.
    if (commandLine.by) {
        std::vector<DataSet> sets;
        ProgressRequest request;
        for (int i = 0; i < commandLine.data.size(); ++i) {
            QString error;
            std::optional<DataSet> set = LoadCommandLineSet(
                commandLine.data[i], i == 0 ? commandLine.session : commandLine.secondSession,
                &error);
            if (!set) {
                Complain(error);
                return 1;
            }
            sets.push_back(std::move(*set));
            request.dataNames << DataName(commandLine.data[i]);
            request.files << commandLine.data[i];
        }
        request.by = *commandLine.by;
        request.choice = commandLine.figureChoice;
        request.secondFigure = commandLine.secondFigure;
        request.targetText = commandLine.targetText;
        // Left unset when no image was asked for, in which case only the text is of use.
        if (!commandLine.output.isEmpty())
            request.output = commandLine.output;
        request.outputFormat = commandLine.outputFormat;
        // value_or evaluates its argument whether or not it is needed, so the form is laid out
        // here even when --size was given.
        request.size = commandLine.size.value_or(DefaultChartSize());
        request.scale = commandLine.scale;
        request.printStats = commandLine.printStats;
        request.details = commandLine.details;
        request.json = commandLine.json;
        // Completed with the two figures, which ParseCommandLine keeps outside the state;
        // PrepareHeadlessChart does the same for its own copy.
        ChartState state = commandLine.state;
        state.figure = commandLine.figureChoice.figure;
        state.secondFigure = commandLine.secondFigure;
        const ProgressOutcome outcome = RunProgress(request, sets, state);
        if (outcome.status != 0) {
            Complain(outcome.error);
            return outcome.status;
        }
        // Printed only after RunProgress succeeded, so a script does not get figures from a run
        // that then reports failure.
        if ((commandLine.printStats || commandLine.json) && !WriteBytes(stdout, outcome.text))
            return StandardOutputFailed();
        return 0;
    }

    QString error;
    std::optional<HeadlessChart> chart = PrepareHeadlessChart(commandLine, &error);
    if (!chart) {
        Complain(error);
        return 1;
    }
    const ChartState &state = chart->state;
    // Files with solves can still yield no value of the chosen figure. That stops only a run that
    // draws: --print-stats or --json alone goes on and reports such a set without figures.
    if (!commandLine.output.isEmpty() && state.mainTimes.empty() && state.secondTimes.empty()) {
        // A blank card would pass for a chart.
        const std::string_view figure = FigureName(state.figure);
        Complain(QCoreApplication::translate("TimesDistributionDialog",
                                             "--output: nothing to draw: no set holds a valid %1")
                     .arg(state.figure == ShownFigure::Single
                              ? QStringLiteral("solve")
                              : QString::fromUtf8(figure.data(),
                                                  static_cast<qsizetype>(figure.size()))));
        return 1;
    }
    if (!commandLine.output.isEmpty()) {
        const QSize size = commandLine.size.value_or(DefaultChartSize());
        ChartScene scene;
        scene.setState(state);
        // The chart is written before anything is printed, so when it fails standard output stays
        // empty. The lambda borrows `scene`, which lives until the call is over.
        if (!WriteChart(
                commandLine.outputFormat, size, commandLine.scale,
                [&scene](QPainter &painter) { scene.render(painter); }, commandLine.output,
                &error)) {
            Complain(QCoreApplication::translate("TimesDistributionDialog", "%1: %2")
                         .arg(QDir::toNativeSeparators(commandLine.output), error));
            return 1;
        }
    }
    if (commandLine.printStats || commandLine.json) {
        // Declared outside the block below, so that the text is written after the switch to
        // English has ended and a failed write is told in the user's language.
        QByteArray text;
        {
            // Scripts read the same words in every language; the chart above
            // and the messages stay in the user's.
            const SourceLanguageScope english;
            // The parser refuses --json together with --print-stats, and --details without it, so
            // exactly one of the three branches fits what was asked.
            if (commandLine.json) {
                text = JsonReport(chart->report, state.targetTime);
            } else if (commandLine.details) {
                // Each block as the panel's are, headed alike.
                for (std::size_t i = 0; i < chart->details.size(); ++i) {
                    if (i > 0)
                        text += '\n';
                    // The same index serves both lists, because PrepareHeadlessChart adds one
                    // entry of details for each set that has a block. A set without a heading gets
                    // no empty line in its place.
                    if (!chart->blocks[i].head.isEmpty())
                        text += chart->blocks[i].head.toUtf8() + '\n';
                    text += QByteArray::fromStdString(
                        DetailsText(chart->details[i], commandLine.state.timeFormat));
                }
            } else {
                // UTF-8 in every locale, so signs such as "≤" and "σ" come through the same for
                // each script.
                text = StatsText(state, commandLine.targetText, chart->blocks).toUtf8();
            }
        }
        if (!WriteBytes(stdout, text))
            return StandardOutputFailed();
    }
    return 0;
}

// Applies the options to the dialog, checks the files that can be checked quickly and queues the
// rest for loading. False means that the reason was already told and the window should not open.
// The settings go in before any file, so that the loaded sets are shown by them from the start.
bool LoadIntoWindow(const CommandLine &commandLine, TimesDistributionDialog &dialog)
{
    using Role = TimesDistributionDialog::DataSetRole;
    FigureChoice choice = commandLine.figureChoice;
    // Without --show the window keeps the figure it already has. Otherwise the parser's default
    // would replace it each time a file is opened from the command line.
    if (!commandLine.figureGiven)
        choice.figure = dialog.shownFigure();
    dialog.setFigureChoice(choice);
    if (commandLine.timeFormatGiven)
        dialog.setTimeFormat(commandLine.state.timeFormat);
    // What needs no read is told at once, on standard error, and the window
    // does not open: a name that is not there, a folder, a closed standard
    // input. Everything else is read once the window shows, on a thread of
    // its own, as a dropped file is.
    std::vector<DataSetLoader::FileLoad> loads;
    for (int i = 0; i < commandLine.data.size(); ++i) {
        const QString &path = commandLine.data[i];
        const QFileInfo info(path);
        const bool closedInput = path == QLatin1String("-") && standardInputClosed;
        // A "-" is exempt from the file tests, since it names no file. A path that exists but
        // cannot be read passes here and fails later, in the open window.
        if (closedInput || (path != QLatin1String("-") && (!info.exists() || info.isDir()))) {
            QString error;
            // Called for its message, so that the words are the same as in a run without a window.
            // The result is not needed: what leads here cannot be loaded.
            LoadCommandLineData(path, QString(), &error); // says why, without waiting
            Complain(error);
            return false;
        }
        loads.push_back({path, i == 0 ? Role::Main : Role::Second,
                         i == 0 ? commandLine.session : commandLine.secondSession});
    }
    // The settings above have been applied all the same, so a start with options but no file opens
    // a window that follows them.
    if (loads.empty())
        return true;
    DataSetLoader *loader = dialog.dataSetLoader();
    // The function may be called after this one has returned, so `loads` and the comparison are
    // captured as copies. The dialog is captured by reference and has to outlive the wait.
    loader->whenRunning([loader, &dialog, compare = commandLine.compare, loads] {
        // --compare takes one file: its parts are made once that file's set
        // is taken, and only then; its notice says what each part holds.
        if (compare) {
            // The comparison is passed as a step to run after the load and not called here, where
            // the dialog would not yet have the file's solves to split. The parser allows
            // --compare with one file only, so front() is all there is.
            loader->loadFile(
                loads.front().path, loads.front().role, loads.front().choice,
                [&dialog, comparison = *compare] { dialog.compareSolves(comparison); });
            return;
        }
        if (loads.size() == 1)
            loader->loadFile(loads.front().path, loads.front().role, loads.front().choice);
        else
            loader->loadFiles(loads);
    });
    // Given back before any file has been read, so a load that fails later does not change it.
    return true;
}
