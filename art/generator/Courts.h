#pragma once
// The court cards: a framed, double-headed half figure, told apart by what
// it wears and holds: the King a pointed crown, a beard and a sceptre; the
// Queen a pearl tiara, long hair and a rose; the Jack a feathered cap and a
// halberd.

#include <QPainter>

#include "Suits.h"

void DrawCourt(QPainter& painter, int rank, Suit suit);
