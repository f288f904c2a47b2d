#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdint>

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize outer = window->frameGeometry().size();
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

QRect FitOnScreen(int left, int top, int width, int height, const QMargins& frame,
                  const QRect& available) {
    // In 64 bits: the stored numbers may be anything a 32-bit integer holds.
    const auto fit = [](int64_t start, int64_t length, int64_t before, int64_t after,
                        int64_t areaStart, int64_t areaLength) {
        const int64_t room = std::max<int64_t>(areaLength - before - after, 1);
        length = std::clamp<int64_t>(length, 1, room);
        start = std::clamp<int64_t>(
            start, areaStart + before,
            std::max(areaStart + before, areaStart + areaLength - after - length));
        return std::pair{static_cast<int>(start), static_cast<int>(length)};
    };
    if (available.isEmpty()) return QRect(left, top, std::max(width, 1), std::max(height, 1));
    const auto [x, w] =
        fit(left, width, frame.left(), frame.right(), available.x(), available.width());
    const auto [y, h] =
        fit(top, height, frame.top(), frame.bottom(), available.y(), available.height());
    return QRect(x, y, w, h);
}

void PlaceOnScreen(QWidget* window, int left, int top, int width, int height) {
    const QPoint centre(
        static_cast<int>(std::clamp<int64_t>(int64_t(left) + width / 2, INT_MIN, INT_MAX)),
        static_cast<int>(std::clamp<int64_t>(int64_t(top) + height / 2, INT_MIN, INT_MAX)));
    const QScreen* screen = QGuiApplication::screenAt(centre);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    window->setGeometry(FitOnScreen(left, top, width, height, frame,
                                    screen ? screen->availableGeometry() : QRect()));
}
