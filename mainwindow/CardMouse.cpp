#include "CardMouse.h"

#include "Card.h"
#include "Engine.h"
#include "PlayerAids.h"

TCardMouse::TCardMouse(tarlen::TEngine& engine, TPlayerAids& aids) : engine_(engine), aids_(aids) {}

void TCardMouse::Attach(TMCard& card) {
    card.OnBeginMove = [this](TMCard* c, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        Pressed(c, x, y);
    };
    card.OnInMove = [this](TMCard*, Qt::KeyboardModifiers, int x, int y) { Dragged(x, y); };
    card.OnEndMove = [this](TMCard*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        Dropped(x, y);
    };
    card.OnDoubleClick = [this](TMCard* c) { DoubleClicked(c); };
}

void TCardMouse::Pressed(TMCard* card, int x, int y) {
    aids_.CancelAll();
    engine_.MCard1BeginMove(card->Tag(), x, y);
}

void TCardMouse::Dragged(int x, int y) { engine_.MCard1InMove(x, y); }

void TCardMouse::Dropped(int x, int y) { engine_.MCard1EndMove(x, y); }

void TCardMouse::DoubleClicked(TMCard* card) {
    aids_.CancelAll();
    engine_.AutoMove(card->Tag());
}
