// SPDX-License-Identifier: MIT
// Writes the Windows program's icon, the cure picture at each size given, as one .ico
// file. Built and run on the build machine, not for Windows: the resource compiler
// then puts the file into the program.
//
// Every size up to 64 is a 32-bit image with its alpha, which Windows uses since XP, and
// a 1-bit mask for what asks for one (set where the picture is fully transparent). The
// 256-pixel one is a PNG, as Windows' own are since Vista: uncompressed it would be a
// quarter of a megabyte of the program.
#include "trainer/picture/PictureScaling.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

class Bytes {
public:
    void U8(unsigned value) { data_.push_back(static_cast<char>(value & 0xFFu)); }
    void U16(unsigned value) {
        U8(value);
        U8(value >> 8);
    }
    void U32(std::uint32_t value) {
        U16(value & 0xFFFFu);
        U16(value >> 16);
    }
    void Append(const Bytes& other) {
        data_.insert(data_.end(), other.data_.begin(), other.data_.end());
    }
    void BigEndian32(std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            U8(value >> shift);
        }
    }
    void Text(const char* text) {
        for (; *text != '\0'; ++text) {
            U8(static_cast<unsigned char>(*text));
        }
    }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(data_.size()); }
    const std::vector<char>& Data() const { return data_; }

private:
    std::vector<char> data_;
};

// The image of one size as the icon file keeps it: a BITMAPINFOHEADER, the colours
// from the bottom row up, then the mask.
Bytes IconImage(int size) {
    const std::vector<std::uint32_t> pixels = trainer::CureIcon(size);
    const unsigned maskStride = static_cast<unsigned>((size + 31) / 32 * 4);
    const auto colourBytes = static_cast<std::uint32_t>(size * size * 4);
    const auto maskBytes = static_cast<std::uint32_t>(maskStride * static_cast<unsigned>(size));
    Bytes image;
    image.U32(40);
    image.U32(static_cast<std::uint32_t>(size));
    image.U32(static_cast<std::uint32_t>(size * 2)); // the colours and the mask
    image.U16(1);
    image.U16(32);
    image.U32(0); // BI_RGB
    image.U32(colourBytes + maskBytes);
    for (int unused = 0; unused < 4; ++unused) {
        image.U32(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            image.U32(pixels[static_cast<std::size_t>(y * size + x)]); // B, G, R, A in memory
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        std::vector<unsigned> row(maskStride, 0);
        for (int x = 0; x < size; ++x) {
            if ((pixels[static_cast<std::size_t>(y * size + x)] >> 24) == 0) {
                row[static_cast<std::size_t>(x / 8)] |= 0x80u >> (x % 8);
            }
        }
        for (const unsigned byte : row) {
            image.U8(byte);
        }
    }
    return image;
}

// One PNG chunk: its length, type and data, and the CRC of type and data.
void PngChunk(Bytes& png, const char* type, const Bytes& data) {
    png.BigEndian32(data.Size());
    Bytes typed;
    typed.Text(type);
    typed.Append(data);
    png.Append(typed);
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.Data().data());
    png.BigEndian32(static_cast<std::uint32_t>(crc32(0, bytes, typed.Size())));
}

Bytes PngImage(int size) {
    const std::vector<std::uint32_t> pixels = trainer::CureIcon(size);
    // Each row: filter type 0 (none), then R, G, B, A.
    std::vector<Bytef> raw;
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);
        for (int x = 0; x < size; ++x) {
            const std::uint32_t argb = pixels[static_cast<std::size_t>(y * size + x)];
            for (const int shift : {16, 8, 0, 24}) {
                raw.push_back(static_cast<Bytef>((argb >> shift) & 0xFFu));
            }
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<Bytef> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        std::fprintf(stderr, "cannot compress the %d-pixel image\n", size);
        std::exit(1);
    }
    Bytes png;
    // The signature: \x89 P N G \r \n \x1A \n.
    for (const unsigned byte : {0x89u, 0x50u, 0x4Eu, 0x47u, 0x0Du, 0x0Au, 0x1Au, 0x0Au}) {
        png.U8(byte);
    }
    Bytes header;
    header.BigEndian32(static_cast<std::uint32_t>(size));
    header.BigEndian32(static_cast<std::uint32_t>(size));
    header.U8(8); // bits per channel
    header.U8(6); // RGBA
    header.U8(0);
    header.U8(0);
    header.U8(0);
    PngChunk(png, "IHDR", header);
    Bytes data;
    for (uLongf index = 0; index < packedSize; ++index) {
        data.U8(packed[index]);
    }
    PngChunk(png, "IDAT", data);
    PngChunk(png, "IEND", Bytes());
    return png;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.ico SIZE...\n", argv[0]);
        return 2;
    }
    std::vector<int> sizes;
    for (int index = 2; index < argc; ++index) {
        const int size = std::atoi(argv[index]);
        if (size < 16 || size > 256) {
            std::fprintf(stderr, "%s: size %s is not between 16 and 256\n", argv[0], argv[index]);
            return 2;
        }
        sizes.push_back(size);
    }
    std::vector<Bytes> images;
    for (const int size : sizes) {
        images.push_back(size == 256 ? PngImage(size) : IconImage(size));
    }
    Bytes file;
    file.U16(0);
    file.U16(1); // an icon
    file.U16(static_cast<unsigned>(sizes.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(sizes.size());
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const unsigned side = sizes[index] == 256 ? 0 : static_cast<unsigned>(sizes[index]);
        file.U8(side);
        file.U8(side);
        file.U8(0); // no palette
        file.U8(0);
        file.U16(1);
        file.U16(32);
        file.U32(images[index].Size());
        file.U32(offset);
        offset += images[index].Size();
    }
    for (const Bytes& image : images) {
        file.Append(image);
    }
    std::ofstream out(argv[1], std::ios::binary);
    out.write(file.Data().data(), static_cast<std::streamsize>(file.Size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
