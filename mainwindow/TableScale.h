#pragma once
// The player's scale of the whole window ("Масштаб"). Qt scales every window,
// font and picture by QT_SCALE_FACTOR, which it reads once, when the
// application object is made; so the stored scale is applied at start and a
// new choice takes effect at the next start.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "SettingsFile.h"

class QAction;
class QMenu;

// The factor for QT_SCALE_FACTOR: `percent` on top of the factor the
// environment already asks for (`environment`, empty or not a positive
// number counting as 1).
QByteArray ScaleFactorFor(int32_t percent, const QByteArray& environment);

// The main window's smallest inner size, in the game's own pixels.
inline constexpr QSize kSmallestWindow(640, 450);

// Whether a window of the smallest size, with a frame of `frame` device
// pixels around it, fits in `available` device pixels at `percent`, on a
// screen of `ratioAt100` device pixels to the game's pixel at 100%.
bool ScaleFits(int32_t percent, QSize available, qreal ratioAt100, QSize frame);
// The largest scale up to `percent` that fits so, or 100.
int32_t LargestScaleThatFits(int32_t percent, QSize available, qreal ratioAt100, QSize frame);

// Sets QT_SCALE_FACTOR for this process from the stored scale `percent`, or
// from the largest scale below it that lets the window open whole on the
// screen its stored bounds lie on (the primary one if none), which it asks
// the window system first. Returns the scale in effect. Call before the
// application object, with the program's arguments.
int32_t ApplyStoredScale(const TSettings& stored, int argc, char** argv);

// The message shown at start when the stored scale did not fit the screen.
QString ScaleDidNotFit(int32_t stored, int32_t inEffect);
// The message shown when a scale chosen will not fit the screen the window is on.
QString ScaleWillNotFit(int32_t percent);

// Adds the submenu "Масштаб" to `options`: radio entries "100%" .. "300%"
// (named "Scale100" .. "Scale300", in the order of kTableScales), 100%
// checked; choosing one calls `chosen` with its percent. Each time the
// submenu opens, `fits` says which scales fit the screen: the others say so.
using ScaleEntries = std::array<QAction*, kTableScales.size()>;
ScaleEntries AddScaleMenu(QMenu* options, std::function<void(int32_t percent)> chosen,
                          std::function<bool(int32_t percent)> fits);

// The message shown when a new scale is chosen.
QString ScaleAtNextStart();
