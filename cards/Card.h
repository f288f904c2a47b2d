#pragma once
// The on-screen card: a window-less child widget on the table panel that paints
// one picture, knows which card of a pack it stands for, shows its face or its
// back, animates its own moves and flips, and (TMCard) follows the mouse while
// the left button drags it.
//
//   TCustomCard  the shown picture, Stretch, painting
//   TCard        value, suit and rank, face and back, CardState, animations
//   TMCard       dragging, and the engine's card port
//
// The control offers more than this game uses. Operations marked "Interface
// of the control" belong to the control's whole interface and its tests keep
// them working; the game itself never calls them. They are not dead code.

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "CardGlides.h"
#include "CardPort.h"
#include "LazyPicture.h"
#include "Model.h"
#include "TableZoom.h"

class TCustomCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCardWidth = tarlen::kCardWidth;
    static constexpr int kCardHeight = tarlen::kCardHeight;

    explicit TCustomCard(QWidget* parent = nullptr);

    const QImage& Picture() const { return picture_; }
    // True: the picture is scaled to the whole card; false: drawn at its own
    // size from the top-left corner. On only while a card is squeezed. A
    // picture's size is in game pixels: one drawn for a denser screen carries
    // its density as its device-pixel ratio and paints every screen pixel.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    // Painting draws the picture only while this is true. Interface of the
    // control.
    bool ShowPicture() const { return showPicture_; }
    void SetShowPicture(bool show);
    // The card number the game gives the control (1..104).
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    // While its picture is on its way (TCardGlides paints it), the control
    // paints nothing where it lies.
    bool InFlight() const { return inFlight_; }
    void SetInFlight(bool inFlight);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Takes `picture` as the shown one and asks for a repaint.
    void ShowImage(const QImage& picture);
    // Moves the card and paints what changed before returning, without
    // going back to the event loop: the animations rely on it.
    void SetBoundsNow(int left, int top, int width, int height);
    void RepaintNow();
    // Takes `picture` as the shown one without asking for a repaint: for a
    // paint that finds the screen's density changed.
    void ReplaceImage(const QImage& picture);

private:
    // The parent is spared painting beneath the card only when the picture
    // covers it whole; an empty or small picture shows the table around it.
    void UpdateOpacity();

    QImage picture_;
    bool stretch_ = false;
    bool showPicture_ = true;
    bool inFlight_ = false;
    int tag_ = 0;
};

// Turns a picture a quarter counter-clockwise: the top row becomes the left
// column read from bottom to top. Pictures of 8 and 24 bits per pixel are
// turned; any other format only has its width and height exchanged.
// Interface of the control (Rotate uses it).
QImage TurnQuarter(const QImage& source);

class TCard : public TCustomCard {
    Q_OBJECT
public:
    explicit TCard(QWidget* parent = nullptr);

    // 0 no card, 1..52 a card of one pack (4 x (rank - 2) + suit), 53 and
    // above a joker.
    uint8_t Value() const { return value_; }
    // 1 spades, 2 clubs, 3 diamonds, 4 hearts, 5 joker, 0 none.
    uint8_t Suit() const { return suit_; }
    // 2..10, 11 jack, 12 queen, 13 king, 14 ace, 15 joker, 0 none.
    uint8_t Rank() const { return rank_; }
    // A tarlen::CardSide: kBackShown or kFaceShown; any other value keeps the
    // shown picture.
    uint8_t CardState() const { return cardState_; }
    // The drag picture and the card saver draw the face directly. Both are
    // at the density of the card's screen, decoded when first asked for.
    QImage FacePicture() const { return face_->At(devicePixelRatioF()); }
    QImage BackPicture() const { return back_->At(devicePixelRatioF()); }
    // The face as large as the card is shown on its table.
    QImage ZoomedFace() const;
    // Whether Rotate has been called an odd number of times. Interface of the
    // control.
    bool Rotated() const { return rotated_; }

