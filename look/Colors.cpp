#include "Colors.h"

#include <QGuiApplication>
#include <array>

namespace {

struct SystemEntry {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The classic system colour indexes, each mapped to the palette entry that
// plays the same part on this desktop.
constexpr std::array<SystemEntry, 31> kSystemColors{{
    {QPalette::Active, QPalette::Mid},              // 0 scroll bar
    {QPalette::Active, QPalette::Dark},             // 1 desktop
    {QPalette::Active, QPalette::Highlight},        // 2 active caption
    {QPalette::Inactive, QPalette::Mid},            // 3 inactive caption
    {QPalette::Active, QPalette::Window},           // 4 menu
    {QPalette::Active, QPalette::Base},             // 5 window
    {QPalette::Active, QPalette::Shadow},           // 6 window frame
    {QPalette::Active, QPalette::WindowText},       // 7 menu text
    {QPalette::Active, QPalette::Text},             // 8 window text
    {QPalette::Active, QPalette::HighlightedText},  // 9 caption text
    {QPalette::Active, QPalette::Window},           // 10 active border
    {QPalette::Inactive, QPalette::Window},         // 11 inactive border
    {QPalette::Active, QPalette::Dark},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},        // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},  // 14 highlighted text
    {QPalette::Active, QPalette::Button},           // 15 button face
    {QPalette::Active, QPalette::Dark},             // 16 button shadow
    {QPalette::Disabled, QPalette::WindowText},     // 17 grey text
    {QPalette::Active, QPalette::ButtonText},       // 18 button text
    {QPalette::Inactive, QPalette::WindowText},     // 19 inactive caption text
    {QPalette::Active, QPalette::Light},            // 20 button highlight
    {QPalette::Active, QPalette::Shadow},           // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},      // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},      // 24 info background
    {QPalette::Active, QPalette::Window},           // 25 unused
    {QPalette::Active, QPalette::Link},             // 26 hot light
    {QPalette::Active, QPalette::Highlight},        // 27 gradient active caption
    {QPalette::Inactive, QPalette::Mid},            // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},        // 29 menu highlight
    {QPalette::Active, QPalette::Window},           // 30 menu bar
}};

}  // namespace

TColor ColorToRGB(TColor color) { return ColorToRGB(color, QGuiApplication::palette()); }

TColor ColorToRGB(TColor color, const QPalette& palette) {
    if (!IsSystemColor(color)) return color & 0x00FFFFFFu;
    const unsigned index = color & 0xFF;
    // An index the desktop does not know reads as black, as it does elsewhere.
    if (index >= kSystemColors.size()) return clBlack;
    const SystemEntry entry = kSystemColors[index];
    return FromQColor(palette.color(entry.group, entry.role));
}

QColor ToQColor(TColor color) { return ToQColor(color, QGuiApplication::palette()); }

QColor ToQColor(TColor color, const QPalette& palette) {
    const TColor plain = ColorToRGB(color, palette);
    return QColor(plain & 0xFF, plain >> 8 & 0xFF, plain >> 16 & 0xFF);
}

TColor FromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return RGBColor(rgb.red(), rgb.green(), rgb.blue());
}
