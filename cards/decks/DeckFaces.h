#pragma once
// A chosen deck's 52 faces and its back, drawn from its SVG on a worker
// thread at exactly the pixel size the table's cards have, and kept for the
// last few sizes. The window's thread never parses or draws SVG: it asks,
// and shows our own faces (or the nearest size drawn) until the worker is
// done, when Drawn tells it to show them all at once.

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <memory>
#include <vector>

class DeckDrawer;

class DeckFaces : public QObject {
    Q_OBJECT
public:
    // The picture of the back among a deck's pictures; faces are 1..52.
    static constexpr int kBack = 0;
    // A deck file beyond this is no deck: it is refused before it is read.
    static constexpr qint64 kMaxDeckBytes = 50 * 1024 * 1024;
    // A deck that takes longer than this to parse is refused.
    static constexpr int kMaxOpenMs = 15000;
    // How many sizes stay drawn: the table's, and the one before a resize.
    static constexpr int kKeptSizes = 3;

    // `moduleFolders`: where the SVG module is looked for (DeckModuleFolders).
    explicit DeckFaces(QStringList moduleFolders, QObject* parent = nullptr);
    ~DeckFaces() override;

    // Opens the deck kept as `path` on the worker and draws it at `pixels`
    // (a card's size in the screen's pixels) for a screen of `ratio`; Opened
    // or Refused follows. Until Opened, the deck open before stays.
    void Open(const QString& path, QSize pixels, qreal ratio);
    // Back to no deck: our own faces.
    void Close();
    bool IsOpen() const { return bool(drawer_); }
    // The path of the deck open, or being opened.
    const QString& Path() const { return path_; }

    // Picture `picture` (kBack or 1..52) at `pixels`, carrying `ratio`: as
    // drawn for that size, else the nearest size drawn scaled to it (and that
    // size asked of the worker), else a null picture.
    QImage Picture(int picture, QSize pixels, qreal ratio);
    // Asks the worker for the pictures at `pixels` unless they are drawn or
    // on their way.
    void Want(QSize pixels, qreal ratio);

    // The element ids of a deck's pictures, in the freedesktop naming
    // ("1_club", "king_heart") or GNOME's ("club_1", "heart_king").
    static QStringList ElementIds(bool gnomeNaming);

    // How long the last open and each drawing took, for the benchmarks.
    qint64 LastOpenMs() const { return lastOpenMs_; }

signals:
    void Opened();
    void Refused(const QString& message);
    void Drawn();

private:
    struct Drawing {
        QSize Pixels;
        qreal Ratio = 1;
        std::vector<QImage> Pictures;  // kBack, then the faces
    };
    void Draw(QSize pixels, qreal ratio);
    static QString Key(QSize pixels, qreal ratio);

    QStringList moduleFolders_;
    QThreadPool worker_;  // one thread: the deck is drawn by one at a time
    int generation_ = 0;  // each Open and Close starts a new one; older results are dropped
    QString path_;
    std::shared_ptr<DeckDrawer> drawer_;
    QStringList ids_;
    QList<Drawing> drawn_;  // nearest use first
    QStringList pending_;
    qint64 lastOpenMs_ = 0;
};
