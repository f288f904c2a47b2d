#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <memory>

#include "Card.h"

namespace {

QImage Filled(QRgb colour) {
    QImage image(TCustomCard::kCardWidth, TCustomCard::kCardHeight, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// Records where the card stood each time it was painted.
class PaintLog : public QObject {
public:
    std::vector<QRect> paints;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            paints.push_back(static_cast<QWidget*>(watched)->geometry());
        return false;
    }
};

class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        table_.resize(600, 400);
        card_ = new TMCard(&table_);
        card_->SetFacePicture(Filled(qRgb(255, 255, 255)));
        card_->SetBackPicture(Filled(qRgb(0, 0, 160)));
        table_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table_));
    }
    // Paints seen while `action` runs, without the ones queued before it.
    std::vector<QRect> PaintsDuring(const std::function<void()>& action) {
        QCoreApplication::processEvents();
        PaintLog log;
        card_->installEventFilter(&log);
        action();
        card_->removeEventFilter(&log);
        return log.paints;
    }

    QWidget table_;
    TMCard* card_ = nullptr;
};

TEST_F(CardTest, ValueGivesSuitAndRank) {
    const struct {
        uint8_t value, suit, rank;
    } cases[] = {{1, 1, 2},   {4, 4, 2},    {5, 1, 3},    {49, 1, 14}, {52, 4, 14},
                 {53, 5, 15}, {200, 5, 15}, {255, 5, 15}, {0, 0, 0}};
    for (const auto& c : cases) {
        card_->SetValue(c.value, 1);
        EXPECT_EQ(card_->Value(), c.value);
        EXPECT_EQ(card_->Suit(), c.suit) << int(c.value);
        EXPECT_EQ(card_->Rank(), c.rank) << int(c.value);
        EXPECT_EQ(card_->CardState(), 1);
    }
}

TEST_F(CardTest, SuitAndRankGiveValueIn8Bits) {
    const struct {
        uint8_t suit, rank, value;
    } cases[] = {{4, 14, 52},  {5, 0, 53},  {255, 7, 53}, {1, 2, 1},
                 {0, 2, 0},    {3, 10, 35}, {1, 0, 249},  // 1 + 4 x (0 - 2) wraps
                 {4, 255, 248}};
    for (const auto& c : cases) {
        card_->SetSuitRank(c.suit, c.rank, 0);
        EXPECT_EQ(card_->Value(), c.value) << int(c.suit) << "/" << int(c.rank);
    }
}

TEST_F(CardTest, StateSelectsThePictureAndOtherStatesFreezeIt) {
    TMCard fresh(&table_);
    fresh.SetFacePicture(Filled(qRgb(255, 255, 255)));
    fresh.SetBackPicture(Filled(qRgb(0, 0, 160)));
    EXPECT_TRUE(fresh.Picture().isNull()) << "a new card shows nothing";
    const struct {
        uint8_t state;
        QRgb shown;  // 0: nothing
    } steps[] = {{2, 0},
                 {1, qRgb(255, 255, 255)},
                 {7, qRgb(255, 255, 255)},
                 {0, qRgb(0, 0, 160)},
                 {2, qRgb(0, 0, 160)},
                 {1, qRgb(255, 255, 255)}};
    for (const auto& step : steps) {
        fresh.SetCardState(step.state);
        if (step.shown == 0)
            EXPECT_TRUE(fresh.Picture().isNull()) << int(step.state);
        else
            EXPECT_EQ(fresh.Picture().pixel(5, 5), step.shown) << int(step.state);
    }
    // The card keeps its own copy of a picture handed in.
    QImage face = Filled(qRgb(1, 2, 3));
    fresh.SetFacePicture(face);
    face.fill(qRgb(9, 9, 9));
    EXPECT_EQ(fresh.FacePicture().pixel(0, 0), qRgb(1, 2, 3));
}

