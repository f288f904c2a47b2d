#pragma once
// A picture library: a zip archive of PNG pictures, one per name ("2S.png",
// "BK1.png", "DT7.png"). It is read whole into memory for one operation and
// dropped at its end; nothing in it is ever run.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

class PictureLibrary {
public:
    // Why a library could not be had.
    enum class Failure {
        None,
        NotFound,   // no file of that name where the game looks
        BadFormat,  // a file is there, but no library the game can use
    };

    // Finds `bareName` in the program's own folder, then in the installed data
    // folder. Nothing when the file is missing, unreadable, not a valid archive
    // or beyond the bounds below: the library cannot be loaded, and `*failure`
    // says why. A name with a folder in it is refused, so a stored setting can
    // only ever name a file in those folders.
    static std::optional<PictureLibrary> Load(const QString& bareName, Failure* failure = nullptr);
    // The same from bytes already in memory (tests and fuzzing).
    static std::optional<PictureLibrary> FromBytes(const QByteArray& archive);
    // What the player is told: "c52.dll not found", or "file c52.dll" and
    // "incorrect library format" on two lines.
    static QString FailureText(const QString& bareName, Failure failure);
    // The folders Load searches, in order.
    static QStringList SearchFolders();
    // Test programs live elsewhere than the game: they name the folders to
    // search. An empty list brings back the usual ones.
    static void SetSearchFoldersForTesting(const QStringList& folders);

    // The picture `name` (without extension), matched without regard to case.
    // An empty picture when the library lacks it or it does not decode.
    QImage Picture(const QString& name) const;

    // Screen densities: a picture may be stored at each beside its plain 1x
    // form, as "NAME@1.5x.png", "NAME@2x.png", "NAME@3x.png".
    static constexpr qreal kDensities[] = {1, 1.5, 2, 3};
    // "2S" at 2 -> "2S@2x"; at 1 the plain name.
    static QString DensityName(const QString& name, qreal density);
    // The picture `name` for a screen of `devicePixelRatio`: the least stored
    // density that is at least the ratio, else the densest stored. The image
    // carries that density as its device-pixel ratio, so it paints at its 1x
    // size. A library with only the plain pictures serves every ratio.
    QImage Picture(const QString& name, qreal devicePixelRatio) const;
    // The stored bytes of `name` at exactly `density`; empty when missing.
    QByteArray Encoded(const QString& name, qreal density) const;
    // Of the densities in `stored` (at least one), the one that suits the ratio.
    static qreal BestDensity(const QList<qreal>& stored, qreal devicePixelRatio);
    // Decodes stored bytes within the bounds above, tagged with `density`.
    static QImage Decode(const QByteArray& png, qreal density = 1);
    // Whether Decode would take the bytes, judged from the header alone.
    static bool Readable(const QByteArray& png);
    // The names the library holds, in upper case, sorted.
    QStringList Names() const;

    // What an archive may claim before it is refused. A library holds a few
    // dozen small pictures; anything far beyond is damage or malice.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    static constexpr qint64 kMaxEntries = 4096;
    static constexpr qint64 kMaxEntryBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaxTotalBytes = 64 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 4096;
    // All pictures of one library decoded at once. The game's own libraries
    // need about 20 MiB; a library claiming more is refused before any
    // picture is decoded.
    static constexpr qint64 kMaxDecodedBytes = 256 * 1024 * 1024;

private:
    // name in upper case, without folder and extension -> the entry's bytes
    QHash<QString, QByteArray> entries_;
};
