#pragma once
// What the engine needs of one card on the screen. The card control implements
// it; tests use a plain record. Coordinates are table pixels.

#include <cstdint>
#include <functional>

namespace tarlen {

// What a card shows (CardPort::CardState). A move record keeps the side of the
// card it uncovered, so saved games rely on the values.
enum CardSide : uint8_t { kBackShown = 0, kFaceShown = 1, kNothingShown = 2 };

class CardPort {
public:
    virtual ~CardPort() = default;

    // Card number 1..104 (the control's Tag).
    virtual int Tag() const = 0;
    // Face value 1..52, suit 1..4 and card rank 2..14 (Ace 14) of the card.
    virtual uint8_t Value() const = 0;
    virtual uint8_t Suit() const = 0;
    virtual uint8_t Rank() const = 0;

    // Top-left corner at (x, y); the size is always 59 x 80 afterwards.
    virtual void Place(int x, int y) = 0;
    // After this returns the card is drawn above every card brought to front
    // before it.
    virtual void BringToFront() = 0;
    virtual bool Visible() const = 0;
    // A hidden card is not drawn and takes no mouse input.
    virtual void SetVisible(bool visible) = 0;
    // A CardSide; the picture changes at once.
    virtual uint8_t CardState() const = 0;
    virtual void SetCardState(uint8_t state) = 0;
    // True lets the player drag the card.
    virtual bool IsMove() const = 0;
    virtual void SetIsMove(bool movable) = 0;
    // The action a plain click runs; an empty function clears it. The action
    // may clear or replace the card's own action while it runs, so the card
    // must run a copy.
    virtual void SetOnClick(std::function<void()> action) = 0;
    virtual bool HasOnClick() const = 0;
    // Synchronous glide to (x, y) in steps of about `step` pixels, pausing
    // `delay` ms after each; with `flip` the card turns over before it starts.
    // Returns with the card exactly at (x, y).
    virtual void MoveTo(int x, int y, int delay, int step, bool flip) = 0;
    virtual int Left() const = 0;
    virtual int Top() const = 0;
};

}  // namespace tarlen
