#pragma once
// The game's fonts by family lists: the classic family where the system has
// it, else one of similar metrics that also covers Cyrillic.

#include <QFont>
#include <QStringList>

inline const QStringList kSansFamilies{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
inline const QStringList kSerifFamilies{"Times New Roman", "Liberation Serif", "DejaVu Serif"};
inline const QStringList kMonoFamilies{"Courier New", "Liberation Mono", "DejaVu Sans Mono"};

// A font of the first of `families` the system has. Naming only a family that
// exists spares Qt a costly search for the missing ones at every new font.
QFont FontOf(const QStringList& families, int pixelSize, bool bold = false, bool italic = false);
