// TForm1 as the engine's window port: status bar, commands, questions, the
// commentary, the drag picture and the champions table (the card saver is
// in CardSaver.cpp).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <chrono>
#include <cmath>
#include <random>

#include "Card.h"
#include "CardGlides.h"
#include "ChampionsDialog.h"
#include "Colors.h"
#include "KeyboardPlay.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "PaintedPanel.h"
#include "PicturePanel.h"
#include "Speech.h"

tarlen::CardPort* TForm1::GetCard(int number) {
    MakeCards();
    return CardControl(number);
}

// In table pixels: the panel's own, fewer when its zoom makes each larger.
int TForm1::TableWidth() const { return TableZoom::Of(Panel3).Fitting(Panel3->width()); }
int TForm1::TableHeight() const { return TableZoom::Of(Panel3).Fitting(Panel3->height()); }

void TForm1::ShowCounters(int32_t moves, int32_t undos) {
    statusPanels_[0]->setText(tr("Moves:%1").arg(moves));
    statusPanels_[1]->setText(tr("Undo moves:%1").arg(undos));
}

void TForm1::ShowDeal(uint32_t number, int suits) {
    // Four suits go without saying, as they always have.
    QString text;
    if (number != 0 && suits == tarlen::kFourSuits)
        text = tr("Игра № %1").arg(number);
    else if (number != 0)
        text = tr("Игра № %1, %n масть", "the deal's number and its suits", suits).arg(number);
    else if (suits != tarlen::kFourSuits)
        text = tr("%n масть", "a loaded game's suits", suits);
    statusPanels_[2]->setText(text);
}

void TForm1::SetStatusPanelWidth(int panel, int width) {
    if (panel >= 0 && panel < 2) statusPanels_[panel]->setFixedWidth(std::max(0, width));
}

int TForm1::StatusBarWidth() const { return statusBar()->width(); }

void TForm1::SetEnabled(tarlen::Command command, bool enabled) {
    if (QAction* a = commandAction(command)) a->setEnabled(enabled);
}

bool TForm1::IsEnabled(tarlen::Command command) const {
    const QAction* a = commandAction(command);
    return a && a->isEnabled();
}

void TForm1::PlaceBase(int image, int x, int y) {
    if (image >= 1 && image <= tarlen::kPileCount && images_[image])
        images_[image]->setGeometry(TableZoom::Of(Panel3).Screen(
            tarlen::TRect{x, y, tarlen::kBaseWidth, tarlen::kBaseHeight}));
}

bool TForm1::AskSure() {
    const QString text = tr("Возникает вопрос: Sure ?");
    if (questionHook_) return questionHook_(text);
    return AskGameQuestion(this, text);
}

void TForm1::OpenSettings() { N3Click(); }

void TForm1::ShowSpeech(int code) {
    // A fresh seed at every call, as the line always did.
    std::mt19937 random(
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const int r = std::uniform_int_distribution<int>(0, 99)(random);
    if (const auto text = SpeechText(code, r)) Label2->setText(*text);
}

void TForm1::SetMyWords(uint32_t color) {
    settings_.MyWords = color;
    QPalette words = Label2->palette();
    words.setColor(QPalette::WindowText, ToQColor(color));
    Label2->setPalette(words);
}

void TForm1::ProcessEvents() { QCoreApplication::processEvents(); }

void TForm1::CursorChanged() {
    if (keyboard_) keyboard_->MarkChanged();
}

void TForm1::SayNotThere(int column) {
    Label2->setText(tr("В столбец %1 это не положишь").arg(column));
}

void TForm1::ShowDragPicture(int x, int y, const std::vector<int>& cards) {
    const int n = static_cast<int>(cards.size());
    // At the screen's density and the table's zoom, so the lifted cards stay
    // as large and as sharp as on the table.
    const TableZoom zoom = TableZoom::Of(Panel3);
    const qreal ratio = Panel3->devicePixelRatioF();
    const QSize card = zoom.Card();
    const int height = zoom.Screen(tarlen::RunPictureHeight(n));
    QImage run(int(std::ceil(card.width() * ratio)), int(std::ceil(height * ratio)),
               QImage::Format_RGB32);
    run.setDevicePixelRatio(ratio);
    run.fill(Qt::black);
    QPainter painter(&run);
    for (int i = 0; i < n; ++i)
        if (const TMCard* control = CardControl(cards[i]))
            painter.drawImage(QRectF(QPointF(0, zoom.Screen(tarlen::RunPictureOffset(i))), card),
                              control->ZoomedFace());
    painter.end();
    dragCards_ = cards;
    Panel1->hide();
    Panel1->PaintKind = TPictPanel::Kind::Picture;
    Panel1->move(zoom.Screen(tarlen::TPoint{x, y}));
    Panel1->SetPicture(run);
    Panel1->show();
    Panel1->raise();
}

void TForm1::MoveDragPicture(int x, int y) {
    Panel1->move(TableZoom::Of(Panel3).Screen(tarlen::TPoint{x, y}));
}

void TForm1::HideDragPicture() {
    // Where the run is put down, or back, its cards glide from the picture.
    if (Panel1->isVisible() && Panel1->PaintKind == TPictPanel::Kind::Picture)
        for (size_t i = 0; i < dragCards_.size(); ++i)
            if (TMCard* card = CardControl(dragCards_[i]))
                glides_->SeenAt(card,
                                Panel1->pos() + QPoint(0, TableZoom::Of(Panel3).Screen(
                                                              tarlen::RunPictureOffset(int(i)))));
    dragCards_.clear();
    Panel1->hide();
    Panel1->resize(tarlen::kCardWidth, 0);
}

void TForm1::ShowChampions(int32_t result) {
    Form5->SetSuits(engine_.Suits());
    Form5->SetNewResult(result);
    Form5->SetViewOnly(false);
    Form5->exec();
}
