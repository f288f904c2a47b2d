#pragma once
// Contact sheets, so a person can judge the pictures at a glance.

#include "Density.h"

// The 52 faces in rows by suit (spades, clubs, diamonds, hearts; 2 to Ace),
// then the five backs. `pack` is in library order: faces by value, backs, all
// of one density.
QImage CardSheet(const NamedPictures& pack);

// Everything else as a player meets it: each table picture tiled, cards
// lying in columns on two tables with the pile bases, the toolbar pictures
// normal and disabled, "Tool" and the menu thumbnails.
QImage TableSheet(const NamedPictures& pack, const NamedPictures& tables,
                  const NamedPictures& program);
