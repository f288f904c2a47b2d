#include "TableBackgrounds.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

#include "PaintedPanel.h"
#include "PictureLibrary.h"
#include "ProgramPictures.h"
#include "ResizeKeeping.h"

namespace {

constexpr int kGradientThumbnail = 9;
constexpr int kRainbowThumbnail = 8;
constexpr int kSettingsThumbnail = 10;

class ThumbnailMenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_SmallIconSize) return kThumbnailSize;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// The painted panel's area (2, 2, 32, 32), the top-left 30 x 30 pixels of
// its interior, scaled to the thumbnail. Painted off screen: no event loop
// runs while the list is half rebuilt.
void DrawPanelSample(QPainter& thumb, TOrvPanel& sample) {
    sample.resize(36, 36);
    QImage shown(sample.size(), QImage::Format_RGB32);
    QPainter painter(&shown);
    sample.Paint(painter);
    painter.end();
    thumb.drawImage(QRect(0, 0, kThumbnailSize, kThumbnailSize), shown, QRect(2, 2, 30, 30));
}

void ShowFill(TOrvPanel& table, std::uint8_t mode) {
    if (table.FillMode() != mode) table.SetFillMode(mode);
}

}  // namespace

bool IsPictureLook(int look) { return look >= 1 && look <= 7; }

QImage TablePicture(const PictureLibrary& library, int look, qreal devicePixelRatio) {
    return library.Picture(QString("DT%1").arg(look), devicePixelRatio);
}

void ApplyLook(TOrvPanel& table, int look, const PictureLibrary* library) {
    if (look == 0) {
        ShowFill(table, TOrvPanel::kFillPlain);
    } else if (IsPictureLook(look)) {
        if (!library) return;
        const QImage picture = TablePicture(*library, look, table.devicePixelRatioF());
        if (!picture.isNull()) table.LoadPicture(picture);
    } else if (look == 8) {
        ShowFill(table, TOrvPanel::kFillGradient);
    } else if (look == 9) {
        ShowFill(table, TOrvPanel::kFillRainbow);
    }
}

QImage MakeThumbnail(int index, const TOrvPanel& table, const PictureLibrary& library) {
    // At the screen's density, so the menu pictures stay sharp.
    const qreal ratio = table.devicePixelRatioF();
    QImage thumb(DeviceSide(kThumbnailSize, ratio), DeviceSide(kThumbnailSize, ratio),
                 QImage::Format_ARGB32_Premultiplied);
    thumb.setDevicePixelRatio(ratio);
    thumb.fill(Qt::transparent);
    QPainter painter(&thumb);
    const QRect whole(0, 0, kThumbnailSize, kThumbnailSize);
    if (index == 0) {
        painter.fillRect(whole, ToQColor(table.Color(), table.palette()));
    } else if (IsPictureLook(index)) {
        const QImage picture = TablePicture(library, index, ratio);
        if (!picture.isNull()) painter.drawImage(whole, picture);
    } else if (index == kGradientThumbnail) {
        TOrvPanel sample;
        sample.SetFillMode(TOrvPanel::kFillGradient);
        sample.SetGradientStart(table.GradientStart());
        sample.SetGradientEnd(table.GradientEnd());
        DrawPanelSample(painter, sample);
    } else if (index == kRainbowThumbnail) {
        TOrvPanel sample;
        sample.SetFillMode(TOrvPanel::kFillRainbow);
        sample.SetBrightness(table.Brightness());
        DrawPanelSample(painter, sample);
    } else if (index == kSettingsThumbnail) {
        painter.drawImage(QPointF(0, 0), ProgramPicture("Tool", ratio));
    }
    painter.end();
    return thumb;
}

void ShowPicturesAtThumbnailSize(QMenu* menu, QObject* styleOwner) {
    if (dynamic_cast<const ThumbnailMenuStyle*>(menu->style())) return;
    auto* style = new ThumbnailMenuStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(styleOwner);
    menu->setStyle(style);
}
