#pragma once
// Small helpers for the look and place of the game's dialogs.

#include <QFont>
#include <QStringList>

class QWidget;

// Moves a top-level window to the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

// A font of `pixelSize` from the first of `families` the system has; the
// later names stand in where an older family is missing.
QFont FontOf(const QStringList& families, int pixelSize);
