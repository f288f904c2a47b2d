#pragma once
// A card picture kept as its library stored it, in every density there, and
// decoded only when a card first shows it, at the density of the card's
// screen. Both packs' cards share one; the 1x-only libraries of old serve too.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <functional>
#include <memory>

class PictureLibrary;

class LazyPicture {
public:
    // A picture already decoded (set by hand, or a turned card): served as is.
    static std::shared_ptr<const LazyPicture> Ready(const QImage& picture);
    // `name` from `library`, every stored density kept encoded; nothing
    // decoded yet. A name the library lacks gives an empty picture.
    static std::shared_ptr<const LazyPicture> FromLibrary(const PictureLibrary& library,
                                                          const QString& name);

    // The picture for a screen of `devicePixelRatio`, carrying its density as
    // its own ratio. Decoded at the first call for a density and kept until
    // another density is asked for.
    QImage At(qreal devicePixelRatio) const;
    // The picture `zoom` times as large, for a table whose cards fit the
    // window: from the stored density nearest to the screen's times the zoom,
    // scaled smoothly to whole screen pixels, carrying the screen's ratio.
    // Kept until another zoom or density is asked for.
    QImage At(qreal devicePixelRatio, qreal zoom) const;
    // A picture drawn by someone else for each screen ratio and zoom (a
    // chosen deck's): `draw` gives it, or a null picture while it has none
    // for that size yet, when `otherwise` is shown instead.
    using Drawer = std::function<QImage(qreal devicePixelRatio, qreal zoom)>;
    static std::shared_ptr<const LazyPicture> Drawn(Drawer draw,
                                                    std::shared_ptr<const LazyPicture> otherwise);

    // Whether there is anything to show, judged without decoding.
    bool Shows() const;

private:
    QList<QPair<qreal, QByteArray>> encoded_;  // density -> stored bytes
    mutable qreal decodedDensity_ = 0;
    mutable QImage decoded_;
    mutable qreal zoomedRatio_ = 0, zoomedBy_ = 0;
    mutable QImage zoomed_;
    Drawer draw_;
    std::shared_ptr<const LazyPicture> otherwise_;
};
