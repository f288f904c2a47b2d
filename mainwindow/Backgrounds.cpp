// The table's ten looks, chosen from the main menu or the popup menu, and the
// popup menu's thumbnails.
#include <QAction>
#include <QMenu>
#include <QPainter>

#include "Colors.h"
#include "OrvPanel.h"
#include "PictureLibrary.h"
#include "Unit1Form.h"

namespace {

constexpr int kThumb = 32;

// Popup entry -> thumbnail index (the gradient and the rainbow swap places).
const struct { const char* name; int picture; } kPopupPictures[] = {
    {"N7", 0}, {"N11", 1}, {"N21", 2}, {"N31", 3}, {"N41", 4}, {"N51", 5},
    {"N61", 6}, {"N71", 7}, {"N16", 9}, {"N17", 8}, {"N13", 10},
};

}  // namespace

void TForm1::N4aClick(QAction* entry) {
    if (!entry) return;
    engine_.SaverOff = true;
    entry->setChecked(true);
    const int tag = entry->data().toInt();
    DeskTop = static_cast<uint8_t>(tag);
    if (tag == 0) {
        if (Panel3->FillMode() != 0) Panel3->SetFillMode(0);
    } else if (tag >= 1 && tag <= 7) {
        const auto library = PictureLibrary::Load(DTDll);
        if (!library) {
            ShowMessage(DTDll + " not found");
            return;
        }
        const QImage picture = library->Picture(QString("DT%1").arg(tag));
        if (!picture.isNull()) Panel3->LoadPicture(picture);  // an empty one keeps the look
    } else if (tag == 8) {
        if (Panel3->FillMode() != 1) Panel3->SetFillMode(1);
    } else if (tag == 9) {
        if (Panel3->FillMode() != 3) Panel3->SetFillMode(3);
    }
}

void TForm1::N71Click(QAction* popupEntry) {
    if (!popupEntry) return;
    N4aClick(findChild<QAction*>(QString("F%1").arg(popupEntry->data().toInt())));
}

void TForm1::MakeMenuPictures(int which) {
    const bool all = which == 100;
    int k = all ? 0 : which;
    const auto library = PictureLibrary::Load(DTDll);
    if (!library) {
        // Activation rebuilds the thumbnails, and the message box itself
        // re-activates the window: say it once per library name.
        if (!reportedMissingLibraries_.contains(DTDll)) {
            reportedMissingLibraries_.insert(DTDll);
            ShowMessage(DTDll + " not found");
        }
        return;
    }
    do {
        QImage thumb(kThumb, kThumb, QImage::Format_ARGB32);
        thumb.fill(Qt::transparent);
        QPainter painter(&thumb);
        if (k == 0) {
            painter.fillRect(0, 0, kThumb, kThumb, ToQColor(Panel3->Color()));
        } else if (k >= 1 && k <= 7) {
            const QImage picture = library->Picture(QString("DT%1").arg(k));
            if (!picture.isNull()) painter.drawImage(QRect(0, 0, kThumb, kThumb), picture);
        } else if (k == 8 || k == 9) {
            TOrvPanel sample;
            sample.resize(36, 36);
            if (k == 9) {
                sample.SetFillMode(1);
                sample.SetGradientStart(Panel3->GradientStart());
                sample.SetGradientEnd(Panel3->GradientEnd());
            } else {
                sample.SetFillMode(3);
                sample.SetBrightness(Panel3->Brightness());
            }
            const QImage shown = sample.grab().toImage();
            painter.drawImage(QRect(0, 0, kThumb, kThumb), shown, QRect(2, 2, 30, 30));
        } else if (k == 10) {
            painter.drawImage(0, 0, QImage(":/art/Tool.png"));
        }
        painter.end();
        if (k < 0 || k > 10) break;
        if (ImageList1.size() < k + 1)
            ImageList1.append(thumb);
        else
            ImageList1[k] = thumb;
        ++k;
    } while (all && k <= 10);

    for (const auto& entry : kPopupPictures) {
        QAction* a = PopupMenu1->findChild<QAction*>(entry.name);
        if (a && entry.picture < ImageList1.size())
            a->setIcon(QIcon(QPixmap::fromImage(ImageList1[entry.picture])));
    }
}
