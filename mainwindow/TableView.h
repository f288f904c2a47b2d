#pragma once
// The table as the window shows it: the painted panel (Panel3) with the
// nineteen pile bases, the 104 card controls and their glides, the picture
// panel over them (Panel1: the run being dragged, or the card saver), the
// keyboard's mark and the hint's frames, and the zoom that turns the
// engine's table pixels into the screen's. It shows what the engine tells it
// and keeps no fact of the game.

#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Engine.h"

class QLabel;
class QObject;
class QWidget;
class TCardGlides;
class TCardMouse;
class THintMarks;
class TKeyboardPlay;
class TMCard;
class TOrvPanel;
class TPictPanel;
struct TSettings;

class TTableView {
public:
    // The panel is made a child of `window`, which lays it out.
    TTableView(QWidget* window, tarlen::TEngine& engine);
    ~TTableView();

    TOrvPanel* Panel() const { return panel_; }
    TPictPanel* PicturePanel() const { return picture_; }
    THintMarks* HintMarks() const { return hintMarks_; }
    TKeyboardPlay& Keyboard() const { return *keyboard_; }
    TCardGlides& Glides() const { return *glides_; }

    // The panel's size in table pixels: fewer than its own when its zoom
    // makes each larger.
    int Width() const;
    int Height() const;

    // Makes the 104 card controls once, the mouse on them told through
    // `mouse`, each press seen first by `pressWatcher`, and gives them
    // their faces and back `back` from one reading of the card library.
    // What to tell the player when the library is of no use; empty when all
    // is well.
    QString MakeCards(TCardMouse& mouse, QObject* pressWatcher, uint8_t back);
    bool CardsMade() const { return cards_[1] != nullptr; }
    // The control of card `number`, or nullptr outside 1..104 or once freed.
    TMCard* Card(int number) const;
    void FreeCards();
    // Every card takes back design `back`; what to tell the player when the
    // library is of no use.
    QString SetBack(uint8_t back);

    // Base picture `image` (1..19) framed at (x, y), in table pixels.
    void PlaceBase(int image, int x, int y);
    // The table's size changed, or whether the cards grow with it: the zoom
    // follows (`fitCards`), and, once the table has been shown
    // (`withBases`), the bases take pictures as sharp as the zoom makes them.
    void Fit(bool fitCards, bool withBases);
    // The plain colour, the gradient and the rainbow's brightness.
    void ShowColours(const TSettings& settings);

    // The run being dragged as one picture over the table.
    void ShowDragPicture(int x, int y, const std::vector<int>& cards);
    void MoveDragPicture(int x, int y);
    void HideDragPicture();

private:
    void ShowBasePictures();

    tarlen::TEngine& engine_;
    TOrvPanel* panel_;
    std::array<QLabel*, tarlen::kPileCount + 1> bases_{};  // Image1..Image19, one per pile
    qreal basesZoom_ = 0;  // the zoom their pictures were drawn for; 0 none yet
    TPictPanel* picture_;
    std::unique_ptr<TKeyboardPlay> keyboard_;
    TCardGlides* glides_;
    THintMarks* hintMarks_;
    std::array<TMCard*, tarlen::kCardCount + 1> cards_{};
    std::vector<int> dragCards_;       // the cards of the run picture shown
    std::vector<QPoint> dragOffsets_;  // each one's corner in the picture, screen pixels
    QPoint dragShift_;                 // the picture's corner from its first card's
};
