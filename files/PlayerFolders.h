#pragma once
// The folders of the player's own files, found by the freedesktop
// base-directory rules: XDG_CONFIG_HOME and XDG_DATA_HOME when they name a
// folder from the root (a relative one is ignored, as the rules say), else
// .config and .local/share in the home folder; the home folder is HOME when
// that names one from the root, else the one the system's user database
// gives. The game's own folder, "tarlen", sits in each.
//
// A folder whose name is not UTF-8 is reached through a handle kept open on
// it (/proc/self/fd/N), so its files are read and written where they are
// and never beside it under a mangled name. With no home folder at all the
// game keeps its files in a private temporary folder for this run alone,
// and never writes outside the user's folders.

#include <QString>

namespace tarlen {

// The game's folder for its settings (~/.config/tarlen).
QString PlayerConfigFolder();
// The game's folder for its data: champions, statistics, the kept game
// (~/.local/share/tarlen).
QString PlayerDataFolder();
// Whether either of them is the temporary one, for want of a home folder.
bool PlayerFoldersLastThisRunOnly();

}  // namespace tarlen
