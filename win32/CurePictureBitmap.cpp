// SPDX-License-Identifier: MIT
#include "win32/CurePictureBitmap.h"

#include "trainer/picture/CurePicture.h"
#include "trainer/picture/PictureScaling.h"

#include <cstring>
#include <stdexcept>

namespace {

// Blends the cure picture over a face colour once, into a 32-bit bitmap that Draw then copies
// without any alpha. Another colour, look or size therefore needs a new object. Over mixes each
// channel by alpha and adds 127 to round to the nearest: 200 at alpha 128 over 100 gives (25600 +
// 12700 + 127) / 255 = 150.
std::uint32_t Over(std::uint32_t argb, COLORREF face) {
    const std::uint32_t alpha = argb >> 24;
    const auto blend = [alpha](std::uint32_t top, std::uint32_t bottom) {
        return (top * alpha + bottom * (255 - alpha) + 127) / 255;
    };
    const std::uint32_t red = blend((argb >> 16) & 0xFFu, GetRValue(face));
    const std::uint32_t green = blend((argb >> 8) & 0xFFu, GetGValue(face));
    const std::uint32_t blue = blend(argb & 0xFFu, GetBValue(face));
    return (red << 16) | (green << 8) | blue;
}

} // namespace

CurePictureBitmap::CurePictureBitmap(Look look, COLORREF face, int size) : size_(size) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size; // rows from the top, as the pixels are kept
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ == nullptr) {
        throw std::runtime_error("Не удалось создать картинку кнопки");
    }
    auto* pixels = static_cast<std::uint32_t*>(bits);
    const trainer::CurePicturePixels& original = trainer::CurePicture();
    const std::vector<std::uint32_t> picture =
        size == trainer::kCurePictureSize
            ? std::vector<std::uint32_t>(original.begin(), original.end())
            : trainer::ScaledPicture(original, trainer::kCurePictureSize, size);
    // Rows of 32-bit pixels have no padding, so one index runs through the whole bitmap.
    for (std::size_t index = 0; index < picture.size(); ++index) {
        // Greyed before blending, so that the face colour showing through keeps its own hue.
        const std::uint32_t argb =
            look == Look::Greyed ? trainer::GreyedPixel(picture[index]) : picture[index];
        pixels[index] = Over(argb, face);
    }
    GdiFlush();
}

CurePictureBitmap::~CurePictureBitmap() {
    DeleteObject(bitmap_);
}

void CurePictureBitmap::Draw(HDC dc, int x, int y) const {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap_);
    BitBlt(dc, x, y, size_, size_, source, 0, 0, SRCCOPY);
    // The bitmap has to leave the DC before the destructor's DeleteObject, which fails on a
    // selected one.
    SelectObject(source, old);
    DeleteDC(source);
}
