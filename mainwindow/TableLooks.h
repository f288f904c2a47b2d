#pragma once
// The table's ten looks as the window shows them, and the popup menu's
// thumbnails of them; what they draw is in look/TableBackgrounds.

#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

class QMenu;
class QPoint;
class QWidget;
class TCommands;
class TOrvPanel;

class TTableLooks {
public:
    // `tell` shows the player a message.
    TTableLooks(TOrvPanel* table, TCommands& commands, std::function<void(const QString&)> tell);

    // The table picture library the picture looks come from.
    void SetLibrary(const QString& library) { library_ = library; }
    const QString& Library() const { return library_; }
    // Shows `look` (0..9) on the table. A picture look the library cannot
    // give is told to the player and leaves the table as it was.
    void Show(int look);

    // Rebuilds thumbnail `which` (0..10) of the popup menu, or all of them.
    static constexpr int kAllPictures = 100;
    void MakeMenuPictures(int which);
    QList<QImage> ImageList1;  // the popup menu's 32 x 32 thumbnails

private:
    TOrvPanel* table_;
    TCommands& commands_;
    std::function<void(const QString&)> tell_;
    QString library_;
    QSet<QString> reportedMissingLibraries_;
};
