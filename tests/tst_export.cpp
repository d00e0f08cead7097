// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "chart/ChartData.h"
#include "chart/ChartLayout.h"
#include "chart/ChartPainter.h"
#include "chart/CurveLayers.h"
#include "chart/TextLayout.h"
#include "export/ChartExport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cmath>
#include <cstring>
#include <random>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Answers the save flow's questions from a script and remembers what it was asked.
class ScriptedPrompts : public SavePrompts
{
public:
    // Returned as it stands by askFileName. Left empty, it plays a cancelled dialog.
    QString fileName;
    ChartFormat format = ChartFormat::Png;
    // False by default, so a test that expects no question also has its save declined if one is
    // asked after all.
    bool allowReplace = false;

    // Paths in the order they were asked about. Tests compare the whole list, which checks the
    // number of questions as well as their paths.
    QStringList replaceQuestions;
    QStringList failures;

    QString askFileName(QWidget *) override { return fileName; }
    ChartFormat chosenFormat() const override { return format; }
    bool confirmReplace(QWidget *, const QString &path) override
    {
        replaceQuestions << path;
        return allowReplace;
    }
    void reportFailure(QWidget *, const QString &path, const QString &reason) override
    {
        // QVERIFY returns from this method alone. With an empty reason the test is marked as
        // failed, the path is not recorded, and control goes back into the save flow.
        QVERIFY(!reason.isEmpty());
        failures << path;
        reasons << reason;
    }
    // Grows in step with failures, one entry per report. A test that clears one list between two
    // saves has to clear the other too before it may match them by index.
    QStringList reasons;
};

// A chart stand-in: a red square in the middle, everything else untouched.
void PaintSquare(QPainter &painter)
{
    // Covers x 50 to 149 and y 25 to 74. Tests therefore probe (100, 50) for red and the corners
    // for transparency.
    painter.fillRect(QRect(50, 25, 100, 50), Qt::red);
}

// The square does not scale with the size. It is centred only on the default 200 x 100, with
// margins of 50 and 25 pixels.
QPixmap Chart(QSize size = {200, 100})
{
    return RenderToPixmap(size, PaintSquare);
}

const QSize kSquareSize(200, 100);

// A real chart: two sets, a title, quartiles of both, the statistics panel.
ChartState RealState()
{
    // The fixed seed makes each run draw the same samples with a given standard library. Another
    // library may turn the same generator output into different normal values, so tests must not
    // rely on exact times.
    std::mt19937 random(7);
    std::normal_distribution<float> main(12.0f, 1.5f);
    std::normal_distribution<float> second(14.0f, 2.0f);
    ChartState state;
    for (int i = 0; i < 400; ++i)
        state.mainTimes.push_back(main(random));
    // Draws from the same generator as the loop above, so changing the first count also changes
    // the second set.
    for (int i = 0; i < 300; ++i)
        state.secondTimes.push_back(second(random));
    state.mainColor = QColor(QStringLiteral("#66CCFF"));
    state.secondColor = QColor(QStringLiteral("#FF8200"));
    state.showSecondQuartiles = true;
    // Drawn in capitals: the SVG and PDF tests look for "SUB-12 RUN" in the output.
    state.title = QStringLiteral("Sub-12 run");
    return state;
}

ChartPaint PaintOf(const ChartState &state)
{
    // The state is captured by copy, so the returned function stays valid after the caller's state
    // has changed or gone.
    return [state](QPainter &painter) { PaintChart(painter, state); };
}

// The mean and the largest difference of any channel over all pixels.
struct ImageDifference
{
    // Ranges from 0 for equal images to 255, on the scale of a single colour channel.
    double mean = 0;
    int largest = 0;
};

// Images of different sizes give the worst value, 255, which fails a check for an upper limit. A
// check for a lower limit would pass on it, so compare the sizes before making one. The images
// must not be empty, because the mean divides by the pixel count.
ImageDifference Difference(const QImage &a, const QImage &b)
{
    // Both sides are brought to the same 32-bit layout without premultiplied alpha. The casts to
    // QRgb below depend on it, since other formats may have another pixel width or channel order.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    ImageDifference difference;
    if (x.size() != y.size())
        return {255, 255};
    // 64 bits are needed: a pixel can add 4 x 255 = 1020, which would overflow a signed 32-bit sum
    // after about 2.1 million pixels.
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            // The shifts pick blue, green, red and alpha in turn. An opaque red pixel, 0xffff0000,
            // against a fully transparent 0 gives 0, 0, 255 and 255, so that pixel alone would
            // have a mean of 127.5.
            for (const unsigned shift : {0u, 8u, 16u, 24u}) {
                const int d =
                    std::abs(int((p[col] >> shift) & 0xffu) - int((q[col] >> shift) & 0xffu));
                sum += d;
                difference.largest = std::max(difference.largest, d);
            }
        }
    }
    difference.mean = double(sum) / (4.0 * x.width() * x.height());
    return difference;
}

