#pragma once
// A real window with a prepared table, driven by the mouse as a player does.

#include <QLabel>
#include <QTest>
#include <QWindow>

#include "Card.h"
#include "PaintedPanel.h"
#include "WindowFixture.h"

struct Table : WindowFixture {
    Table() : WindowFixture("[Settings]\nRules=1391\n") {}

    tarlen::TEngine& e() { return engine(); }
    TMCard* At(int pile, int index) {
        return form->findChild<TMCard*>(QString("Card%1").arg(e().Piles()[pile][index].Number));
    }
    QPoint InWindow(QPoint tablePoint) { return form->Panel3->mapTo(form.get(), tablePoint); }
    QWindow* Window() { return form->windowHandle(); }

    // Grabs the card at `index` of `column` 10 pixels into it and holds it
    // with its corner at `corner` (table pixels), or lets it go there.
    void Hold(int column, int index, QPoint corner) {
        TMCard* card = At(column, index);
        const QPoint grab = card->pos() + QPoint(10, 10);
        QTest::mousePress(Window(), Qt::LeftButton, {}, InWindow(grab));
        QTest::mouseMove(Window(), InWindow((grab + corner + QPoint(10, 10)) / 2));
        QTest::mouseMove(Window(), InWindow(corner + QPoint(10, 10)));
    }
    void LetGo(QPoint corner) {
        QTest::mouseRelease(Window(), Qt::LeftButton, {}, InWindow(corner + QPoint(10, 10)));
    }
    void Drag(int column, int index, QPoint corner) {
        Hold(column, index, corner);
        LetGo(corner);
    }
    QPoint Corner(int pile) {  // where a run dropped on `pile` would lie
        const auto& cards = e().Piles()[pile];
        if (cards.empty() || pile > 10) return {e().SlotPos(pile).x, e().SlotPos(pile).y};
        TMCard* top = At(pile, static_cast<int>(cards.size()) - 1);
        return top->pos();
    }
    QString Comment() { return form->Label2->text(); }
};
