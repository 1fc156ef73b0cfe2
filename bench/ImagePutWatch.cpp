// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/ImagePutWatch.h"

#include <xcb/record.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// Records the image requests of X clients and works out when they had filled a window. The
// constructor sets up a recording context on one connection and starts a thread that reads the
// records from a second one, because the enabling request keeps that connection busy with replies
// until the context is disabled. The thread sorts each image by its drawable into a map, which
// wholeWindowPut reads under the same mutex. The destructor must stop the recording before it
// joins the thread.
template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Lets the compiler deduce the reply's type; a null reply gives an empty pointer that tests false.
template<typename T>
Reply<T> reply(T *raw)
{
    return Reply<T>(raw, &std::free);
}

// Kinds of recorded elements: a client's requests, and the marks that recording has begun and ended.
constexpr std::uint8_t FromClient = 1;
constexpr std::uint8_t StartOfData = 4;
constexpr std::uint8_t EndOfData = 5;

constexpr std::uint8_t PutImageOpcode = 72;
constexpr std::uint8_t ShmPutImageRequest = 3;

// Fields of a request as its client wrote them (the same machine, so the same byte order).
std::uint16_t card16(const std::uint8_t *at)
{
    std::uint16_t value;
    // Copied bytewise, as the data need not be aligned for the wider type.
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint32_t card32(const std::uint8_t *at)
{
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// Positions are signed: the bytes FF FF mean -1, not 65535.
std::int16_t int16(const std::uint8_t *at)
{
    return std::int16_t(card16(at));
}
}

// Each early return leaves the watch unavailable and without a thread, which the destructor allows
// for.
ImagePutWatch::ImagePutWatch()
    : m_control(xcb_connect(nullptr, nullptr))
    , m_data(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(m_control) || xcb_connection_has_error(m_data))
        return;
    const xcb_query_extension_reply_t *const record = xcb_get_extension_data(m_control, &xcb_record_id);
    if (!record || !record->present)
        return;
    const auto version = reply(xcb_record_query_version_reply(m_control, xcb_record_query_version(m_control, 1, 13), nullptr));
    if (!version)
        return;
    const char shm[] = "MIT-SHM";
    const auto shmExtension = reply(xcb_query_extension_reply(m_control, xcb_query_extension(m_control, std::strlen(shm), shm), nullptr));
    // Otherwise the opcode stays -1, which no request's first byte can equal.
    if (shmExtension && shmExtension->present)
        m_shmOpcode = shmExtension->major_opcode;

    xcb_record_range_t range{};
    range.core_requests = {PutImageOpcode, PutImageOpcode};
    if (m_shmOpcode >= 0)
        range.ext_requests = {{std::uint8_t(m_shmOpcode), std::uint8_t(m_shmOpcode)}, {ShmPutImageRequest, ShmPutImageRequest}};
    const xcb_record_client_spec_t clients = XCB_RECORD_CS_FUTURE_CLIENTS;
    m_context = xcb_generate_id(m_control);
    const auto created = xcb_record_create_context_checked(m_control, m_context, 0, 1, 1, &clients, &range);
    // The check gives null on success, so a reply here is an error, and it is freed as well.
    if (reply(xcb_request_check(m_control, created)))
        return;
    std::future<void> started = m_started.get_future();
    m_reader = std::thread(&ImagePutWatch::readRecords, this);
    // Waits for the mark that recording has begun, so that a client started afterwards is not
    // missed. After a timeout the thread still runs, and the destructor joins it.
    m_available = started.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

ImagePutWatch::~ImagePutWatch()
{
    if (m_reader.joinable()) {
        // Ends the stream of records; the reader sees its last reply and stops.
        xcb_record_disable_context(m_control, m_context);
        // Without the flush the request could stay in xcb's buffer and the join would wait
        // forever.
        xcb_flush(m_control);
        m_reader.join();
    }
    // Only after the join, since the reader uses this connection until it ends.
    xcb_disconnect(m_data);
    xcb_disconnect(m_control);
}

// Goes through the images in order of arrival. For a 4 x 2 window, a 4 x 1 image at y 0 leaves 4
// of 8 pixels, and one at y 1 leaves none, so the second one's time is returned.
std::optional<ImagePutWatch::Clock::time_point> ImagePutWatch::wholeWindowPut(xcb_window_t window, int width, int height) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_puts.find(window);
    if (found == m_puts.end())
        return std::nullopt;
    // Which of the window's pixels the images put so far have covered.
    std::vector<bool> covered(std::size_t(width) * std::size_t(height));
    std::size_t left = covered.size();
    for (const Put &put : found->second) {
        // Clipped to the window: an image at x -2 with width 5 covers columns 0 to 2.
        for (int y = std::max(put.y, 0); y < std::min(put.y + put.height, height); ++y) {
            for (int x = std::max(put.x, 0); x < std::min(put.x + put.width, width); ++x) {
                const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
                // Overlapping images must not count a pixel twice, or the window would seem full
                // too early.
                if (!covered[at]) {
                    covered[at] = true;
                    --left;
                }
            }
        }
        if (left == 0)
            return put.when;
    }
    return std::nullopt;
}

void ImagePutWatch::readRecords()
{
    const xcb_record_enable_context_cookie_t cookie = xcb_record_enable_context(m_data, m_context);
    // One request, many replies: one per recorded element, until the context is disabled.
    while (const auto element = reply(xcb_record_enable_context_reply(m_data, cookie, nullptr))) {
        // Taken before the element is examined, so parsing and waiting for the mutex do not delay
        // it.
        const Clock::time_point when = Clock::now();
        if (element->category == EndOfData)
            return;
        if (element->category == StartOfData)
            m_started.set_value();
        else if (element->category == FromClient)
            takeRequests(xcb_record_enable_context_data(element.get()), std::size_t(xcb_record_enable_context_data_length(element.get())), when);
    }
}

// One element may hold several requests back to back, so this steps from one to the next by their
// lengths.
void ImagePutWatch::takeRequests(const std::uint8_t *data, std::size_t size, Clock::time_point when)
{
    while (size >= 4) {
        // The length counts 4-byte units; 0 means a big request whose length follows.
        std::size_t length = std::size_t(card16(data + 2)) * 4;
        const std::uint8_t *body = data + 4;
        if (length == 0 && size >= 8) {
            length = std::size_t(card32(data + 4)) * 4;
            body = data + 8;
        }
        // Stops at a request that is cut short; a length of 0 would also keep the loop from
        // advancing.
        if (length < 4 || length > size)
            return;
        const std::size_t room = std::size_t(data + length - body);
        std::optional<std::pair<xcb_drawable_t, Put>> put;
        // The last field read ends 16 bytes into the body; for the shared-memory request below it
        // is 24.
        if (data[0] == PutImageOpcode && room >= 16) {
            // drawable, gc, width, height, dst-x, dst-y, ...
            put = {card32(body), Put{when, int16(body + 12), int16(body + 14), card16(body + 8), card16(body + 10)}};
        } else if (int(data[0]) == m_shmOpcode && data[1] == ShmPutImageRequest && room >= 24) {
            // drawable, gc, total width and height, src-x, src-y, src-width, src-height, dst-x, dst-y, ...
            put = {card32(body), Put{when, int16(body + 20), int16(body + 22), card16(body + 16), card16(body + 18)}};
        }
        if (put) {
            // Held for the insertion only, as wholeWindowPut may be reading the map from another
            // thread.
            const std::lock_guard lock(m_mutex);
            m_puts[put->first].push_back(put->second);
        }
        data += length;
        size -= length;
    }
}
