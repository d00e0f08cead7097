// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

// The real program, sent SIGINT or SIGTERM while it runs (offscreen), must
// leave its event loop and unwind like a normal close: the dialog's
// destructor stores the chart title, and the exit status is 128 + signal.

#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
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
    void ignoredSignalStaysIgnored();

private:
#ifdef Q_OS_UNIX
    // Starts the program offscreen with a settings store of its own and the
    // given disposition of SIGINT, and waits until it handles SIGTERM.
    void start(QProcess &program, const QTemporaryDir &home, bool ignoreInterrupt);
    QString storedTitle(const QTemporaryDir &home) const;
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

void TstSignalQuit::start(QProcess &program, const QTemporaryDir &home, bool ignoreInterrupt)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    program.setProcessEnvironment(env);
    // Whatever this test inherited, the program starts as from a terminal
    // (or, on request, as a background job of a script: SIGINT ignored).
    program.setChildProcessModifier([ignoreInterrupt] {
        std::signal(SIGINT, ignoreInterrupt ? SIG_IGN : SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        // The forked child has one thread.
        sigprocmask(SIG_SETMASK, &none, nullptr); // NOLINT(concurrency-mt-unsafe)
    });
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TAMBERLUNE_EXECUTABLE), {});
    QVERIFY2(program.waitForStarted(20000), qPrintable(program.errorString()));
    // The handler is in place once the kernel lists SIGTERM as caught; a
    // signal sent from then on waits in the socket until the loop runs.
    QDeadlineTimer patience(20000);
    while (!(SignalMask(program.processId(), "SigCgt") & Bit(SIGTERM)) && !patience.hasExpired()
           && program.state() == QProcess::Running)
        QTest::qWait(10);
    QVERIFY2(SignalMask(program.processId(), "SigCgt") & Bit(SIGTERM),
             "the program never started to catch SIGTERM");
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

#endif

void TstSignalQuit::signalSavesTitle_data()
{
#ifdef Q_OS_UNIX
    QTest::addColumn<int>("signo");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
#endif
}

void TstSignalQuit::signalSavesTitle()
{
#ifdef Q_OS_UNIX
    QFETCH(int, signo);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    start(program, home, false);
    if (QTest::currentTestFailed())
        return;

    // No title stored yet: the one written is the default, and only the
    // destructor writes it.
    QCOMPARE(storedTitle(home), QStringLiteral("<no settings file>"));
    QVERIFY(::kill(static_cast<pid_t>(program.processId()), signo) == 0);
    QVERIFY2(program.waitForFinished(20000), "the program did not end on the signal");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signo);
    QCOMPARE(storedTitle(home), QStringLiteral("Chart Title"));
#endif
}

void TstSignalQuit::ignoredSignalStaysIgnored()
{
#ifdef Q_OS_UNIX
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess program;
    start(program, home, true);
    if (QTest::currentTestFailed())
        return;
    const qint64 pid = program.processId();
    QVERIFY(SignalMask(pid, "SigIgn") & Bit(SIGINT));
    QVERIFY(!(SignalMask(pid, "SigCgt") & Bit(SIGINT)));

    // Were SIGINT taken, its byte would reach the loop first and the exit
    // status would be 130.
    QVERIFY(::kill(static_cast<pid_t>(pid), SIGINT) == 0);
    QVERIFY(::kill(static_cast<pid_t>(pid), SIGTERM) == 0);
    QVERIFY2(program.waitForFinished(20000), "the program did not end on SIGTERM");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + SIGTERM);
    QCOMPARE(storedTitle(home), QStringLiteral("Chart Title"));
#endif
}

QTEST_GUILESS_MAIN(TstSignalQuit)
#include "tst_signalquit.moc"
