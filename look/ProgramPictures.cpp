#include "ProgramPictures.h"

#include <QFile>

#include "PictureLibrary.h"

namespace {

QString ResourcePath(const QString& name, qreal density) {
    return ":/art/" + PictureLibrary::DensityName(name, density) + ".png";
}

}  // namespace

QImage ProgramPicture(const QString& name, qreal devicePixelRatio) {
    QList<qreal> stored;
    for (qreal density : PictureLibrary::kDensities)
        if (QFile::exists(ResourcePath(name, density))) stored << density;
    if (stored.isEmpty()) return {};
    const qreal density = PictureLibrary::BestDensity(stored, devicePixelRatio);
    QImage picture(ResourcePath(name, density));
    picture.setDevicePixelRatio(density);
    return picture;
}

QIcon ProgramIcon(const QString& name, const QString& disabled) {
    QIcon icon;
    for (qreal density : PictureLibrary::kDensities) {
        // Added as pixmaps of their own pixel size: the icon hands out the one
        // that fits the size asked for times the screen's ratio.
        icon.addFile(ResourcePath(name, density), QSize(), QIcon::Normal);
        if (!disabled.isEmpty())
            icon.addFile(ResourcePath(disabled, density), QSize(), QIcon::Disabled);
    }
    return icon;
}
