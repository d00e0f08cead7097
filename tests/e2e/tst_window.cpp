// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The real program in a real X window (Xvfb), driven as a user would drive it:
// a csTimer export on the clipboard, "Paste data" and "To Clipboard" pressed,
// the chart image read back from the clipboard, a title typed, the window
// closed with Escape or the program sent SIGTERM, the title found stored; the
// pointer moved over the chart to show the readout and double-clicked to pin a target.
//
// The controls are reached with the keyboard: the dialog starts with the focus
// in the title line, the first control of its focus chain, and Tab walks the
// controls in the order the form creates them. Key presses go through XTEST
// (xdotool) to the window that holds the X input focus, so neither a window
// manager nor coordinates of buttons, which depend on style and fonts, are
// needed. That the keys arrived is checked on what they cause: the clipboard
// text or image that only the program can have put there.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <cmath>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace {

// A wait that only ends a hung step; nothing here is timed.
constexpr int kPatience = 20000;

const QColor kOutline(0x66, 0xCC, 0xFF);
// The outline colour at half opacity over the white card.
const QColor kFill(0xB2, 0xE5, 0xFF);
// The hover guide's grey and the target line's dark red.
const QColor kGuide(0x40, 0x40, 0x40);
const QColor kTarget(0x9E, 0x1B, 0x32);

bool Near(QRgb pixel, const QColor &color, int tolerance)
{
    return std::abs(qRed(pixel) - color.red()) <= tolerance
        && std::abs(qGreen(pixel) - color.green()) <= tolerance
        && std::abs(qBlue(pixel) - color.blue()) <= tolerance && qAlpha(pixel) == 255;
}

// How many pixels of `color` each column of `image` holds: a vertical line
// across the plot makes a tall column.
QList<int> ColumnCounts(const QImage &image, const QColor &color, int tolerance)
{
    QList<int> counts;
    for (int x = 0; x < image.width(); ++x) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            count += Near(image.pixel(x, y), color, tolerance);
        counts << count;
    }
    return counts;
}

int TallestColumn(const QImage &image, const QColor &color, int tolerance)
{
    const QList<int> counts = ColumnCounts(image, color, tolerance);
    return counts.isEmpty() ? 0 : *std::max_element(counts.begin(), counts.end());
}

// The first column of `row` in the card border's colour.
int BorderX(const QImage &image, int row)
{
    for (int x = 0; x < image.width(); ++x) {
        if (Near(image.pixel(x, row), kOutline, 0))
            return x;
    }
    return -1;
}

} // namespace

class TstWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pasteCopyAndClose();
    void sigtermKeepsTypedTitle();
    void hoverReadsAndDoubleClickPinsTarget();
    void pastesAFileCopiedInAFileManager();
    void pastedPipeLeavesTheWindowAnswering();
    void manySetsAreChosenFromAFilteredList();
    void contextMenuSwitchesToAo5();
    void settingsFileIsWrittenOnlyAsAFile_data();
    void settingsFileIsWrittenOnlyAsAFile();
    void startUpReadLeavesTheWindowAnswering();
    void eachSetKeepsItsPendingLoad();

private:
    QProcessEnvironment environment() const;
    // Runs an X tool to its end and returns what it printed; fails the test
    // on a non-zero exit.
    QByteArray tool(const QString &name, const QStringList &arguments,
                    const QByteArray &input = {});
    QByteArray clipboard(const QString &target);
    void offerClipboardText(const QByteArray &text,
                            const QString &target = QStringLiteral("UTF8_STRING"));
    void startProgram(const QStringList &arguments = {},
                      QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels);
    void offerFile(const QString &path);
    // The foreground curve's fill inside the plot of a copied chart.
    static int fillPixels(const QImage &image);
    void keys(const QStringList &names);
    void typeText(const QString &text);
    // From the title line, presses "Paste data"; from there, "To Clipboard".
    void pressPasteData();
    void pressToClipboard();
    // Presses "Paste data", then "To Clipboard", from the title line.
    void pasteAndCopy(QImage &image);
    void awaitClipboardImage(QImage &image);
    // Presses "To Clipboard" `tabsToCopy` tabs on, until the copy holds a
    // curve; between tries goes `tabsBack` tabs back.
    void copyUntilDrawn(QImage &image, int tabsToCopy, int tabsBack);
    QString storedTitle() const;
    QVariant storedSetting(const QString &key) const;

    QString xvfb;
    QString xdotool;
    QString xclip;
    QProcess server;
    QString display;

    std::unique_ptr<QTemporaryDir> home;
    QProcess program;
    QProcess clipboardOwner;
    QByteArray window;
};

