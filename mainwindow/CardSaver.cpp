#include "CardSaver.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <random>

#include "Card.h"
#include "CardGlides.h"
#include "Engine.h"
#include "PaintedPanel.h"
#include "PicturePanel.h"
#include "TableView.h"
#include "TableZoom.h"

TCardSaver::TCardSaver(tarlen::TEngine& engine, TTableView& table)
    : engine_(engine), table_(table) {}

void TCardSaver::Cardsaver2Click() {
    engine_.CancelLift();  // a run lifted by keys goes back; the saver takes the drag panel
    if (!engine_.Dragging()) ShowWin();  // the saver would take the held run's picture
}

void TCardSaver::Panel1Click() { engine_.StopSaver(); }

void TCardSaver::ShowWin() {
    TPictPanel* panel = table_.PicturePanel();
    TOrvPanel* table = table_.Panel();
    // The saver draws over the table as the last move left it: what still
    // glides lands at once (waiting here would let input in before the saver).
    table_.Glides().Finish();
    // The commands stay as they are: each one's first press only stops the
    // saver, from the menu and the toolbar alike.
    panel->PaintKind = TPictPanel::Kind::Event;
    panel->setGeometry(0, 0, table->width(), table->height());
    panel->OnClick = [this](TPictPanel*) { Panel1Click(); };
    engine_.StartSaver();
    panel->hide();
    const QImage frozen = table->grab().toImage();
    panel->show();
    panel->raise();
    QPainter(&panel->Canvas()).drawImage(0, 0, frozen);
    panel->OnOrvPaint = [this](TPictPanel*, QPainter& canvas) { OrvPaint2(canvas); };

    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!engine_.SaverRunning()) break;
        panel->repaint();
        if (!engine_.SaverRunning()) break;
        QThread::msleep(2);
    }

    panel->hide();
    panel->PaintKind = TPictPanel::Kind::Picture;
    panel->setGeometry(0, 0, tarlen::kCardWidth, 0);
    panel->OnClick = nullptr;
    panel->OnOrvPaint = nullptr;
}

void TCardSaver::OrvPaint2(QPainter& painter) {
    if (!engine_.SaverRunning()) return;
    static std::mt19937 random(std::random_device{}());
    auto draw = [&](int n) {  // 0 .. n - 1, and 0 when there is no room
        return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(random) : 0;
    };
    // The faces are as large as the table's cards, and lie wholly on it.
    const TPictPanel* panel = table_.PicturePanel();
    const QSize size = TableZoom::Of(table_.Panel()).Card();
    const int c = draw(tarlen::kCardCount - 1) + 1;
    const int y = draw(panel->height() - size.height());
    const int x = draw(panel->width() - size.width());
    if (const TMCard* card = table_.Card(c))
        painter.drawImage(QRectF(QPointF(x, y), size), card->ZoomedFace());
}
