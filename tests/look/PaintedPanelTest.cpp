// The painted panel: frame, the four fills pixel for pixel, the strip rules
// and when the panel repaints.

#include <gtest/gtest.h>

#include <QEvent>
#include <QPainter>
#include <QTest>
#include <vector>

#include "PaintedPanel.h"
#include "PicturePanel.h"
#include "Pixels.h"

namespace {

constexpr QRgb kUnderlay = qRgb(1, 2, 3);

struct RowCase {
    int row;
    Rgb color;
};

// Every interior column of `row` shows `color` (the strip repeats across).
void ExpectInteriorRow(const QImage& image, int row, Rgb color) {
    for (int x = 2; x < image.width() - 2; ++x) {
        ASSERT_EQ(At(image, x, row + 2), color) << "row " << row << " x " << x;
    }
}

// A picture whose every pixel tells its own position.
QImage PositionPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, x / 256 * 16 + y / 256));
    return picture;
}

void ExpectTiled(const QImage& image, const QImage& tile) {
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            ASSERT_EQ(image.pixel(x, y),
                      tile.pixel((x - 2) % tile.width(), (y - 2) % tile.height()))
                << "at " << x << "," << y;
}

TEST(PaintedPanel, StartsPlainInButtonFaceWithWhiteFrame) {
    TOrvPanel panel;
    EXPECT_EQ(panel.FillMode(), TOrvPanel::kFillPlain);
    EXPECT_EQ(panel.Color(), clBtnFace);
    EXPECT_EQ(panel.BColor(), clWhite);
    EXPECT_EQ(panel.GradientStart(), clBtnFace);
    EXPECT_EQ(panel.GradientEnd(), clBtnFace);
    EXPECT_EQ(panel.PictureHeight(), -1);
    EXPECT_EQ(panel.Brightness(), 0);
    EXPECT_EQ(panel.RainLow(), 0);
    EXPECT_EQ(panel.RainHigh(), 255);
    EXPECT_TRUE(panel.Dirty());
    EXPECT_TRUE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(PaintedPanel, EveryModeDrawsTheTwoPixelFrame) {
    for (std::uint8_t mode : {0, 1, 3, 7}) {
        TOrvPanel panel;
        panel.resize(30, 20);
        panel.SetBColor(clOlive);
        panel.SetColor(clNavy);
        panel.SetFillMode(mode);
        const QImage image = RenderOver(panel, kUnderlay);
        const Rgb olive{128, 128, 0};
        for (int x = 0; x < 30; ++x)
            for (int y : {0, 1, 18, 19}) ASSERT_EQ(At(image, x, y), olive) << int(mode);
        for (int y = 0; y < 20; ++y)
            for (int x : {0, 1, 28, 29}) ASSERT_EQ(At(image, x, y), olive) << int(mode);
        EXPECT_NE(At(image, 2, 2), olive) << int(mode);
        EXPECT_NE(At(image, 27, 17), olive) << int(mode);
    }
}

TEST(PaintedPanel, PlainFillUsesColorAndAnyUnknownModePaintsPlain) {
    for (std::uint8_t mode : {0, 4, 255}) {
        TOrvPanel panel;
        panel.resize(20, 20);
        panel.SetColor(clAqua);
        panel.SetFillMode(mode);
        const QImage image = RenderOver(panel, kUnderlay);
        EXPECT_EQ(At(image, 2, 2), Rgb(0, 255, 255));
        EXPECT_EQ(At(image, 17, 17), Rgb(0, 255, 255));
    }
}

TEST(PaintedPanel, GradientRowsRoundHalvesToEven) {
    TOrvPanel panel;
    panel.resize(40, 104);
    panel.SetGradientStart(RGBColor(0, 0, 0));
    panel.SetGradientEnd(RGBColor(200, 100, 50));
    panel.SetFillMode(TOrvPanel::kFillGradient);
    const QImage image = RenderOver(panel, kUnderlay);
    EXPECT_FALSE(panel.Dirty());
    EXPECT_EQ(panel.Strip().size(), QSize(36, 100));
    const std::vector<RowCase> rows{
        {0, {0, 0, 0}}, {1, {2, 1, 0}}, {3, {6, 3, 2}}, {5, {10, 5, 2}}, {99, {198, 99, 50}}};
    for (const RowCase& c : rows) ExpectInteriorRow(image, c.row, c.color);
}

TEST(PaintedPanel, GradientOfSystemColoursResolvesThemThroughThePalette) {
    TOrvPanel panel;
    panel.resize(20, 20);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Button, QColor(10, 20, 30));
    panel.setPalette(palette);
    panel.SetFillMode(TOrvPanel::kFillGradient);
    EXPECT_EQ(At(RenderOver(panel, kUnderlay), 5, 2), Rgb(10, 20, 30));
}

