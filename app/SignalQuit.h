// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <memory>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP (Ctrl+C in a terminal, the desktop session
// ending, the terminal closing) into a normal end of the event loop, so that
// main unwinds as after a close and the dialog's destructor still stores the
// chart title. The handler only writes the signal's number into a socket; the
// loop reads it and exits with 128 + that number, the status a shell reports
// for the signal. Once the loop has ended, nothing reads the socket any more,
// so a signal then ends the process at once with that same status. A second
// signal of the same kind finds the default action again and ends the process
// at once, should the shutdown itself hang. Signals that the process was
// started with ignored (nohup, a background job) stay ignored. Where there
// are no POSIX signals this does nothing.
//
// Construct it once, after the application object and before anything whose
// destructor must run; it restores the previous handlers when it ends.
class SignalQuit
{
public:
    SignalQuit();
    ~SignalQuit();

    SignalQuit(const SignalQuit &) = delete;
    SignalQuit &operator=(const SignalQuit &) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier;
};
