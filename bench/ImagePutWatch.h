// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Learns through the X RECORD extension when a program hands the X server the
// pictures of its windows: every client that connects from now on is watched
// for the requests that put an image on a drawable (the core PutImage and
// MIT-SHM's ShmPutImage). So a first frame is seen when its pixels reach the
// server. (The DAMAGE extension cannot tell: it also reports a window that its
// owner has not drawn yet as damaged when the window manager moves it.)
class ImagePutWatch
{
public:
    using Clock = std::chrono::steady_clock;

    ImagePutWatch();
    ~ImagePutWatch();
    ImagePutWatch(const ImagePutWatch &) = delete;
    ImagePutWatch &operator=(const ImagePutWatch &) = delete;

    // False when there is no X server or it lacks the extension.
    bool available() const { return m_available; }

    // When the images put on the window had first covered all its width x height.
    std::optional<Clock::time_point> wholeWindowPut(xcb_window_t window, int width, int height) const;

private:
    struct Put {
        Clock::time_point when;
        int x;
        int y;
        int width;
        int height;
    };

    void readRecords();
    void takeRequests(const std::uint8_t *data, std::size_t size, Clock::time_point when);

    xcb_connection_t *m_control = nullptr;
    xcb_connection_t *m_data = nullptr;
    std::uint32_t m_context = 0;
    int m_shmOpcode = -1;
    bool m_available = false;
    std::promise<void> m_started;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    std::map<xcb_drawable_t, std::vector<Put>> m_puts;
};
