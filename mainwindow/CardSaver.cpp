// The card saver: the table freezes under the picture panel, which shows one
// more random card face at every paint until a click, a key or a command
// ends it.
#include <QAction>
#include <QCoreApplication>
#include <QPainter>
#include <QThread>
#include <random>

#include "Card.h"
#include "CardGlides.h"
#include "MainWindow.h"
#include "PaintedPanel.h"
#include "PicturePanel.h"

void TForm1::Cardsaver2Click() {
    engine_.CancelLift();  // a run lifted by keys goes back; the saver takes the drag panel
    if (!engine_.Dragging()) ShowWin();  // the saver would take the held run's picture
}

void TForm1::Panel1Click() { engine_.StopSaver(); }

void TForm1::ShowWin() {
    // The saver draws over the table as the last move left it: what still
    // glides lands at once (waiting here would let input in before the saver).
    glides_->Finish();
    // The commands stay as they are: each one's first press only stops the
    // saver, from the menu and the toolbar alike.
    Panel1->PaintKind = TPictPanel::Kind::Event;
    Panel1->setGeometry(0, 0, Panel3->width(), Panel3->height());
    Panel1->OnClick = [this](TPictPanel*) { Panel1Click(); };
    engine_.StartSaver();
    Panel1->hide();
    const QImage frozen = Panel3->grab().toImage();
    Panel1->show();
    Panel1->raise();
    QPainter(&Panel1->Canvas()).drawImage(0, 0, frozen);
    Panel1->OnOrvPaint = [this](TPictPanel*, QPainter& canvas) { OrvPaint2(canvas); };

    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!engine_.SaverRunning()) break;
        Panel1->repaint();
        if (!engine_.SaverRunning()) break;
        QThread::msleep(2);
    }

    Panel1->hide();
    Panel1->PaintKind = TPictPanel::Kind::Picture;
    Panel1->setGeometry(0, 0, tarlen::kCardWidth, 0);
    Panel1->OnClick = nullptr;
    Panel1->OnOrvPaint = nullptr;
}

void TForm1::OrvPaint2(QPainter& painter) {
    if (engine_.SaverRunning()) {
        static std::mt19937 random(std::random_device{}());
        auto draw = [&](int n) {  // 0 .. n - 1, and 0 when there is no room
            return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(random) : 0;
        };
        const int c = draw(103) + 1;
        const int y = draw(Panel1->height() - tarlen::kCardHeight);
        const int x = draw(Panel1->width() - tarlen::kCardWidth);
        if (const TMCard* card = CardControl(c))
            painter.drawImage(QPointF(x, y), card->FacePicture());
    }
}