TEST_F(CardTest, MoveToStepsAndAlwaysEndsOnTheTarget) {
    const struct {
        QPoint from, to;
        int step;
        std::vector<QPoint> path;  // where each paint found the card
    } cases[] = {
        {{10, 10}, {10, 10}, 40, {{10, 10}}},
        {{0, 0}, {20, 0}, 40, {{20, 0}}},  // half a step: no intermediate step
        {{0, 0}, {0, -20}, 40, {{0, -20}}},
        {{0, 0}, {21, 0}, 40, {{21, 0}, {21, 0}}},
        {{0, 0}, {100, 0}, 40, {{50, 0}, {100, 0}, {100, 0}}},  // 2.5 steps round to 2
        {{0, 0}, {140, 0}, 40, {{35, 0}, {70, 0}, {105, 0}, {140, 0}, {140, 0}}},  // 3.5 to 4
        {{0, 0}, {100, 10}, 30, {{33, 3}, {66, 6}, {99, 9}, {100, 10}}},
        {{200, 300}, {0, 0}, 800, {{0, 0}}},
        {{0, 0}, {50, 50}, 0, {{50, 50}}},  // no step size: the card just lands
    };
    for (const auto& c : cases) {
        card_->Place(c.from.x(), c.from.y());
        const auto paints =
            PaintsDuring([&] { card_->MoveTo(c.to.x(), c.to.y(), 0, c.step, false); });
        std::vector<QPoint> path;
        for (const QRect& r : paints) path.push_back(r.topLeft());
        EXPECT_EQ(path, c.path) << c.to.x() << "," << c.to.y() << " step " << c.step;
        EXPECT_EQ(card_->geometry(), QRect(c.to, QSize(59, 80)));
    }
}

TEST_F(CardTest, TurningRules) {
    enum Op { kMoveFlip, kMoveNoFlip, kFlipMoveNear, kFlipMoveFar, kFlipOverH, kFlipOverV };
    const struct {
        Op op;
        uint8_t before, after;
    } cases[] = {
        {kMoveFlip, 0, 1},     {kMoveFlip, 1, 0},     {kMoveFlip, 2, 0},    {kMoveNoFlip, 2, 2},
        {kFlipMoveNear, 0, 1}, {kFlipMoveNear, 2, 0}, {kFlipMoveFar, 0, 1}, {kFlipMoveFar, 1, 0},
        {kFlipOverH, 0, 1},    {kFlipOverH, 1, 0},    {kFlipOverH, 2, 1},   {kFlipOverV, 2, 1},
    };
    for (const auto& c : cases) {
        card_->Place(100, 100);
        card_->SetCardState(c.before);
        switch (c.op) {
            case kMoveFlip:
                card_->MoveTo(300, 200, 0, 40, true);
                break;
            case kMoveNoFlip:
                card_->MoveTo(300, 200, 0, 40, false);
                break;
            case kFlipMoveNear:
                card_->FlipMoveTo(140, 100, 0, 40);
                break;  // n = 1
            case kFlipMoveFar:
                card_->FlipMoveTo(400, 100, 0, 40);
                break;
            case kFlipOverH:
                card_->FlipOver(0, true);
                break;
            case kFlipOverV:
                card_->FlipOver(0, false);
                break;
        }
        EXPECT_EQ(card_->CardState(), c.after) << "op " << c.op << " from " << int(c.before);
        const QPoint end = c.op == kFlipOverH || c.op == kFlipOverV ? QPoint(100, 100)
                           : c.op == kFlipMoveNear                  ? QPoint(140, 100)
                           : c.op == kFlipMoveFar                   ? QPoint(400, 100)
                                                                    : QPoint(300, 200);
        EXPECT_EQ(card_->geometry(), QRect(end, QSize(59, 80))) << "op " << c.op;
        EXPECT_FALSE(card_->Stretch());
    }
}

