// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#include "DisplayProbe.h"

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sched.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The XTEST extension by hand: its client library's headers are not part of
// the build, and one request of it is all the probe sends.
xcb_extension_t xtestExtension = {"XTEST", 0};
constexpr std::uint8_t kXTestFakeInput = 2;

// The request exactly as it goes over the wire, so the order and sizes of the fields are fixed.
// Each field falls on its natural alignment and the compiler adds no padding: 8 bytes up to pad0,
// 4 for time, 4 for root, 8 for pad1, 4 for the coordinates, 7 for pad2 and 1 for deviceId make
// 36.
struct FakeInputRequest
{
    // Both opcodes and the length stay zero here, as xcb_send_request fills them in. The length
    // counts units of four bytes, so it becomes 9.
    std::uint8_t majorOpcode = 0;
    std::uint8_t minorOpcode = 0;
    std::uint16_t length = 0;
    std::uint8_t type = 0;
    std::uint8_t detail = 0;
    std::uint8_t pad0[2] = {};
    // Zero, which for this request means no delay before the event.
    std::uint32_t time = XCB_CURRENT_TIME;
    xcb_window_t root = XCB_NONE;
    std::uint8_t pad1[8] = {};
    std::int16_t rootX = 0;
    std::int16_t rootY = 0;
    std::uint8_t pad2[7] = {};
    std::uint8_t deviceId = 0;
};
static_assert(sizeof(FakeInputRequest) == 36, "the XTEST FakeInput request is 36 bytes");

template<typename Reply>
struct Freed
{
    void operator()(Reply *reply) const { std::free(reply); } // NOLINT: xcb's replies are malloc'd
};
template<typename Reply>
using ReplyPtr = std::unique_ptr<Reply, Freed<Reply>>;

} // namespace

void DisplayProbe::Disconnect::operator()(xcb_connection_t *c) const
{
    xcb_disconnect(c);
}

std::unique_ptr<DisplayProbe> DisplayProbe::open()
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for, and the
    // failed connection still has to be released.
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return nullptr;
    }
    // Waits for the server's answer the first time. The reply belongs to xcb's cache and must not
    // be freed.
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(c, &xtestExtension);
    if (xtest == nullptr || xtest->present == 0) {
        xcb_disconnect(c);
        return nullptr;
    }
    return std::unique_ptr<DisplayProbe>(new DisplayProbe(c));
}

// The thread enters run() during construction, so the members it uses have to be declared before
// worker.
DisplayProbe::DisplayProbe(xcb_connection_t *c)
    : connection(c)
    , worker([this] { run(); })
{}

DisplayProbe::~DisplayProbe()
{
    {
        // Set under the mutex so that the change cannot fall between the worker's test of the
        // condition and its going to sleep, where the wake-up would be lost.
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // A measurement under way is finished first, which can take about a second. The connection
    // must stay open until then.
    worker.join();
}

DisplayProbe::Pixels DisplayProbe::read(const Area &area) const
{
    const xcb_get_image_cookie_t cookie = xcb_get_image(
        connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, area.window, static_cast<std::int16_t>(area.x),
        static_cast<std::int16_t>(area.y), static_cast<std::uint16_t>(area.width),
        static_cast<std::uint16_t>(area.height), ~0U);
    const ReplyPtr<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(connection.get(), cookie, nullptr));
    // A failed request, for instance for an unmapped window, gives an empty result.
    if (!reply)
        return {};
    const std::uint8_t *data = xcb_get_image_data(reply.get());
    return {data, data + xcb_get_image_data_length(reply.get())};
}

// Returns 0 when no key carries the keysym, which is unambiguous because X keycodes start at 8.
std::uint8_t DisplayProbe::keycode(std::uint32_t keysym) const
{
    const xcb_setup_t *setup = xcb_get_setup(connection.get());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const ReplyPtr<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
        connection.get(),
        xcb_get_keyboard_mapping(connection.get(), setup->min_keycode,
                                 static_cast<std::uint8_t>(count)),
        nullptr));
    if (!reply)
        return 0;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int perCode = reply->keysyms_per_keycode;
    // The table holds perCode entries for each key. With 7 per key and a lowest keycode of 8, a
    // match at entry 212 is key 30, column 2, and returns 38. Any column counts, including shifted
    // ones.
    for (int code = 0; code < count; ++code)
        for (int i = 0; i < perCode; ++i)
            if (keysyms[code * perCode + i] == keysym)
                return static_cast<std::uint8_t>(setup->min_keycode + code);
    return 0;
}