// What a poppler tool prints about `path`; empty when it is not installed.
QString Poppler(const QString &tool, const QStringList &arguments)
{
    // The empty result is what callers test for to skip. A tool that runs but prints nothing looks
    // the same to them.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    // A start that fails, a run longer than 30 seconds and a non-zero exit code all end here. The
    // "failed: " text is never empty, so it is not taken for a missing tool; instead the caller's
    // content checks fail and can show it.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray Contents(const QString &path)
{
    // A file that is missing or cannot be opened gives the same empty array as an empty file. A
    // test that has to tell them apart must check for existence itself.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the slots in the order declared. A slot ending in _data is not a test: it fills the
// table for the slot of the same name, which then runs once per row. Tests of the save flow call
// SaveChart with scripted prompts, while those of the file contents mostly call WriteChart or the
// renderer directly.
class TstExport : public QObject
{
    Q_OBJECT

private slots:
    void renderKeepsUntouchedPixelsTransparent();
    void pngRoundTripKeepsTransparency();
    void completePngName_data();
    void completePngName();
    void completeChartName_data();
    void completeChartName();
    void saveWritesCompletedName_data();
    void saveWritesCompletedName();
    void saveWritesTheChosenFormat_data();
    void saveWritesTheChosenFormat();
    void svgHoldsPathsTextAndTransparency();
    void textsHideNoCurve_data();
    void textsHideNoCurve();
    void pdfIsOnePageOfTheChartsSize_data();
    void pdfIsOnePageOfTheChartsSize();
    void doubleSizeKeepsTheLayout_data();
    void doubleSizeKeepsTheLayout();
    void fullDiskIsReportedInWords_data();
    void fullDiskIsReportedInWords();
    void cancelWritesNothing();
    void completedNameThatExistsAsksFirst_data();
    void completedNameThatExistsAsksFirst();
    void confirmedNameIsNotAskedAgain();
    void unwritableFolderIsReported();
    void saveWritesOnlyRegularFiles_data();
    void saveWritesOnlyRegularFiles();
    void failedWriteLeavesExistingFileIntact();
};

void TstExport::renderKeepsUntouchedPixelsTransparent()
{
    // An odd size that differs from the default shows that the pixmap takes the size asked for.
    // The last pixel is then (320, 122).
    const QImage image = Chart({321, 123}).toImage();
    QCOMPARE(image.size(), QSize(321, 123));
    QVERIFY(image.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(320, 0), QPoint(0, 122), QPoint(320, 122)})
        QCOMPARE(image.pixelColor(corner).alpha(), 0);
    // QColor equality includes alpha, so the square must be fully opaque as well as red.
    QCOMPARE(image.pixelColor(100, 50), QColor(Qt::red));
}

void TstExport::pngRoundTripKeepsTransparency()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    QString error;
    // Writes without the save flow, so there are no prompts and no name completion. The reason for
    // a failure comes back through the error string.
    QVERIFY2(WritePng(Chart(), path, &error), qPrintable(error));

    const QImage back(path, "PNG");
    QCOMPARE(back.size(), QSize(200, 100));
    QCOMPARE(back.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(back.pixelColor(199, 99).alpha(), 0);
    QCOMPARE(back.pixelColor(100, 50), QColor(Qt::red));
}

void TstExport::completePngName_data()
{
    // saveWritesCompletedName uses these rows as real file names in an empty folder, so a name
    // added here must be one that can be created.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("completed");
    QTest::newRow("no suffix") << "chart"
                               << "chart.png";
    QTest::newRow("png") << "chart.png"
                         << "chart.png";
    // The suffix is compared with case, so "chart.PNG" counts as having none and gets ".png"
    // added.
    QTest::newRow("upper case is another suffix") << "chart.PNG"
                                                  << "chart.PNG.png";
    QTest::newRow("other suffix") << "chart.jpg"
                                  << "chart.jpg.png";
}

void TstExport::completePngName()
{
    QFETCH(QString, name);
    QFETCH(QString, completed);
    QCOMPARE(CompletePngName(name), completed);
}

void TstExport::completeChartName_data()
{
    // A typed .png, .svg or .pdf wins over the chosen format and the name stays as it is. With
    // other endings, or none, the suffix of the chosen format is appended rather than put in place
    // of the old one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<ChartFormat>("chosen");
    QTest::addColumn<QString>("completed");
    QTest::newRow("png chosen") << "chart" << ChartFormat::Png << "chart.png";
    QTest::newRow("svg chosen") << "chart" << ChartFormat::Svg << "chart.svg";
    QTest::newRow("pdf chosen") << "chart" << ChartFormat::Pdf << "chart.pdf";
    QTest::newRow("typed svg wins over png") << "chart.svg" << ChartFormat::Png << "chart.svg";
    QTest::newRow("typed pdf wins over svg") << "chart.pdf" << ChartFormat::Svg << "chart.pdf";
    QTest::newRow("typed png wins over pdf") << "chart.png" << ChartFormat::Pdf << "chart.png";
    QTest::newRow("upper case is another suffix")
        << "chart.SVG" << ChartFormat::Svg << "chart.SVG.svg";
    QTest::newRow("other suffix") << "chart.jpg" << ChartFormat::Pdf << "chart.jpg.pdf";
    // Only the end of the name decides: the ".svg" in the middle is ignored, and the PNG choice
    // gives "chart.svg.txt.png".
    QTest::newRow("suffix inside the name")
        << "chart.svg.txt" << ChartFormat::Png << "chart.svg.txt.png";
}

void TstExport::completeChartName()
{
    QFETCH(QString, name);
    QFETCH(ChartFormat, chosen);
    QFETCH(QString, completed);
    QCOMPARE(CompleteChartName(name, chosen), completed);
}

void TstExport::saveWritesCompletedName_data()
{
    // Runs the same table through a whole save, so the name that is computed and the name that is
    // written cannot drift apart.
    completePngName_data();
}

void TstExport::saveWritesCompletedName()
{
    QFETCH(QString, name);
    QFETCH(QString, completed);
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    prompts.fileName = dir.filePath(name);
    // The prompts' format stays at its default, PNG, and the folder is empty, so no question about
    // replacing is due. The scripted prompts ignore the parent widget, which is why null will do.
    QVERIFY(SaveChart(nullptr, prompts, kSquareSize, 1.0, PaintSquare));
    QVERIFY(QFile::exists(dir.filePath(completed)));
    QCOMPARE(QImage(dir.filePath(completed), "PNG").size(), QSize(200, 100));
    QVERIFY(prompts.failures.isEmpty());
}

void TstExport::cancelWritesNothing()
{
    QTemporaryDir dir;
    ScriptedPrompts prompts; // an empty name, as after a cancel
    bool rendered = false;
    // The wrapper records whether painting was reached at all. The returned value alone would not
    // show that a cancelled save had still rendered the chart.
    QVERIFY(!SaveChart(nullptr, prompts, kSquareSize, 1.0, [&](QPainter &painter) {
        rendered = true;
        PaintSquare(painter);
    }));
    QVERIFY(!rendered);
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(prompts.failures.isEmpty() && prompts.replaceQuestions.isEmpty());
}

void TstExport::completedNameThatExistsAsksFirst_data()
{
    QTest::addColumn<bool>("allow");
    QTest::newRow("declined") << false;
    QTest::newRow("allowed") << true;
}

void TstExport::completedNameThatExistsAsksFirst()
{
    QFETCH(bool, allow);
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("chart.png"));
    {
        // The inner scope closes the file, which flushes the bytes to disk before the save looks
        // at it.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an older chart");
    }
    ScriptedPrompts prompts;
    // Typed without a suffix, so the name that already exists is the completed "chart.png", which
    // the user never saw in the file dialog. That is the case in which the save flow itself has to
    // ask.
    prompts.fileName = dir.filePath(QStringLiteral("chart"));
    prompts.allowReplace = allow;

    // Declining is not a failure in writing, yet SaveChart returns false for it just as it does
    // after a cancel.
    QCOMPARE(SaveChart(nullptr, prompts, kSquareSize, 1.0, PaintSquare), allow);
    // Exactly one question, and it names the completed path rather than the typed one.
    QCOMPARE(prompts.replaceQuestions, QStringList{existing});
    if (allow)
        QCOMPARE(QImage(existing, "PNG").size(), QSize(200, 100));
    else
        QCOMPARE(Contents(existing), QByteArray("an older chart"));
}

