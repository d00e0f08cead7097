// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The compiled-in "icons" collection: present before main() without any
// call, holding the one RGBA picture, and removable and restorable through
// its own entry points.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTest>

namespace {
const QString kIconPath = QStringLiteral(":/icons/tamberlune.png");
}

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void registeredBeforeMain()
    {
        QVERIFY(QFile::exists(kIconPath));
        QCOMPARE(QDir(QStringLiteral(":/icons")).entryList(),
                 QStringList{QStringLiteral("tamberlune.png")});
    }

    void iconIsRgbaPngOfItsSize()
    {
        QImageReader reader(kIconPath);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(612, 436));
        const QImage icon = reader.read();
        QVERIFY2(!icon.isNull(), qPrintable(reader.errorString()));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(icon.format(), QImage::Format_ARGB32);
    }

    // The picture sits on a rounded card: transparent corners around an
    // opaque middle, with both data-set colours drawn on it.
    void iconIsTheDrawnPicture()
    {
        const QImage icon(kIconPath);
        const int w = icon.width() - 1;
        const int h = icon.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        QCOMPARE(qAlpha(icon.pixel(w / 2, h / 2)), 255);

        bool foreground = false;
        bool background = false;
        for (int y = 0; y <= h; ++y) {
            for (int x = 0; x <= w; ++x) {
                const QRgb p = icon.pixel(x, y);
                foreground = foreground || p == qRgba(0x66, 0xCC, 0xFF, 0xFF);
                background = background || p == qRgba(0xFF, 0x82, 0x00, 0xFF);
            }
        }
        QVERIFY2(foreground, "no #66CCFF outline");
        QVERIFY2(background, "no #FF8200 outline");
    }

    void entryPointsRemoveAndRestoreTheCollection()
    {
        Q_CLEANUP_RESOURCE(icons);
        QVERIFY(!QFile::exists(kIconPath));
        Q_INIT_RESOURCE(icons);
        QVERIFY(QFile::exists(kIconPath));
        QCOMPARE(QImage(kIconPath).size(), QSize(612, 436));
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
