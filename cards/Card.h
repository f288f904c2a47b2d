#pragma once
// The on-screen card: a window-less child widget on the table panel that paints
// one picture, knows which card of a pack it stands for, shows its face or its
// back, and (TMCard) follows the mouse while the left button drags it.
//
//   TCustomCard  the shown picture and its painting
//   TCard        the face value, face and back, CardState, the stepped move
//   TMCard       dragging, and the engine's card port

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

    // Drawn at its size in game pixels from the top-left corner: a picture
    // drawn for a denser screen carries its density as its device-pixel
    // ratio and paints every screen pixel.
    const QImage& Picture() const { return picture_; }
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
    // going back to the event loop: the stepped move relies on it.
    void SetBoundsNow(int left, int top, int width, int height);
    // Takes `picture` as the shown one without asking for a repaint: for a
    // paint that finds the screen's density changed.
    void ReplaceImage(const QImage& picture);

private:
    // The parent is spared painting beneath the card only when the picture
    // covers it whole; an empty or small picture shows the table around it.
    void UpdateOpacity();

    QImage picture_;
    bool inFlight_ = false;
    int tag_ = 0;
};

class TCard : public TCustomCard {
    Q_OBJECT
public:
    explicit TCard(QWidget* parent = nullptr);

    // 0 no card, 1..52 a card of one pack.
    uint8_t Value() const { return value_; }
    // A tarlen::CardSide: kBackShown or kFaceShown; any other value keeps the
    // shown picture.
    uint8_t CardState() const { return cardState_; }
    // The drag picture and the card saver draw the face directly. Both are
    // at the density of the card's screen, decoded when first asked for.
    QImage FacePicture() const { return face_->At(devicePixelRatioF()); }
    QImage BackPicture() const { return back_->At(devicePixelRatioF()); }
    // The face as large as the card is shown on its table.
    QImage ZoomedFace() const;

    void SetCardState(uint8_t state);
    // The pictures, still encoded and shared with other cards; shows nothing
    // by itself.
    void SetFaceSource(std::shared_ptr<const LazyPicture> face);
    void SetBackSource(std::shared_ptr<const LazyPicture> back);
    // Shows the back (kBackShown) or the face (kFaceShown), and repaints.
    void UpdatePicture();
    void SetValue(uint8_t value, uint8_t state);
    // Steps to (x, y) in steps of about `step` pixels, pausing `delay` ms
    // after each. Returns with the card exactly at (x, y).
    void MoveTo(int x, int y, int delay, int step);

protected:
    // Shows the picture of the screen's density when the card has moved to a
    // screen of another one.
    void paintEvent(QPaintEvent* event) override;

private:
    QImage ShownSide() const;

    uint8_t value_ = 0;
    std::shared_ptr<const LazyPicture> face_ = LazyPicture::Ready({});
    std::shared_ptr<const LazyPicture> back_ = LazyPicture::Ready({});
    qreal shownRatio_ = 0;  // the screen's ratio when a side was last shown; 0 none
    qreal shownZoom_ = 1;   // the table's zoom then
    uint8_t cardState_ = 0;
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

    // Whether a drag is under way.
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
    // Without glides (none given, or switched off) these are Place and
    // SetCardState.
    void GlideTo(tarlen::TPoint to, tarlen::TPoint seenAt, int order) override;
    void Flip(uint8_t side) override;
    // The glides the card's picture takes; nullptr for none.
    void SetGlides(TCardGlides* glides) { glides_ = glides; }

    // What the engine last told the card: whether it may be dragged, whether
    // it carries a click action, and whether it is shown on the table.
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

    // Where in the card the press that started the drag was: that point
    // stays under the pointer.
    int grabX_ = 0;
    int grabY_ = 0;
    bool isMove_ = false;
    bool moving_ = false;
    bool clickPressed_ = false;
    std::function<void()> onClick_;
    QPointer<TCardGlides> glides_;
};