    virtual void SetCardState(uint8_t state);
    // Copies the picture in; shows nothing by itself.
    virtual void SetFacePicture(const QImage& picture);
    virtual void SetBackPicture(const QImage& picture);
    // The same from a picture still encoded, shared with other cards.
    void SetFaceSource(std::shared_ptr<const LazyPicture> face);
    void SetBackSource(std::shared_ptr<const LazyPicture> back);
    // A suit above 4 gives the joker; otherwise suit + 4 x (rank - 2) in
    // 8-bit arithmetic. Interface of the control.
    virtual void SetSuitRank(uint8_t suit, uint8_t rank, uint8_t state);
    // Shows the back (kBackShown) or the face (kFaceShown), and repaints.
    virtual void UpdatePicture();
    virtual void SetValue(uint8_t value, uint8_t state);
    // Glides to (x, y) in steps of about `step` pixels, pausing `delay` ms
    // after each; with `flip` the card turns over first (back to face, any
    // other to back). Returns with the card exactly at (x, y).
    virtual void MoveTo(int x, int y, int delay, int step, bool flip);
    // Glides to (x, y) while narrowing, turns over half-way and widens again.
    // Interface of the control.
    virtual void FlipMoveTo(int x, int y, int delay, int step);
    // Turns over on the spot, squeezed horizontally or vertically about its
    // centre line (face to back, any other to face). Interface of the control.
    virtual void FlipOver(int delay, bool horizontal);
    // A quarter turn counter-clockwise of the card and both its pictures.
    // Interface of the control.
    virtual void Rotate();

protected:
    // Shows the picture of the screen's density when the card has moved to a
    // screen of another one.
    void paintEvent(QPaintEvent* event) override;

private:
    void TurnOver(uint8_t fromState);
    static void Pause(int delay);
    QImage ShownSide() const;

    uint8_t value_ = 0;
    uint8_t suit_ = 0;
    uint8_t rank_ = 0;
    std::shared_ptr<const LazyPicture> face_ = LazyPicture::Ready({});
    std::shared_ptr<const LazyPicture> back_ = LazyPicture::Ready({});
    qreal shownRatio_ = 0;  // the screen's ratio when a side was last shown; 0 none
    qreal shownZoom_ = 1;   // the table's zoom then
    uint8_t cardState_ = 0;
    bool rotated_ = false;
};

// The card the game uses: it can be dragged with the left button, and it is
// the engine's card port. The drag events carry the card's own corner on the
// table, never the pointer position. The port and the drag events speak in
// table pixels, which the table's zoom turns into the widget's own.
class TMCard : public TCard, public tarlen::CardPort {
    Q_OBJECT
public:
    using MoveEvent = std::function<void(TMCard* card, Qt::MouseButton button,
                                         Qt::KeyboardModifiers modifiers, int left, int top)>;
    using InMoveEvent =
        std::function<void(TMCard* card, Qt::KeyboardModifiers modifiers, int left, int top)>;

    explicit TMCard(QWidget* parent = nullptr);

    MoveEvent OnBeginMove;
    InMoveEvent OnInMove;
    MoveEvent OnEndMove;
    // A double-click on a card that may be dragged; on any other card it is
    // a second press, as it always was.
    std::function<void(TMCard* card)> OnDoubleClick;

    // Where in the card the press that started the drag was, and whether a
    // drag is under way. Interface of the control.
    int GrabX() const { return grabX_; }
    int GrabY() const { return grabY_; }
    bool Moving() const { return moving_; }

    // The card port.
    void Place(int x, int y) override;
    void BringToFront() override;
    void SetVisible(bool visible) override;
    void SetCardState(uint8_t state) override { TCard::SetCardState(state); }
    void SetFace(uint8_t value) override;
    void SetIsMove(bool movable) override { isMove_ = movable; }
    void SetOnClick(std::function<void()> action) override { onClick_ = std::move(action); }
    void MoveTo(int x, int y, int delay, int step) override;
    using TCard::MoveTo;
    // Without glides (none given, or switched off) these are Place and
    // SetCardState.
    void GlideTo(tarlen::TPoint to, tarlen::TPoint seenAt, int order) override;
    void Flip(uint8_t side) override;
    // The glides the card's picture takes; nullptr for none.
    void SetGlides(TCardGlides* glides) { glides_ = glides; }

    // Whether the card may be dragged and carries a click action, and
    // whether it is shown on the table. Interface of the control.
    bool IsMove() const { return isMove_; }
    bool HasOnClick() const { return bool(onClick_); }
    bool Visible() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TableZoom Zoom() const;
    // At `at` in table pixels, as large as the table's zoom makes a card.
    void SetTableBounds(tarlen::TPoint at);

    int grabX_ = 0;
    int grabY_ = 0;
    bool isMove_ = false;
    bool moving_ = false;
    bool clickPressed_ = false;
    std::function<void()> onClick_;
    QPointer<TCardGlides> glides_;
};
