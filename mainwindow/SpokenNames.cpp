#include "SpokenNames.h"

#include <QCoreApplication>

#include "CardNames.h"
#include "Engine.h"
#include "MoveRules.h"

namespace {

// A text marked for translation with its comment (QT_TRANSLATE_NOOP3).
struct Marked {
    const char* source;
    const char* comment;
};

QString Said(const char* source) { return QCoreApplication::translate("SpokenNames", source); }
QString Said(Marked text, int n = -1) {
    return QCoreApplication::translate("SpokenNames", text.source, text.comment, n);
}

}  // namespace

QString SpokenPileName(const tarlen::TEngine& engine, int pile) {
    if (pile < 0 || pile >= tarlen::kPileCount) return {};
    const tarlen::TKarts& cards = engine.Piles()[static_cast<size_t>(pile)];
    if (pile == tarlen::kStock) {
        const int rows = static_cast<int>(cards.size()) / tarlen::kRowDealCards;
        if (rows == 0) return Said(QT_TRANSLATE_NOOP("SpokenNames", "колода пуста"));
        return Said(QT_TRANSLATE_N_NOOP3("SpokenNames", "колода: %n раздача", "rows left to deal"),
                    rows);
    }
    if (tarlen::IsColumn(pile))
        return (cards.empty() ? Said(QT_TRANSLATE_NOOP("SpokenNames", "пустой столбец %1"))
                              : Said(QT_TRANSLATE_NOOP("SpokenNames", "столбец %1")))
            .arg(pile);
    return Said(QT_TRANSLATE_NOOP("SpokenNames", "место для масти %1"))
        .arg(pile - tarlen::kLastColumn);
}

QString SpokenPileContents(const tarlen::TEngine& engine, int pile, int from) {
    if (pile < 0 || pile >= tarlen::kPileCount) return {};
    const tarlen::TKarts& cards = engine.Piles()[static_cast<size_t>(pile)];
    if (cards.empty()) return Said(QT_TRANSLATE_NOOP("SpokenNames", "пусто"));
    if (pile == tarlen::kStock)
        return Said(QT_TRANSLATE_N_NOOP3("SpokenNames", "%n карта", "cards in the stock"),
                    static_cast<int>(cards.size()));
    if (!tarlen::IsColumn(pile))
        return Said(QT_TRANSLATE_NOOP3("SpokenNames", "собраны %1",
                                       "a complete suit: собраны черви"))
            .arg(SuitsName(cards.front().Suit));
    int hidden = 0;
    QStringList open;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i].FaceUp())
            ++hidden;
        else if (static_cast<int>(i) >= from)
            open << SpokenCard(cards[i].Value);
    }
    const QString openText =
        open.isEmpty() ? QString()
                       : (open.size() == 1 ? Said(QT_TRANSLATE_NOOP("SpokenNames", "открыта: %1"))
                                           : Said(QT_TRANSLATE_NOOP("SpokenNames", "открыты: %1")))
                             .arg(open.join(Said(QT_TRANSLATE_NOOP3(
                                 "SpokenNames", ", ", "between the names of open cards"))));
    if (hidden == 0) return openText;
    const QString hiddenText = Said(
        QT_TRANSLATE_N_NOOP3("SpokenNames", "%n закрытая", "face-down cards in a column"), hidden);
    if (openText.isEmpty()) return hiddenText;
    return Said(QT_TRANSLATE_NOOP3("SpokenNames", "%1, %2",
                                   "the face-down cards, then the open ones"))
        .arg(hiddenText, openText);
}