TEST_F(CardTest, SqueezesKeepTheCentreLine) {
    card_->Place(100, 100);
    auto paints = PaintsDuring([&] { card_->FlipOver(0, true); });
    ASSERT_FALSE(paints.empty());
    const auto narrowest = std::min_element(paints.begin(), paints.end(),
                                            [](auto& a, auto& b) { return a.width() < b.width(); });
    EXPECT_EQ(*narrowest, QRect(120, 100, 19, 80));

    card_->Place(100, 100);
    paints = PaintsDuring([&] { card_->FlipMoveTo(400, 100, 0, 40); });
    ASSERT_GT(paints.size(), 4u);
    for (const QRect& r : paints) EXPECT_EQ(r.height(), 80);
    EXPECT_LT(std::min_element(paints.begin(), paints.end(),
                               [](auto& a, auto& b) { return a.width() < b.width(); })
                  ->width(),
              10);
}

QImage Indexed(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorCount(256);
    for (int i = 0; i < 256; ++i) image.setColor(i, qRgb(i, i, i));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, uint(10 * y + x));
    return image;
}

QImage Rgb24(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x, y, 7));
    return image;
}

TEST(TurnQuarterTest, TurnsCounterClockwisePixelByPixel) {
    for (const QImage& source : {Indexed(3, 2), Rgb24(3, 2)}) {
        const QImage turned = TurnQuarter(source);
        ASSERT_EQ(turned.size(), QSize(2, 3));
        EXPECT_EQ(turned.format(), source.format());
        // Row j, pixel i of the result is pixel (width - 1 - j) of source row i.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(turned.pixel(i, j), source.pixel(2 - j, i)) << i << "," << j;
    }
    // The top row becomes the left column read upwards.
    const QImage turned = TurnQuarter(Rgb24(3, 2));
    EXPECT_EQ(turned.pixel(0, 2), qRgb(0, 0, 7));
    EXPECT_EQ(turned.pixel(0, 0), qRgb(2, 0, 7));
}

TEST(TurnQuarterTest, OtherFormatsOnlyExchangeTheSize) {
    QImage source(4, 2, QImage::Format_RGB32);
    source.fill(qRgb(50, 60, 70));
    const QImage turned = TurnQuarter(source);
    EXPECT_EQ(turned.size(), QSize(2, 4));
    EXPECT_EQ(turned.format(), QImage::Format_RGB32);
    EXPECT_EQ(turned.pixel(1, 1), qRgb(50, 60, 70)) << "pixels stay where they were";
}

TEST_F(CardTest, RotateTurnsTheCardAndBothPictures) {
    QImage face = Rgb24(59, 80);
    face.setPixel(0, 0, qRgb(255, 0, 0));
    card_->SetFacePicture(face);
    card_->SetCardState(1);
    card_->Place(10, 20);
    card_->Rotate();
    EXPECT_EQ(card_->geometry(), QRect(10, 20, 80, 59));
    EXPECT_TRUE(card_->Rotated());
    EXPECT_EQ(card_->Picture().size(), QSize(80, 59));
    EXPECT_EQ(card_->BackPicture().size(), QSize(80, 59));
    EXPECT_EQ(card_->FacePicture().pixel(0, 58), qRgb(255, 0, 0));
    card_->Rotate();
    EXPECT_EQ(card_->geometry(), QRect(10, 20, 59, 80));
    EXPECT_FALSE(card_->Rotated());
    EXPECT_EQ(card_->FacePicture().pixel(58, 79), qRgb(255, 0, 0)) << "upside down";
    EXPECT_EQ(card_->Picture().pixel(58, 79), qRgb(255, 0, 0));
}

TEST_F(CardTest, RotateLeavesAFrozenPictureAlone) {
    card_->SetCardState(1);
    card_->SetCardState(2);
    card_->Rotate();
    EXPECT_EQ(card_->Picture().size(), QSize(59, 80));
    EXPECT_EQ(card_->FacePicture().size(), QSize(80, 59));
}

}  // namespace
