#include "Card.h"

#include <QPainter>
#include <cstring>

#include "SpokenNames.h"

TCustomCard::TCustomCard(QWidget* parent) : QWidget(parent) {
    resize(kCardWidth, kCardHeight);
    UpdateOpacity();
}

void TCustomCard::SetStretch(bool stretch) {
    if (stretch_ == stretch) return;
    stretch_ = stretch;
    UpdateOpacity();
    update();
}

void TCustomCard::SetShowPicture(bool show) {
    showPicture_ = show;
    UpdateOpacity();
    update();
}

void TCustomCard::ShowImage(const QImage& picture) {
    picture_ = picture;
    UpdateOpacity();
    update();
}

void TCustomCard::paintEvent(QPaintEvent*) {
    if (!showPicture_ || picture_.isNull()) return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    } else {
        painter.drawImage(0, 0, picture_);
    }
}

void TCustomCard::resizeEvent(QResizeEvent*) { UpdateOpacity(); }

void TCustomCard::UpdateOpacity() {
    const bool covers =
        showPicture_ && !picture_.isNull() && !picture_.hasAlphaChannel() &&
        (stretch_ || (picture_.width() >= width() && picture_.height() >= height()));
    if (testAttribute(Qt::WA_OpaquePaintEvent) != covers)
        setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TCustomCard::SetBoundsNow(int left, int top, int width, int height) {
    const QRect before = geometry();
    setGeometry(left, top, width, height);
    if (QWidget* parent = parentWidget(); parent && isVisible())
        parent->repaint(QRegion(before) + QRegion(geometry()));
    else
        RepaintNow();
}

void TCustomCard::RepaintNow() {
    if (isVisible()) repaint();
}

QImage TurnQuarter(const QImage& source) {
    const int width = source.width();
    const int height = source.height();
    const int depth = source.depth();
    if (depth != 8 && depth != 24) return source.copy(0, 0, height, width);
    QImage turned(height, width, source.format());
    turned.setColorTable(source.colorTable());
    const int bytes = depth / 8;
    for (int i = 0; i < height; ++i) {
        const uchar* from = source.constScanLine(i);
        for (int j = 0; j < width; ++j)
            std::memcpy(turned.scanLine(j) + i * bytes, from + (width - 1 - j) * bytes, bytes);
    }
    return turned;
}

TCard::TCard(QWidget* parent) : TCustomCard(parent) { resize(kCardWidth, kCardHeight); }

void TCard::SetCardState(uint8_t state) {
    cardState_ = state;
    // What a screen reader says of the card: its name only while face up.
    if (state == tarlen::kBackShown || state == tarlen::kFaceShown)
        setAccessibleName(
            QString::fromStdString(tarlen::SpokenCard(value_, state == tarlen::kFaceShown)));
    UpdatePicture();
}

void TCard::SetFacePicture(const QImage& picture) { facePicture_ = picture; }

void TCard::SetBackPicture(const QImage& picture) { backPicture_ = picture; }

void TCard::SetSuitRank(uint8_t suit, uint8_t rank, uint8_t state) {
    const uint8_t value = suit > 4 ? 53 : uint8_t(suit + 4 * (rank - 2));
    SetValue(value, state);
}

void TCard::UpdatePicture() {
    if (cardState_ == tarlen::kBackShown)
        ShowImage(backPicture_);
    else if (cardState_ == tarlen::kFaceShown)
        ShowImage(facePicture_);
    else
        update();
}

void TCard::SetValue(uint8_t value, uint8_t state) {
    value_ = value;
    if (value == 0) {
        suit_ = rank_ = 0;
    } else if (value > 52) {
        suit_ = 5;
        rank_ = 15;
    } else {
        suit_ = value % 4 == 0 ? 4 : value % 4;
        rank_ = (value - 1) / 4 + 2;
    }
    SetCardState(state);
}