void TstExport::confirmedNameIsNotAskedAgain()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("chart.png"));
    // The temporary QFile is closed at the end of the statement and leaves an empty file behind.
    QVERIFY(QFile(existing).open(QIODevice::WriteOnly));
    ScriptedPrompts prompts;
    prompts.fileName = existing; // the file dialog already asked about this name
    // allowReplace is still false, so a question asked here would also make the save itself fail.
    QVERIFY(SaveChart(nullptr, prompts, kSquareSize, 1.0, PaintSquare));
    QVERIFY(prompts.replaceQuestions.isEmpty());
    QCOMPARE(QImage(existing, "PNG").size(), QSize(200, 100));
}

void TstExport::unwritableFolderIsReported()
{
    // A folder that cannot be written even by root: its "parent" is a file.
    QTemporaryDir dir;
    const QString notAFolder = dir.filePath(QStringLiteral("file"));
    QVERIFY(QFile(notAFolder).open(QIODevice::WriteOnly));
    ScriptedPrompts prompts;
    prompts.fileName = notAFolder + QStringLiteral("/chart.png");
    QVERIFY(!SaveChart(nullptr, prompts, kSquareSize, 1.0, PaintSquare));
    QCOMPARE(prompts.failures, QStringList{prompts.fileName});
    // The file that stood in for the folder must still be empty after the failed save.
    QCOMPARE(Contents(notAFolder), QByteArray());
}

