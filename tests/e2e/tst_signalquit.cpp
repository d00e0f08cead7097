// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The real program, sent SIGINT, SIGTERM or SIGHUP while it runs (offscreen),
// must leave its event loop and unwind like a normal close: the dialog's
// destructor does its writes (here it takes away a default title an earlier
// build stored), and the exit status is 128 + signal.
// Neither a settings lock that will not go away nor a signal that comes
// after the loop has ended may keep it from ending.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <array>
#include <csignal>
#include <ctime>
#include <sys/time.h>
#include <sys/types.h>
#endif

namespace {

#ifdef Q_OS_UNIX

// A mask field ("SigCgt", "SigIgn") of /proc/<pid>/status, as bits.
quint64 SignalMask(qint64 pid, const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

const QString kStaleDefault = QStringLiteral("Diagrammtitel");

quint64 Bit(int signo)
{
    return quint64{1} << (signo - 1);
}

#endif

} // namespace

class TstSignalQuit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void signalSavesTitle_data();
    void signalSavesTitle();
    void ignoredSignalStaysIgnored_data();
    void ignoredSignalStaysIgnored();
    void stuckLockEndsWithinBound_data();
    void stuckLockEndsWithinBound();
    void lockFreedInTimeStoresTitle();
    void signalAfterLoopEndsProcess();

private:
#ifdef Q_OS_UNIX
    // Starts the program offscreen with a settings store of its own and the
    // given signal (0 for none) ignored, and waits until it handles SIGTERM
    // and, unless ignored, SIGHUP.
    void start(QProcess &program, const QTemporaryDir &home, int ignored,
               QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
    // Makes the settings folder, takes its lock with `held` (made on
    // lockPath(home)) and starts the program with its error output kept.
    void startWithLockHeld(QProcess &program, const QTemporaryDir &home, QLockFile &held);
    QString storedTitle(const QTemporaryDir &home) const;
    // What earlier builds stored on a first run in German: no title of the
    // user's, so a close takes it away.
    void storeStaleDefault(const QTemporaryDir &home) const;
    QString lockPath(const QTemporaryDir &home) const;
#endif
};

void TstSignalQuit::initTestCase()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX signals only");
#elif !defined(Q_OS_LINUX)
    QSKIP("reads the signal dispositions from /proc, which only Linux has");
#else
    QVERIFY2(QFile::exists(QStringLiteral(TAMBERLUNE_EXECUTABLE)), TAMBERLUNE_EXECUTABLE);
#endif
}

#ifdef Q_OS_UNIX

void TstSignalQuit::start(QProcess &program, const QTemporaryDir &home, int ignored,
                          QProcess::ProcessChannelMode channels)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    program.setProcessEnvironment(env);
    // Whatever this test inherited, the program starts as from a terminal
    // (or, on request, as a background job of a script with SIGINT ignored,
    // or under nohup with SIGHUP ignored).
    program.setChildProcessModifier([ignored] {
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        if (ignored != 0)
            std::signal(ignored, SIG_IGN);
        sigset_t none;
        sigemptyset(&none);
        // The forked child has one thread.
        sigprocmask(SIG_SETMASK, &none, nullptr); // NOLINT(concurrency-mt-unsafe)
    });
    program.setProcessChannelMode(channels);
    program.start(QStringLiteral(TAMBERLUNE_EXECUTABLE), {});
    QVERIFY2(program.waitForStarted(20000), qPrintable(program.errorString()));
    // The handler is in place once the kernel lists SIGTERM as caught; a
    // signal sent from then on waits in the socket until the loop runs.
    const quint64 wanted = Bit(SIGTERM) | (ignored == SIGHUP ? 0 : Bit(SIGHUP));
    QDeadlineTimer patience(20000);
    while ((SignalMask(program.processId(), "SigCgt") & wanted) != wanted && !patience.hasExpired()
           && program.state() == QProcess::Running)
        QTest::qWait(10);
    QVERIFY2((SignalMask(program.processId(), "SigCgt") & wanted) == wanted,
             "the program never started to catch SIGTERM and SIGHUP");
}

void TstSignalQuit::startWithLockHeld(QProcess &program, const QTemporaryDir &home, QLockFile &held)
{
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config/Vantrel"))));
    storeStaleDefault(home);
    QVERIFY(held.tryLock(0));
    start(program, home, 0, QProcess::SeparateChannels);
}

QString TstSignalQuit::storedTitle(const QTemporaryDir &home) const
{
    const QString file = home.filePath(QStringLiteral("config/Vantrel/Tamberlune.conf"));
    if (!QFile::exists(file))
        return QStringLiteral("<no settings file>");
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(QStringLiteral("timeDistributionName"), QStringLiteral("<no title>"))
        .toString();
}

void TstSignalQuit::storeStaleDefault(const QTemporaryDir &home) const
{
    QSettings settings(home.filePath(QStringLiteral("config/Vantrel/Tamberlune.conf")),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("timeDistributionName"), kStaleDefault);
    settings.sync();
}

QString TstSignalQuit::lockPath(const QTemporaryDir &home) const
{
    return home.filePath(QStringLiteral("config/Vantrel/Tamberlune.conf.lock"));
}

#endif

void TstSignalQuit::signalSavesTitle_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("signo");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
#endif
}

