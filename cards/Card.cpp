#include "Card.h"

#include <QPainter>
#include <cstring>

#include "CardNames.h"
#include "TableZoom.h"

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

void TCustomCard::SetInFlight(bool inFlight) {
    if (inFlight_ == inFlight) return;
    inFlight_ = inFlight;
    UpdateOpacity();
    update();
}

void TCustomCard::ShowImage(const QImage& picture) {
    picture_ = picture;
    UpdateOpacity();
    update();
}

void TCustomCard::ReplaceImage(const QImage& picture) {
    picture_ = picture;
    UpdateOpacity();
}

void TCustomCard::paintEvent(QPaintEvent*) {
    if (!showPicture_ || inFlight_ || picture_.isNull()) return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    } else {
        // Drawn at its size in game pixels: a picture of the screen's density
        // maps one to one onto the screen's pixels.
        painter.drawImage(QPointF(0, 0), picture_);
    }
}

void TCustomCard::resizeEvent(QResizeEvent*) { UpdateOpacity(); }

void TCustomCard::UpdateOpacity() {
    const bool covers = showPicture_ && !inFlight_ && !picture_.isNull() &&
                        !picture_.hasAlphaChannel() &&
                        (stretch_ || (picture_.deviceIndependentSize().width() >= width() &&
                                      picture_.deviceIndependentSize().height() >= height()));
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
    if (depth != 8 && depth != 24) {
        QImage swapped = source.copy(0, 0, height, width);
        swapped.setDevicePixelRatio(source.devicePixelRatio());
        return swapped;
    }
    QImage turned(height, width, source.format());
    turned.setDevicePixelRatio(source.devicePixelRatio());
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
        setAccessibleName(SpokenCard(value_, state == tarlen::kFaceShown));
    UpdatePicture();
}

void TCard::SetFacePicture(const QImage& picture) { face_ = LazyPicture::Ready(picture); }

void TCard::SetBackPicture(const QImage& picture) { back_ = LazyPicture::Ready(picture); }

void TCard::SetFaceSource(std::shared_ptr<const LazyPicture> face) {
    face_ = face ? std::move(face) : LazyPicture::Ready({});
}

void TCard::SetBackSource(std::shared_ptr<const LazyPicture> back) {
    back_ = back ? std::move(back) : LazyPicture::Ready({});
}

QImage TCard::ShownSide() const {
    const qreal zoom = TableZoom::Of(parentWidget()).Factor();
    return (cardState_ == tarlen::kBackShown ? back_ : face_)->At(devicePixelRatioF(), zoom);
}

QImage TCard::ZoomedFace() const {
    return face_->At(devicePixelRatioF(), TableZoom::Of(parentWidget()).Factor());
}

void TCard::paintEvent(QPaintEvent* event) {
    // Only a side that UpdatePicture showed is swapped for its denser twin.
    // So is one shown before the table's zoom changed.
    const qreal zoom = TableZoom::Of(parentWidget()).Factor();
    if (shownRatio_ != 0 &&
        (cardState_ == tarlen::kBackShown || cardState_ == tarlen::kFaceShown) &&
        (shownRatio_ != devicePixelRatioF() || shownZoom_ != zoom)) {
        shownRatio_ = devicePixelRatioF();
        shownZoom_ = zoom;
        ReplaceImage(ShownSide());
    }
    TCustomCard::paintEvent(event);
}

void TCard::SetSuitRank(uint8_t suit, uint8_t rank, uint8_t state) {
    const uint8_t value = suit > 4 ? 53 : uint8_t(suit + 4 * (rank - 2));
    SetValue(value, state);
}

void TCard::UpdatePicture() {
    if (cardState_ == tarlen::kBackShown || cardState_ == tarlen::kFaceShown) {
        shownRatio_ = devicePixelRatioF();
        shownZoom_ = TableZoom::Of(parentWidget()).Factor();
        ShowImage(ShownSide());
    } else {
        update();
    }
}

void TCard::SetValue(uint8_t value, uint8_t state) {
    value_ = value;
    if (value == 0) {
        suit_ = rank_ = 0;
    } else if (value > tarlen::kFacesInPack) {
        suit_ = 5;
        rank_ = 15;
    } else {
        // A value of one pack names its card as the card number does.
        suit_ = static_cast<uint8_t>(tarlen::SuitCode(value));
        rank_ = static_cast<uint8_t>(tarlen::CardRank(value));
    }
    SetCardState(state);
}