void TstExport::saveWritesOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("name"); // what the user picks in the save dialog
    QTest::addColumn<bool>("written");
    // A link is followed to what it finally points at: a regular file is written, while a pipe or
    // a loop is refused.
    QTest::newRow("a link to a file") << "to-file.png" << true;
    QTest::newRow("a link to a pipe") << "to-pipe.png" << false;
    QTest::newRow("a pipe") << "pipe.png" << false;
    QTest::newRow("a loop of links") << "loop-a.png" << false;
}

void TstExport::saveWritesOnlyRegularFiles()
{
#ifndef Q_OS_UNIX
    QSKIP("named pipes and links are POSIX");
#else
    QFETCH(QString, name);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QDir here(dir.path());
    QVERIFY(QFile(here.filePath(QStringLiteral("file.png"))).open(QIODevice::WriteOnly));
    // Opening a pipe write-only blocks until a reader turns up, and there is none here. A save
    // that simply opened its target would hang rather than fail.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(here.filePath(QStringLiteral("pipe.png"))).constData(), 0600),
        0);
    // The targets are relative, so they are resolved from the folder that holds the link and not
    // from the working directory.
    QVERIFY(QFile::link(QStringLiteral("file.png"), here.filePath(QStringLiteral("to-file.png"))));
    QVERIFY(QFile::link(QStringLiteral("pipe.png"), here.filePath(QStringLiteral("to-pipe.png"))));
    // A link may be made before its target exists. The two therefore point at each other and never
    // reach a file.
    QVERIFY(QFile::link(QStringLiteral("loop-b.png"), here.filePath(QStringLiteral("loop-a.png"))));
    QVERIFY(QFile::link(QStringLiteral("loop-a.png"), here.filePath(QStringLiteral("loop-b.png"))));
    // System is needed to list the pipe and the links that lead nowhere, and Hidden would show a
    // temporary file whose name starts with a dot. QDir sorts by name, so the two lists can be
    // compared directly.
    const QStringList before = here.entryList(QDir::AllEntries | QDir::System | QDir::Hidden);

    ScriptedPrompts prompts;
    prompts.fileName = here.filePath(name);
    QCOMPARE(SaveChart(nullptr, prompts, kSquareSize, 1.0, PaintSquare), written);
    // Nothing new beside them, no node replaced, the links still links.
    QCOMPARE(here.entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before);
    // Something that exists but is neither a link nor a regular file is still the pipe. A save
    // that had renamed a finished file over it would have left a regular file.
    const QFileInfo pipe(here.filePath(QStringLiteral("pipe.png")));
    QVERIFY(!pipe.isSymLink() && !pipe.isFile() && pipe.exists());
    for (const char *link : {"to-file.png", "to-pipe.png", "loop-a.png"})
        QVERIFY(QFileInfo(here.filePath(QLatin1String(link))).isSymLink());
    if (written) {
        // file.png began empty, so a readable image in it shows that the write went through the
        // link to its target.
        QVERIFY(!QImage(here.filePath(QStringLiteral("file.png")), "PNG").isNull());
    } else {
        // Checked before the reason is read: QCOMPARE leaves the test when the lists differ, so
        // constFirst is not reached with no failure recorded.
        QCOMPARE(prompts.failures, QStringList{prompts.fileName});
        QVERIFY(prompts.reasons.constFirst().contains(QStringLiteral("nothing was written")));
    }
#endif
}

