#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "Card.h"

namespace {

struct Seen {
    std::string what;  // "begin", "in", "end"
    QPoint corner;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen) {
    return out << seen.what << "(" << seen.corner.x() << "," << seen.corner.y() << ")";
}

class CardMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        table_.resize(600, 400);
        card_ = new TMCard(&table_);
        card_->Place(100, 50);
        card_->SetIsMove(true);
        card_->OnBeginMove = [this](TMCard* card, Qt::MouseButton button, Qt::KeyboardModifiers,
                                    int left, int top) {
            EXPECT_EQ(card, card_);
            EXPECT_EQ(button, Qt::LeftButton);
            seen_.push_back({"begin", {left, top}});
            if (hideOnBegin_) card->SetVisible(false);
        };
        card_->OnInMove = [this](TMCard*, Qt::KeyboardModifiers, int left, int top) {
            seen_.push_back({"in", {left, top}});
        };
        card_->OnEndMove = [this](TMCard*, Qt::MouseButton, Qt::KeyboardModifiers, int left,
                                  int top) {
            seen_.push_back({"end", {left, top}});
        };
        table_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table_));
    }

    // Through the window, as the platform delivers them: the card that took
    // the press keeps the moves and the release. Points are table pixels.
    QWindow* Window() { return table_.windowHandle(); }
    void Press(Qt::MouseButton button, QPoint at) { QTest::mousePress(Window(), button, {}, at); }
    void MoveTo(QPoint at) { QTest::mouseMove(Window(), at); }
    void Release(Qt::MouseButton button, QPoint at) {
        QTest::mouseRelease(Window(), button, {}, at);
    }
    void Click(Qt::MouseButton button, QPoint at) { QTest::mouseClick(Window(), button, {}, at); }

    QWidget table_;
    TMCard* card_ = nullptr;
    std::vector<Seen> seen_;
    bool hideOnBegin_ = false;
};

TEST_F(CardMouseTest, LeftDragFollowsThePointerAndReportsTheCorner) {
    Press(Qt::LeftButton, {110, 70});  // (10, 20) in the card
    EXPECT_TRUE(card_->Moving());
    MoveTo({150, 90});
    MoveTo({300, 200});
    Release(Qt::LeftButton, {300, 200});
    EXPECT_FALSE(card_->Moving());
    const std::vector<Seen> expected = {
        {"begin", {100, 50}}, {"in", {140, 70}}, {"in", {290, 180}}, {"end", {290, 180}}};
    EXPECT_EQ(seen_, expected);
    EXPECT_EQ(card_->pos(), QPoint(290, 180));
}

TEST_F(CardMouseTest, AHiddenCardKeepsItsDrag) {
    // The game hides the grabbed card and shows the run's picture instead.
    hideOnBegin_ = true;
    Press(Qt::LeftButton, {105, 55});
    MoveTo({200, 100});
    Release(Qt::LeftButton, {200, 100});
    const std::vector<Seen> expected = {
        {"begin", {100, 50}}, {"in", {195, 95}}, {"end", {195, 95}}};
    EXPECT_EQ(seen_, expected);
    EXPECT_FALSE(card_->Moving());
}

TEST_F(CardMouseTest, OnlyTheLeftButtonDrags) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Press(button, {110, 60});
        MoveTo({200, 200});
        Release(button, {200, 200});
    }
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(card_->pos(), QPoint(100, 50));

    // Other buttons neither start nor end a left drag.
    Press(Qt::LeftButton, {110, 60});
    Press(Qt::RightButton, {110, 60});
    Release(Qt::RightButton, {110, 60});
    EXPECT_TRUE(card_->Moving());
    Release(Qt::LeftButton, {110, 60});
    EXPECT_FALSE(card_->Moving());
    EXPECT_EQ(seen_.size(), 2u);
}

TEST_F(CardMouseTest, SwitchingIsMoveOffMidDragFreezesIt) {
    Press(Qt::LeftButton, {110, 60});
    card_->SetIsMove(false);
    MoveTo({300, 300});
    Release(Qt::LeftButton, {300, 300});
    EXPECT_EQ(card_->pos(), QPoint(100, 50));
    EXPECT_TRUE(card_->Moving()) << "only a left release with IsMove on ends a drag";
    ASSERT_EQ(seen_.size(), 1u);

    // A new left press starts nothing while the old drag is open.
    card_->SetIsMove(true);
    Press(Qt::LeftButton, {130, 80});
    Release(Qt::LeftButton, {130, 80});
    EXPECT_FALSE(card_->Moving());
    const std::vector<Seen> expected = {{"begin", {100, 50}}, {"end", {100, 50}}};
    EXPECT_EQ(seen_, expected);
}

TEST_F(CardMouseTest, AClickRunsTheClickActionOnly) {
    card_->SetIsMove(false);
    int clicks = 0;
    card_->SetOnClick([&] { ++clicks; });
    EXPECT_TRUE(card_->HasOnClick());
    Click(Qt::LeftButton, {120, 70});
    EXPECT_EQ(clicks, 1);
    Click(Qt::RightButton, {120, 70});
    EXPECT_EQ(clicks, 1);
    // Pressed on the card, released beside it: no click.
    Press(Qt::LeftButton, {120, 70});
    Release(Qt::LeftButton, {400, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(seen_.empty());

    // The action may clear itself.
    card_->SetOnClick([&] {
        ++clicks;
        card_->SetOnClick({});
    });
    Click(Qt::LeftButton, {120, 70});
    Click(Qt::LeftButton, {120, 70});
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(card_->HasOnClick());
}

TEST_F(CardMouseTest, CardPortPlacesRaisesHidesAndGlidesOnTheSideItWasTold) {
    TMCard other(&table_);
    tarlen::CardPort& port = *card_;
    port.Place(7, 8);
    EXPECT_EQ(card_->geometry(), QRect(7, 8, 59, 80));
    port.BringToFront();
    EXPECT_EQ(table_.children().last(), card_);
    EXPECT_TRUE(card_->Visible());
    port.SetVisible(false);
    EXPECT_FALSE(card_->Visible());
    EXPECT_FALSE(card_->isVisible());
    port.SetVisible(true);
    EXPECT_TRUE(card_->Visible());
    for (uint8_t side : {tarlen::kFaceShown, tarlen::kBackShown}) {
        port.SetCardState(side);
        port.MoveTo(60, 40, 0, 40);
        EXPECT_EQ(card_->pos(), QPoint(60, 40));
        EXPECT_EQ(card_->CardState(), side);  // a glide never turns the card
        port.Place(7, 8);
    }
}

}  // namespace
