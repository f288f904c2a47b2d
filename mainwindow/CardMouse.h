#pragma once
// The mouse on the cards, told the engine: a press on a card that may be
// dragged lifts its run, each step moves the run's picture, the release puts
// it down, and a double-click sends it to its best place. A drag and a
// double-click are commands like any other: the player's aids drop what they
// are doing first.

namespace tarlen {
class TEngine;
}
class TMCard;
class TPlayerAids;

class TCardMouse {
public:
    TCardMouse(tarlen::TEngine& engine, TPlayerAids& aids);

    // `card` tells this its drags and double-clicks from now on.
    void Attach(TMCard& card);

    // The card's events, in table pixels: the card's own corner.
    void Pressed(TMCard* card, int x, int y);
    void Dragged(int x, int y);
    void Dropped(int x, int y);
    void DoubleClicked(TMCard* card);

private:
    tarlen::TEngine& engine_;
    TPlayerAids& aids_;
};
