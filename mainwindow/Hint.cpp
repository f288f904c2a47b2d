#include "Hint.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "CardNames.h"
#include "TableZoom.h"

namespace {

// A colour of its own, dashed over a dark edge: never taken for the keyboard's
// yellow mark, and seen on any table.
const QColor kFrameColour(0, 200, 255);
const QColor kFrameEdge(20, 20, 20);
constexpr int kFrameWidth = 3;

// A text marked for translation with its comment (QT_TRANSLATE_NOOP3).
struct Marked {
    const char* source;
    const char* comment;
};

QString Said(const char* source) { return QCoreApplication::translate("THint", source); }
QString Said(Marked text, int n) {
    return QCoreApplication::translate("THint", text.source, text.comment, n);
}

// Puts the arguments in place of %1, %2, ... wherever the text has them, so
// a translation may order them as its language does.
QString Filled(QString text, const QStringList& arguments) {
    for (qsizetype i = arguments.size(); i > 0; --i)
        text.replace(QStringLiteral("%") + QString::number(i), arguments[i - 1]);
    return text;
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
    p.setBrush(Qt::NoBrush);
    for (const QRect& r : frames_) {
        p.setPen(QPen(kFrameEdge, kFrameWidth + 2));
        p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 5, 5);
        p.setPen(QPen(kFrameColour, kFrameWidth, Qt::DashLine));
        p.drawRoundedRect(r.adjusted(-2, -2, 2, 2), 5, 5);
    }
}

QColor THintMarks::Colour() { return kFrameColour; }

THint::THint(const tarlen::TEngine& engine, QWidget* table, QLabel* commentary, HintSearch search)
    : QObject(table),
      engine_(engine),
      commentary_(commentary),
      search_(std::move(search)),
      marks_(new THintMarks(table)),
      hide_(new QTimer(this)),
      run_(this) {
    hide_->setSingleShot(true);
    connect(hide_, &QTimer::timeout, marks_, &QWidget::hide);
}

QString THint::ThinkingWords() { return Said(QT_TRANSLATE_NOOP("THint", "Дай подумать...")); }

QString THint::Words(const HintMove& move, const tarlen::TPiles& piles) {
    auto pile = [&](int n) -> const tarlen::TKarts& { return piles[static_cast<size_t>(n)]; };
    switch (move.kind) {
        case HintMove::Kind::Run: {
            if (!tarlen::IsColumn(move.from) || !tarlen::IsColumn(move.to)) break;
            const tarlen::TKarts& from = pile(move.from);
            const int first = static_cast<int>(from.size()) - move.count;
            if (first < 0 || move.count < 1) break;
            // %1 and %2 number the columns, %3 names the card that moves with
            // the cards on it, %4 the card it goes onto.
            const QStringList arguments = {
                QString::number(move.from), QString::number(move.to),
                CardAsObject(from[static_cast<size_t>(first)].Value),
                pile(move.to).empty() ? QString() : CardAsObject(pile(move.to).back().Value)};
            return Filled(
                pile(move.to).empty()
                    ? Said(QT_TRANSLATE_N_NOOP3("THint", "Совет: положи %3 в пустой столбец %2",
                                                "%n: the cards that move"),
                           move.count)
                    : Said(QT_TRANSLATE_N_NOOP3("THint", "Совет: положи %3 на %4",
                                                "%n: the cards that move"),
                           move.count),
                arguments);
        }
        case HintMove::Kind::Suit:
            if (!tarlen::IsColumn(move.from) || pile(move.from).empty()) break;
            // %1 numbers the column, %2 names the suit: черви.
            return Filled(
                Said(QT_TRANSLATE_NOOP("THint", "Совет: убери собранные %2 из столбца %1")),
                {QString::number(move.from), SuitsName(pile(move.from).back().Suit)});
        case HintMove::Kind::Deal:
            return Said(QT_TRANSLATE_NOOP("THint", "Совет: сдай новый ряд"));
        case HintMove::Kind::None:
            return Said(QT_TRANSLATE_NOOP("THint", "Полезных ходов больше не осталось"));
    }
    return {};  // a move that does not fit the table is no hint to give
}

void THint::Start() {
    Cancel();
    if (engine_.NoGame() || engine_.SaverRunning() || !search_) return;
    startedOn_ = SeenTable();
    commentary_->setText(ThinkingWords());
    run_.Start(search_(engine_), [this](const HintMove& move) { Finished(move); });
}

void THint::Cancel() {
    if (run_.Running() && commentary_->text() == ThinkingWords()) commentary_->clear();
    run_.Cancel();
    hide_->stop();
    marks_->hide();
}

void THint::Finished(const HintMove& move) {
    // An answer for a table that has changed since is no hint.
    if (SeenTable() != startedOn_) {
        Cancel();
        return;
    }
    last_ = move;
    commentary_->setText(Words(move, engine_.Piles()));
    if (move.kind == HintMove::Kind::None) return;
    marks_->Show(FramesOf(move));
    hide_->start(kShowMs);
}

std::vector<int> THint::SeenTable() const {
    std::vector<int> seen;
    for (const tarlen::TKarts& pile : engine_.Piles()) {
        seen.push_back(-1);
        for (const tarlen::TKart& kart : pile) seen.push_back(kart.FaceUp() ? kart.Number : 0);
    }
    return seen;
}

QRect THint::PileRect(int pile, int from) const {
    return TableZoom::Of(marks_->parentWidget()).Screen(engine_.PileRect(pile, from));
}

std::vector<QRect> THint::FramesOf(const HintMove& move) const {
    std::vector<QRect> frames;
    if (move.kind == HintMove::Kind::Deal) {
        frames.push_back(PileRect(tarlen::kStock));
        return frames;
    }
    const auto& piles = engine_.Piles();
    const int size = static_cast<int>(piles[static_cast<size_t>(move.from)].size());
    frames.push_back(PileRect(move.from, size - move.count));
    if (move.kind == HintMove::Kind::Suit) {
        for (int slot = tarlen::kFirstSlot; slot <= tarlen::kLastSlot; ++slot)
            if (piles[static_cast<size_t>(slot)].empty()) {
                frames.push_back(PileRect(slot));
                break;
            }
    } else {
        const int top = static_cast<int>(piles[static_cast<size_t>(move.to)].size()) - 1;
        frames.push_back(PileRect(move.to, std::max(top, 0)));
    }
    return frames;
}
