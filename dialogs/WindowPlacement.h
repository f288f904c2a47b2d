#pragma once
// Small helpers for the look and place of the game's dialogs.

class QWidget;

// Moves a top-level window to the middle of the screen it is on.
void CentreOnScreen(QWidget* window);

#include "Fonts.h"  // FontOf, shared with the main window