void TstExport::failedWriteLeavesExistingFileIntact()
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("chart.png"));
    const QByteArray older = "older chart bytes";
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }

    // An image that cannot be encoded fails half-way through the write.
    ScriptedPrompts prompts;
    prompts.fileName = existing;
    // The existing name is complete, so no question is asked and the save goes straight on to
    // writing.
    QVERIFY(!SaveChart(nullptr, prompts, QSize(0, 0), 1.0, PaintSquare));
    QCOMPARE(prompts.failures, QStringList{existing});
    QCOMPARE(Contents(existing), older);

    // A folder without write permission (only enforceable when not root).
    if (geteuid() == 0)
        QSKIP("running as root: folder permissions are not enforced");
    // The folder can still be read and entered, but no entry can be added or renamed in it. The
    // file's own permissions are unchanged, so this also shows that the save does not fall back to
    // overwriting the file in place.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    // Only the paths are cleared. The reasons still hold the entry of the first save, and nothing
    // below reads them.
    prompts.failures.clear();
    QVERIFY(!SaveChart(nullptr, prompts, kSquareSize, 1.0, PaintSquare));
    // Restored before the comparisons, which leave the test when they fail. QTemporaryDir needs
    // write permission to delete the file inside.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(prompts.failures, QStringList{existing});
    QCOMPARE(Contents(existing), older);
}

void TstExport::saveWritesTheChosenFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ChartFormat>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    // The hex escape ends at "P", which is not a hex digit, so the array holds four bytes: 0x89
    // and the letters PNG.
    const QByteArray png("\x89PNG");
    const QByteArray svg("<?xml");
    const QByteArray pdf("%PDF");
    QTest::newRow("svg filter") << "chart" << ChartFormat::Svg << "chart.svg" << svg;
    QTest::newRow("pdf filter") << "chart" << ChartFormat::Pdf << "chart.pdf" << pdf;
    // In the rows with a typed suffix the name and the chosen format disagree, so the first bytes
    // show which of them decided the contents and not just the name.
    QTest::newRow("typed svg, png filter") << "c.svg" << ChartFormat::Png << "c.svg" << svg;
    QTest::newRow("typed pdf, png filter") << "c.pdf" << ChartFormat::Png << "c.pdf" << pdf;
    QTest::newRow("typed png, svg filter") << "c.png" << ChartFormat::Svg << "c.png" << png;
}

void TstExport::saveWritesTheChosenFormat()
{
    QFETCH(QString, name);
    QFETCH(ChartFormat, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    prompts.fileName = dir.filePath(name);
    prompts.format = chosen;
    QVERIFY(SaveChart(nullptr, prompts, kSquareSize, 1.0, PaintSquare));
    // Comparing the whole listing also rules out a second file, such as one under the name without
    // its suffix.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(Contents(dir.filePath(written)).startsWith(magic));
}

void TstExport::svgHoldsPathsTextAndTransparency()
{
    const ChartState state = RealState();
    const QSize size(640, 360);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    QString error;
    QVERIFY2(WriteChart(ChartFormat::Svg, size, 1.0, PaintOf(state), path, &error),
             qPrintable(error));

    const QString svg = QString::fromUtf8(Contents(path));
    // Curves as paths and texts as text: the screen's raster layers never
    // reach a vector file.
    QVERIFY(svg.contains(QStringLiteral("<path")));
    QVERIFY(!svg.contains(QStringLiteral("<image")));
    // The angle brackets tie the match to the whole text of one element, so a title split over
    // several elements would not be found. "Best: " is left open at its end because the value
    // follows it.
    QVERIFY(svg.contains(QStringLiteral(">SUB-12 RUN<")));
    QVERIFY(svg.contains(QStringLiteral(">Best: ")));
    // The view box is in chart units, so a reader can scale the drawing without knowing the size
    // it was made at.
    QVERIFY(svg.contains(QStringLiteral("viewBox=\"0 0 640 360\"")));

    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), size);
    QImage back(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the alpha checks below need a transparent start.
    back.fill(Qt::transparent);
    {
        // The scope ends the painter before the image's pixels are read.
        QPainter painter(&back);
        renderer.render(&painter);
    }
    const QImage png = RenderToPixmap(size, PaintOf(state)).toImage();
    QCOMPARE(qAlpha(back.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(back.pixel(size.width() - 1, size.height() - 1)), 0);
    // Two renderers smooth edges differently, so the images are not compared pixel by pixel. A
    // mean of 2.5 is about one per cent of the channel range and leaves room for that, but not for
    // a curve or panel out of place.
    const ImageDifference difference = Difference(back, png);
    QVERIFY2(difference.mean < 2.5, qPrintable(QString::number(difference.mean)));
}

void TstExport::textsHideNoCurve_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("png") << QStringLiteral("png") << 1.0;
    QTest::newRow("png at 2x") << QStringLiteral("png") << 2.0;
    QTest::newRow("svg") << QStringLiteral("svg") << 1.0;
}