void TstWindow::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("needs an X server (Xvfb), which this platform does not run");
#else
    xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    xclip = QStandardPaths::findExecutable(QStringLiteral("xclip"));
    if (xvfb.isEmpty() || xdotool.isEmpty() || xclip.isEmpty())
        QSKIP("needs Xvfb, xdotool and xclip (Debian: xvfb xdotool xclip) to run a real window");
    QVERIFY2(QFile::exists(QStringLiteral(TAMBERLUNE_EXECUTABLE)), TAMBERLUNE_EXECUTABLE);

    // Xvfb picks a free display and writes its number once it accepts
    // connections, so parallel runs never collide.
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!server.waitForStarted(kPatience))
        QSKIP(qPrintable(QStringLiteral("Xvfb does not start here: %1").arg(server.errorString())));
    while (!server.canReadLine() && server.state() == QProcess::Running)
        server.waitForReadyRead(kPatience);
    const QByteArray number = server.readLine().trimmed();
    if (number.isEmpty()) {
        const QByteArray why = server.readAllStandardError().trimmed().right(300);
        QSKIP(qPrintable(
            QStringLiteral("Xvfb cannot run here: %1").arg(QString::fromLocal8Bit(why))));
    }
    display = QStringLiteral(":") + QString::fromLatin1(number);
#endif
}

void TstWindow::cleanupTestCase()
{
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        server.waitForFinished(kPatience);
    }
}

void TstWindow::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral("config")));
}

void TstWindow::cleanup()
{
    for (QProcess *process : {&program, &clipboardOwner}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(kPatience);
        }
    }
    window.clear();
}

QProcessEnvironment TstWindow::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XAUTHORITY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home->path());
    return env;
}

QByteArray TstWindow::tool(const QString &name, const QStringList &arguments,
                           const QByteArray &input)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(name, arguments);
    if (!process.waitForStarted(kPatience)) {
        QTest::qFail(qPrintable(name + QStringLiteral(" did not start")), __FILE__, __LINE__);
        return {};
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(kPatience) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        const QString why = QStringLiteral("%1 %2 failed: %3")
                                .arg(name, arguments.join(u' '),
                                     QString::fromLocal8Bit(process.readAllStandardError()));
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

QByteArray TstWindow::clipboard(const QString &target)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(xclip,
                  {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                   target, QStringLiteral("-o")});
    if (!process.waitForFinished(kPatience) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

void TstWindow::offerClipboardText(const QByteArray &text, const QString &target)
{
    // xclip in the foreground owns the clipboard until another client takes
    // it, which is what "To Clipboard" does later.
    clipboardOwner.setProcessEnvironment(environment());
    QStringList arguments{QStringLiteral("-selection"), QStringLiteral("clipboard"),
                          QStringLiteral("-quiet"), QStringLiteral("-i")};
    if (target != QLatin1String("UTF8_STRING"))
        arguments << QStringLiteral("-t") << target;
    clipboardOwner.start(xclip, arguments);
    QVERIFY(clipboardOwner.waitForStarted(kPatience));
    clipboardOwner.write(text);
    clipboardOwner.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(clipboard(target), text, kPatience);
}

void TstWindow::startProgram(const QStringList &arguments, QProcess::ProcessChannelMode channels)
{
    program.setProcessEnvironment(environment());
    program.setProcessChannelMode(channels);
#ifdef Q_OS_UNIX
    program.setChildProcessModifier([] {
        std::signal(SIGTERM, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        // The forked child has one thread.
        sigprocmask(SIG_SETMASK, &none, nullptr); // NOLINT(concurrency-mt-unsafe)
    });
#endif
    program.start(QStringLiteral(TAMBERLUNE_EXECUTABLE), arguments);
    QVERIFY2(program.waitForStarted(kPatience), qPrintable(program.errorString()));

    window =
        tool(xdotool,
             {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
              QStringLiteral("--name"), QStringLiteral("^Tamberlune$")})
            .split('\n')
            .value(0)
            .trimmed();
    QVERIFY2(!window.isEmpty(), "no window named Tamberlune appeared");
    // No window manager runs, so the window gets the input focus directly.
    tool(xdotool,
         {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)});
}

void TstWindow::keys(const QStringList &names)
{
    tool(xdotool,
         QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")}
             + names);
}

void TstWindow::pressPasteData()
{
    // Title line -> Detail -> Trim -> Show Stats -> "Paste data".
    keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
          QStringLiteral("Tab"), QStringLiteral("space")});
}

