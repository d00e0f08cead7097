// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "export/ChartExport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Answers the save flow's questions from a script and remembers what it was asked.
class ScriptedPrompts : public SavePrompts
{
public:
    QString fileName;
    bool allowReplace = false;

    QStringList replaceQuestions;
    QStringList failures;

    QString askFileName(QWidget *) override { return fileName; }
    bool confirmReplace(QWidget *, const QString &path) override
    {
        replaceQuestions << path;
        return allowReplace;
    }
    void reportFailure(QWidget *, const QString &path, const QString &reason) override
    {
        QVERIFY(!reason.isEmpty());
        failures << path;
    }
};

// A chart stand-in: a red square in the middle, everything else untouched.
QPixmap Chart(QSize size = {200, 100})
{
    return RenderToPixmap(
        size, [](QPainter &painter) { painter.fillRect(QRect(50, 25, 100, 50), Qt::red); });
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstExport : public QObject
{
    Q_OBJECT

private slots:
    void renderKeepsUntouchedPixelsTransparent();
    void pngRoundTripKeepsTransparency();
    void completePngName_data();
    void completePngName();
    void saveWritesCompletedName_data();
    void saveWritesCompletedName();
    void cancelWritesNothing();
    void completedNameThatExistsAsksFirst_data();
    void completedNameThatExistsAsksFirst();
    void confirmedNameIsNotAskedAgain();
    void unwritableFolderIsReported();
    void failedWriteLeavesExistingFileIntact();
};

void TstExport::renderKeepsUntouchedPixelsTransparent()
{
    const QImage image = Chart({321, 123}).toImage();
    QCOMPARE(image.size(), QSize(321, 123));
    QVERIFY(image.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(320, 0), QPoint(0, 122), QPoint(320, 122)})
        QCOMPARE(image.pixelColor(corner).alpha(), 0);
    QCOMPARE(image.pixelColor(100, 50), QColor(Qt::red));
}

void TstExport::pngRoundTripKeepsTransparency()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    QString error;
    QVERIFY2(WritePng(Chart(), path, &error), qPrintable(error));

    const QImage back(path, "PNG");
    QCOMPARE(back.size(), QSize(200, 100));
    QCOMPARE(back.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(back.pixelColor(199, 99).alpha(), 0);
    QCOMPARE(back.pixelColor(100, 50), QColor(Qt::red));
}

void TstExport::completePngName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("completed");
    QTest::newRow("no suffix") << "chart"
                               << "chart.png";
    QTest::newRow("png") << "chart.png"
                         << "chart.png";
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

void TstExport::saveWritesCompletedName_data()
{
    completePngName_data();
}

void TstExport::saveWritesCompletedName()
{
    QFETCH(QString, name);
    QFETCH(QString, completed);
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    prompts.fileName = dir.filePath(name);
    QVERIFY(SaveChart(nullptr, prompts, [] { return Chart(); }));
    QVERIFY(QFile::exists(dir.filePath(completed)));
    QCOMPARE(QImage(dir.filePath(completed), "PNG").size(), QSize(200, 100));
    QVERIFY(prompts.failures.isEmpty());
}

void TstExport::cancelWritesNothing()
{
    QTemporaryDir dir;
    ScriptedPrompts prompts; // an empty name, as after a cancel
    bool rendered = false;
    QVERIFY(!SaveChart(nullptr, prompts, [&] {
        rendered = true;
        return Chart();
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
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an older chart");
    }
    ScriptedPrompts prompts;
    prompts.fileName = dir.filePath(QStringLiteral("chart"));
    prompts.allowReplace = allow;

    QCOMPARE(SaveChart(nullptr, prompts, [] { return Chart(); }), allow);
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
    QVERIFY(QFile(existing).open(QIODevice::WriteOnly));
    ScriptedPrompts prompts;
    prompts.fileName = existing; // the file dialog already asked about this name
    QVERIFY(SaveChart(nullptr, prompts, [] { return Chart(); }));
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
    QVERIFY(!SaveChart(nullptr, prompts, [] { return Chart(); }));
    QCOMPARE(prompts.failures, QStringList{prompts.fileName});
    QCOMPARE(Contents(notAFolder), QByteArray());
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
    QVERIFY(!SaveChart(nullptr, prompts, [] { return QPixmap(); }));
    QCOMPARE(prompts.failures, QStringList{existing});
    QCOMPARE(Contents(existing), older);

    // A folder without write permission (only enforceable when not root).
    if (geteuid() == 0)
        QSKIP("running as root: folder permissions are not enforced");
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    prompts.failures.clear();
    QVERIFY(!SaveChart(nullptr, prompts, [] { return Chart(); }));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(prompts.failures, QStringList{existing});
    QCOMPARE(Contents(existing), older);
}

QTEST_MAIN(TstExport)
#include "tst_export.moc"
