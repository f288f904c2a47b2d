// The colour values every part of the game keeps: 0x00BBGGRR, system colours
// resolved through the palette.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "Colors.h"

namespace {

TEST(Colors, PlainValuesHoldRedInTheLowestByte) {
    EXPECT_EQ(clOlive, 0x00008080u);
    EXPECT_EQ(clNavy, 0x00800000u);
    EXPECT_EQ(RGBColor(1, 2, 3), 0x00030201u);
    EXPECT_EQ(ToQColor(RGBColor(10, 20, 30)), QColor(10, 20, 30));
    EXPECT_EQ(FromQColor(QColor(10, 20, 30, 40)), RGBColor(10, 20, 30));
    EXPECT_EQ(ColorToRGB(0x7F123456u), 0x00123456u);
}

TEST(Colors, SystemColoursFollowThePalette) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(11, 12, 13));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(21, 22, 23));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(31, 32, 33));
    EXPECT_EQ(ColorToRGB(clBtnFace, palette), RGBColor(11, 12, 13));
    EXPECT_EQ(ColorToRGB(clBtnText, palette), RGBColor(21, 22, 23));
    EXPECT_EQ(ColorToRGB(clGrayText, palette), RGBColor(31, 32, 33));
    EXPECT_EQ(ToQColor(clBtnFace, palette), QColor(11, 12, 13));
    // Any value with the top bit set names the system colour of its low byte.
    EXPECT_EQ(clBtnFace, 0xFF00000Fu);
    EXPECT_EQ(ColorToRGB(0x8000000Fu, palette), RGBColor(11, 12, 13));
    // An index no desktop knows reads as black rather than failing.
    EXPECT_EQ(ColorToRGB(SystemColor(200), palette), clBlack);
    // Without a palette the application's is used.
    EXPECT_EQ(ColorToRGB(clBtnFace),
              FromQColor(QGuiApplication::palette().color(QPalette::Button)));
    EXPECT_EQ(RedOf(clYellow), 255);
    EXPECT_EQ(BlueOf(clYellow), 0);
}

}  // namespace
