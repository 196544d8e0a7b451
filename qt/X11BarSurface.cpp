// SPDX-License-Identifier: MIT
#include "qt/X11BarSurface.h"

#include "qt/X11Connection.h"

#include <QImage>
#include <QSysInfo>
#include <QWidget>
#include <algorithm>

namespace {

using x11::Connection;

const xcb_visualtype_t* Visual(const xcb_setup_t* setup, xcb_visualid_t id, std::uint8_t& depth) {
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
        for (auto d = xcb_screen_allowed_depths_iterator(screen.data); d.rem; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == id) {
                    depth = d.data->depth;
                    return v.data;
                }
            }
        }
    }
    return nullptr;
}

std::uint8_t BitsPerPixel(const xcb_setup_t* setup, std::uint8_t depth) {
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == depth) {
            return f.data->bits_per_pixel;
        }
    }
    return 0;
}

// Whether a pixel of a window of `visualId` is a pixel of QImage::Format_RGB32 as it lies
// in memory; if so, `depth` is the visual's.
bool TakesRgb32(const xcb_setup_t* setup, xcb_visualid_t visualId, std::uint8_t& depth) {
    const xcb_visualtype_t* visual = Visual(setup, visualId, depth);
    const auto serverOrder = QSysInfo::ByteOrder == QSysInfo::LittleEndian
                                 ? XCB_IMAGE_ORDER_LSB_FIRST
                                 : XCB_IMAGE_ORDER_MSB_FIRST;
    return visual != nullptr && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR && depth == 24 &&
           visual->red_mask == 0xff0000 && visual->green_mask == 0x00ff00 &&
           visual->blue_mask == 0x0000ff && BitsPerPixel(setup, depth) == 32 &&
           setup->image_byte_order == serverOrder;
}

} // namespace

bool X11BarSurface::Likely() {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return false;
    }
    // From what the server said when Qt connected: no round trip.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    std::uint8_t depth = 0;
    return screen != nullptr && TakesRgb32(setup, screen->root_visual, depth);
}

std::unique_ptr<X11BarSurface> X11BarSurface::For(QWidget& widget) {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) {
        return nullptr;
    }
    const auto window = static_cast<xcb_window_t>(widget.winId());
    const x11::Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    std::uint8_t depth = 0;
    if (!attributes || !TakesRgb32(xcb_get_setup(connection), attributes->visual, depth)) {
        return nullptr;
    }
    return std::unique_ptr<X11BarSurface>(new X11BarSurface(connection, window, depth));
}

// A context or a pixmap is made for a drawable's screen and depth, and serves any other
// drawable of both, also once the one it was made for is gone.
X11BarSurface::X11BarSurface(xcb_connection_t* connection, std::uintptr_t window,
                             std::uint8_t depth)
    : connection_(connection), depth_(depth) {
    context_ = xcb_generate_id(connection_);
    // Without this, every copy would send back an event saying it exposed nothing, and
    // wake the program for it.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, context_, static_cast<xcb_window_t>(window),
                  XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

X11BarSurface::~X11BarSurface() {
    FreeLooks();
    xcb_free_gc(connection_, context_);
    xcb_flush(connection_);
}

void X11BarSurface::FreeLooks() {
    if (looksSize_.isValid()) {
        xcb_free_pixmap(connection_, filled_);
        xcb_free_pixmap(connection_, empty_);
        looksSize_ = QSize();
    }
}

void X11BarSurface::SetLooks(std::uintptr_t window, const QImage& filled, const QImage& empty) {
    FreeLooks();
    filled_ = xcb_generate_id(connection_);
    empty_ = xcb_generate_id(connection_);
    const auto width = static_cast<std::uint16_t>(filled.width());
    const auto height = static_cast<std::uint16_t>(filled.height());
    const auto screen = static_cast<xcb_window_t>(window);
    xcb_create_pixmap(connection_, depth_, filled_, screen, width, height);
    xcb_create_pixmap(connection_, depth_, empty_, screen, width, height);
    Upload(filled_, filled);
    Upload(empty_, empty);
    looksSize_ = filled.size();
}

void X11BarSurface::Upload(std::uint32_t pixmap, const QImage& look) {
    // A request has a size limit (256 KiB on a server without big requests): a large
    // bar goes up in bands of rows.
    constexpr std::uint32_t kRequestHeader = 24;
    const std::uint32_t limit = xcb_get_maximum_request_length(connection_) * 4 - kRequestHeader;
    const auto stride = static_cast<std::uint32_t>(look.bytesPerLine());
    const int rowsPerBand = std::max(1, static_cast<int>(limit / stride));
    for (int top = 0; top < look.height(); top += rowsPerBand) {
        const int rows = std::min(rowsPerBand, look.height() - top);
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context_,
                      static_cast<std::uint16_t>(look.width()), static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(top), 0, depth_,
                      stride * static_cast<std::uint32_t>(rows), look.constScanLine(top));
    }
}

void X11BarSurface::Show(std::uintptr_t window, int from, int to, int edge) {
    if (!looksSize_.isValid()) {
        return;
    }
    to = std::min(to, looksSize_.width());
    const auto height = static_cast<std::uint16_t>(looksSize_.height());
    const auto copy = [&](std::uint32_t look, int left, int right) {
        if (left < right) {
            xcb_copy_area(connection_, look, static_cast<xcb_window_t>(window), context_,
                          static_cast<std::int16_t>(left), 0, static_cast<std::int16_t>(left), 0,
                          static_cast<std::uint16_t>(right - left), height);
        }
    };
    copy(filled_, std::max(from, 0), std::min(to, edge));
    copy(empty_, std::max(from, edge), to);
    // At once: the program may sleep till the next tick before Qt flushes.
    xcb_flush(connection_);
}
