// "Масштаб" on a screen too small for it: this program starts as the game
// does on a 1366 x 768 screen with 200% stored, and its window must open
// whole, at the largest scale that fits.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "MainWindow.h"
#include "PictureLibrary.h"
#include "TableScale.h"

namespace {

constexpr QSize kLaptop(1366, 768);

// Before the application is made, as in the game's own start: the screen,
// then the scale it can take.
const int32_t kInEffect = [] {
    static QTemporaryDir folder;
    const QString config = folder.filePath("screen.json");
    QFile file(config);
    file.open(QIODevice::WriteOnly);
    file.write(QString(R"({"screens": [{"name": "laptop", "x": 0, "y": 0,
                           "width": %1, "height": %2, "logicalDpi": 96}]})")
                   .arg(kLaptop.width())
                   .arg(kLaptop.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    TSettings stored;
    stored.Scale = 200;
    static char name[] = "scale_fit_tests";
    char* arguments[] = {name, nullptr};
    return ApplyStoredScale(stored, 1, arguments);
}();

}  // namespace

// Which scales fit which screens, in device pixels.
TEST(ScaleFit, TheLargestScaleThatFitsTheScreen) {
    const QSize frame(16, 48);
    const struct {
        QSize screen;
        qreal ratio;
        int32_t stored, fits;
    } cases[] = {
        {{1366, 768}, 1, 200, 150},  {{1366, 768}, 1, 150, 150},  {{1366, 768}, 1, 300, 150},
        {{1920, 1080}, 1, 200, 200}, {{1920, 1080}, 1, 300, 200}, {{3840, 2160}, 2, 200, 200},
        {{2560, 1440}, 2, 200, 150}, {{800, 600}, 1, 250, 100},   {{600, 400}, 1, 200, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LargestScaleThatFits(c.stored, c.screen, c.ratio, frame), c.fits)
            << c.screen.width() << "x" << c.screen.height() << " at " << c.stored;
}

// 200% on 1366 x 768 cannot fit: the window opens whole at 150%, the player
// is told, the menu says which scales would not fit, and 150% is kept.
TEST(ScaleFit, AScaleTooLargeForTheScreenOpensWholeAtOneThatFits) {
    ASSERT_EQ(kInEffect, 150);
    // The laptop's screen, give or take the pixel its size loses at 150%.
    const QScreen* laptop = QGuiApplication::primaryScreen();
    const QSize seen = laptop->size() * laptop->devicePixelRatio();
    ASSERT_LE(std::abs(seen.width() - kLaptop.width()) + std::abs(seen.height() - kLaptop.height()),
              1);
    QTemporaryDir dir;
    PictureLibrary::SetSearchFoldersForTesting({TARLEN_BUILD_DIR});
    {
        QFile ini(dir.filePath("tarlen.ini"));
        ini.open(QIODevice::WriteOnly);
        // Stored at 100%: the bounds of a window in the lower right corner.
        ini.write(
            "[Settings]\nScale=200\nRules=1391\n[Position]\nLeft=700\nTop=300\n"
            "Width=640\nHeight=450\n");
    }
    QStringList messages;
    auto form = std::make_unique<TForm1>();
    form->SetSettingsPath(dir.filePath("tarlen.ini"));
    form->SetStatisticsPath(dir.filePath("tarlen.stat"));
    form->SetKeptGamePath(dir.filePath("tarlen-kept.SOL"));
    form->SetMessageHook([&](const QString& text) { messages << text; });
    form->SetScaleInEffect(kInEffect);
    form->show();
    QApplication::processEvents();

    EXPECT_EQ(messages, QStringList{ScaleDidNotFit(200, 150)});
    const QRect screen = form->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(form->frameGeometry()))
        << form->frameGeometry().x() << "," << form->frameGeometry().y() << " "
        << form->frameGeometry().width() << "x" << form->frameGeometry().height() << " on "
        << screen.width() << "x" << screen.height();
    EXPECT_TRUE(form->findChild<QAction*>("Scale150")->isChecked());
    QMenu* scales = form->findChild<QMenu*>("Scale");
    ASSERT_NE(scales, nullptr);
    emit scales->aboutToShow();
    for (int32_t percent : kTableScales)
        EXPECT_EQ(form->findChild<QAction*>(QString("Scale%1").arg(percent))->text() ==
                      QString("%1%").arg(percent),
                  percent <= 150)
            << percent;
    form->findChild<QAction*>("Scale200")->trigger();
    EXPECT_EQ(messages.last(), ScaleWillNotFit(200));
    form->findChild<QAction*>("Scale150")->trigger();
    form->close();
    messages.clear();
    EXPECT_EQ(SettingsFile(dir.filePath("tarlen.ini")).Read().Scale, 150);
}