TEST(PaintedPanel, RainbowRowsAtEachBrightness) {
    struct Case {
        int brightness;
        std::vector<RowCase> rows;
    };
    const std::vector<Case> cases{
        {0,
         {{0, {255, 0, 0}},
          {9, {255, 0, 0}},
          {10, {255, 13, 0}},
          {11, {255, 26, 0}},
          {12, {255, 38, 0}},
          {19, {255, 128, 0}},
          {28, {255, 243, 0}},
          {29, {255, 255, 0}},
          {30, {242, 255, 0}},
          {49, {0, 255, 0}},
          {50, {0, 255, 13}},
          {69, {0, 255, 255}},
          {70, {0, 242, 255}},
          {89, {0, 0, 255}},
          {90, {13, 0, 255}},
          {109, {255, 0, 255}}}},
        {10, {{0, {255, 100, 100}}, {10, {255, 113, 100}}}},
        {-10, {{0, {155, 0, 0}}, {10, {155, 13, 0}}}},
    };
    for (const Case& c : cases) {
        TOrvPanel panel;
        panel.resize(50, 114);
        panel.SetBrightness(c.brightness);
        panel.SetFillMode(TOrvPanel::kFillRainbow);
        const QImage image = RenderOver(panel, kUnderlay);
        for (const RowCase& row : c.rows) ExpectInteriorRow(image, row.row, row.color);
    }
}

TEST(PaintedPanel, SmallRainbowStopsShortOfMagenta) {
    TOrvPanel panel;
    panel.resize(36, 36);
    panel.SetFillMode(TOrvPanel::kFillRainbow);
    const QImage image = RenderOver(panel, kUnderlay);
    const std::vector<RowCase> rows{{0, {255, 0, 0}},   {2, {255, 0, 0}},   {3, {255, 44, 0}},
                                    {8, {255, 255, 0}}, {14, {0, 255, 0}},  {20, {0, 255, 255}},
                                    {26, {0, 0, 255}},  {31, {220, 0, 255}}};
    for (const RowCase& c : rows) ExpectInteriorRow(image, c.row, c.color);
}

TEST(PaintedPanel, BrightnessIsClampedAndSetsTheRainbowLevels) {
    struct Case {
        int given, stored, low, high;
    };
    for (const Case& c : std::vector<Case>{{25, 10, 100, 255},
                                           {-12, -10, 0, 155},
                                           {3, 3, 30, 255},
                                           {-4, -4, 0, 215},
                                           {0, 0, 0, 255}}) {
        TOrvPanel panel;
        panel.SetBrightness(c.given);
        EXPECT_EQ(panel.Brightness(), c.stored);
        EXPECT_EQ(panel.RainLow(), c.low);
        EXPECT_EQ(panel.RainHigh(), c.high);
    }
}

TEST(PaintedPanel, StripIsAtMost128WideAndRepeatsAcross) {
    TOrvPanel gradient;
    gradient.resize(404, 54);
    gradient.SetGradientStart(RGBColor(0, 0, 0));
    gradient.SetGradientEnd(RGBColor(250, 0, 0));
    gradient.SetFillMode(TOrvPanel::kFillGradient);
    const QImage shown = RenderOver(gradient, kUnderlay);
    EXPECT_EQ(gradient.Strip().width(), 128);
    ExpectInteriorRow(shown, 49, {245, 0, 0});

    // A 128-wide picture tiles the same way, and shows where each copy lands:
    // x = 2, 130, 258, then its leftmost 16 columns at 386.
    TOrvPanel picture;
    picture.resize(404, 104);
    const QImage tile = PositionPicture(128, 100);
    picture.LoadPicture(tile);
    ExpectTiled(RenderOver(picture, kUnderlay), tile);
}

