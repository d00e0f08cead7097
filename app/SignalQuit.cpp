// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "app/SignalQuit.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// SIGHUP: the terminal the program was started from has closed.
constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};

// Written by the handler, read by the event loop. A process holds one pair.
int writeEnd = -1;
int readEnd = -1;
std::array<struct sigaction, kSignals.size()> previous{};
std::array<bool, kSignals.size()> installed{};
// Set once the event loop has ended: from then on no one reads the socket, so
// a signal ends the process itself.
std::atomic<bool> loopEnded{false};
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

extern "C" void OnQuitSignal(int signo)
{
    // Only async-signal-safe calls here. A full socket (signals arriving faster
    // than the loop reads) drops the byte: one pending quit is enough.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    // Checked after the write: either the loop's end drains this byte or the
    // flag is already set here, so no signal falls between the two.
    if (loopEnded.load())
        ::_exit(128 + signo);
    errno = savedErrno;
}

void CloseOnExecNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

} // namespace

SignalQuit::SignalQuit()
{
    Q_ASSERT(writeEnd < 0); // one per process
    std::array<int, 2> fds{-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds.data()) != 0)
        return; // the signals keep their default action
    writeEnd = fds[0];
    readEnd = fds[1];
    CloseOnExecNonBlocking(writeEnd);
    CloseOnExecNonBlocking(readEnd);

    notifier = std::make_unique<QSocketNotifier>(readEnd, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [] {
        unsigned char signo = 0;
        if (::read(readEnd, &signo, 1) == 1)
            QCoreApplication::exit(128 + signo);
    });
    Q_ASSERT(QCoreApplication::instance()); // constructed after the application object
    // A signal that came after the loop's last look at the socket would wait
    // there unread, and the shutdown (storing the title) would carry on as if
    // it had never come.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, notifier.get(),
                     [] {
                         loopEnded.store(true);
                         unsigned char signo = 0;
                         if (::read(readEnd, &signo, 1) == 1)
                             ::_exit(128 + signo);
                     });

    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction old
        {
        };
        if (::sigaction(kSignals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue; // started ignored (nohup, a background job): keep it so
        struct sigaction action
        {
        };
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
        installed[i] = ::sigaction(kSignals[i], &action, &previous[i]) == 0;
    }
}

SignalQuit::~SignalQuit()
{
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (installed[i])
            ::sigaction(kSignals[i], &previous[i], nullptr);
        installed[i] = false;
    }
    notifier.reset();
    if (writeEnd >= 0) {
        ::close(writeEnd);
        ::close(readEnd);
    }
    writeEnd = -1;
    readEnd = -1;
    loopEnded.store(false);
}

#else

#include <QSocketNotifier>

SignalQuit::SignalQuit() = default;
SignalQuit::~SignalQuit() = default;

#endif
