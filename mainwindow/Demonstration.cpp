/*
 * Plays the game by itself, move after move, along a given line or with a search asked for each
 * next move. Step picks the move, Ready holds it until the pace allows, and Play makes it in the
 * engine and returns to Step, until the moves run out, one fails or the game ends. running_ guards
 * this loop: Cancel clears it, and Step, Ready and Play return at once when they find it false.
 */
#include "Demonstration.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "EngineLink.h"

namespace {

QString Said(const char* source) { return QCoreApplication::translate("TDemonstration", source); }

// The hint's move as the solver plays it.
tarlen::solver::Move SolverMove(const HintMove& move) {
    using tarlen::solver::MoveKind;
    // Hint moves count columns from 1, the solver from 0: column 7 becomes 6.
    const auto column = [](int n) { return static_cast<uint8_t>(n - 1); };
    switch (move.kind) {
        case HintMove::Kind::Run:
            return {MoveKind::Run, column(move.from), column(move.to),
                    static_cast<uint8_t>(move.count)};
        case HintMove::Kind::Suit:
            return {MoveKind::Suit, column(move.from), 0, static_cast<uint8_t>(move.count)};
        default:
            return {};
    }
}

}  // namespace

TDemonstration::TDemonstration(tarlen::TEngine& engine, QLabel* commentary,
                               DemonstrationSearch search, QObject* parent)
    : QObject(parent),
      engine_(engine),
      commentary_(commentary),
      pace_(new QTimer(this)),
      // Between moves the line keeps the last move's words.
      search_(engine, commentary, nullptr, std::move(search), this) {
    pace_->setSingleShot(true);
    connect(pace_, &QTimer::timeout, this, &TDemonstration::Play);
}

QString TDemonstration::NoMovesWords() {
    return Said(QT_TRANSLATE_NOOP("TDemonstration",
                                  "Полезных ходов больше не осталось: демонстрация окончена"));
}

bool TDemonstration::Start() {
    Cancel();
    fromLine_ = false;
    line_.clear();
    return Begin();
}

bool TDemonstration::StartLine(std::vector<tarlen::solver::Move> line) {
    Cancel();
    fromLine_ = true;
    line_ = std::move(line);
    next_ = 0;
    return Begin();
}

bool TDemonstration::Begin() {
    if (engine_.NoGame() || engine_.SaverRunning()) return false;
    running_ = true;
    movesMade_ = 0;
    qApp->installEventFilter(this);
    commentary_->setText(
        Said(QT_TRANSLATE_NOOP("TDemonstration", "Демонстрация: играет компьютер")));
    sinceMove_.start();
    Step();
    // Step may already have stopped the demonstration, as with an empty line, so the answer is
    // read back instead of being a plain true.
    return running_;
}

void TDemonstration::Cancel() {
    if (!running_) return;
    running_ = false;
    search_.Cancel();
    pace_->stop();
    qApp->removeEventFilter(this);
}

void TDemonstration::TableChanged() {
    // The demonstration's own move changes the table too; moving_ is set while it is played, so
    // only a change from elsewhere cancels.
    if (!moving_) Cancel();
}

void TDemonstration::Stop(const QString& words) {
    Cancel();
    if (!words.isEmpty()) commentary_->setText(words);
}

void TDemonstration::Step() {
    if (!running_) return;
    if (fromLine_) {
        if (next_ >= line_.size()) {
            Stop(Said(QT_TRANSLATE_NOOP("TDemonstration", "Демонстрация окончена")));
            return;
        }
        Ready(ToHintMove(line_[next_++]));
        return;
    }
    if (!search_.Start([this](const HintMove& move) { Ready(move); })) Stop(QString());
}

void TDemonstration::Ready(const HintMove& move) {
    if (!running_) return;
    if (move.kind == HintMove::Kind::None) {
        Stop(NoMovesWords());
        // Called after Stop, so the handler finds the demonstration already over.
        if (onNoMoves_) onNoMoves_();
        return;
    }
    ready_ = move;
    // Time spent searching counts towards the pause: with a pace of 1000 ms, a move found after
    // 300 waits 700 more, and one found after 1500 is played without delay.
    pace_->start(std::max<qint64>(0, paceMs_ - sinceMove_.elapsed()));
}

void TDemonstration::Play() {
    if (!running_) return;
    HintMove move = ready_;
    // A complete suit the game put out on its own needs no move of the line.
    if (fromLine_ && move.kind == HintMove::Kind::Suit &&
        !engine_.Core().SuitToPutOut().has_value()) {
        Step();
        return;
    }
    // The words are made from the piles as they stand before the move, since playing it changes
    // them.
    const QString words = MoveWords(move, engine_.Piles());
    if (onMove_) onMove_();
    // Kept to tell, after a winning move, whether anything else wrote on the line meanwhile. Read
    // after onMove_, so that words set there don't count.
    const QString said = commentary_->text();
    moving_ = true;
    const bool played = tarlen::solver::PlayMove(engine_, SolverMove(move));
    moving_ = false;
    if (!running_) return;  // the move ended the game, and its card saver stopped it
    sinceMove_.start();
    if (!played) {
        Stop(Said(QT_TRANSLATE_NOOP("TDemonstration", "Демонстрация остановилась: ход не удался")));
        return;
    }
    ++movesMade_;
    if (engine_.CheckGame() || engine_.NoGame()) {
        // The window's words after the win (that it is not the player's) stay.
        Stop(commentary_->text() == said
                 ? Said(QT_TRANSLATE_NOOP("TDemonstration", "Демонстрация выиграла партию"))
                 : QString());
        return;
    }
    //: %1: the move, in the hint's words ("положи восьмёрку треф на девятку червей")
    commentary_->setText(Said(QT_TRANSLATE_NOOP("TDemonstration", "Демонстрация: %1")).arg(words));
    Step();
}

bool TDemonstration::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (running_ && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
                     type == QEvent::MouseButtonDblClick)) {
        // Returning true swallows the key or click, so it only stops the demonstration and does
        // nothing else in the window. Stop removes the filter, so the next one gets through.
        Stop(Said(QT_TRANSLATE_NOOP("TDemonstration", "Демонстрация остановлена")));
        // Over the card saver after its win, the same key stops the saver too.
        return !engine_.SaverRunning();
    }
    return QObject::eventFilter(watched, event);
}
