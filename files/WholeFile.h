#pragma once
// Reading and writing the player's files as wholes. Every file the game keeps
// goes through here: a write replaces the old file only once the new one is
// on disk in full, and a read never opens anything but a regular file, so a
// pipe or a device named like one of our files cannot hang the game.
//
// A player's file may be a link (a dotfiles folder links its files into
// place): a link to a regular file, or to where one may be made, is read and
// written through, so the link stays as it was and the file it points to
// changes. A link to anything else, or to a file the game cannot read as its
// own, is no file of ours: the link itself is kept aside, what it points to
// is left as it was.

#include <QByteArray>
#include <QString>

namespace tarlen {

// Writes `bytes` to `path` in a folder that exists. Unbuffered, every write and the
// final commit checked: on any failure the old file stays as it was. Returns
// the platform's error text, or an empty string when the file was written.
// Something other than a regular file at `path` is never replaced. The new
// file takes the old one's permissions.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

struct FileRead {
    enum Outcome {
        Read,        // Bytes hold the whole file
        Missing,     // nothing at the path
        Unreadable,  // there, but not read: no regular file, larger than
                     // asked for, or failing; see Error
    };
    Outcome Status = Missing;
    QByteArray Bytes;
    QString Error;  // why, for Unreadable: the game's words or the platform's
};

// Reads the regular file at `path` whole, when it holds at most `maxBytes`.
// Opening does not wait on a pipe's writer.
FileRead ReadWholeFile(const QString& path, qint64 maxBytes);

// Moves the file at `path` aside to `path.damaged`, or `path.damaged.1`,
// `.damaged.2`, ... whichever is free first, never over an earlier one.
// Returns the new path, or an empty one with `*error` set. A link goes aside
// itself: what it points to is not the game's to move.
QString KeepAside(const QString& path, QString* error);

// Removes the temporary copies `path.~XXXXXX` that a write cut short (the
// game killed between writing a copy and putting it in place) left beside
// the file: every regular file of that name that no write holds just now.
void RemoveLeftoverCopies(const QString& path);

// What the player is told when a file could not be written: the game's own
// words, the file and the platform's reason.
QString WriteFailedText(const QString& path, const QString& reason);

// What the player is told once a file the game could not use has been kept
// aside: `what` names the file ("Файл настроек"), `keptAs` is where it now
// is. The words say what was wrong with it as it lies there: damaged, not
// readable (and why), no regular file at all, or a link to no file of ours.
QString KeptAsideText(const QString& what, const QString& keptAs);

}  // namespace tarlen
