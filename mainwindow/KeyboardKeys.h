#pragma once
// Keys named by where they sit on the keyboard, so that the letter commands
// work whatever layout is active.

class QKeyEvent;

// The key a press names: Qt's key code, except that a letter key typed under
// a layout without Latin letters (Russian, say) gives the Latin letter printed
// on the same key, Qt::Key_A .. Qt::Key_Z, found from its hardware code.
int LayoutFreeKey(const QKeyEvent& event);