void TstExport::textsHideNoCurve()
{
    QFETCH(QString, format);
    QFETCH(qreal, scale);
    // A vivid foreground peaking where the title stands, a vivid background
    // peaking at the slow end, where the panel stands; every text shown: a
    // title, a caption, the panel, a target and both sets' quartile labels.
    ChartState state;
    std::mt19937 random(11);
    std::normal_distribution<float> fast(11.0f, 0.4f);
    // The upper limit below, 14.95, is about 3.3 standard deviations above this mean, so few
    // samples are clipped.
    std::normal_distribution<float> slow(14.55f, 0.12f);
    for (int i = 0; i < 500; ++i)
        state.mainTimes.push_back(fast(random));
    for (int i = 0; i < 500; ++i)
        state.secondTimes.push_back(std::min(slow(random), 14.95f));
    // One extra time on the far side of each set stretches its range towards the other one, to
    // 14.0 for the main set and 10.0 for the second.
    state.mainTimes.push_back(14.0f);
    state.secondTimes.push_back(10.0f);
    // The two colours differ by 255 + 170 = 425 when the channel differences are summed, far more
    // than the 60 that outlined() allows. One set's outline cannot pass for the other's.
    state.mainColor = QColor(255, 0, 0);
    state.secondColor = QColor(0, 170, 0);
    state.showSecondQuartiles = true;
    state.targetTime = 12.0f;
    state.title = QStringLiteral("Sub-12 run over the peak");
    state.caption = {{QStringLiteral("Last 1,000 solves"), ChartSet::Main}};
    const QSize size(800, 400);

    // The same chart with its texts, and without them on the same layout.
    const auto render = [&](bool withTexts) {
        const ChartPaint paint = [&state, withTexts](QPainter &painter) {
            ChartLayout layout = LayOut(Derive(state), state, painter.viewport().size(),
                                        ChartFonts::fromBase(painter.font()), painter.device());
            // The texts are removed after the layout is done. Taking them out of the state instead
            // would change what LayOut works from, and the curves could move between the two
            // images.
            if (!withTexts) {
                layout.title.clear();
                layout.titleBox = {};
                layout.captionBoxes.clear();
                layout.stats.clear();
                layout.statsBox = {};
                if (layout.target)
                    layout.target->labelBox = {};
                // The pointers let the loop change the layout itself rather than copies. Both
                // shapes are dereferenced unchecked, which holds because both sets were filled
                // above.
                for (std::optional<CurveShape> *shape : {&layout.main, &layout.second})
                    (*shape)->labels.clear();
            }
            CurveLayers layers;
            PaintChart(painter, layout, state, layers);
        };
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chart.") + format);
        QString error;
        if (!WriteChart(format == QLatin1String("svg") ? ChartFormat::Svg : ChartFormat::Png, size,
                        scale, paint, path, &error))
            return QImage();
        QImage image;
        if (format == QLatin1String("svg")) {
            QSvgRenderer renderer(path);
            image = QImage(size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            // Declared inside the branch so that it ends before the image is converted below.
            QPainter painter(&image);
            renderer.render(&painter);
        } else {
            image = QImage(path, "PNG");
        }
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage with = render(true);
    const QImage without = render(false);
    QCOMPARE(with.size(), size * scale);
    QCOMPARE(without.size(), size * scale);

    // Supplies the default painter font and a paint device, so that this layout matches the one
    // made during rendering. Its coordinates are in unscaled chart units; each use below
    // multiplies them by the scale.
    QImage probe(size, QImage::Format_ARGB32_Premultiplied);
    const ChartFonts fonts = ChartFonts::fromBase(QPainter(&probe).font());
    const ChartLayout layout = LayOut(Derive(state), state, size, fonts, &probe);
    // Guards the test's premise: if a text were not shown, it could hide nothing and the checks
    // below would prove nothing about it.
    QVERIFY(!layout.titleBox.isEmpty() && !layout.statsBox.isEmpty() && layout.target
            && !layout.target->labelBox.isEmpty());
    QVERIFY(QuartileLabelsShown(layout.main, layout.gaveWay));
    QVERIFY(QuartileLabelsShown(layout.second, layout.gaveWay));
    // An outline pixel: the set's colour itself, not its half-opaque fill.
    const auto outlined = [](const QImage &image, int x, int from, int to, const QColor &colour) {
        for (int y = std::max(0, from); y <= std::min(image.height() - 1, to); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                <= 60)
                return true;
        }
        return false;
    };
    // Above the baseline, which covers the outline where a curve is flat.
    const int above = static_cast<int>((layout.baseline.y1() - kBaselineWidth) * scale);
    for (const std::optional<CurveShape> *shape : {&layout.main, &layout.second}) {
        const QColor &colour = ColorOf((*shape)->set, state);
        int shown = 0;
        int hidden = 0;
        // The range covers each device column of the plot. With left 10, right 19 and scale 2, x
        // runs from 20 to 39.
        for (int x = static_cast<int>(layout.plot.left() * scale);
             x < static_cast<int>((layout.plot.right() + 1) * scale); ++x) {
            // A column without a visible outline in the text-free image says nothing about the
            // texts, so it is left out of both counts.
            if (!outlined(without, x, 0, above, colour))
                continue;
            ++shown;
            if (!outlined(with, x, 0, above, colour))
                ++hidden;
        }
        // Without this, a curve that was not drawn at all would pass the next check with 0 hidden
        // of 0.
        QVERIFY(shown > 0);
        // A few columns may be lost where a letter crosses the line. With 410 columns shown the
        // limit is 12.3, so 12 pass and 13 fail.
        QVERIFY2(hidden <= 0.03 * shown,
                 qPrintable(QStringLiteral("%1 of %2 columns hidden").arg(hidden).arg(shown)));
        // The peak's top shows.
        const QPointF peak =
            *std::min_element((*shape)->outline.begin(), (*shape)->outline.end(),
                              [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        // Screen y grows downwards, so the outline point with the smallest y is the top of the
        // peak.
        const int peakX = static_cast<int>(peak.x() * scale);
        const int peakY = static_cast<int>(peak.y() * scale);
        const int reach = static_cast<int>(kCurveOutlineReach * scale);
        // The text-free image is checked first, to show that the outline really is at this spot.
        // Only then does the same check on the other image say something about the texts.
        QVERIFY(outlined(without, peakX, peakY - reach, peakY + reach, colour));
        QVERIFY(outlined(with, peakX, peakY - reach, peakY + reach, colour));
        // The quartile labels punch no holes into the fills: between and
        // around their letters the chart shows as it is without them.
        for (const QuartileLabel &label : (*shape)->labels) {
            // Scaled to device pixels and widened to whole ones, then cut to the image so that
            // pixel() is not asked for a place outside it.
            const QRect box = QRectF(label.box.topLeft() * scale, label.box.size() * scale)
                                  .toAlignedRect()
                                  .intersected(with.rect());
            int unchanged = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    unchanged += with.pixel(x, y) == without.pixel(x, y) ? 1 : 0;
            }
            // Letters and their smoothed edges may change pixels, but a filled backing would
            // change nearly the whole box. For a box of 20 x 10 pixels at least 66 of the 200 must
            // be as they were.
            QVERIFY2(unchanged >= box.width() * box.height() / 3,
                     qPrintable(label.text
                                + QStringLiteral(": %1 of %2 pixels as without it")
                                      .arg(unchanged)
                                      .arg(box.width() * box.height())));
        }
    }
}

void TstExport::pdfIsOnePageOfTheChartsSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("points");
    // One chart pixel becomes one PDF point, multiplied by the scale: 400 x 250 at 2.0 gives a
    // page of 800 x 500 points.
    QTest::newRow("wide") << QSize(641, 361) << 1.0 << QSize(641, 361);
    QTest::newRow("tall") << QSize(300, 500) << 1.0 << QSize(300, 500);
    QTest::newRow("scaled") << QSize(400, 250) << 2.0 << QSize(800, 500);
}

void TstExport::pdfIsOnePageOfTheChartsSize()
{
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    QFETCH(QSize, points);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    QString error;
    QVERIFY2(WriteChart(ChartFormat::Pdf, size, scale, PaintOf(RealState()), path, &error),
             qPrintable(error));
    // Needs no outside tool, so this much is checked even where the rest of the test is skipped.
    QVERIFY(Contents(path).startsWith("%PDF"));

    const QString info = Poppler(QStringLiteral("pdfinfo"), {path});
    if (info.isEmpty())
        QSKIP("needs pdfinfo (Debian: poppler-utils)");
    // The newline after the 1 keeps a count such as 10 or 12 from matching.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString pageSize =
        QStringLiteral("Page size:\\s+%1 x %2 pts").arg(points.width()).arg(points.height());
    QVERIFY2(info.contains(QRegularExpression(pageSize)), qPrintable(info));

    // The texts are text and nothing is a raster image.
    const QString text = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("SUB-12 RUN")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Best: ")), qPrintable(text));
    const QString images = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // A tool that is missing gives no lines at all and so fails here too, rather than passing as
    // "no images".
    QCOMPARE(images.count(QLatin1Char('\n')), 2); // the two header lines only
}

void TstExport::doubleSizeKeepsTheLayout_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("withSecond");
    QTest::newRow("window size, two sets") << QSize(624, 370) << true;
    QTest::newRow("odd size, one set") << QSize(501, 283) << false;
}

