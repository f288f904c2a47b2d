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
        card_->SetFaceSource(LazyPicture::Ready(Filled(qRgb(255, 255, 255))));
        card_->SetBackSource(LazyPicture::Ready(Filled(qRgb(0, 0, 160))));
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

TEST_F(CardTest, StateSelectsThePictureAndOtherStatesFreezeIt) {
    TMCard fresh(&table_);
    fresh.SetFaceSource(LazyPicture::Ready(Filled(qRgb(255, 255, 255))));
    fresh.SetBackSource(LazyPicture::Ready(Filled(qRgb(0, 0, 160))));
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
    fresh.SetFaceSource(LazyPicture::Ready(face));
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
        const auto paints = PaintsDuring([&] { card_->MoveTo(c.to.x(), c.to.y(), 0, c.step); });
        std::vector<QPoint> path;
        for (const QRect& r : paints) path.push_back(r.topLeft());
        EXPECT_EQ(path, c.path) << c.to.x() << "," << c.to.y() << " step " << c.step;
        EXPECT_EQ(card_->geometry(), QRect(c.to, QSize(59, 80)));
    }
}

}  // namespace
