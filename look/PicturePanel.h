#pragma once
// The picture panel over the table: the run being dragged, or the card saver.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

// A panel that shows one picture at its own size or leaves its painting to a
// handler.
//
// The drag picture (Kind::Picture): set it once per drag with
//     Panel1->PaintKind = TPictPanel::Kind::Picture; Panel1->SetPicture(run); Panel1->show();
// SetPicture shares the image (no pixel copy) and sizes the panel to it; each
// drag step is then only Panel1->move(x, y), which repaints nothing but the
// uncovered table and the panel's own picture.
//
// The card saver (Kind::Event): what the handler draws lands on the panel's
// own canvas, an image the size of the panel that is never cleared, so the
// drawings pile up from paint to paint. To run it:
//     Panel1->PaintKind = TPictPanel::Kind::Event; Panel1->setGeometry(0, 0, w, h);
//     QPainter(&Panel1->Canvas()).drawImage(0, 0, frozenTable);  // the start
//     Panel1->show();
//     Panel1->OnOrvPaint = [](TPictPanel*, QPainter& canvas) { draw one card };
//     loop: processEvents; Panel1->repaint();  // one more card per repaint
// and at its end hide it, set Kind::Picture, make it 59 x 0 and clear OnOrvPaint
// and OnClick; a size change outside event mode drops the canvas.
class TPictPanel : public QWidget {
    Q_OBJECT
public:
    // Event: the handler paints on the canvas; Picture: the picture shows.
    // A value of neither paints nothing.
    enum class Kind : std::uint8_t { Event = 0, Picture = 1 };

    using PanelEvent = std::function<void(TPictPanel* sender)>;
    using OrvPaintEvent = std::function<void(TPictPanel* sender, QPainter& canvas)>;

    explicit TPictPanel(QWidget* parent = nullptr);

    Kind PaintKind = Kind::Event;
    // Raised by each paint in event mode with a painter on the canvas.
    OrvPaintEvent OnOrvPaint;
    // A left click on the panel.
    PanelEvent OnClick;

    const QImage& Picture() const { return picture_; }
    // A null image changes nothing; otherwise the panel shows it and takes
    // its size, keeping its top-left corner.
    void SetPicture(const QImage& bitmap);

    // The event mode's surface, sized to the panel (pixels kept, anchored at
    // the top-left corner, when the panel's size changes).
    QImage& Canvas();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QImage canvas_;
};
