// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <cstdint>
#include <memory>

class QImage;
class QWidget;
struct xcb_connection_t;

// A bar's two looks, all filled and all empty, kept by the X server as pixmaps, and
// shown in the bar's own native window a run of columns at a time: left of the fill's
// edge from the filled look, right of it from the empty one.
//
// A cast bar's fill moves by a column every few ticks for as long as it casts. Drawn
// through Qt, each such column costs the whole repaint machinery (the backing store,
// a painter, the text, the flush); copied from pixmaps the server already holds, it
// costs one small request. The looks change only with the text, the size or the
// scaling, a few times a cast.
class X11BarSurface {
public:
    // A surface for `widget`'s native window, which it creates if need be; nothing
    // where the program does not run on X11, or where the window's pixels are not laid
    // out as QImage::Format_RGB32's (a 24-bit true-colour visual, 32 bits a pixel, in
    // this machine's byte order), which the looks are uploaded in.
    static std::unique_ptr<X11BarSurface> For(QWidget& widget);
    // Whether For is likely to make one: the program runs on X11 and its windows take
    // the screen's own visual, which suits. Asked before the widget has a window.
    static bool Likely();

    ~X11BarSurface();
    X11BarSurface(const X11BarSurface&) = delete;
    X11BarSurface& operator=(const X11BarSurface&) = delete;

    // Both looks in device pixels, of the same size, in QImage::Format_RGB32, for
    // `window`, the bar's window as it is now (Qt makes it anew when the flags of the
    // window it lies in change).
    void SetLooks(std::uintptr_t window, const QImage& filled, const QImage& empty);
    bool HasLooksOf(QSize deviceSize) const { return looksSize_ == deviceSize; }

    // Shows device columns [from, to) of `window` with the fill's edge at `edge`.
    void Show(std::uintptr_t window, int from, int to, int edge);

private:
    X11BarSurface(xcb_connection_t* connection, std::uintptr_t window, std::uint8_t depth);
    void Upload(std::uint32_t pixmap, const QImage& look);
    void FreeLooks();

    xcb_connection_t* connection_;
    std::uint8_t depth_;
    std::uint32_t context_ = 0;
    std::uint32_t filled_ = 0;
    std::uint32_t empty_ = 0;
    QSize looksSize_;
};
