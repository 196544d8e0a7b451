// SPDX-License-Identifier: MIT
#include "trainer/text/Windows1251.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace trainer {

namespace {

constexpr char kUnmapped = '?';

// Code points of the bytes 0x80 to 0xBF; 0 where the code page has no character (0x98).
// From 0xC0 on the code page is the Cyrillic block А..я in order.
constexpr std::array<char32_t, 0x40> kSpecials{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

constexpr char32_t kCyrillicFirst = 0x0410; // А, byte 0xC0
constexpr char32_t kCyrillicLast = 0x044F;  // я, byte 0xFF

char ToByte(unsigned value) {
    return static_cast<char>(static_cast<unsigned char>(value));
}

char EncodeCodePoint(char32_t codePoint) {
    if (codePoint < 0x80) {
        return ToByte(codePoint);
    }
    if (codePoint >= kCyrillicFirst && codePoint <= kCyrillicLast) {
        return ToByte(0xC0 + (codePoint - kCyrillicFirst));
    }
    for (std::size_t index = 0; index < kSpecials.size(); ++index) {
        if (kSpecials[index] == codePoint) {
            return ToByte(0x80 + static_cast<unsigned>(index));
        }
    }
    return kUnmapped;
}

struct Decoded {
    bool valid;
    char32_t codePoint;
    std::size_t length; // bytes consumed; for an invalid sequence, its maximal bad prefix
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// One UTF-8 sequence at the start of `text` (not empty), strictly: no overlong forms,
// no surrogates, nothing above U+10FFFF.
Decoded DecodeOne(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {true, lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return {false, 0, 1};
    }
    for (std::size_t index = 1; index < length; ++index) {
        if (index >= text.size() || !IsContinuation(static_cast<unsigned char>(text[index]))) {
            return {false, 0, index};
        }
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[index]) & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || codePoint > 0x10FFFF || surrogate) {
        return {false, 0, length};
    }
    return {true, codePoint, length};
}

} // namespace

std::string ToWindows1251(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded decoded = DecodeOne(utf8);
        bytes += decoded.valid ? EncodeCodePoint(decoded.codePoint) : kUnmapped;
        utf8.remove_prefix(decoded.length);
    }
    return bytes;
}

} // namespace trainer
