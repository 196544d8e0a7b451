// SPDX-License-Identifier: MIT
#include "win32/Font.h"

#include <stdexcept>

namespace {

// Never returns null: a failure throws, and the caller owns the handle and must delete it.
HFONT MakeFont(const std::wstring& face, int pixelHeight) {
    // A negative height asks for the character height; a positive one would count the internal
    // leading too and give smaller letters.
    const HFONT font = CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, face.c_str());
    if (font == nullptr) {
        throw std::runtime_error("Не удалось создать шрифт");
    }
    return font;
}

struct GivenFace {
    std::wstring face;
    int charset;
};

// The face and the character set the system really gives for `face` with Cyrillic.
GivenFace FaceGiven(const std::wstring& face, int pixelHeight) {
    const HFONT font = MakeFont(face, pixelHeight);
    HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, font);
    wchar_t given[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, given);
    const int charset = GetTextCharset(screen);
    // The font must be out of the DC before DeleteObject, which fails on a selected one.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return {given, charset};
}

// Both tests are needed: a substitute shows by its name, and a face without Cyrillic by its
// character set. Case is ignored in the name.
bool SystemGives(const std::wstring& face, int pixelHeight) {
    const GivenFace given = FaceGiven(face, pixelHeight);
    return _wcsicmp(given.face.c_str(), face.c_str()) == 0 && given.charset == RUSSIAN_CHARSET;
}

} // namespace

Font::Font(const std::wstring& face, int pixelHeight) : font_(MakeFont(face, pixelHeight)) {}

Font::~Font() {
    DeleteObject(font_);
}

void Font::Remake(const std::wstring& face, int pixelHeight) {
    // Made before the old one is deleted: if MakeFont throws, font_ still holds a valid handle.
    const HFONT made = MakeFont(face, pixelHeight);
    DeleteObject(font_);
    font_ = made;
}

std::wstring DialogFace(UINT dpi) {
    constexpr int kDesignHeight = 11;
    // At 120 dpi, say, the bitmap face is not even probed.
    if (dpi == 96 && SystemGives(L"MS Sans Serif", kDesignHeight)) {
        return L"MS Sans Serif";
    }
    if (SystemGives(L"Microsoft Sans Serif", kDesignHeight)) {
        return L"Microsoft Sans Serif";
    }
    NONCLIENTMETRICSW metrics{};
    // The call needs the structure's size set beforehand.
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != FALSE) {
        return metrics.lfMessageFont.lfFaceName;
    }
    // Reached only when the metrics cannot be read; the mapper then substitutes for this name.
    return L"Microsoft Sans Serif";
}
