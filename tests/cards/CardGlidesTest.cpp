// Glides of the card pictures: the control lies at its new place at once
// and the layer over the table shows its picture on the way, turning over,
// waiting its turn in a deal, and landing at once when input arrives.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "Card.h"
#include "CardGlides.h"

namespace {

constexpr QRgb kTable = qRgb(0, 128, 0);
constexpr QRgb kFace = qRgb(255, 255, 255);
constexpr QRgb kBack = qRgb(0, 0, 160);

QImage Filled(QRgb colour) {
    QImage image(TCustomCard::kCardWidth, TCustomCard::kCardHeight, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

class CardGlidesTest : public ::testing::Test {
protected:
    void SetUp() override {
        table_.resize(600, 400);
        table_.setAutoFillBackground(true);
        QPalette green = table_.palette();
        green.setColor(QPalette::Window, QColor(kTable));
        table_.setPalette(green);
        glides_ = new TCardGlides(&table_);
        card_ = new TMCard(&table_);
        card_->SetFaceSource(LazyPicture::Ready(Filled(kFace)));
        card_->SetBackSource(LazyPicture::Ready(Filled(kBack)));
        card_->SetCardState(tarlen::kFaceShown);
        card_->Place(100, 50);
        card_->SetGlides(glides_);
        table_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table_));
    }
    // Another card with glides, at (10, 300).
    TMCard& SecondCard() {
        auto* other = new TMCard(&table_);
        other->SetFaceSource(LazyPicture::Ready(Filled(kFace)));
        other->SetCardState(tarlen::kFaceShown);
        other->SetGlides(glides_);
        other->Place(10, 300);
        other->show();
        return *other;
    }
    // The colour the table shows at `at` once `ms` of the glides have gone.
    QRgb ShownAt(QPoint at, qint64 ms) {
        glides_->Frame(ms);
        return table_.grab().toImage().pixel(at);
    }

    QWidget table_;
    TCardGlides* glides_ = nullptr;
    TMCard* card_ = nullptr;
};

TEST_F(CardGlidesTest, TheCardLiesAtItsPlaceAtOnceAndItsPictureFollows) {
    card_->GlideTo({400, 250}, {400, 250}, 0);
    EXPECT_EQ(card_->geometry(), QRect(400, 250, 59, 80));
    EXPECT_TRUE(card_->InFlight());
    EXPECT_TRUE(glides_->Busy());
    // On its way the picture leaves its old place and is not yet at the new one.
    EXPECT_EQ(ShownAt({110, 60}, 0), kFace);
    EXPECT_EQ(ShownAt({410, 260}, 0), kTable);
    // 30 ms in, it has gone about 40% of the way: it slows down as it lands.
    EXPECT_EQ(ShownAt({260, 160}, 30), kFace);
    EXPECT_EQ(ShownAt({110, 60}, 30), kTable);
    EXPECT_EQ(ShownAt({410, 260}, 30), kTable);
    // It lands when its time is up, and the card paints itself again.
    EXPECT_EQ(ShownAt({410, 260}, TCardGlides::kLongestMs), kFace);
    EXPECT_FALSE(glides_->Busy());
    EXPECT_FALSE(card_->InFlight());
    EXPECT_FALSE(glides_->Layer()->isVisible());
}

TEST_F(CardGlidesTest, ACardOfADealWaitsItsTurnUnseen) {
    card_->GlideTo({400, 250}, {400, 250}, 4);
    const qint64 turn = 4 * TCardGlides::kDealGapMs;
    EXPECT_EQ(ShownAt({110, 60}, turn - 1), kTable);
    EXPECT_EQ(ShownAt({410, 260}, turn - 1), kTable);
    EXPECT_EQ(ShownAt({110, 60}, turn), kFace);
}

TEST_F(CardGlidesTest, ACardGoingOutOfSightGlidesToWhereItVanishes) {
    card_->GlideTo({-100, 10}, {300, 10}, 0);
    EXPECT_EQ(card_->pos(), QPoint(-100, 10));
    EXPECT_EQ(ShownAt({310, 20}, 100), kFace);
    EXPECT_EQ(ShownAt({310, 20}, TCardGlides::kLongestMs), kTable);

    // One shown off the table does not glide at all: it appears.
    card_->GlideTo({200, 200}, {200, 200}, 0);
    EXPECT_FALSE(glides_->Busy());
    EXPECT_FALSE(card_->InFlight());
}

TEST_F(CardGlidesTest, APictureSetOffBetweenFramesIsCountedAsDrawnWhereItStands) {
    // Painted before the next frame, it must be wiped there at that frame.
    TMCard& other = SecondCard();
    card_->GlideTo({400, 250}, {400, 250}, 0);
    glides_->Frame(50);
    other.GlideTo({300, 300}, {300, 300}, 0);
    EXPECT_TRUE(glides_->Drawn().contains(QRect(10, 300, 59, 80)));
}

TEST_F(CardGlidesTest, ATurnedCardSqueezesToItsCentreLineAndWidensOnTheOtherSide) {
    card_->Flip(tarlen::kBackShown);
    EXPECT_EQ(card_->CardState(), tarlen::kBackShown);  // turned as far as anyone asks
    const QPoint edge(103, 90), centre(129, 90);
    EXPECT_EQ(ShownAt(edge, TCardGlides::kFlipMs / 4), kTable);
    EXPECT_EQ(ShownAt(centre, TCardGlides::kFlipMs / 4), kFace);
    EXPECT_EQ(ShownAt(centre, TCardGlides::kFlipMs * 3 / 4), kBack);
    EXPECT_EQ(ShownAt(edge, TCardGlides::kFlipMs), kBack);
    EXPECT_FALSE(glides_->Busy());
}

TEST_F(CardGlidesTest, InputEndsEveryGlideBeforeItArrives) {
    TMCard& other = SecondCard();
    int presses = 0;
    card_->SetIsMove(true);
    card_->OnBeginMove = [&](TMCard*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        EXPECT_FALSE(glides_->Busy());  // the table is whole when the press arrives
        ++presses;
    };
    for (auto input :
         {+[](QWidget* table) {
              QTest::mousePress(table->windowHandle(), Qt::LeftButton, {}, QPoint(410, 260));
              QTest::mouseRelease(table->windowHandle(), Qt::LeftButton, {}, QPoint(410, 260));
          },
          +[](QWidget* table) { QTest::keyClick(table->windowHandle(), Qt::Key_U); }}) {
        card_->GlideTo({400, 250}, {400, 250}, 0);
        other.GlideTo({300, 300}, {300, 300}, 9);
        glides_->Frame(20);
        input(&table_);
        EXPECT_FALSE(glides_->Busy());
        EXPECT_FALSE(card_->InFlight());
        EXPECT_FALSE(other.InFlight());
        card_->Place(100, 50);
    }
    EXPECT_EQ(presses, 1);  // the press reached the card at its new place
}

TEST_F(CardGlidesTest, APlaceAHidingOrGlidesSwitchedOffEndTheGlide) {
    const std::function<void()> ends[] = {[&] { card_->Place(10, 10); },
                                          [&] { card_->SetVisible(false); },
                                          [&] { glides_->SetEnabled(false); }};
    for (const auto& end : ends) {
        card_->SetVisible(true);
        glides_->SetEnabled(true);
        card_->GlideTo({400, 250}, {400, 250}, 0);
        ASSERT_TRUE(card_->InFlight());
        end();
        EXPECT_FALSE(card_->InFlight());
        EXPECT_FALSE(glides_->Busy());
        card_->Place(100, 50);
    }
    // Switched off, a glide is a jump.
    card_->GlideTo({400, 250}, {400, 250}, 0);
    EXPECT_EQ(card_->pos(), QPoint(400, 250));
    EXPECT_FALSE(card_->InFlight());
}

TEST_F(CardGlidesTest, AGlideSetsOffWhereTheCardWasLastSeenInAnotherPicture) {
    glides_->SeenAt(card_, {250, 300});
    card_->GlideTo({400, 250}, {400, 250}, 0);
    EXPECT_EQ(ShownAt({260, 310}, 0), kFace);
    EXPECT_EQ(ShownAt({110, 60}, 0), kTable);
    glides_->Finish();
    // The mark lasts one turn of the event loop.
    QCoreApplication::processEvents();
    card_->GlideTo({100, 50}, {100, 50}, 0);
    EXPECT_EQ(ShownAt({410, 260}, 0), kFace);
}

}  // namespace
