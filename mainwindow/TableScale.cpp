#include "TableScale.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <cmath>
#include <vector>

#include "ChoiceMenu.h"

namespace {

// Before the window exists its frame is not known: room for a title bar and
// borders as window managers draw them.
constexpr QSize kFrameAllowance(16, 48);

QString PercentText(int32_t percent) { return QString("%1%").arg(percent); }

}  // namespace

QByteArray ScaleFactorFor(int32_t percent, const QByteArray& environment) {
    bool ok = false;
    double base = environment.toDouble(&ok);
    if (!ok || !(base > 0)) base = 1;
    return QByteArray::number(base * ValidTableScale(percent) / 100.0);
}

bool ScaleFits(int32_t percent, QSize available, qreal ratioAt100, QSize frame) {
    const qreal ratio = ratioAt100 * ValidTableScale(percent) / 100.0;
    const auto needed = [ratio](int pixels, int border) {
        return static_cast<int>(std::ceil(pixels * ratio)) + border;
    };
    return needed(kSmallestWindow.width(), frame.width()) <= available.width() &&
           needed(kSmallestWindow.height(), frame.height()) <= available.height();
}

int32_t LargestScaleThatFits(int32_t percent, QSize available, qreal ratioAt100, QSize frame) {
    int32_t largest = 100;
    for (int32_t scale : kTableScales)
        if (scale <= percent && ScaleFits(scale, available, ratioAt100, frame)) largest = scale;
    return largest;
}

int32_t ApplyStoredScale(const TSettings& stored, int argc, char** argv) {
    const int32_t percent = ValidTableScale(stored.Scale);
    if (percent == 100) return 100;  // leaves the environment as the player set it
    const QByteArray environment = qgetenv("QT_SCALE_FACTOR");
    int32_t inEffect = percent;
    {
        // Qt reads the factor once, when the application is made: a first,
        // short-lived one tells what the screen holds.
        std::vector<char*> arguments(argv, argv + argc);
        arguments.push_back(nullptr);
        int count = argc;
        const QGuiApplication probe(count, arguments.data());
        // The stored bounds are in the pixels of the stored scale.
        const auto unscaled = [percent](int32_t start, int32_t length) {
            return static_cast<int>((start + length / 2.0) * percent / 100.0);
        };
        const QScreen* screen = QGuiApplication::screenAt(
            {unscaled(stored.Left, stored.Width), unscaled(stored.Top, stored.Height)});
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) {
            const qreal ratio = screen->devicePixelRatio();
            inEffect = LargestScaleThatFits(percent, screen->availableGeometry().size() * ratio,
                                            ratio, kFrameAllowance);
        }
    }
    qputenv("QT_SCALE_FACTOR", ScaleFactorFor(inEffect, environment));
    return inEffect;
}

QString ScaleAtNextStart() {
    return QCoreApplication::translate("TForm1",
                                       "Новый масштаб вступит в силу при следующем запуске игры.");
}

QString ScaleDidNotFit(int32_t stored, int32_t inEffect) {
    return QCoreApplication::translate(
               "TForm1", "Масштаб %1 не помещается на этом экране: окно открыто в масштабе %2.")
        .arg(PercentText(stored), PercentText(inEffect));
}

QString ScaleWillNotFit(int32_t percent) {
    return QCoreApplication::translate(
               "TForm1",
               "Масштаб %1 не поместится на этом экране: при следующем запуске окно откроется "
               "в самом крупном масштабе, какой поместится.")
        .arg(PercentText(percent));
}

ScaleEntries AddScaleMenu(QMenu* options, std::function<void(int32_t percent)> chosen,
                          std::function<bool(int32_t percent)> fits) {
    std::array<MenuChoice, kTableScales.size()> choices;
    for (size_t i = 0; i < kTableScales.size(); ++i)
        choices[i] = {QString("Scale%1").arg(kTableScales[i]), PercentText(kTableScales[i])};
    const ScaleEntries entries =
        AddChoiceMenu(options, QCoreApplication::translate("TForm1", "Масштаб"), "Scale", choices,
                      0, [chosen](size_t i) { chosen(kTableScales[i]); });
    auto* menu = qobject_cast<QMenu*>(entries[0]->parent());
    QObject::connect(menu, &QMenu::aboutToShow, menu, [entries, fits] {
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i]->setText(
                fits(kTableScales[i])
                    ? PercentText(kTableScales[i])
                    : QCoreApplication::translate("TForm1", "%1 — не поместится на этом экране")
                          .arg(PercentText(kTableScales[i])));
    });
    return entries;
}
