#include "HintSentence.h"

namespace {

// A text marked for translation with its comment (QT_TRANSLATE_NOOP3).
struct Marked {
    const char* source;
    const char* comment;
};

// Puts the arguments in place of %1, %2, ... wherever the text has them, so
// a translation may order them as its language does.
QString Filled(QString text, const QStringList& arguments) {
    for (qsizetype i = arguments.size(); i > 0; --i)
        text.replace(QStringLiteral("%") + QString::number(i), arguments[i - 1]);
    return text;
}

// The sentences of one form: the hint's advice, or a move named.
struct Sentences {
    Marked intoEmpty;
    Marked onto;
    const char* suit;
    const char* deal;
    const char* none;  // nothing: the form has no words for no move
};

const Sentences kAdvice = {
    QT_TRANSLATE_N_NOOP3("THint", "Совет: положи %3 в пустой столбец %2",
                         "%n: the cards that move"),
    QT_TRANSLATE_N_NOOP3("THint", "Совет: положи %3 на %4", "%n: the cards that move"),
    QT_TRANSLATE_NOOP("THint", "Совет: убери собранные %2 из столбца %1"),
    QT_TRANSLATE_NOOP("THint", "Совет: сдай новый ряд"),
    QT_TRANSLATE_NOOP("THint", "Полезных ходов больше не осталось"),
};

const Sentences kNamed = {
    QT_TRANSLATE_N_NOOP3("THint", "положи %3 в пустой столбец %2", "%n: the cards that move"),
    QT_TRANSLATE_N_NOOP3("THint", "положи %3 на %4", "%n: the cards that move"),
    QT_TRANSLATE_NOOP("THint", "убери собранные %2 из столбца %1"),
    QT_TRANSLATE_NOOP("THint", "сдай новый ряд"),
    nullptr,
};

QString Sentence(const Sentences& form, const HintMove& move, const tarlen::TPiles& piles,
                 TextTranslator translate);

}  // namespace

HintMove ToHintMove(const tarlen::TMoveItem& move) {
    switch (move.MoveType) {
        case tarlen::kColumnMove:
            return {HintMove::Kind::Run, move.FromPile, move.ToPile, move.Count};
        case tarlen::kSuitRemoval:
            return {HintMove::Kind::Suit, move.FromPile, 0, move.Count};
        case tarlen::kRowDeal:
            return {HintMove::Kind::Deal, 0, 0, 0};
        default:
            return {};
    }
}

QString HintSentence(const HintMove& move, const tarlen::TPiles& piles, TextTranslator translate) {
    return Sentence(kAdvice, move, piles, translate);
}

QString MoveWords(const HintMove& move, const tarlen::TPiles& piles, TextTranslator translate) {
    return Sentence(kNamed, move, piles, translate);
}

HintMove ToHintMove(const std::optional<tarlen::solver::Move>& move) {
    using tarlen::solver::MoveKind;
    if (!move) return {};
    switch (move->kind) {
        case MoveKind::Run:
            return {HintMove::Kind::Run, move->from + 1, move->to + 1, move->count};
        case MoveKind::Suit:
            return {HintMove::Kind::Suit, move->from + 1, 0, move->count};
        case MoveKind::Deal:
            return {HintMove::Kind::Deal, 0, 0, 0};
    }
    return {};
}

namespace {

QString Sentence(const Sentences& form, const HintMove& move, const tarlen::TPiles& piles,
                 TextTranslator translate) {
    const auto said = [translate](const char* source) {
        return translate("THint", source, nullptr, -1);
    };
    const auto counted = [translate](Marked text, int n) {
        return translate("THint", text.source, text.comment, n);
    };
    auto pile = [&](int n) -> const tarlen::TKarts& { return piles[static_cast<size_t>(n)]; };
    switch (move.kind) {
        case HintMove::Kind::Run: {
            if (!tarlen::IsColumn(move.from) || !tarlen::IsColumn(move.to)) break;
            const tarlen::TKarts& from = pile(move.from);
            const tarlen::TKarts& to = pile(move.to);
            const int first = static_cast<int>(from.size()) - move.count;
            if (first < 0 || move.count < 1) break;
            const QString moving = CardAsObject(from[static_cast<size_t>(first)].Value, translate);
            const QString onto = to.empty() ? QString() : CardAsObject(to.back().Value, translate);
            if (moving.isEmpty() || (!to.empty() && onto.isEmpty())) break;
            // %1 and %2 number the columns, %3 names the card that moves with
            // the cards on it, %4 the card it goes onto.
            const QStringList arguments = {QString::number(move.from), QString::number(move.to),
                                           moving, onto};
            return Filled(counted(to.empty() ? form.intoEmpty : form.onto, move.count), arguments);
        }
        case HintMove::Kind::Suit: {
            if (!tarlen::IsColumn(move.from) || pile(move.from).empty()) break;
            const QString suits = SuitsName(pile(move.from).back().Suit, translate);
            if (suits.isEmpty()) break;
            // %1 numbers the column, %2 names the suit: черви.
            return Filled(said(form.suit), {QString::number(move.from), suits});
        }
        case HintMove::Kind::Deal:
            return said(form.deal);
        case HintMove::Kind::None:
            return form.none ? said(form.none) : QString();
    }
    return {};  // a move that does not fit the table is no hint to give
}

}  // namespace
