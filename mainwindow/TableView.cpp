#include "TableView.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

#include "Card.h"
#include "CardMouse.h"
#include "CardPictures.h"
#include "HintMarks.h"
#include "KeyboardPlay.h"
#include "PaintedPanel.h"
#include "PicturePanel.h"
#include "ProgramPictures.h"
#include "SettingsFile.h"
#include "TableAccessible.h"
#include "TableZoom.h"

TTableView::TTableView(QWidget* window, tarlen::TEngine& engine)
    : engine_(engine), panel_(new TOrvPanel(window)) {
    InstallTableAccessibility(panel_, engine_);
    panel_->setObjectName("Panel3");
    panel_->SetBColor(clOlive);
    for (int n = 1; n <= tarlen::kPileCount; ++n) {
        auto* base = new QLabel(panel_);
        base->setObjectName(QString("Image%1").arg(n));
        base->setGeometry(-100, -100, tarlen::kBaseWidth, tarlen::kBaseHeight);
        base->setAttribute(Qt::WA_TransparentForMouseEvents);
        base->setScaledContents(true);  // grows with the cards
        bases_[n] = base;
    }
    picture_ = new TPictPanel(panel_);
    picture_->setObjectName("Panel1");
    picture_->setGeometry(0, 0, tarlen::kCardWidth, 0);
    picture_->hide();
    // Made in this order, so each lies above the one before.
    keyboard_ = std::make_unique<TKeyboardPlay>(engine_, panel_, picture_);
    glides_ = new TCardGlides(panel_);
    hintMarks_ = new THintMarks(panel_);
    // Keys reach the window through the table, which assistive tools follow.
    panel_->setFocusPolicy(Qt::StrongFocus);
}

TTableView::~TTableView() = default;

int TTableView::Width() const { return TableZoom::Of(panel_).Fitting(panel_->width()); }
int TTableView::Height() const { return TableZoom::Of(panel_).Fitting(panel_->height()); }

QString TTableView::MakeCards(TCardMouse& mouse, QObject* pressWatcher, uint8_t back) {
    // The faces and the back from one reading of the card library.
    const CardLibraryShared oneReading;
    for (int n = 1; n <= tarlen::kCardCount; ++n) {
        auto* card = new TMCard(panel_);
        card->setObjectName(QString("Card%1").arg(n));
        card->SetTag(n);
        card->Place((Width() - tarlen::kCardWidth) / 2, tarlen::kOffTable);
        mouse.Attach(*card);
        card->installEventFilter(pressWatcher);
        card->SetGlides(glides_);
        cards_[n] = card;
    }
    const QString trouble = LoadFaces([this](int n) -> TCard* { return Card(n); });
    const QString backTrouble = SetBack(back);
    return trouble.isEmpty() ? backTrouble : trouble;
}

TMCard* TTableView::Card(int number) const {
    return number >= 1 && number <= tarlen::kCardCount ? cards_[number] : nullptr;
}

void TTableView::FreeCards() {
    for (int n = 1; n <= tarlen::kCardCount; ++n) {
        delete cards_[n];
        cards_[n] = nullptr;
    }
}

QString TTableView::SetBack(uint8_t back) {
    return LoadBacks([this](int n) -> TCard* { return Card(n); }, back);
}

void TTableView::PlaceBase(int image, int x, int y) {
    if (image >= 1 && image <= tarlen::kPileCount && bases_[image])
        bases_[image]->setGeometry(TableZoom::Of(panel_).Screen(
            tarlen::TRect{x, y, tarlen::kBaseWidth, tarlen::kBaseHeight}));
}

void TTableView::ShowBasePictures() {
    // Three pictures for nineteen bases, each decoded once and shared, as
    // sharp as the table's zoom makes them.
    const char* names[] = {nullptr, "BASES", "TARGET", "ALLMAST"};
    basesZoom_ = TableZoom::Of(panel_).Factor();
    const qreal density = panel_->devicePixelRatioF() * basesZoom_;
    std::array<QPixmap, 4> pictures;
    for (int n = 1; n <= tarlen::kPileCount; ++n) {
        const int kind = n <= tarlen::kLastColumn ? 1 : (n <= tarlen::kLastSlot ? 2 : 3);
        if (pictures[kind].isNull())
            pictures[kind] = QPixmap::fromImage(ProgramPicture(names[kind], density));
        bases_[n]->setPixmap(pictures[kind]);
    }
}

void TTableView::Fit(bool fitCards, bool withBases) {
    const qreal zoom = fitCards ? TableZoom::Fitted(panel_->size()) : 1;
    TableZoom::Set(panel_, zoom);
    if (withBases && zoom != basesZoom_) ShowBasePictures();
    engine_.RelayOut();
}

void TTableView::ShowColours(const TSettings& settings) {
    panel_->SetColor(settings.DeskColor);
    panel_->SetGradientEnd(settings.GFin);
    panel_->SetGradientStart(settings.GStart);
    panel_->SetBrightness(settings.RBright);
}

void TTableView::ShowDragPicture(int x, int y, const std::vector<int>& cards) {
    // The run as it lay in its column: each card where the engine put it,
    // as large and as sharp as on the table, at the screen's density.
    const TableZoom zoom = TableZoom::Of(panel_);
    const qreal ratio = panel_->devicePixelRatioF();
    const QSize card = zoom.Card();
    std::vector<QPoint> at;
    QRect bounds;
    for (int number : cards) {
        at.push_back(zoom.Screen(engine_.Layout().CardPos(number)));
        bounds |= QRect(at.back(), card);
    }
    if (at.empty()) return;
    dragShift_ = bounds.topLeft() - at.front();
    dragOffsets_.clear();
    for (const QPoint& p : at) dragOffsets_.push_back(p - bounds.topLeft());
    QImage run(int(std::ceil(bounds.width() * ratio)), int(std::ceil(bounds.height() * ratio)),
               QImage::Format_RGB32);
    run.setDevicePixelRatio(ratio);
    run.fill(Qt::black);
    QPainter painter(&run);
    for (size_t i = 0; i < cards.size(); ++i)
        if (const TMCard* control = Card(cards[i]))
            painter.drawImage(QRectF(dragOffsets_[i], card), control->ZoomedFace());
    painter.end();
    dragCards_ = cards;
    picture_->hide();
    picture_->PaintKind = TPictPanel::Kind::Picture;
    picture_->SetPicture(run);
    MoveDragPicture(x, y);
    picture_->show();
    picture_->raise();
}

void TTableView::MoveDragPicture(int x, int y) {
    picture_->move(TableZoom::Of(panel_).Screen(tarlen::TPoint{x, y}) + dragShift_);
    // Keys show their places themselves; the mouse's run shows them here.
    if (engine_.Dragging()) keyboard_->MouseDragAt(x, y);
}

void TTableView::HideDragPicture() {
    // Where the run is put down, or back, its cards glide from the picture.
    if (picture_->isVisible() && picture_->PaintKind == TPictPanel::Kind::Picture)
        for (size_t i = 0; i < dragCards_.size() && i < dragOffsets_.size(); ++i)
            if (TMCard* card = Card(dragCards_[i]))
                glides_->SeenAt(card, picture_->pos() + dragOffsets_[i]);
    keyboard_->MouseDragEnded();  // a run held by keys gets its mark back from the engine
    dragCards_.clear();
    dragOffsets_.clear();
    dragShift_ = {};
    picture_->hide();
    picture_->resize(tarlen::kCardWidth, 0);
}
