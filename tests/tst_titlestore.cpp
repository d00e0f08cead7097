// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The bounded title write, in this process: the lock QSettings would wait on
// for ever is given up after the bound, a stale one is taken over; a store
// that held garbage is written and not called unwritable; a store that is
// no regular file is neither read nor replaced; and a window writes its
// title at the end only when this run changed it, so that the default stays
// each language's own.

#include "FindChild.h"
#include "app/DataSetLoader.h"
#include "app/LoadNotice.h"
#include "app/SettingsStore.h"
#include "app/TimesDistributionDialog.h"
#include "app/Translations.h"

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

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

enum class Lock { None, HeldHere, LeftByDeadProcess };

// What stands where the settings file belongs.
enum class Place { Link, DanglingLink, Folder, Pipe, LinkToPipe, Socket, LinkLoop, Unreadable };

// Points the store at a folder of its own for the test's life.
QString UseStoreIn(const QTemporaryDir &home)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    return QSettings(QStringLiteral("Vantrel"), QStringLiteral("Tamberlune")).fileName();
}

} // namespace

Q_DECLARE_METATYPE(Lock)
Q_DECLARE_METATYPE(Place)

class TstTitleStore : public QObject
{
    Q_OBJECT

private slots:
    void lock_data();
    void lock();
    void garbageStoreIsWritten();
    void untouchedTitleIsNotWrittenBack_data();
    void untouchedTitleIsNotWrittenBack();
    void storeIsWrittenOnlyAsAFile_data();
    void storeIsWrittenOnlyAsAFile();
    void defaultTitleIsEachLanguages_data();
    void defaultTitleIsEachLanguages();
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

void TstTitleStore::storeIsWrittenOnlyAsAFile_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<bool>("stored"); // else refused, and nothing read either
    QTest::addColumn<QString>("reason");
    // A link is followed, as editors do: the file it names is replaced and
    // the link stays.
    QTest::newRow("link to a file") << Place::Link << true << QString();
    QTest::newRow("link to no file yet") << Place::DanglingLink << true << QString();
    QTest::newRow("folder") << Place::Folder << false << "is a folder";
#ifdef Q_OS_UNIX
    // A pipe stands in for a device node: as root, QSettings alone turned
    // one into a regular file. Reading it would wait for ever.
    QTest::newRow("pipe") << Place::Pipe << false << "a device, a pipe or a socket";
    QTest::newRow("link to a pipe") << Place::LinkToPipe << false << "a device, a pipe or a socket";
    QTest::newRow("socket") << Place::Socket << false << "a device, a pipe or a socket";
    QTest::newRow("loop of links") << Place::LinkLoop << false << "loop of symbolic links";
    if (::geteuid() != 0)
        QTest::newRow("unreadable") << Place::Unreadable << false << "cannot be read";
#endif
}

void TstTitleStore::storeIsWrittenOnlyAsAFile()
{
    QFETCH(Place, place);
    QFETCH(bool, stored);
    QFETCH(QString, reason);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString settingsPath = UseStoreIn(home);
    QVERIFY(QDir().mkpath(QFileInfo(settingsPath).absolutePath()));
    const QString linkedPath = home.filePath(QStringLiteral("linkedPath.conf"));
    const QByteArray name = QFile::encodeName(settingsPath);
    switch (place) {
    case Place::Link: {
        QFile target(linkedPath);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("[General]\ntargetTime=9.5\n");
        target.close();
        QVERIFY(QFile::link(linkedPath, settingsPath));
        break;
    }
    case Place::DanglingLink:
        QVERIFY(QFile::link(linkedPath, settingsPath));
        break;
    case Place::Folder:
        QVERIFY(QDir().mkpath(settingsPath));
        break;
#ifdef Q_OS_UNIX
    case Place::Pipe:
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        break;
    case Place::LinkToPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(linkedPath).constData(), 0600), 0);
        QVERIFY(QFile::link(linkedPath, settingsPath));
        break;
    case Place::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(std::size_t(name.size()) < sizeof(address.sun_path));
        std::copy(name.begin(), name.end(), std::begin(address.sun_path));
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
        ::close(fd);
        break;
    }
    case Place::LinkLoop:
        QVERIFY(QFile::link(settingsPath + QStringLiteral(".other"), settingsPath));
        QVERIFY(QFile::link(settingsPath, settingsPath + QStringLiteral(".other")));
        break;
    case Place::Unreadable: {
        QFile locked(settingsPath);
        QVERIFY(locked.open(QIODevice::WriteOnly));
        locked.write("[General]\ntimeDistributionName=Kept\n");
        locked.close();
        QVERIFY(locked.setPermissions(QFileDevice::WriteOwner));
        break;
    }
