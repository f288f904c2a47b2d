#pragma once
// The names of the two picture libraries the game ships. The files keep the
// established names, so stored settings and messages stay as they are.

#include <QCoreApplication>
#include <QString>

// The card faces and backs.
inline const QString kCardLibrary = QStringLiteral("c52.dll");
// The card backs the game offers, numbered 0..4 in the settings.
inline constexpr int kCardBackDesigns = 5;
// The table pictures DT1..DT7; the player may choose another library.
inline const QString kTableLibrary = QStringLiteral("dtop.dll");

// The message shown when library `name` cannot be loaded.
inline QString LibraryNotFound(const QString& name) {
    return QCoreApplication::translate("Files", "%1 not found").arg(name);
}
