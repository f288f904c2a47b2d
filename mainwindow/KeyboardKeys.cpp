#include "KeyboardKeys.h"

#include <QKeyEvent>
#include <array>

namespace {

// X and Wayland keycodes (the evdev code + 8; the older xfree86 codes agree
// for the letter keys) of the letters in the usual Latin positions.
struct LetterKey {
    quint32 code;
    int key;
};
constexpr std::array<LetterKey, 26> kLetterKeys{{
    {24, Qt::Key_Q}, {25, Qt::Key_W}, {26, Qt::Key_E}, {27, Qt::Key_R}, {28, Qt::Key_T},
    {29, Qt::Key_Y}, {30, Qt::Key_U}, {31, Qt::Key_I}, {32, Qt::Key_O}, {33, Qt::Key_P},
    {38, Qt::Key_A}, {39, Qt::Key_S}, {40, Qt::Key_D}, {41, Qt::Key_F}, {42, Qt::Key_G},
    {43, Qt::Key_H}, {44, Qt::Key_J}, {45, Qt::Key_K}, {46, Qt::Key_L}, {52, Qt::Key_Z},
    {53, Qt::Key_X}, {54, Qt::Key_C}, {55, Qt::Key_V}, {56, Qt::Key_B}, {57, Qt::Key_N},
    {58, Qt::Key_M},
}};

bool IsLatinLetter(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

}  // namespace

int LayoutFreeKey(const QKeyEvent& event) {
    const int key = event.key();
    // A Latin layout names the letter itself, wherever the layout puts it.
    if (IsLatinLetter(key)) return key;
    // With Ctrl the text is a control character: the key code, a letter of
    // the layout's own alphabet, tells it is a letter key.
    const QString text = event.text();
    const bool letter = (text.size() == 1 && text.at(0).isLetter()) ||
                        (key > 0xff && key <= 0xffff && QChar(char16_t(key)).isLetter());
    if (!letter) return key;
    for (const LetterKey& letter : kLetterKeys)
        if (letter.code == event.nativeScanCode()) return letter.key;
    return key;
}