void TstExport::doubleSizeKeepsTheLayout()
{
    QFETCH(QSize, size);
    QFETCH(bool, withSecond);
    ChartState state = RealState();
    if (!withSecond)
        state.secondTimes.clear();
    const QImage one = RenderToPixmap(size, PaintOf(state)).toImage();
    const QImage two = RenderToPixmap(size, 2.0, PaintOf(state)).toImage();
    QCOMPARE(two.size(), size * 2);
    // The result is a plain image of twice the pixels. A ratio of 2 would make Qt treat it as the
    // original size on a dense screen.
    QCOMPARE(two.devicePixelRatio(), 1.0);

    // Crisp, not scaled up: the 4 px card border is 8 device pixels wide and
    // its edge is sharp, so no two neighbouring pixels of a 1x image are
    // simply repeated across it.
    const QImage down = two.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Scaled down smoothly, the large image must come close to the small one, which catches a
    // layout that moved. The limit leaves room for different smoothing of edges and text.
    const ImageDifference difference = Difference(down, one);
    QVERIFY2(difference.mean < 3.0, qPrintable(QString::number(difference.mean)));
    // The opposite check: fast scaling only repeats pixels, so a large image made by enlarging the
    // small one that way would differ by 0 and fail.
    const QImage up = one.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY2(Difference(up, two).mean > 0.5, "the 2x image is the 1x one enlarged");

    // The same layout: the card's border sits at the same place, twice as far.
    const int y = size.height() / 2;
    // Halfway down, the row crosses the card's left border. Column 5 of the small image becomes
    // columns 10 and 11 of the large one, and column 1 there still lies outside the card. QColor
    // made from a QRgb drops the alpha, so the border checks compare red, green and blue only.
    QCOMPARE(QColor(one.pixel(5, y)), state.mainColor);
    QCOMPARE(QColor(two.pixel(11, 2 * y)), state.mainColor);
    QCOMPARE(qAlpha(two.pixel(1, 2 * y)), 0);
}