void TstSignalQuit::signalSavesTitle()
{
#ifdef Q_OS_UNIX
    QFETCH(int, signo);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    storeStaleDefault(home);
    QProcess program;
    start(program, home, 0);
    if (QTest::currentTestFailed())
        return;

    // Only the destructor writes the title.
    QCOMPARE(storedTitle(home), kStaleDefault);
    QVERIFY(::kill(static_cast<pid_t>(program.processId()), signo) == 0);
    QVERIFY2(program.waitForFinished(20000), "the program did not end on the signal");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signo);
    QCOMPARE(storedTitle(home), QStringLiteral("<no title>"));
#endif
}

void TstSignalQuit::ignoredSignalStaysIgnored_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("ignored");
    QTest::newRow("SIGINT (a background job)") << int(SIGINT);
    QTest::newRow("SIGHUP (nohup)") << int(SIGHUP);
#endif
}

void TstSignalQuit::ignoredSignalStaysIgnored()
{
#ifdef Q_OS_UNIX
    QFETCH(int, ignored);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    storeStaleDefault(home);
    QProcess program;
    start(program, home, ignored);
    if (QTest::currentTestFailed())
        return;
    const qint64 pid = program.processId();
    QVERIFY(SignalMask(pid, "SigIgn") & Bit(ignored));
    QVERIFY(!(SignalMask(pid, "SigCgt") & Bit(ignored)));

    // Were the ignored signal taken, its byte would reach the loop first and
    // the exit status would be 128 + it.
    QVERIFY(::kill(static_cast<pid_t>(pid), ignored) == 0);
    QVERIFY(::kill(static_cast<pid_t>(pid), SIGTERM) == 0);
    QVERIFY2(program.waitForFinished(20000), "the program did not end on SIGTERM");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
    QCOMPARE(storedTitle(home), QStringLiteral("<no title>"));
#endif
}

void TstSignalQuit::stuckLockEndsWithinBound_data()
{
    QTest::addColumn<bool>("removable");
    // Held by a live process (this test): QSettings alone would wait until
    // the lock turns stale, half a minute.
    QTest::newRow("held by a live process") << true;
    // A stale lock that cannot be deleted (here a folder in its place):
    // QSettings alone would retry for ever.
    QTest::newRow("cannot be removed") << false;
}

void TstSignalQuit::stuckLockEndsWithinBound()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, removable);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("config/Vantrel"))));
    storeStaleDefault(home);
    QLockFile held(lockPath(home));
    if (removable) {
        QVERIFY(held.tryLock(0));
    } else {
        QVERIFY(QDir().mkpath(lockPath(home) + QStringLiteral("/inside")));
        const std::array<struct timeval, 2> hourAgo{
            {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}}};
        QVERIFY(::utimes(QFile::encodeName(lockPath(home)).constData(), hourAgo.data()) == 0);
    }

    QProcess program;
    start(program, home, 0, QProcess::SeparateChannels);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(::kill(static_cast<pid_t>(program.processId()), SIGTERM) == 0);
    QVERIFY2(program.waitForFinished(15000), "the program hangs on the settings lock");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.contains(QStringLiteral("the chart title could not be stored")),
             qPrintable(error));
    QCOMPARE(storedTitle(home), kStaleDefault);
    // Nothing of ours was taken away from the holder.
    QCOMPARE(QFileInfo(lockPath(home)).isDir(), !removable);
    if (removable)
        QVERIFY(held.isLocked() && QFile::exists(lockPath(home)));
#endif
}

void TstSignalQuit::lockFreedInTimeStoresTitle()
{
#ifdef Q_OS_UNIX
    // Another instance writing its own title holds the lock only briefly:
    // the wait outlasts that and the title is stored after all.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QLockFile held(lockPath(home));
    QProcess program;
    startWithLockHeld(program, home, held);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(::kill(static_cast<pid_t>(program.processId()), SIGTERM) == 0);
    QTest::qWait(300);
    held.unlock();
    QVERIFY2(program.waitForFinished(15000), "the program hangs on the settings lock");
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
    QVERIFY(!program.readAllStandardError().contains("could not be stored"));
    QCOMPARE(storedTitle(home), QStringLiteral("<no title>"));
#endif
}

void TstSignalQuit::signalAfterLoopEndsProcess()
{
#ifdef Q_OS_UNIX
    // SIGINT ends the loop; the held lock keeps the shutdown busy; a SIGTERM
    // now must end the process with its own status, not wait in the socket
    // and leave the exit to the end of the lock wait (status 130).
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QLockFile held(lockPath(home));
    QProcess program;
    startWithLockHeld(program, home, held);
    if (QTest::currentTestFailed())
        return;
    const qint64 pid = program.processId();
    QVERIFY(::kill(static_cast<pid_t>(pid), SIGINT) == 0);
    // The handler has run once SIGINT is no longer caught (it resets itself);
    // a little later the loop has read its byte and ended.
    QTRY_VERIFY_WITH_TIMEOUT(!(SignalMask(pid, "SigCgt") & Bit(SIGINT)), 10000);
    QTest::qWait(500);
    QCOMPARE(program.state(), QProcess::Running);
    QVERIFY(::kill(static_cast<pid_t>(pid), SIGTERM) == 0);
    QVERIFY2(program.waitForFinished(15000), "the program did not end on the late signal");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
    QCOMPARE(storedTitle(home), kStaleDefault);
#endif
}

QTEST_GUILESS_MAIN(TstSignalQuit)
#include "tst_signalquit.moc"
