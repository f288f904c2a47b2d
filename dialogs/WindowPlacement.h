#pragma once
// Small helpers for the look and place of the game's dialogs.

#include <QMargins>
#include <QRect>

class QWidget;

// Moves a top-level window to the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

// A window's inner bounds read from a file, made to fit `available` (a
// screen's free area) with the window's `frame` around them: no larger than
// it, and moved so that the whole window lies on it.
QRect FitOnScreen(int left, int top, int width, int height, const QMargins& frame,
                  const QRect& available);

// Gives a top-level window inner bounds read from a file, fitted to the
// screen their middle lies on (else the primary screen).
void PlaceOnScreen(QWidget* window, int left, int top, int width, int height);

#include "Fonts.h"  // FontOf, shared with the main window
