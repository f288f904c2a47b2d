#pragma once
// Colour values as the game keeps them everywhere (state, settings, dialogs):
// 0x00BBGGRR, red in the lowest byte. A value with the top bit set names a
// system colour (its low byte is the index), resolved through the palette
// whenever its channels are needed. QColor appears only at painting.
// Our own system colours are 0xFF000000 | index, the form settings files of
// the game have always held (clBtnFace is -16777201 read as a signed 32-bit
// integer); any value with the top bit set is read the same way.

#include <QColor>
#include <QPalette>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor RGBColor(int red, int green, int blue) {
    return TColor(red & 0xFF) | TColor(green & 0xFF) << 8 | TColor(blue & 0xFF) << 16;
}
constexpr TColor SystemColor(int index) { return 0xFF000000u | TColor(index & 0xFF); }
constexpr bool IsSystemColor(TColor color) { return (color & 0x80000000u) != 0; }

constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clOlive = RGBColor(128, 128, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clAqua = RGBColor(0, 255, 255);

// The plain colour a value stands for now: system colours are looked up in
// `palette` (the application's palette when none is given); plain colours
// come back with their top byte cleared.
TColor ColorToRGB(TColor color);
TColor ColorToRGB(TColor color, const QPalette& palette);

// Channels of the plain colour a value stands for.
inline int RedOf(TColor color) { return ColorToRGB(color) & 0xFF; }
inline int GreenOf(TColor color) { return ColorToRGB(color) >> 8 & 0xFF; }
inline int BlueOf(TColor color) { return ColorToRGB(color) >> 16 & 0xFF; }

QColor ToQColor(TColor color);
QColor ToQColor(TColor color, const QPalette& palette);
// The plain value of a QColor (alpha dropped).
TColor FromQColor(const QColor& color);
