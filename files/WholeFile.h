#pragma once
// Reading and writing the player's files as wholes. Every file the game keeps
// goes through here: a write replaces the old file only once the new one is
// on disk in full, and a read never opens anything but a regular file, so a
// pipe or a device named like one of our files cannot hang the game.

#include <QByteArray>
#include <QString>

namespace tarlen {

// Writes `bytes` to `path` in a folder that exists. Unbuffered, every write and the
// final commit checked: on any failure the old file stays as it was. Returns
// the platform's error text, or an empty string when the file was written.
// Something other than a regular file at `path` is never replaced.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

struct FileRead {
    enum Outcome {
        Read,        // Bytes hold the whole file
        Missing,     // nothing at the path
        TooLarge,    // a regular file of more than the bytes asked for
        Unreadable,  // there, but no regular file, or failing; see Error
    };
    Outcome Status = Missing;
    QByteArray Bytes;
    QString Error;  // the platform's text, for TooLarge and Unreadable
};

// Reads the regular file at `path` whole, when it holds at most `maxBytes`.
// Opening does not wait on a pipe's writer.
FileRead ReadWholeFile(const QString& path, qint64 maxBytes);

// Moves the file at `path` aside to `path.damaged`, or `path.damaged.1`,
// `.damaged.2`, ... whichever is free first, never over an earlier one.
// Returns the new path, or an empty one with `*error` set.
QString KeepAside(const QString& path, QString* error);

// Why no file can be written in `folder` just now, in the platform's words
// ("No space left on device"), found by writing a small file of our own
// there and removing it.
QString WhyNoFileCanBeWritten(const QString& folder);

// Removes the temporary copies `path.XXXXXX` that a write cut short (the
// game killed between writing a copy and putting it in place) left beside
// the file. Copies younger than a minute stay: another copy of the game may
// be writing one right now.
void RemoveLeftoverCopies(const QString& path);

// What the player is told when a file could not be written: the game's own
// words, the file and the platform's reason.
QString WriteFailedText(const QString& path, const QString& reason);

// What the player is told once a damaged file has been kept aside: `what`
// names the file ("Файл настроек"), `keptAs` is where it now is.
QString KeptAsideText(const QString& what, const QString& keptAs);

}  // namespace tarlen