TEST(PaintedPanel, PictureTileIsCutToTheInteriorAndRepeated) {
    struct Case {
        QSize picture;
        QSize strip;
        int pictureHeight;
    };
    for (const Case& c :
         std::vector<Case>{{{200, 150}, {200, 300}, 150}, {{500, 400}, {400, 300}, 300}}) {
        TOrvPanel panel;
        panel.resize(404, 304);
        const QImage picture = PositionPicture(c.picture.width(), c.picture.height());
        panel.LoadPicture(picture);
        EXPECT_EQ(panel.FillMode(), TOrvPanel::kFillPicture);
        EXPECT_EQ(panel.PictureHeight(), c.pictureHeight);
        const QImage image = RenderOver(panel, kUnderlay);
        EXPECT_EQ(panel.Strip().size(), c.strip);
        ExpectTiled(image, picture.copy(0, 0, c.strip.width(), c.pictureHeight));
    }
}

TEST(PaintedPanel, ShrinkingCutsThePictureTileForGood) {
    TOrvPanel panel;
    panel.resize(204, 304);
    const QImage picture = PositionPicture(200, 150);
    panel.LoadPicture(picture);
    RenderOver(panel, kUnderlay);
    panel.resize(204, 104);
    RenderOver(panel, kUnderlay);
    EXPECT_EQ(panel.PictureHeight(), 100);
    panel.resize(204, 304);
    ExpectTiled(RenderOver(panel, kUnderlay), picture.copy(0, 0, 200, 100));
}

TEST(PaintedPanel, TooSmallInteriorsDrawTheFrameOnlyAndStayDirty) {
    struct Case {
        std::uint8_t mode;
        QSize size;
    };
    // 4 rows of height leave no gradient row; 10 interior rows are too few
    // for eleven rainbow bands.
    for (const Case& c : std::vector<Case>{{TOrvPanel::kFillGradient, {30, 4}},
                                           {TOrvPanel::kFillRainbow, {30, 14}}}) {
        TOrvPanel panel;
        panel.resize(c.size);
        panel.SetBColor(clNavy);
        panel.SetFillMode(c.mode);
        const QImage image = RenderOver(panel, kUnderlay);
        EXPECT_TRUE(panel.Dirty());
        EXPECT_EQ(At(image, 0, 0), Rgb(0, 0, 128));
        if (c.size.height() > 4) {
            EXPECT_EQ(At(image, 5, 5), Rgb(1, 2, 3));
        }
    }
}

TEST(PaintedPanel, DegenerateSizesAndPicturesPaintWithoutFailing) {
    QImage image(8, 8, QImage::Format_RGB32);
    for (QSize size :
         {QSize(0, 0), QSize(1, 1), QSize(3, 3), QSize(4, 40), QSize(40, 4), QSize(5, 5)}) {
        for (std::uint8_t mode : {0, 1, 3}) {
            TOrvPanel panel;
            panel.resize(size);
            panel.SetFillMode(mode);
            QPainter canvas(&image);
            panel.Paint(canvas);
        }
        TOrvPanel picture;
        picture.resize(size);
        picture.LoadPicture(PositionPicture(10, 10));
        QPainter canvas(&image);
        picture.Paint(canvas);
    }
    // A picture without pixels leaves the plain colour inside the frame.
    TOrvPanel empty;
    empty.resize(20, 20);
    empty.SetColor(clSilver);
    empty.LoadPicture(QImage());
    EXPECT_EQ(At(RenderOver(empty, kUnderlay), 10, 10), Rgb(192, 192, 192));
}

TEST(PaintedPanel, FillModeTwoIsIgnored) {
    TOrvPanel panel;
    panel.resize(20, 20);
    panel.SetFillMode(TOrvPanel::kFillRainbow);
    RenderOver(panel, kUnderlay);
    panel.SetFillMode(TOrvPanel::kFillPicture);
    EXPECT_EQ(panel.FillMode(), TOrvPanel::kFillRainbow);
    EXPECT_FALSE(panel.Dirty());
}

// Counts the paints a shown panel receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