void TstExport::fullDiskIsReportedInWords_data()
{
    QTest::addColumn<ChartFormat>("format");
    QTest::newRow("png") << ChartFormat::Png;
    QTest::newRow("svg") << ChartFormat::Svg;
    QTest::newRow("pdf") << ChartFormat::Pdf;
}

void TstExport::fullDiskIsReportedInWords()
{
    QFETCH(ChartFormat, format);
    if (geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    // The tiny file system covers the temporary folder, so it can be filled without touching the
    // real disk. Where mounting is refused even to root, the test is skipped with the system's
    // reason.
    if (mount("tamberlune-test", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0) {
        // NOLINTNEXTLINE(concurrency-mt-unsafe): the test runs on one thread.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: %1").arg(reason)));
    }
    // Declared after dir and therefore run before it on each way out, so the folder is free again
    // when QTemporaryDir removes it. The files below are closed in their own scopes, since an open
    // one would keep the unmount from succeeding.
    const auto unmount = qScopeGuard([&] { umount(mountPoint.constData()); });

    // The suffix matches the format, so the name is already complete and the save asks nothing.
    const QString existing = dir.filePath(QStringLiteral("chart") + ChartSuffix(format));
    const QByteArray older = "older chart bytes";
    {
        // Has to come before the filler, while there is still room for these bytes.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older);
    }
    // Whatever room is left is taken, so the first block of the chart fails.
    const QString filler = dir.filePath(QStringLiteral("filler"));
    {
        QFile file(filler);
        // Unbuffered, so each write reaches the file system at once and a full disk shows in its
        // return value. With a buffer, QFile could accept a block that does not fit.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Stops at the first short or failed write. 64 KiB holds at most 16 blocks of this size,
        // so the loop ends quickly.
        while (file.write(block) == block.size()) {}
    }
    ScriptedPrompts prompts;
    prompts.fileName = existing;
    QVERIFY(!SaveChart(nullptr, prompts, QSize(400, 250), 1.0, PaintOf(RealState())));
    QCOMPARE(prompts.failures, QStringList{existing});
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the test runs on one thread.
    QCOMPARE(prompts.reasons, QStringList{QString::fromLocal8Bit(std::strerror(ENOSPC))});
    QCOMPARE(Contents(existing), older);
    // Hidden files are listed too, so a partly written temporary file left behind by the failed
    // save would show up here.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, QStringList({QFileInfo(existing).fileName(), QStringLiteral("filler")}));
}

// Provides main() and creates the application object first, which Qt requires before a QPixmap can
// be used. The moc file is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TstExport)
#include "tst_export.moc"
