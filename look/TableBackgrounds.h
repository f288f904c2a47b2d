#pragma once
// The table's ten looks and the popup menu's thumbnails of them, without any
// window: the main window's menu handlers call these on its table panel.
//
//   look 0      the plain colour
//   looks 1..7  the pictures DT1..DT7 of the table-picture library, tiled
//   look 8      the gradient
//   look 9      the rainbow

#include <QImage>

class PictureLibrary;
class QMenu;
class QObject;
class TOrvPanel;

constexpr int kLookCount = 10;
// The thumbnails: the ten looks with the gradient (9) and the rainbow (8)
// in each other's places, and the settings entry's picture at 10.
constexpr int kThumbnailCount = 11;
constexpr int kThumbnailSize = 32;

// Whether `look` takes its picture from the table-picture library.
bool IsPictureLook(int look);

// Table picture `look` (1..7) of `library` for a screen of `devicePixelRatio`;
// empty when the library lacks it.
QImage TablePicture(const PictureLibrary& library, int look, qreal devicePixelRatio = 1);

// Shows `look` on `table`. A picture look needs `library`; one it lacks
// leaves the table as it was, as does a look outside 0..9. A gradient or
// rainbow already shown is not rebuilt.
void ApplyLook(TOrvPanel& table, int look, const PictureLibrary* library);

// Thumbnail `index` (0..10), 32 x 32, drawn from the table's own colours and
// from `library`; a picture the library lacks leaves it transparent.
QImage MakeThumbnail(int index, const TOrvPanel& table, const PictureLibrary& library);

// Menus draw their pictures at the style's small icon size (16 pixels); this
// gives `menu` a style that shows them at the thumbnails' 32, once. The style
// belongs to `styleOwner`, which must outlive the menu.
void ShowPicturesAtThumbnailSize(QMenu* menu, QObject* styleOwner);
