#pragma once
// A picture library: a zip archive of PNG pictures, one per name ("2S.png",
// "BK1.png", "DT7.png"). It is read whole into memory for one operation and
// dropped at its end; nothing in it is ever run.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

class PictureLibrary {
public:
    // Finds `bareName` in the program's own folder, then in the installed data
    // folder. Nothing when the file is missing, unreadable or not a valid
    // archive: the library cannot be loaded.
    static std::optional<PictureLibrary> Load(const QString& bareName);
    // The same from bytes already in memory (tests and fuzzing).
    static std::optional<PictureLibrary> FromBytes(const QByteArray& archive);
    // The folders Load searches, in order.
    static QStringList SearchFolders();

    // The picture `name` (without extension), matched without regard to case.
    // An empty picture when the library lacks it or it does not decode.
    QImage Picture(const QString& name) const;

private:
    // name in upper case -> the entry's bytes
    QList<QPair<QString, QByteArray>> entries_;
};
