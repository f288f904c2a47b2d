#include "TableZoom.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr char kProperty[] = "tarlenTableZoom";

}  // namespace

TableZoom TableZoom::Of(const QWidget* table) {
    if (!table) return {};
    bool ok = false;
    const qreal factor = table->property(kProperty).toReal(&ok);
    return ok ? TableZoom(factor) : TableZoom();
}

void TableZoom::Set(QWidget* table, qreal factor) {
    if (table) table->setProperty(kProperty, TableZoom(factor).Factor());
}

qreal TableZoom::Fitted(QSize screenSize) {
    const qreal across = qreal(screenSize.width()) / kFirstTable.width();
    const qreal down = qreal(screenSize.height()) / kFirstTable.height();
    // In steps, so that dragging the window's edge changes the zoom, and
    // every picture with it, only now and then.
    return std::max<qreal>(1, std::floor(std::min(across, down) * kSteps) / kSteps);
}

int TableZoom::Screen(int tablePixels) const {
    return None() ? tablePixels : static_cast<int>(std::lround(tablePixels * factor_));
}

QRect TableZoom::Screen(const tarlen::TRect& r) const {
    // Corner and size each, so a card's rect is the size of every card.
    return {Screen(tarlen::TPoint{r.x, r.y}), QSize(Screen(r.width), Screen(r.height))};
}

int TableZoom::Fitting(int screenPixels) const {
    return None() ? screenPixels : static_cast<int>(std::floor(screenPixels / factor_));
}

int TableZoom::Table(int screenPixels) const {
    return None() ? screenPixels : static_cast<int>(std::lround(screenPixels / factor_));
}
