#include "Cp1251.h"

#include <array>
#include <cstdint>

namespace tarlen {
namespace {

// Bytes 0x80..0xBF. Bytes below 0x80 are ASCII; 0xC0..0xFF are А..я in order.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};
constexpr char16_t kCyrillicA = 0x0410;   // А, byte 0xC0
constexpr char16_t kCyrillicYa = 0x044F;  // я, byte 0xFF

char16_t CharOf(uint8_t byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return static_cast<char16_t>(kCyrillicA + (byte - 0xC0));
    return kUpperHalf[byte - 0x80];
}

char ByteOf(char16_t c) {
    if (c < 0x80) return static_cast<char>(c);
    if (c >= kCyrillicA && c <= kCyrillicYa) return static_cast<char>(0xC0 + (c - kCyrillicA));
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
        if (kUpperHalf[i] == c) return static_cast<char>(0x80 + i);
    return kCp1251Replacement;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string FromCp1251(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (char b : bytes) text.push_back(CharOf(static_cast<uint8_t>(b)));
    return text;
}

std::string ToCp1251(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            // A character outside the basic plane is one character, one byte.
            if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
            bytes.push_back(kCp1251Replacement);
        } else {
            bytes.push_back(ByteOf(c));
        }
    }
    return bytes;
}

}  // namespace tarlen
