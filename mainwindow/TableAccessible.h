#pragma once
// The table as assistive tools see it: a pane named "стол" whose first
// nineteen children are the piles, named in Russian, the one under the
// keyboard's mark holding the focus; the commentary line is a status text.
// It reads the game from the engine alone.

#include <functional>

class QAccessibleEvent;
class QLabel;
class QWidget;

namespace tarlen {
class TEngine;
}

// Makes `table` the pane of `engine`'s table and `commentary` its status
// line for assistive tools. Call right after the widgets are made, before
// anything asks for their interfaces.
void InstallTableAccessibility(QWidget* table, const tarlen::TEngine& engine);
void InstallCommentaryAccessibility(QLabel* commentary);
// Tells assistive tools what changed on the table since they were last told,
// after the change: the new names and contents of the piles, then, when the
// mark moved (`markMoved`) or the focus went elsewhere, that the pile under
// the mark (or the place a held run would go) has the focus.
void AnnounceTable(QWidget* table, bool markMoved);

// Tests hear the events the table sends instead of the platform.
using TableEventListener = std::function<void(QAccessibleEvent& event)>;
void SetTableEventListener(TableEventListener listener);
