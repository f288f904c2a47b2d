#pragma once
// The table as assistive tools see it: a pane named "стол" whose first
// nineteen children are the piles, named in Russian, the one under the
// keyboard's mark holding the focus; the commentary line is a status text.

class TForm1;

// Registers the interfaces with Qt once; `form` answers for its own table.
void InstallTableAccessibility();
// Tells assistive tools that the pile under the mark (or the place a held run
// would go) has the focus, with what lies there.
void AnnounceCursorPile(TForm1& form);
