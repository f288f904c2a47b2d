#include "TableLooks.h"

#include <QAction>
#include <QMenu>

#include "Commands.h"
#include "PaintedPanel.h"
#include "PictureLibrary.h"
#include "TableBackgrounds.h"

TTableLooks::TTableLooks(TOrvPanel* table, TCommands& commands,
                         std::function<void(const QString&)> tell)
    : table_(table), commands_(commands), tell_(std::move(tell)) {
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(table_, &QWidget::customContextMenuRequested, table_,
                     [this](const QPoint& at) {
                         // Activation builds the thumbnails; a desktop that never
                         // activated the window still gets them before the menu shows.
                         if (ImageList1.isEmpty()) MakeMenuPictures(kAllPictures);
                         commands_.PopupMenu1->popup(table_->mapToGlobal(at));
                     });
}

void TTableLooks::Show(int look) {
    std::optional<PictureLibrary> library;
    PictureLibrary::Failure failure = PictureLibrary::Failure::None;
    if (IsPictureLook(look)) {
        library = PictureLibrary::Load(library_, &failure);
        if (!library) {
            // The player asked for it, so say it; the thumbnail rebuild that
            // follows (closing the box re-activates the window) stays quiet.
            reportedMissingLibraries_.insert(library_);
            tell_(PictureLibrary::FailureText(library_, failure));
            return;
        }
    }
    ApplyLook(*table_, look, library ? &*library : nullptr);
}

void TTableLooks::MakeMenuPictures(int which) {
    const bool all = which == kAllPictures;
    if (!all && (which < 0 || which >= kThumbnailCount)) return;
    PictureLibrary::Failure failure;
    const auto library = PictureLibrary::Load(library_, &failure);
    if (!library) {
        // Every activation rebuilds the thumbnails, and closing the message
        // box activates the window again: say it once per library name.
        if (!reportedMissingLibraries_.contains(library_)) {
            reportedMissingLibraries_.insert(library_);
            tell_(PictureLibrary::FailureText(library_, failure));
        }
        return;
    }
    for (int k = all ? 0 : which; k <= (all ? kThumbnailCount - 1 : which); ++k) {
        const QImage thumb = MakeThumbnail(k, *table_, *library);
        if (ImageList1.size() < k + 1)
            ImageList1.append(thumb);
        else
            ImageList1[k] = thumb;
    }

    ShowPicturesAtThumbnailSize(commands_.PopupMenu1, table_->window());
    for (int k = 0; k < kThumbnailCount && k < ImageList1.size(); ++k)
        commands_.PopupEntry(k)->setIcon(QIcon(QPixmap::fromImage(ImageList1[k])));
}