#else
    default:
        QSKIP("POSIX only");
#endif
    }
    const QFileInfo before(settingsPath);
    const bool wasLink = before.isSymLink();

    QString message;
    QCOMPARE(StoreTitle(QStringLiteral("Square-1"), std::chrono::milliseconds(300), &message),
             stored);
    const std::optional<QString> problem = SettingsFileProblem();
    if (stored) {
        QVERIFY(message.isEmpty());
        QCOMPARE(problem, std::nullopt);
        QCOMPARE(LoadTitle(), std::optional<QString>(QStringLiteral("Square-1")));
        QVERIFY(QFileInfo(settingsPath).isSymLink());
        QVERIFY(QFileInfo(linkedPath).isFile() && !QFileInfo(linkedPath).isSymLink());
        // The other settings the settingsPath held are kept.
        if (place == Place::Link)
            QCOMPARE(LoadTargetTime(), std::optional<float>(9.5f));
        return;
    }
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.contains(QDir::toNativeSeparators(settingsPath)), qPrintable(message));
    // Whatever stood there still stands, untouched.
    const QFileInfo after(settingsPath);
    QCOMPARE(after.isSymLink(), wasLink);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isFile(), before.isFile());
    if (place == Place::LinkToPipe)
        QVERIFY(!QFileInfo(linkedPath).isFile() && QFileInfo::exists(linkedPath));
    // Nothing is read from it, and the window is told why (a loop holds
    // nothing to read and says so only when written).
    QCOMPARE(LoadTitle(), std::nullopt);
    QCOMPARE(LoadTargetTime(), std::nullopt);
    if (place != Place::LinkLoop) {
        QVERIFY2(problem && problem->contains(reason), qPrintable(problem.value_or(QString())));
        // A window says so as it starts, and a change it cannot keep too.
        TimesDistributionDialog dialog;
        const LoadNotice *notice = dialog.dataSetLoader()->notice();
        QTRY_VERIFY2(notice->text().contains(reason), qPrintable(notice->text()));
        dialog.setTargetTime(12.5f);
        QVERIFY2(notice->text().contains(QStringLiteral("the target time could not be stored")),
                 qPrintable(notice->text()));
    }
    if (place == Place::Unreadable) {
        QFile::setPermissions(settingsPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(LoadTitle(), std::optional<QString>(QStringLiteral("Kept")));
    }
}

void TstTitleStore::defaultTitleIsEachLanguages_data()
{
    QTest::addColumn<QString>("stored"); // the store before the first run; empty: nothing
    QTest::addColumn<QString>("typed"); // in the first run; empty: nothing
    QTest::addColumn<QString>("secondRunShows"); // in French
    QTest::addColumn<QVariant>("storedAtEnd");
    QTest::newRow("nothing typed") << QString() << QString() << "Titre du graphique" << QVariant();
    // An earlier build stored the German default on its first run.
    QTest::newRow("a default stored by an earlier build")
        << "Diagrammtitel" << QString() << "Titre du graphique" << QVariant();
    QTest::newRow("typed in German") << QString() << "Mein Titel"
                                     << "Mein Titel" << QVariant(QStringLiteral("Mein Titel"));
}

void TstTitleStore::defaultTitleIsEachLanguages()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, secondRunShows);
    QFETCH(QVariant, storedAtEnd);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString file = UseStoreIn(home);
    if (!stored.isEmpty())
        QVERIFY(StoreTitle(stored));
    const auto nameEdit = [](TimesDistributionDialog &dialog) {
        return Child<QLineEdit>(dialog, QStringLiteral("nameEdit"));
    };
    QVERIFY(InstallTranslations(QStringLiteral("de")));
    {
        TimesDistributionDialog dialog;
        QCOMPARE(nameEdit(dialog)->text(), QStringLiteral("Diagrammtitel"));
        if (!typed.isEmpty()) {
            nameEdit(dialog)->selectAll();
            QTest::keyClicks(nameEdit(dialog), typed);
        }
    }
    QVERIFY(InstallTranslations(QStringLiteral("fr")));
    {
        TimesDistributionDialog dialog;
        QCOMPARE(nameEdit(dialog)->text(), secondRunShows);
    }
    InstallTranslations(QString());
    QCOMPARE(QSettings(file, QSettings::NativeFormat).value(QLatin1String(kTitleKey)), storedAtEnd);
}

QTEST_MAIN(TstTitleStore)
#include "tst_titlestore.moc"
