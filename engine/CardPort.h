#pragma once
// What the engine tells one card on the screen. The card control implements
// it; tests use a plain record. Coordinates are table pixels. The engine only
// ever tells: where a card lies, which side it shows and whether it may be
// dragged are the engine's to know, never read back from a card.

#include <cstdint>
#include <functional>

#include "Model.h"

namespace tarlen {

class CardPort {
public:
    virtual ~CardPort() = default;

    // Top-left corner at (x, y); the size is always 59 x 80 afterwards.
    virtual void Place(int x, int y) = 0;
    // After this returns the card is drawn above every card brought to front
    // before it.
    virtual void BringToFront() = 0;
    // A hidden card is not drawn and takes no mouse input.
    virtual void SetVisible(bool visible) = 0;
    // A CardSide; the picture changes at once.
    virtual void SetCardState(uint8_t side) = 0;
    // The face it shows when face up, value 1..52: the card's own, or
    // another one in a game of fewer suits.
    virtual void SetFace(uint8_t value) = 0;
    // True lets the player drag the card.
    virtual void SetIsMove(bool movable) = 0;
    // The action a plain click runs; an empty function clears it. The action
    // may clear or replace the card's own action while it runs, so the card
    // must run a copy.
    virtual void SetOnClick(std::function<void()> action) = 0;
    // Glides to (x, y) in steps of about `step` pixels, pausing `delay` ms
    // after each, showing the side it was last told. Returns with the card
    // exactly at (x, y).
    virtual void MoveTo(int x, int y, int delay, int step) = 0;

    // The card lies at `to` from now on, exactly as after Place, and returns
    // at once; only its picture catches up, gliding from where it was last
    // shown to `seenAt` (`to` itself unless the card goes out of sight under
    // the top card of its pile) while the event loop runs. It sets off after
    // `order` cards of the same deal have set off before it (0: at once). A
    // card last shown off the table just appears.
    virtual void GlideTo(TPoint to, TPoint seenAt, int order) = 0;
    // Shows `side` as SetCardState does, at once as far as anyone asks; the
    // picture may turn over while the event loop runs.
    virtual void Flip(uint8_t side) = 0;
};

}  // namespace tarlen
