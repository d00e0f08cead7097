// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The bounded title write, in this process: the lock QSettings would wait on
// for ever is given up after the bound, a stale one is taken over; a store
// that held garbage is written and not called unwritable; and a window
// writes its title at the end only when this run changed it.

#include "FindChild.h"
#include "app/SettingsStore.h"
#include "app/TimesDistributionDialog.h"

#include <QLineEdit>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

enum class Lock { None, HeldHere, LeftByDeadProcess };

} // namespace

Q_DECLARE_METATYPE(Lock)

class TstTitleStore : public QObject
{
    Q_OBJECT

private slots:
    void lock_data();
    void lock();
    void garbageStoreIsWritten();
    void untouchedTitleIsNotWrittenBack_data();
    void untouchedTitleIsNotWrittenBack();
};

void TstTitleStore::lock_data()
{
    QTest::addColumn<Lock>("lock");
    QTest::addColumn<bool>("makeFolder");
    QTest::addColumn<bool>("stored");

    // The very first run: QSettings would make the folder, the lock must too.
    QTest::newRow("first run, no folder") << Lock::None << false << true;
    QTest::newRow("free") << Lock::None << true << true;
    QTest::newRow("held") << Lock::HeldHere << true << false;
    QTest::newRow("stale, owner gone") << Lock::LeftByDeadProcess << true << true;
}

void TstTitleStore::lock()
{
    QFETCH(Lock, lock);
    QFETCH(bool, makeFolder);
    QFETCH(bool, stored);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    const QString file =
        QSettings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune")).fileName();
    QVERIFY(file.startsWith(home.path()));
    const QString lockName = file + QStringLiteral(".lock");
    if (makeFolder)
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));

    std::unique_ptr<QLockFile> held;
    if (lock == Lock::HeldHere) {
        held = std::make_unique<QLockFile>(lockName);
        QVERIFY(held->tryLock(0));
    } else if (lock == Lock::LeftByDeadProcess) {
        // What a crashed instance leaves: its pid (beyond any pid_max), name
        // and host.
        QFile stale(lockName);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("99999999\ntamberlune\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    }

    QCOMPARE(StoreTitle(QStringLiteral("3BLD"), std::chrono::milliseconds(300)), stored);
    const QSettings check(file, QSettings::NativeFormat);
    QCOMPARE(check.value(QLatin1String(kTitleKey)),
             stored ? QVariant(QStringLiteral("3BLD")) : QVariant());
    if (held) {
        // The holder keeps its lock; once it lets go, the next write succeeds.
        QVERIFY(held->isLocked() && QFile::exists(lockName));
        held->unlock();
        QVERIFY(StoreTitle(QStringLiteral("3BLD"), std::chrono::milliseconds(300)));
    }
    QVERIFY(!QFile::exists(lockName));
}

void TstTitleStore::garbageStoreIsWritten()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    const QString file =
        QSettings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune")).fileName();
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    {
        // Random bytes, as a broken disk or a wrong copy leaves them; among
        // them a section header that never closes, which QSettings calls a
        // format error.
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        QByteArray bytes("\x93\x01\n[\xfe\x17");
        quint32 state = 12345;
        for (int i = 0; i < 4096; ++i) {
            state = state * 1103515245u + 12345u;
            bytes += char(state >> 24);
        }
        garbage.write(bytes);
    }
    QCOMPARE(LoadTargetTime(), std::nullopt);
    QVERIFY(StoreTitle(QStringLiteral("Megaminx"), std::chrono::milliseconds(300)));
    QVERIFY(StoreTargetTime(9.87f, std::chrono::milliseconds(300)));
    QCOMPARE(LoadTitle(), std::optional<QString>(QStringLiteral("Megaminx")));
    QCOMPARE(LoadTargetTime(), std::optional<float>(9.87f));
}

void TstTitleStore::untouchedTitleIsNotWrittenBack_data()
{
    QTest::addColumn<QString>("typed"); // empty: the title is left alone
    QTest::addColumn<QString>("expected");
    QTest::newRow("left alone") << QString() << "Stored by the other";
    QTest::newRow("changed") << "Typed here"
                             << "Typed here";
}

void TstTitleStore::untouchedTitleIsNotWrittenBack()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QVERIFY(StoreTitle(QStringLiteral("Before both")));
    {
        TimesDistributionDialog dialog;
        // A second instance stores its title while this one runs.
        QVERIFY(StoreTitle(QStringLiteral("Stored by the other")));
        if (!typed.isEmpty())
            Child<QLineEdit>(dialog, QStringLiteral("nameEdit"))->setText(typed);
    }
    QCOMPARE(LoadTitle(), std::optional<QString>(expected));
}

QTEST_MAIN(TstTitleStore)
#include "tst_titlestore.moc"