void TstWindow::pressToClipboard()
{
    // From "Paste data" past Color, Quartiles, "Paste 2nd Data", Color and
    // Quartiles to "To Clipboard".
    keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
          QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
          QStringLiteral("space")});
}

void TstWindow::pasteAndCopy(QImage &image)
{
    pressPasteData();
    pressToClipboard();
    awaitClipboardImage(image);
}

void TstWindow::awaitClipboardImage(QImage &image)
{
    // Until the program takes the clipboard, the xclip that offered the data
    // may still own it and answer with what it holds: only a PNG counts.
    QTRY_VERIFY2_WITH_TIMEOUT(
        !(image = QImage::fromData(clipboard(QStringLiteral("image/png")), "PNG")).isNull(),
        "no image on the clipboard after \"To Clipboard\"", kPatience);
    image = image.convertToFormat(QImage::Format_ARGB32);
}

void TstWindow::typeText(const QString &text)
{
    tool(xdotool, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

QVariant TstWindow::storedSetting(const QString &key) const
{
    const QSettings settings(home->filePath(QStringLiteral("config/Vantrel/Tamberlune.conf")),
                             QSettings::IniFormat);
    return settings.value(key);
}

QString TstWindow::storedTitle() const
{
    const QString file = home->filePath(QStringLiteral("config/Vantrel/Tamberlune.conf"));
    if (!QFile::exists(file))
        return QStringLiteral("<no settings file>");
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("timeDistributionName"), QStringLiteral("<no title>"))
        .toString();
}

void TstWindow::pasteCopyAndClose()
{
    QFile fixture(QStringLiteral(TAMBERLUNE_FIXTURES "/cstimer_export.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    offerClipboardText(fixture.readAll());
    startProgram();
    if (QTest::currentTestFailed())
        return;
    const QByteArray geometry = tool(xdotool,
                                     {QStringLiteral("getwindowgeometry"),
                                      QStringLiteral("--shell"), QString::fromLatin1(window)});
    QSize windowSize;
    for (const QByteArray &line : geometry.split('\n')) {
        if (line.startsWith("WIDTH="))
            windowSize.setWidth(line.mid(6).toInt());
        if (line.startsWith("HEIGHT="))
            windowSize.setHeight(line.mid(7).toInt());
    }
    QCOMPARE(windowSize, QSize(822, 392));

    QImage image;
    pasteAndCopy(image);
    if (QTest::currentTestFailed())
        return;

    // The chart area's size: the window less the options column and the
    // layout's margins.
    QVERIFY2(image.width() >= windowSize.width() / 2 && image.width() <= windowSize.width() - 100,
             qPrintable(QStringLiteral("image width %1").arg(image.width())));
    QVERIFY2(image.height() >= windowSize.height() - 40 && image.height() <= windowSize.height(),
             qPrintable(QStringLiteral("image height %1").arg(image.height())));
    // Transparent outside the card, the card's border in the foreground
    // colour, and inside the plot the pasted curve: its half-transparent fill
    // over white and its solid outline.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QVERIFY(Near(image.pixel(5, image.height() / 2), kOutline, 0));
    int fill = 0;
    int outline = 0;
    for (int y = 45; y < image.height() - 35; ++y) {
        for (int x = 25; x < image.width() - 25; ++x) {
            fill += Near(image.pixel(x, y), kFill, 3);
            outline += Near(image.pixel(x, y), kOutline, 0);
        }
    }
    const int plotPixels = (image.width() - 50) * (image.height() - 80);
    QVERIFY2(fill > plotPixels / 20, qPrintable(QStringLiteral("%1 fill pixels").arg(fill)));
    QVERIFY2(outline > 200, qPrintable(QStringLiteral("%1 outline pixels").arg(outline)));

    // "Save" follows, then the chart area, then the focus wraps to the title
    // line, whose text Tab selects; typing replaces it.
    keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
          QStringLiteral("ctrl+a")});
    typeText(QStringLiteral("Sub-10 avg"));
    keys({QStringLiteral("Escape")});
    QVERIFY2(program.waitForFinished(kPatience), "Escape did not close the window");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(storedTitle(), QStringLiteral("Sub-10 avg"));
}

void TstWindow::sigtermKeepsTypedTitle()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX signals only");
#else
    startProgram();
    if (QTest::currentTestFailed())
        return;
    const QString title = QStringLiteral("Before the session ended");
    keys({QStringLiteral("ctrl+a")});
    typeText(title);
    // Copying the line back proves every key arrived before the signal goes.
    keys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QTRY_COMPARE_WITH_TIMEOUT(clipboard(QStringLiteral("UTF8_STRING")), title.toUtf8(), kPatience);

    QVERIFY(::kill(static_cast<pid_t>(program.processId()), SIGTERM) == 0);
    QVERIFY2(program.waitForFinished(kPatience), "the program did not end on SIGTERM");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
    QCOMPARE(storedTitle(), title);
#endif
}

