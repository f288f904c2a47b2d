#pragma once
// The court cards: a framed, double-headed half figure filling the frame,
// told apart by face, dress and what it holds as well as by the hat: the King
// grey-bearded in an ermine cape under a tall crown, with a sceptre; the Queen
// with long fair hair, a pearl necklace and a tiara, holding a rose; the Jack
// young and dark-haired in a striped tunic and a feathered cap, with a halberd.

#include <QPainter>

#include "Suits.h"

void DrawCourt(QPainter& painter, int rank, Suit suit);
