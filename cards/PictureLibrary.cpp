#include "PictureLibrary.h"

// Placeholder until the zip reader lands: no library can be loaded.
std::optional<PictureLibrary> PictureLibrary::Load(const QString&) { return std::nullopt; }
std::optional<PictureLibrary> PictureLibrary::FromBytes(const QByteArray&) { return std::nullopt; }
QStringList PictureLibrary::SearchFolders() { return {}; }
QImage PictureLibrary::Picture(const QString&) const { return {}; }