void TstWindow::hoverReadsAndDoubleClickPinsTarget()
{
    const QString import = QStandardPaths::findExecutable(QStringLiteral("import"));
    if (import.isEmpty())
        QSKIP("needs ImageMagick's import (Debian: imagemagick) to read the screen");
    QFile fixture(QStringLiteral(TAMBERLUNE_FIXTURES "/cstimer_export.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    offerClipboardText(fixture.readAll());
    startProgram();
    if (QTest::currentTestFailed())
        return;
    const QString id = QString::fromLatin1(window);
    pressPasteData();

    // The window's x 200, y 200 lies well inside the plot at its first size.
    auto moveTo = [&](int x, int y) {
        tool(xdotool,
             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), id,
              QString::number(x), QString::number(y)});
    };
    auto screen = [&] {
        return QImage::fromData(
                   tool(import, {QStringLiteral("-window"), id, QStringLiteral("png:-")}), "PNG")
            .convertToFormat(QImage::Format_ARGB32);
    };
    moveTo(190, 200);
    moveTo(200, 200);
    QTRY_VERIFY_WITH_TIMEOUT(TallestColumn(screen(), kGuide, 8) > 150, kPatience);
    QVERIFY(!storedSetting(QStringLiteral("targetTime")).isValid());

    // A plain click gives the chart the focus and leaves the target alone.
    tool(xdotool, {QStringLiteral("click"), QStringLiteral("1")});
    // A target would be stored at once; a round trip through the window
    // (its screen) proves the click was handled.
    QTest::qWait(500);
    QVERIFY(TallestColumn(screen(), kGuide, 8) > 150);
    QVERIFY(!storedSetting(QStringLiteral("targetTime")).isValid());

    // A double click pins the time the readout shows: a whole hundredth.
    tool(xdotool,
         {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
          QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(storedSetting(QStringLiteral("targetTime")).isValid(), kPatience);
    const float pinned = storedSetting(QStringLiteral("targetTime")).toFloat();
    QCOMPARE(pinned, float(std::round(double(pinned) * 100.0) / 100.0));
    // A plain click elsewhere leaves it where it was.
    moveTo(260, 200);
    tool(xdotool, {QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(500);
    QVERIFY(TallestColumn(screen(), kGuide, 8) > 150);
    QCOMPARE(storedSetting(QStringLiteral("targetTime")).toFloat(), pinned);

    // The click gave the chart area the focus. From there past the title
    // line, Detail, Trim, Statistics, "Paste data", Color, Quartiles, "Paste
    // 2nd Data", Color and Quartiles to "To Clipboard", the pointer still over
    // the plot.
    keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
          QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
          QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
          QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")});
    QImage image;
    awaitClipboardImage(image);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(TallestColumn(image, kTarget, 24) > 100);
    // The screen still shows the guide; the image holds none where it stands.
    const QImage shown = screen();
    const QList<int> guide = ColumnCounts(shown, kGuide, 8);
    const auto tallest = std::max_element(guide.begin(), guide.end());
    QVERIFY(*tallest > 150);
    const int row = image.height() / 2;
    const int offset =
        BorderX(shown, row + (shown.height() - image.height()) / 2) - BorderX(image, row);
    const int guideX = int(tallest - guide.begin()) - offset;
    QVERIFY(guideX > 0 && guideX < image.width());
    QVERIFY2(ColumnCounts(image, kGuide, 8).at(guideX) < 5, "the image holds the hover guide");
}

void TstWindow::pastesAFileCopiedInAFileManager()
{
    // A file manager's copy offers the file's URL and no text of times.
    const QString file = QStringLiteral(TAMBERLUNE_FIXTURES "/../../fixtures/formats/cubetime.csv");
    QVERIFY(QFile::exists(file));
    offerClipboardText(QUrl::fromLocalFile(QFileInfo(file).canonicalFilePath()).toEncoded()
                           + "\r\n",
                       QStringLiteral("text/uri-list"));
    if (QTest::currentTestFailed())
        return;
    startProgram();
    if (QTest::currentTestFailed())
        return;
    QImage image;
    pasteAndCopy(image);
    if (QTest::currentTestFailed())
        return;
    // An empty chart has no curve: any fill inside the plot is the file's.
    int fill = 0;
    for (int y = 45; y < image.height() - 35; ++y) {
        for (int x = 25; x < image.width() - 25; ++x)
            fill += Near(image.pixel(x, y), kFill, 3);
    }
    QVERIFY2(fill > 1000, qPrintable(QStringLiteral("%1 fill pixels").arg(fill)));
    keys({QStringLiteral("Escape")});
    QVERIFY2(program.waitForFinished(kPatience), "Escape did not close the window");
}

void TstWindow::offerFile(const QString &path)
{
    // The owner of the last offer lets go first: one process per offer.
    if (clipboardOwner.state() != QProcess::NotRunning) {
        clipboardOwner.kill();
        clipboardOwner.waitForFinished(kPatience);
    }
    offerClipboardText(QUrl::fromLocalFile(path).toEncoded() + "\r\n",
                       QStringLiteral("text/uri-list"));
}

int TstWindow::fillPixels(const QImage &image)
{
    int fill = 0;
    for (int y = 45; y < image.height() - 35; ++y) {
        for (int x = 25; x < image.width() - 25; ++x)
            fill += Near(image.pixel(x, y), kFill, 3);
    }
    return fill;
}

void TstWindow::pastedPipeLeavesTheWindowAnswering()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are POSIX");
#else
    // A pipe that nobody ever writes to: opening it waits for a writer.
    const QString pipe = home->filePath(QStringLiteral("times.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    offerFile(pipe);
    if (QTest::currentTestFailed())
        return;
    startProgram();
    if (QTest::currentTestFailed())
        return;
    // "Paste data" with the pipe on the clipboard.
    pressPasteData();
    // The window still answers: a second paste, of a real file, loads it and
    // "To Clipboard" copies its chart.
    const QString file = QStringLiteral(TAMBERLUNE_FIXTURES "/../../fixtures/formats/cubetime.csv");
    offerFile(QFileInfo(file).canonicalFilePath());
    if (QTest::currentTestFailed())
        return;
    keys({QStringLiteral("space")});
    pressToClipboard();
    QImage image;
    awaitClipboardImage(image);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(fillPixels(image) > 1000, "the second paste drew no curve");
    // The read still waits on the pipe; SIGTERM ends the program all the same.
    QVERIFY(::kill(static_cast<pid_t>(program.processId()), SIGTERM) == 0);
    QVERIFY2(program.waitForFinished(kPatience), "the program did not end on SIGTERM");
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
#endif
}

void TstWindow::manySetsAreChosenFromAFilteredList()
{
    // A csTimer backup of 100,000 sessions of one solve each, but for the
    // one the filter finds, which has forty.
    constexpr int kSessions = 100000;
    constexpr int kWanted = 77777;
    const QString path = home->filePath(QStringLiteral("cstimer_many.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray names;
        file.write("{");
        for (int i = 1; i <= kSessions; ++i) {
            const QByteArray number = QByteArray::number(i);
            QByteArray solves;
            const int count = i == kWanted ? 40 : 1;
            for (int j = 0; j < count; ++j) {
                solves += (j == 0 ? "" : ",") + QByteArray("[[0,")
                    + QByteArray::number(10000 + (i * 37 + j * 211) % 4000) + R"(],"R U","",)"
                    + QByteArray::number(1700000000 + i * 60 + j) + "]";
            }
            file.write(R"(")" + QByteArray("session") + number + R"(":[)" + solves + "],");
            // The session names, in csTimer's JSON inside a JSON string.
            names += (i == 1 ? "" : ",") + QByteArray(R"(\")") + number + R"(\":{\"name\":\"Day )"
                + number + R"(\",\"rank\":)" + number + "}";
        }
        file.write(R"("properties":{"sessionData":"{)" + names + R"(}"}})");
    }
    offerFile(path);
    if (QTest::currentTestFailed())
        return;
    startProgram();
    if (QTest::currentTestFailed())
        return;
    pressPasteData();
    // Not a menu of 100,000 entries: a list with a filter line, at once.
    const QByteArray chooser =
        tool(xdotool,
             {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
              QStringLiteral("--name"), QStringLiteral("^Choose a set of solves$")})
            .split('\n')
            .value(0)
            .trimmed();
    QVERIFY2(!chooser.isEmpty(), "no list of sets appeared");
    tool(xdotool,
         {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(chooser)});
    typeText(QStringLiteral("Day %1").arg(kWanted));
    keys({QStringLiteral("Return")});
    // The list closes; the window, focused again, copies the chosen set.
    tool(xdotool,
         {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)});
    // The chosen set is taken once its read ends: from "Paste data" to "To
    // Clipboard" and back, until it is drawn.
    QImage image;
    copyUntilDrawn(image, 6, 6);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(fillPixels(image) > 1000, "the chosen set drew no curve");
    keys({QStringLiteral("Escape")});
    QVERIFY2(program.waitForFinished(kPatience), "Escape did not close the window");
}

void TstWindow::contextMenuSwitchesToAo5()
{
    QFile fixture(QStringLiteral(TAMBERLUNE_FIXTURES "/cstimer_export.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    offerClipboardText(fixture.readAll());
    startProgram();
    if (QTest::currentTestFailed())
        return;
    const QString id = QString::fromLatin1(window);
    pressPasteData();
    // The chart's own menu, opened by a right click inside the plot; its
    // first entry copies the chart. Each click is at a new place: a synced
    // move to where the pointer already is waits for a motion that never
    // comes.
    int clicks = 0;
    const auto openMenu = [&] {
        const QString x = QString::number(200 + 10 * (clicks++ % 8));
        tool(xdotool,
             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), id,
              x, QStringLiteral("200")});
        tool(xdotool, {QStringLiteral("click"), QStringLiteral("3")});
    };
    const auto copyByMenu = [&](QImage &image) {
        openMenu();
        keys({QStringLiteral("Down"), QStringLiteral("Return")});
        awaitClipboardImage(image);
    };
    QImage singles;
    copyByMenu(singles);
    if (QTest::currentTestFailed())
        return;

    // Copy Image, Copy Image at 2×, Save As…, Save at 2×…, Show; then Single,
    // mo3, ao5 in its submenu.
    openMenu();
    keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
          QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Right")});
    keys({QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")});
    QTRY_COMPARE_WITH_TIMEOUT(storedSetting(QStringLiteral("shownFigure")).toString(),
                              QStringLiteral("ao5"), kPatience);

    // The copied chart now shows the ao5s: a narrower curve, other figures.
    QImage ao5s;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            clipboard(QStringLiteral("image/png")); // the old image may still be offered
            copyByMenu(ao5s);
            return !ao5s.isNull() && ao5s != singles;
        }(),
        kPatience);
    QCOMPARE(ao5s.size(), singles.size());
}

void TstWindow::settingsFileIsWrittenOnlyAsAFile_data()
{
    QTest::addColumn<bool>("toPipe"); // else the link leads to a regular file
    QTest::newRow("a link to a file") << false;
    // A pipe stands in for a device node, which a test cannot make.
    QTest::newRow("a link to a pipe") << true;
}

void TstWindow::settingsFileIsWrittenOnlyAsAFile()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are POSIX");
#else
    QFETCH(bool, toPipe);
    const QString settingsPath = home->filePath(QStringLiteral("config/Vantrel/Tamberlune.conf"));
    const QString linkedPath = home->filePath(QStringLiteral("kept-elsewhere"));
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath).absolutePath()));
    if (toPipe) {
        QCOMPARE(::mkfifo(QFile::encodeName(linkedPath).constData(), 0600), 0);
    } else {
        QSettings kept(linkedPath, QSettings::IniFormat);
        kept.setValue(QStringLiteral("targetTime"), 11.5);
    }
    QVERIFY(QFile::link(linkedPath, settingsPath));
    // Reading the pipe would hold up the start for good.
    startProgram({}, QProcess::SeparateChannels);
    if (QTest::currentTestFailed())
        return;
    keys({QStringLiteral("ctrl+a")});
    typeText(QStringLiteral("Through the link"));
    keys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QTRY_COMPARE_WITH_TIMEOUT(clipboard(QStringLiteral("UTF8_STRING")),
                              QByteArray("Through the link"), kPatience);
    keys({QStringLiteral("Escape")});
    QVERIFY2(program.waitForFinished(kPatience), "Escape did not close the window");
    QCOMPARE(program.exitCode(), 0);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY(QFileInfo(settingsPath).isSymLink());
    if (!toPipe) {
        QVERIFY2(!error.contains(QStringLiteral("stored")), qPrintable(error));
        QVERIFY(QFileInfo(linkedPath).isFile());
        const QSettings kept(linkedPath, QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("timeDistributionName")).toString(),
                 QStringLiteral("Through the link"));
        QCOMPARE(kept.value(QStringLiteral("targetTime")).toDouble(), 11.5);
        return;
    }
    struct stat info
    {
    };
    QCOMPARE(::lstat(QFile::encodeName(linkedPath).constData(), &info), 0);
    QVERIFY2(S_ISFIFO(info.st_mode), "the pipe was replaced");
    QVERIFY2(error.contains(QStringLiteral("are not read or stored")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("the chart title could not be stored")),
             qPrintable(error));
#endif
}