TEST(PaintedPanel, SettersRepaintOnlyWhereTheirModeShows) {
    struct Case {
        const char* name;
        std::uint8_t mode;
        std::function<void(TOrvPanel&)> change;
        bool repaints;
    };
    const std::vector<Case> cases{
        {"gradient start under rainbow", 3, [](TOrvPanel& p) { p.SetGradientStart(clNavy); },
         false},
        {"gradient end under plain", 0, [](TOrvPanel& p) { p.SetGradientEnd(clNavy); }, false},
        {"gradient start under gradient", 1, [](TOrvPanel& p) { p.SetGradientStart(clNavy); },
         true},
        {"brightness under gradient", 1, [](TOrvPanel& p) { p.SetBrightness(5); }, false},
        {"brightness under rainbow", 3, [](TOrvPanel& p) { p.SetBrightness(5); }, true},
        {"same fill mode again", 1, [](TOrvPanel& p) { p.SetFillMode(1); }, true},
        {"fill mode 2", 1, [](TOrvPanel& p) { p.SetFillMode(2); }, false},
        {"frame colour", 0, [](TOrvPanel& p) { p.SetBColor(clNavy); }, true},
        {"plain colour", 0, [](TOrvPanel& p) { p.SetColor(clNavy); }, true},
    };
    for (const Case& c : cases) {
        TOrvPanel panel;
        panel.resize(60, 60);
        panel.SetFillMode(c.mode);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        QCoreApplication::processEvents();
        PaintCounter counter;
        panel.installEventFilter(&counter);
        c.change(panel);
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints > 0, c.repaints) << c.name;
    }
}

TEST(PaintedPanel, GradientColourSetUnderRainbowShowsOnceGradientIsChosen) {
    TOrvPanel panel;
    panel.resize(20, 20);
    panel.SetFillMode(TOrvPanel::kFillRainbow);
    RenderOver(panel, kUnderlay);
    panel.SetGradientStart(clNavy);
    panel.SetGradientEnd(clNavy);
    EXPECT_TRUE(panel.Dirty());
    panel.SetFillMode(TOrvPanel::kFillGradient);
    EXPECT_EQ(At(RenderOver(panel, kUnderlay), 10, 10), Rgb(0, 0, 128));
}

TEST(PaintedPanel, ResizingRebuildsTheStrip) {
    TOrvPanel panel;
    panel.resize(20, 40);
    panel.SetFillMode(TOrvPanel::kFillRainbow);
    RenderOver(panel, kUnderlay);
    EXPECT_FALSE(panel.Dirty());
    panel.resize(200, 60);
    const QImage image = RenderOver(panel, kUnderlay);
    EXPECT_EQ(panel.Strip().size(), QSize(128, 56));
    EXPECT_EQ(At(image, 150, 57), Rgb(255, 0, 255));
}

TEST(PictPanel, SetPictureSizesThePanelAndShowsThePicture) {
    TPictPanel panel;
    panel.setGeometry(10, 20, 59, 1);
    panel.SetPicture(QImage());
    EXPECT_EQ(panel.geometry(), QRect(10, 20, 59, 1));
    const QImage picture = PositionPicture(59, 300);
    panel.PaintKind = TPictPanel::Kind::Picture;
    panel.SetPicture(picture);
    EXPECT_EQ(panel.geometry(), QRect(10, 20, 59, 300));
    EXPECT_EQ(RenderOver(panel, kUnderlay), picture);
}

TEST(PictPanel, HandlerDrawingsPileUpFromPaintToPaint) {
    TPictPanel panel;
    panel.resize(40, 10);
    EXPECT_EQ(panel.PaintKind, TPictPanel::Kind::Event);
    QPainter(&panel.Canvas()).fillRect(0, 0, 40, 10, Qt::black);
    int calls = 0;
    panel.OnOrvPaint = [&calls](TPictPanel*, QPainter& canvas) {
        canvas.fillRect(calls * 10, 0, 10, 10, Qt::red);
        ++calls;
    };
    QImage image;
    for (int paint = 0; paint < 3; ++paint) image = RenderOver(panel, kUnderlay);
    EXPECT_EQ(calls, 3);
    for (int x : {0, 10, 20}) EXPECT_EQ(At(image, x + 5, 5), Rgb(255, 0, 0));
    EXPECT_EQ(At(image, 35, 5), Rgb(0, 0, 0));
}

TEST(PictPanel, OtherPaintKindsDrawNothing) {
    TPictPanel panel;
    panel.SetPicture(PositionPicture(20, 20));
    panel.PaintKind = static_cast<TPictPanel::Kind>(2);
    bool raised = false;
    panel.OnOrvPaint = [&raised](TPictPanel*, QPainter&) { raised = true; };
    EXPECT_EQ(At(RenderOver(panel, kUnderlay), 5, 5), Rgb(1, 2, 3));
    EXPECT_FALSE(raised);
}

TEST(PictPanel, LeftClickRaisesOnClick) {
    TPictPanel panel;
    panel.resize(40, 40);
    panel.show();
    int clicks = 0;
    panel.OnClick = [&clicks](TPictPanel*) { ++clicks; };
    QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
