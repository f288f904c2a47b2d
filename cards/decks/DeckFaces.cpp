/*
 * Opens a deck's SVG and turns it into card images on a single worker thread, then hands the
 * results back through queued calls. Open checks the deck and draws a first size, and the result
 * replaces the current deck only if it passed. From then on Picture serves the cached sizes and,
 * through Want and Draw, queues a size that is lacking. The worker's jobs take copies of what they
 * need and leave the members to the queued callbacks, so no lock is needed as long as the methods
 * are called on the object's own thread.
 */
#include "DeckFaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>

#include "CardCode.h"
#include "DeckCatalogue.h"
#include "DeckDrawer.h"
#include "DeckModule.h"
#include "WholeFile.h"

namespace {

// Holds either a Drawer that has all of Ids, or no Drawer and the Error to show.
struct Opening {
    std::shared_ptr<DeckDrawer> Drawer;
    QStringList Ids;
    QString Error;
    qint64 Ms = 0;
};

// Everything that may be wrong with a deck is found here, on the worker,
// before the table shows any of it.
Opening OpenOnWorker(const QString& path, const QStringList& moduleFolders) {
    Opening opening;
    QElapsedTimer clock;
    clock.start();
    const QString shown = QDir::toNativeSeparators(path);
    const QString file = DeckSvgFile(path, &opening.Error);
    if (file.isEmpty()) return opening;
    const tarlen::FileRead read = tarlen::ReadWholeFile(file, DeckFaces::kMaxDeckBytes);
    if (read.Status == tarlen::FileRead::Missing) {
        opening.Error = QCoreApplication::translate("Decks", "Колоды %1 нет.")
                            .arg(QDir::toNativeSeparators(file));
        return opening;
    }
    if (read.Status != tarlen::FileRead::Read) {
        opening.Error = QCoreApplication::translate(
                            "Decks", "Колода %1 не читается (файл больше %2 МБ или недоступен).")
                            .arg(QDir::toNativeSeparators(file))
                            .arg(DeckFaces::kMaxDeckBytes / (1024 * 1024));
        return opening;
    }
    const OpenDeckFunction open = OpenDeckModule(moduleFolders, &opening.Error);
    if (!open) return opening;
    // The module hands over a raw pointer; from here the shared_ptr owns it and deletes it through
    // the virtual destructor.
    opening.Drawer.reset(open(read.Bytes));
    opening.Ms = clock.elapsed();
    if (!opening.Drawer) {
        opening.Error =
            QCoreApplication::translate("Decks", "Файл колоды %1 — не SVG или повреждён.")
                .arg(QDir::toNativeSeparators(file));
        return opening;
    }
    // The parse is not cut short, only judged once it has ended. The clock started at the top, so
    // reading the file and loading the module count too.
    if (opening.Ms > DeckFaces::kMaxOpenMs) {
        opening.Error =
            QCoreApplication::translate("Decks", "Колода %1 открывается слишком долго.").arg(shown);
        opening.Drawer.reset();
        return opening;
    }
    // One probe settles the naming: a deck without "1_club" is taken to use GNOME's order,
    // "club_1".
    opening.Ids = DeckFaces::ElementIds(!opening.Drawer->Has("1_club"));
    // One missing picture refuses the whole deck, so DrawOnWorker is not asked for an element the
    // deck lacks.
    for (const QString& id : opening.Ids) {
        if (opening.Drawer->Has(id)) continue;
        opening.Error =
            QCoreApplication::translate("Decks", "В колоде %1 нет карты «%2».").arg(shown, id);
        opening.Drawer.reset();
        return opening;
    }
    return opening;
}

// The pictures come back in the order of `ids`, which lets Picture index them by card number.
std::vector<QImage> DrawOnWorker(DeckDrawer& drawer, const QStringList& ids, QSize pixels,
                                 qreal ratio) {
    std::vector<QImage> pictures;
    for (const QString& id : ids) {
        QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target is in raw pixels, so the ratio is set only after painting. Set earlier, a
        // ratio of 2 would make the painter double the target and push most of the card off the
        // image.
        drawer.Draw(painter, id, QRectF(QPointF(0, 0), QSizeF(pixels)));
        painter.end();
        picture.setDevicePixelRatio(ratio);
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace

// The back comes first and face `value` sits at index `value`, matching kBack and the numbers
// Picture takes. The rank and suit tables must stay in the order of RankIndex and SuitIndex; the
// ace, written "1", is last.
QStringList DeckFaces::ElementIds(bool gnomeNaming) {
    static const char* const kRanks[] = {"2", "3",  "4",    "5",     "6",    "7", "8",
                                         "9", "10", "jack", "queen", "king", "1"};
    static const char* const kSuits[] = {"spade", "club", "diamond", "heart"};
    QStringList ids{"back"};
    for (int value = 1; value <= tarlen::kFacesInPack; ++value) {
        const QString rank = kRanks[tarlen::RankIndex(value)];
        const QString suit = kSuits[tarlen::SuitIndex(value)];
        ids << (gnomeNaming ? suit + "_" + rank : rank + "_" + suit);
    }
    return ids;
}

DeckFaces::DeckFaces(QStringList moduleFolders, QObject* parent)
    : QObject(parent), moduleFolders_(std::move(moduleFolders)) {
    // Jobs share one drawer, whose Draw is not const, so they must not run side by side.
    worker_.setMaxThreadCount(1);
}

// Blocks until running and queued jobs have ended, since they post their results to this object.
DeckFaces::~DeckFaces() { worker_.waitForDone(); }

QString DeckFaces::Key(QSize pixels, qreal ratio) {
    return QString("%1x%2@%3").arg(pixels.width()).arg(pixels.height()).arg(ratio);
}

void DeckFaces::Open(const QString& path, QSize pixels, qreal ratio) {
    const int generation = ++generation_;
    const QString pathCopy = path;
    const QStringList folders = moduleFolders_;
    QPointer<DeckFaces> self(this);
    worker_.start([self, generation, pathCopy, folders, pixels, ratio] {
        QElapsedTimer clock;
        clock.start();
        Opening opening = OpenOnWorker(pathCopy, folders);
        std::vector<QImage> pictures;
        // With an empty size the deck still opens, and its pictures are drawn when first asked
        // for.
        if (opening.Drawer && !pixels.isEmpty())
            pictures = DrawOnWorker(*opening.Drawer, opening.Ids, pixels, ratio);
        // Takes in the first drawing as well, unlike Opening's Ms, which stops after the parse.
        const qint64 ms = clock.elapsed();
        QMetaObject::invokeMethod(
            self,
            [self, generation, pathCopy, opening, pictures, pixels, ratio, ms] {
                if (!self || generation != self->generation_) return;
                // A refusal returns before any member changes, so the deck already open stays in
                // use.
                if (!opening.Drawer) {
                    emit self->Refused(opening.Error);
                    return;
                }
                self->path_ = pathCopy;
                self->drawer_ = opening.Drawer;
                self->ids_ = opening.Ids;
                self->drawn_.clear();
                self->pending_.clear();
                self->lastOpenMs_ = ms;
                if (!pictures.empty()) self->drawn_.prepend({pixels, ratio, pictures});
                emit self->Opened();
            },
            Qt::QueuedConnection);
    });
}

// A job still running keeps the drawer alive through its own shared_ptr; the raised generation
// makes its callback drop the result.
void DeckFaces::Close() {
    ++generation_;
    path_.clear();
    drawer_.reset();
    ids_.clear();
    drawn_.clear();
    pending_.clear();
}

void DeckFaces::Want(QSize pixels, qreal ratio) {
    if (!drawer_ || pixels.isEmpty() || pending_.contains(Key(pixels, ratio))) return;
    for (const Drawing& d : drawn_)
        if (d.Pixels == pixels && d.Ratio == ratio) return;
    Draw(pixels, ratio);
}

void DeckFaces::Draw(QSize pixels, qreal ratio) {
    // Noted before the job starts, so that repeated paints asking for the same size do not queue
    // it again.
    pending_ << Key(pixels, ratio);
    const int generation = generation_;
    std::shared_ptr<DeckDrawer> drawer = drawer_;
    const QStringList ids = ids_;
    QPointer<DeckFaces> self(this);
    worker_.start([self, generation, drawer, ids, pixels, ratio] {
        std::vector<QImage> pictures = DrawOnWorker(*drawer, ids, pixels, ratio);
        QMetaObject::invokeMethod(
            self,
            [self, generation, pictures, pixels, ratio] {
                if (!self || generation != self->generation_) return;
                self->pending_.removeAll(Key(pixels, ratio));
                // The newest drawing goes in front and the oldest falls off the end. A cache hit
                // in Picture does not move an entry, so age counts from drawing, not from use.
                self->drawn_.prepend({pixels, ratio, pictures});
                while (self->drawn_.size() > kKeptSizes) self->drawn_.removeLast();
                emit self->Drawn();
            },
            Qt::QueuedConnection);
    });
}

QImage DeckFaces::Picture(int picture, QSize pixels, qreal ratio) {
    if (!drawer_ || picture < 0 || picture > tarlen::kFacesInPack || pixels.isEmpty()) return {};
    const Drawing* nearest = nullptr;
    for (const Drawing& d : drawn_) {
        if (d.Pixels == pixels && d.Ratio == ratio) return d.Pictures[size_t(picture)];
        // Nearness goes by width alone: for a width of 100, a drawing 71 wide (29 off) beats one
        // 142 wide (42 off). On a tie the more recently drawn one stays.
        if (!nearest || std::abs(d.Pixels.width() - pixels.width()) <
                            std::abs(nearest->Pixels.width() - pixels.width()))
            nearest = &d;
    }
    // This only queues a job and leaves drawn_ as it is, so `nearest` still points at a valid
    // entry below.
    Want(pixels, ratio);
    if (!nearest) return {};
    QImage scaled = nearest->Pictures[size_t(picture)].scaled(pixels, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
    // The nearest drawing may have been made for another ratio, so the one asked for is set here.
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}