void DisplayProbe::fakeKey(std::uint8_t type, std::uint8_t keycode)
{
    FakeInputRequest request;
    request.type = type;
    request.detail = keycode;
    // xcb writes the request's header into the two vectors before the ones given.
    iovec parts[4] = {};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    // Two vectors, the request and an empty one for padding, which 36 bytes do not need. The final
    // 1 says that no reply follows.
    const xcb_protocol_request_t protocol = {2, &xtestExtension, kXTestFakeInput, 1};
    xcb_send_request(connection.get(), 0, &parts[2], &protocol);
    xcb_flush(connection.get());
}

void DisplayProbe::pressKey(std::uint8_t keycode)
{
    fakeKey(XCB_KEY_PRESS, keycode);
}

void DisplayProbe::releaseKey(std::uint8_t keycode)
{
    fakeKey(XCB_KEY_RELEASE, keycode);
}

void DisplayProbe::movePointer(std::uint32_t window, int x, int y)
{
    xcb_warp_pointer(connection.get(), XCB_NONE, window, 0, 0, 0, 0, static_cast<std::int16_t>(x),
                     static_cast<std::int16_t>(y));
    // Only a round trip: the server handles requests in order, so once this reply is here the
    // pointer has moved.
    ReplyPtr<xcb_get_input_focus_reply_t>(xcb_get_input_focus_reply(
        connection.get(), xcb_get_input_focus(connection.get()), nullptr));
}

// Returns at once; done is called later on the worker thread. There is a single job slot, so wait
// for done before the next call. The expected pixels must not be empty, as a failed read would
// equal them.
void DisplayProbe::measureKey(std::uint8_t keycode, const Area &area, Pixels expected,
                              std::function<void(std::optional<Clock::duration>)> done)
{
    {
        const std::lock_guard lock(mutex);
        job = Job{keycode, area, std::move(expected), std::move(done)};
    }
    wake.notify_all();
}

void DisplayProbe::run()
{
    // The eye is not on the program's cores: with the process pinned
    // (taskset), the probe's reads run on the other cores, if there are any.
    cpu_set_t program;
    CPU_ZERO(&program);
    if (sched_getaffinity(0, sizeof program, &program) == 0) {
        cpu_set_t others;
        CPU_ZERO(&others);
        // sysconf returns -1 on failure, which unclamped would turn into a huge count.
        const auto online = static_cast<std::size_t>(std::max(0L, sysconf(_SC_NPROCESSORS_ONLN)));
        for (std::size_t cpu = 0; cpu < online && cpu < CPU_SETSIZE; ++cpu)
            if (!CPU_ISSET(cpu, &program))
                CPU_SET(cpu, &others);
        // Affects this thread alone. On four processors with the process pinned to 0 and 1, the
        // probe moves to 2 and 3; unpinned, the set is empty and nothing changes.
        if (CPU_COUNT(&others) > 0)
            sched_setaffinity(0, sizeof others, &others);
    }
    for (;;) {
        Job current;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || job.has_value(); });
            if (stopping)
                return;
            // Taken out under the lock and run without it, so that neither measureKey nor the
            // destructor has to wait for the mutex during a measurement.
            current = std::move(*job);
            job.reset();
        }
        const Clock::time_point start = Clock::now();
        pressKey(current.keycode);
        std::optional<Clock::duration> took;
        // Each read is a round trip that the server answers between the
        // program's requests; a short pause keeps the probe from taking the
        // cores the program runs on.
        while (Clock::now() - start < std::chrono::seconds(1)) {
            if (read(current.area) == current.expected) {
                // Includes sending the key press and the last read, so the result is no finer than
                // one read plus the pause.
                took = Clock::now() - start;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        // Empty when the pixels did not match within a second. The key is still down at this
        // point; releasing it is left to releaseKey.
        current.done(took);
    }
}
