#pragma once
// The window's fonts: the classic family where the system has it, otherwise a
// family of similar metrics that also covers Cyrillic.

#include <QFont>

inline QFont GameFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
