#include "Hint.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include "CardPort.h"

using tarlen::kCardHeight;
using tarlen::kCardWidth;

namespace {

const QColor kFrameColour(255, 215, 0);
constexpr int kFrameWidth = 3;

QString CardsWord(int n) {
    const int tens = n % 100, last = n % 10;
    if (tens >= 11 && tens <= 14) return "карт";
    if (last == 1) return "карту";
    if (last >= 2 && last <= 4) return "карты";
    return "карт";
}

}  // namespace

THintMarks::THintMarks(QWidget* table) : QWidget(table) {
    setObjectName("HintMarks");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void THintMarks::Show(std::vector<QRect> frames) {
    frames_ = std::move(frames);
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    show();
    raise();
    update();
}

void THintMarks::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFrameColour, kFrameWidth));
    p.setBrush(Qt::NoBrush);
    for (const QRect& r : frames_) p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 5, 5);
}

THint::THint(tarlen::TEngine& engine, QWidget* table, QLabel* commentary, HintSearch search)
    : QObject(table),
      engine_(engine),
      commentary_(commentary),
      search_(std::move(search)),
      marks_(new THintMarks(table)),
      hide_(new QTimer(this)) {
    hide_->setSingleShot(true);
    connect(hide_, &QTimer::timeout, marks_, &QWidget::hide);
}

const QString& THint::ThinkingWords() {
    static const QString words = "Дай подумать...";
    return words;
}

QString THint::Words(const HintMove& move) {
    switch (move.kind) {
        case HintMove::Kind::Run:
            return QString("Совет: переложи %1 %2 из %3-й стопки в %4-ю")
                .arg(move.count)
                .arg(CardsWord(move.count))
                .arg(move.from)
                .arg(move.to);
        case HintMove::Kind::Suit:
            return QString("Совет: убери собранную масть из %1-й стопки").arg(move.from);
        case HintMove::Kind::Deal:
            return "Совет: пора сдавать новый ряд";
        case HintMove::Kind::None:
            break;
    }
    return "Полезных ходов больше не осталось";
}

void THint::Start() {
    Cancel();
    if (engine_.NoGame || engine_.SaverRunning() || !search_) return;
    const unsigned generation = generation_;
    startedOn_ = SeenTable();
    searching_ = true;
    commentary_->setText(ThinkingWords());
    auto* watcher = new QFutureWatcher<HintMove>(this);
    connect(watcher, &QFutureWatcher<HintMove>::finished, this, [this, watcher, generation] {
        Finished(generation, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(search_(engine_)));
}

void THint::Cancel() {
    ++generation_;
    if (searching_ && commentary_->text() == ThinkingWords()) commentary_->clear();
    searching_ = false;
    hide_->stop();
    marks_->hide();
}

void THint::Finished(unsigned generation, const HintMove& move) {
    // A late answer, or one for a table that has changed since, is no hint.
    if (generation != generation_) return;
    if (SeenTable() != startedOn_) {
        Cancel();
        return;
    }
    searching_ = false;
    last_ = move;
    commentary_->setText(Words(move));
    if (move.kind == HintMove::Kind::None) return;
    marks_->Show(FramesOf(move));
    hide_->start(kShowMs);
}

std::vector<int> THint::SeenTable() const {
    std::vector<int> seen;
    for (const tarlen::TKarts& pile : engine_.Piles) {
        seen.push_back(-1);
        for (const tarlen::TKart& kart : pile) {
            const tarlen::CardPort* card = engine_.GetCard(kart.Number);
            seen.push_back(card && card->CardState() == 1 ? kart.Number : 0);
        }
    }
    return seen;
}

QRect THint::CardsRect(int pile, int from) const {
    QRect united;
    const tarlen::TKarts& cards = engine_.Piles[static_cast<size_t>(pile)];
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < cards.size(); ++i)
        if (const tarlen::CardPort* card = engine_.GetCard(cards[i].Number);
            card && card->Visible())
            united |= QRect(card->Left(), card->Top(), kCardWidth, kCardHeight);
    return united;
}

QRect THint::BaseRect(int pile) const {
    const tarlen::TPoint& at = engine_.SlotPos[static_cast<size_t>(pile)];
    return {at.x, at.y, kCardWidth, kCardHeight};
}

std::vector<QRect> THint::FramesOf(const HintMove& move) const {
    std::vector<QRect> frames;
    if (move.kind == HintMove::Kind::Deal) {
        const QRect stock = CardsRect(tarlen::kStock, 0);
        frames.push_back(stock.isEmpty()
                             ? QRect(engine_.StockX, engine_.StockY, kCardWidth, kCardHeight)
                             : stock);
        return frames;
    }
    const int size = static_cast<int>(engine_.Piles[static_cast<size_t>(move.from)].size());
    frames.push_back(CardsRect(move.from, size - move.count));
    if (move.kind == HintMove::Kind::Suit) {
        for (int slot = tarlen::kFirstSlot; slot <= tarlen::kLastSlot; ++slot)
            if (engine_.Piles[static_cast<size_t>(slot)].empty()) {
                frames.push_back(BaseRect(slot));
                break;
            }
    } else {
        const auto& target = engine_.Piles[static_cast<size_t>(move.to)];
        frames.push_back(target.empty() ? BaseRect(move.to)
                                        : CardsRect(move.to, static_cast<int>(target.size()) - 1));
    }
    return frames;
}
