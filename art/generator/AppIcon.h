#pragma once
// The program's icon, for the desktop's menu and the window's title bar.

#include <QImage>

// The icon drawn at `size` x `size` pixels.
QImage DrawAppIcon(int size);
