// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct xcb_connection_t;

// The window as a user meets it, from a connection of its own to the X
// server and a thread of its own: it types a key through XTEST, as the
// keyboard would, and reads the window's pixels back from the server until
// they show what is expected. So it sees what an in-process measurement
// cannot: the server's delivery of the key, the program's event loop waking,
// every paint and flush on the way and the server drawing what was flushed.
class DisplayProbe
{
public:
    struct Area
    {
        std::uint32_t window = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    using Pixels = std::vector<std::uint8_t>;
    using Clock = std::chrono::steady_clock;

    // Null when there is no X server or it has no XTEST.
    static std::unique_ptr<DisplayProbe> open();

    DisplayProbe(const DisplayProbe &) = delete;
    DisplayProbe &operator=(const DisplayProbe &) = delete;
    DisplayProbe(DisplayProbe &&) = delete;
    DisplayProbe &operator=(DisplayProbe &&) = delete;
    ~DisplayProbe();

    // The area's pixels as the server holds them now.
    Pixels read(const Area &area) const;
    // The key's code on this server, 0 when it has none.
    std::uint8_t keycode(std::uint32_t keysym) const;
    void pressKey(std::uint8_t keycode);
    void releaseKey(std::uint8_t keycode);
    void movePointer(std::uint32_t window, int x, int y);

    // On the probe's thread: presses `keycode` and reads `area` back until it
    // equals `expected` (or a second has passed), then calls `done` with the
    // time from just before the key to the read that matched (none when it
    // never did). `done` runs on the probe's thread.
    void measureKey(std::uint8_t keycode, const Area &area, Pixels expected,
                    std::function<void(std::optional<Clock::duration>)> done);

private:
    explicit DisplayProbe(xcb_connection_t *connection);
    void fakeKey(std::uint8_t type, std::uint8_t keycode);
    void run();

    struct Job
    {
        std::uint8_t keycode = 0;
        Area area;
        Pixels expected;
        std::function<void(std::optional<Clock::duration>)> done;
    };

    struct Disconnect
    {
        void operator()(xcb_connection_t *connection) const;
    };
    std::unique_ptr<xcb_connection_t, Disconnect> connection;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Job> job;
    bool stopping = false;
    std::thread worker;
};
