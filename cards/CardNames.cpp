/*
 * Builds translated card names from two tables, one for ranks and one for suits, joined by a
 * translatable pattern. A face value is checked with Known, then turned into table indexes by
 * RankIndex and SuitIndex, and the texts found go through the given translator. The Russian source
 * texts double as translation keys, so changing one breaks its link to existing translations.
 */
#include "CardNames.h"

#include <QCoreApplication>

#include "Model.h"

namespace {

// A text marked for translation with its comment (QT_TRANSLATE_NOOP3).
struct Marked {
    const char* source;
    const char* comment;
};

QString Named(const char* source, TextTranslator translate) {
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and the Russian source comes back. The -1 means the text has no plural number.
    return translate("CardNames", source, nullptr, -1);
}
QString Named(Marked text, TextTranslator translate) {
    // The comment is part of the lookup key, so it has to be passed along exactly as it was
    // marked.
    return translate("CardNames", text.source, text.comment, -1);
}

// Has to hold before RankIndex, SuitIndex or SuitOf is used, since they feed array indexes that
// are not checked again.
bool Known(int value) { return value >= 1 && value <= tarlen::kFacesInPack; }
// 0 for the Two .. 12 for the Ace, and 0..3 for spades, clubs, diamonds, hearts.
int RankIndex(int value) { return tarlen::CardRank(value) - 2; }
int SuitIndex(int value) { return tarlen::SuitCode(value) - 1; }

// The suit of a known card as it follows the rank's name: "дама пик".
const char* SuitOf(int value) {
    static const char* const suits[] = {
        QT_TRANSLATE_NOOP("CardNames", "пик"),
        QT_TRANSLATE_NOOP("CardNames", "треф"),
        QT_TRANSLATE_NOOP("CardNames", "бубен"),
        QT_TRANSLATE_NOOP("CardNames", "червей"),
    };
    return suits[SuitIndex(value)];
}

// A known card named by its rank, in whichever form, then its suit.
QString WithSuit(const char* rank, int value, TextTranslator translate) {
    // The pattern is translated too, so a language can put the suit before the rank. Both names
    // are filled in by one arg call, so a percent sign in the first is not taken for a
    // placeholder.
    return Named(QT_TRANSLATE_NOOP3("CardNames", "%1 %2", "a card's rank, then its suit: дама пик"),
                 translate)
        .arg(Named(rank, translate), Named(SuitOf(value), translate));
}

}  // namespace

QString SpokenCard(int value, bool faceUp) {
    static const char* const ranks[] = {
        QT_TRANSLATE_NOOP("CardNames", "двойка"),    QT_TRANSLATE_NOOP("CardNames", "тройка"),
        QT_TRANSLATE_NOOP("CardNames", "четвёрка"),  QT_TRANSLATE_NOOP("CardNames", "пятёрка"),
        QT_TRANSLATE_NOOP("CardNames", "шестёрка"),  QT_TRANSLATE_NOOP("CardNames", "семёрка"),
        QT_TRANSLATE_NOOP("CardNames", "восьмёрка"), QT_TRANSLATE_NOOP("CardNames", "девятка"),
        QT_TRANSLATE_NOOP("CardNames", "десятка"),   QT_TRANSLATE_NOOP("CardNames", "валет"),
        QT_TRANSLATE_NOOP("CardNames", "дама"),      QT_TRANSLATE_NOOP("CardNames", "король"),
        QT_TRANSLATE_NOOP("CardNames", "туз"),
    };
    // This check comes before the face-down one, so an unknown value gives an empty name on either
    // side.
    if (!Known(value)) return {};
    const TextTranslator translate = &QCoreApplication::translate;
    if (!faceUp) return Named(QT_TRANSLATE_NOOP("CardNames", "закрытая карта"), translate);
    return WithSuit(ranks[RankIndex(value)], value, translate);
}

QString CardAsObject(int value, TextTranslator translate) {
    // The ranks as a move takes them: "положи восьмёрку", "положи валета".
    static const char* const ranks[] = {
        QT_TRANSLATE_NOOP("CardNames", "двойку"),    QT_TRANSLATE_NOOP("CardNames", "тройку"),
        QT_TRANSLATE_NOOP("CardNames", "четвёрку"),  QT_TRANSLATE_NOOP("CardNames", "пятёрку"),
        QT_TRANSLATE_NOOP("CardNames", "шестёрку"),  QT_TRANSLATE_NOOP("CardNames", "семёрку"),
        QT_TRANSLATE_NOOP("CardNames", "восьмёрку"), QT_TRANSLATE_NOOP("CardNames", "девятку"),
        QT_TRANSLATE_NOOP("CardNames", "десятку"),   QT_TRANSLATE_NOOP("CardNames", "валета"),
        QT_TRANSLATE_NOOP("CardNames", "даму"),      QT_TRANSLATE_NOOP("CardNames", "короля"),
        QT_TRANSLATE_NOOP("CardNames", "туза"),
    };
    // The table has to stay in RankIndex order: rank 8 gives index 6, "восьмёрку".
    return Known(value) ? WithSuit(ranks[RankIndex(value)], value, translate) : QString();
}

QString SuitsName(int suit, TextTranslator translate) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("CardNames", "пики"),
        QT_TRANSLATE_NOOP("CardNames", "трефы"),
        QT_TRANSLATE_NOOP("CardNames", "бубны"),
        QT_TRANSLATE_NOOP("CardNames", "черви"),
    };
    // Takes a suit number counted from 1, not a card value: 3 reads index 2, "бубны".
    return suit >= 1 && suit <= 4 ? Named(names[suit - 1], translate) : QString();
}