void TstWindow::copyUntilDrawn(QImage &image, int tabsToCopy, int tabsBack)
{
    // The read ends when it ends: look again until the curve is there.
    for (int attempt = 0; attempt < 100; ++attempt) {
        keys(QStringList(tabsToCopy, QStringLiteral("Tab")) << QStringLiteral("space"));
        awaitClipboardImage(image);
        if (QTest::currentTestFailed() || fillPixels(image) > 1000)
            return;
        keys(QStringList(tabsBack, QStringLiteral("shift+Tab")));
        QTest::qWait(100);
    }
}

void TstWindow::startUpReadLeavesTheWindowAnswering()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX signals only");
#else
    // A long session named at the start is read once the window shows.
    QStringList times;
    for (int i = 0; i < 60000; ++i)
        times << QString::number(9.0 + (i * 7919 % 1000) / 125.0, 'f', 2);
    const QString session = home->filePath(QStringLiteral("long-session.txt"));
    {
        QFile file(session);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(times.join(QStringLiteral(", ")).toLatin1());
    }
    startProgram({session});
    if (QTest::currentTestFailed())
        return;
    // From the title line to "To Clipboard", and back.
    QImage image;
    copyUntilDrawn(image, 10, 10);
    QVERIFY2(fillPixels(image) > 1000, "the session named at the start was not drawn");
    keys({QStringLiteral("Escape")});
    QVERIFY2(program.waitForFinished(kPatience), "Escape did not close the window");

    // A pipe nobody writes to, named at the start: the window answers and
    // SIGTERM ends the program while the read still waits.
    const QString pipe = home->filePath(QStringLiteral("start.fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    startProgram({pipe});
    if (QTest::currentTestFailed())
        return;
    keys({QStringLiteral("ctrl+a")});
    typeText(QStringLiteral("Still answering"));
    keys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    QTRY_COMPARE_WITH_TIMEOUT(clipboard(QStringLiteral("UTF8_STRING")),
                              QByteArray("Still answering"), kPatience);
    QVERIFY(::kill(static_cast<pid_t>(program.processId()), SIGTERM) == 0);
    QVERIFY2(program.waitForFinished(kPatience), "the program did not end on SIGTERM");
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
    QCOMPARE(storedTitle(), QStringLiteral("Still answering"));
#endif
}

void TstWindow::eachSetKeepsItsPendingLoad()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes are POSIX");
#else
    const QString front = home->filePath(QStringLiteral("front.fifo"));
    const QString back = home->filePath(QStringLiteral("back.fifo"));
    for (const QString &pipe : {front, back})
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QStringList pasted;
    for (int i = 0; i < 300; ++i)
        pasted << QString::number(16.0 + (i * 37 % 100) / 25.0, 'f', 2);
    offerClipboardText(pasted.join(QStringLiteral(", ")).toLatin1());
    if (QTest::currentTestFailed())
        return;
    startProgram({front, back});
    if (QTest::currentTestFailed())
        return;
    // "Paste 2nd Data" while both reads wait: the background's read gives
    // way, the foreground's goes on.
    keys(QStringList(7, QStringLiteral("Tab")) << QStringLiteral("space"));
    QStringList read;
    for (int i = 0; i < 300; ++i)
        read << QString::number(9.0 + (i * 37 % 100) / 50.0, 'f', 2);
    for (const auto &[pipe, text] :
         {std::pair{back, QByteArray("30.00, 31.00, 32.00")},
          std::pair{front, read.join(QStringLiteral(", ")).toLatin1()}}) {
        QFile writer(pipe);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.write(text);
    }
    // From "Paste 2nd Data" past Color and Quartiles to "To Clipboard".
    QImage image;
    copyUntilDrawn(image, 3, 3);
    QVERIFY2(fillPixels(image) > 1000, "the foreground's read was given up");
    // The pasted background is drawn beside it.
    QVERIFY2(TallestColumn(image, QColor(0xFF, 0x82, 0x00), 0) > 5,
             "the pasted background is not drawn");
    keys({QStringLiteral("Escape")});
    QVERIFY2(program.waitForFinished(kPatience), "Escape did not close the window");
#endif
}

QTEST_GUILESS_MAIN(TstWindow)
#include "tst_window.moc"
