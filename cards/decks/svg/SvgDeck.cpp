// The one piece of the game that links Qt SVG, loaded at run time only when
// a deck is chosen, so a start with our own deck never maps it.

#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

#include "DeckDrawer.h"

namespace {

class SvgDeck : public DeckDrawer {
public:
    bool Load(const QByteArray& bytes) { return renderer_.load(bytes) && renderer_.isValid(); }
    bool Has(const QString& element) const override { return renderer_.elementExists(element); }
    void Draw(QPainter& painter, const QString& element, const QRectF& target) override {
        renderer_.render(&painter, element, target);
    }

private:
    QSvgRenderer renderer_;
};

}  // namespace

extern "C" Q_DECL_EXPORT DeckDrawer* TarlenOpenSvgDeck(const QByteArray& bytes) {
    auto deck = new SvgDeck;
    if (deck->Load(bytes)) return deck;
    delete deck;
    return nullptr;
}
