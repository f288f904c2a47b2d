// The table's ten looks, chosen from the main menu or the popup menu, and the
// popup menu's thumbnails.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>

#include "Colors.h"
#include "MainWindow.h"
#include "PaintedPanel.h"
#include "PictureLibrary.h"

namespace {

constexpr int kThumb = 32;
constexpr int kLastThumb = 10;
constexpr int kAllThumbs = 100;

// Menus draw their pictures at the style's small icon size (16 pixels);
// the thumbnails are meant to be seen at their own 32.
class ThumbnailMenuStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_SmallIconSize) return kThumb;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

void ShowPicturesAtThumbnailSize(QMenu* menu, QObject* styleOwner) {
    const QString name = "ThumbnailMenuStyle";
    if (styleOwner->findChild<QStyle*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* style = new ThumbnailMenuStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setObjectName(name);
    style->setParent(styleOwner);  // outlives the menu, which is created before it
    menu->setStyle(style);
}

// The painted panel's area (2, 2, 32, 32), the top-left 30 x 30 pixels of
// its interior, scaled to the thumbnail. Painted off screen: no event loop
// runs while the list is half rebuilt.
void DrawPanelSample(QPainter& thumb, TOrvPanel& sample) {
    sample.resize(36, 36);
    QImage shown(sample.size(), QImage::Format_RGB32);
    QPainter painter(&shown);
    sample.Paint(painter);
    painter.end();
    thumb.drawImage(QRect(0, 0, kThumb, kThumb), shown, QRect(2, 2, 30, 30));
}

}  // namespace

void TForm1::N4aClick(QAction* entry) {
    if (!entry) return;
    engine_.StopSaver();
    entry->setChecked(true);
    const int tag = entry->data().toInt();
    DeskTop = static_cast<uint8_t>(tag);
    if (tag == 0) {
        if (Panel3->FillMode() != TOrvPanel::kFillPlain) Panel3->SetFillMode(TOrvPanel::kFillPlain);
    } else if (tag >= 1 && tag <= 7) {
        const auto library = PictureLibrary::Load(DTDll);
        if (!library) {
            // The player asked for it, so say it; the thumbnail rebuild that
            // follows (closing the box re-activates the window) stays quiet.
            reportedMissingLibraries_.insert(DTDll);
            ShowMessage(DTDll + " not found");
            return;
        }
        // A library without this picture leaves the table as it was.
        const QImage picture = library->Picture(QString("DT%1").arg(tag));
        if (!picture.isNull()) Panel3->LoadPicture(picture);
    } else if (tag == 8) {
        if (Panel3->FillMode() != TOrvPanel::kFillGradient)
            Panel3->SetFillMode(TOrvPanel::kFillGradient);
    } else if (tag == 9) {
        if (Panel3->FillMode() != TOrvPanel::kFillRainbow)
            Panel3->SetFillMode(TOrvPanel::kFillRainbow);
    }
}

void TForm1::N71Click(QAction* popupEntry) {
    if (!popupEntry) return;
    const int tag = popupEntry->data().toInt();
    if (tag >= 0 && tag < static_cast<int>(F.size())) N4aClick(F[tag]);
}

void TForm1::MakeMenuPictures(int which) {
    const bool all = which == kAllThumbs;
    if (!all && (which < 0 || which > kLastThumb)) return;
    const auto library = PictureLibrary::Load(DTDll);
    if (!library) {
        // Every activation rebuilds the thumbnails, and closing the message
        // box activates the window again: say it once per library name.
        if (!reportedMissingLibraries_.contains(DTDll)) {
            reportedMissingLibraries_.insert(DTDll);
            ShowMessage(DTDll + " not found");
        }
        return;
    }
    for (int k = all ? 0 : which; k <= (all ? kLastThumb : which); ++k) {
        // A picture the library lacks leaves its thumbnail empty.
        QImage thumb(kThumb, kThumb, QImage::Format_ARGB32_Premultiplied);
        thumb.fill(Qt::transparent);
        QPainter painter(&thumb);
        if (k == 0) {
            painter.fillRect(0, 0, kThumb, kThumb, ToQColor(Panel3->Color(), Panel3->palette()));
        } else if (k <= 7) {
            const QImage picture = library->Picture(QString("DT%1").arg(k));
            if (!picture.isNull()) painter.drawImage(QRect(0, 0, kThumb, kThumb), picture);
        } else if (k == 8 || k == 9) {
            TOrvPanel sample;
            if (k == 9) {
                sample.SetFillMode(TOrvPanel::kFillGradient);
                sample.SetGradientStart(Panel3->GradientStart());
                sample.SetGradientEnd(Panel3->GradientEnd());
            } else {
                sample.SetFillMode(TOrvPanel::kFillRainbow);
                sample.SetBrightness(Panel3->Brightness());
            }
            DrawPanelSample(painter, sample);
        } else {
            painter.drawImage(0, 0, QImage(":/art/Tool.png"));
        }
        painter.end();
        if (ImageList1.size() < k + 1)
            ImageList1.append(thumb);
        else
            ImageList1[k] = thumb;
    }

    ShowPicturesAtThumbnailSize(PopupMenu1, this);
    for (int k = 0; k < static_cast<int>(popupByPicture_.size()) && k < ImageList1.size(); ++k)
        popupByPicture_[k]->setIcon(QIcon(QPixmap::fromImage(ImageList1[k])));
}
