#include "LazyPicture.h"

#include <cmath>

#include "PictureLibrary.h"

namespace {

// Pictures without transparency are kept at 24 bits a pixel, which a card
// paints opaque.
QImage CardImage(const QImage& picture) {
    if (picture.isNull() || picture.hasAlphaChannel()) return picture;
    QImage opaque = picture.convertToFormat(QImage::Format_RGB888);
    opaque.setDevicePixelRatio(picture.devicePixelRatio());
    return opaque;
}

}  // namespace

std::shared_ptr<const LazyPicture> LazyPicture::Ready(const QImage& picture) {
    auto ready = std::make_shared<LazyPicture>();
    ready->decoded_ = picture;
    ready->decodedDensity_ = picture.devicePixelRatio();
    return ready;
}

std::shared_ptr<const LazyPicture> LazyPicture::FromLibrary(const PictureLibrary& library,
                                                            const QString& name) {
    auto lazy = std::make_shared<LazyPicture>();
    for (qreal density : PictureLibrary::kDensities) {
        QByteArray bytes = library.Encoded(name, density);
        if (!bytes.isEmpty()) lazy->encoded_.append({density, std::move(bytes)});
    }
    return lazy;
}

std::shared_ptr<const LazyPicture> LazyPicture::Drawn(
    Drawer draw, std::shared_ptr<const LazyPicture> otherwise) {
    auto drawn = std::make_shared<LazyPicture>();
    drawn->draw_ = std::move(draw);
    drawn->otherwise_ = otherwise ? std::move(otherwise) : Ready({});
    return drawn;
}

QImage LazyPicture::At(qreal devicePixelRatio) const {
    if (draw_) return At(devicePixelRatio, 1);
    if (encoded_.isEmpty()) return decoded_;
    QList<qreal> stored;
    for (const auto& [density, bytes] : encoded_) stored << density;
    const qreal density = PictureLibrary::BestDensity(stored, devicePixelRatio);
    if (density != decodedDensity_) {
        for (const auto& [d, bytes] : encoded_)
            if (d == density) decoded_ = CardImage(PictureLibrary::Decode(bytes, density));
        decodedDensity_ = density;
    }
    return decoded_;
}

QImage LazyPicture::At(qreal devicePixelRatio, qreal zoom) const {
    if (draw_) {
        const QImage drawn = draw_(devicePixelRatio, zoom);
        return drawn.isNull() ? otherwise_->At(devicePixelRatio, zoom) : drawn;
    }
    if (zoom == 1) return At(devicePixelRatio);
    if (zoomedRatio_ == devicePixelRatio && zoomedBy_ == zoom) return zoomed_;
    const QImage picture = At(devicePixelRatio * zoom);
    if (picture.isNull()) return picture;
    // The size the card control has on the screen, in the screen's pixels.
    const QSizeF own = picture.deviceIndependentSize();
    const QSize shown(qRound(std::lround(own.width() * zoom) * devicePixelRatio),
                      qRound(std::lround(own.height() * zoom) * devicePixelRatio));
    zoomed_ = CardImage(picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    zoomed_.setDevicePixelRatio(devicePixelRatio);
    zoomedRatio_ = devicePixelRatio;
    zoomedBy_ = zoom;
    return zoomed_;
}

bool LazyPicture::Shows() const {
    if (draw_) return true;
    if (encoded_.isEmpty()) return !decoded_.isNull();
    for (const auto& [density, bytes] : encoded_)
        if (PictureLibrary::Readable(bytes)) return true;
    return false;
}
