#pragma once
// The program's own pictures (Qt resources ":/art/NAME.png", each also as
// NAME@1.5x.png, NAME@2x.png and NAME@3x.png) at the density of a screen.

#include <QIcon>
#include <QImage>
#include <QString>

// The picture `name` for a screen of `devicePixelRatio`, carrying its density
// as its own ratio so it paints at its 1x size.
QImage ProgramPicture(const QString& name, qreal devicePixelRatio);

// An icon holding every density of `name`, and of `disabled` for its disabled
// look when given, so Qt picks the sharp one for each screen.
QIcon ProgramIcon(const QString& name, const QString& disabled = {});
