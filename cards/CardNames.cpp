/*
 * Builds the names of cards and suits from Russian source texts, translated at the moment of the
 * call. A face value is checked by Known, split into a rank and a suit index, and WithSuit joins
 * the two words. The tables differ only in grammatical case, and each follows the index order of
 * RankIndex or SuitIndex, so their entries must not be reordered.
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

// Without a translation Qt returns the source text itself, so the Russian name appears. The
// context must be the one used in the marking macros, or the lookup finds nothing.
QString Named(const char* source) { return QCoreApplication::translate("CardNames", source); }
QString Named(Marked text) {
    return QCoreApplication::translate("CardNames", text.source, text.comment);
}

// Checked before the tables are indexed: a value of 0 would give the suit index -1.
bool Known(int value) { return value >= 1 && value <= tarlen::kFacesInPack; }
// 0 for the Two .. 12 for the Ace, and 0..3 for spades, clubs, diamonds, hearts.
int RankIndex(int value) { return (value - 1) / 4; }
// Value 41 gives rank 40 / 4 = 10 and suit 40 % 4 = 0, "дама пик"; 42 is the same rank in the next
// suit.
int SuitIndex(int value) { return (value - 1) % 4; }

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
QString WithSuit(const char* rank, int value) {
    // The pattern is translated too, so a language may put the suit first. Both words go in with
    // one arg call, which never searches the inserted text for further place markers.
    return Named(QT_TRANSLATE_NOOP3("CardNames", "%1 %2", "a card's rank, then its suit: дама пик"))
        .arg(Named(rank), Named(SuitOf(value)));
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
    // Comes before the face-down case, so an unknown value stays nameless whichever way the card
    // lies.
    if (!Known(value)) return {};
    if (!faceUp) return Named(QT_TRANSLATE_NOOP("CardNames", "закрытая карта"));
    return WithSuit(ranks[RankIndex(value)], value);
}

QString CardAsObject(int value) {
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
    return Known(value) ? WithSuit(ranks[RankIndex(value)], value) : QString();
}

QString SuitsName(int suit) {
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("CardNames", "пики"),
        QT_TRANSLATE_NOOP("CardNames", "трефы"),
        QT_TRANSLATE_NOOP("CardNames", "бубны"),
        QT_TRANSLATE_NOOP("CardNames", "черви"),
    };
    // Suits count from 1 here, unlike SuitIndex, which starts at 0.
    return suit >= 1 && suit <= 4 ? Named(names[suit - 1]) : QString();
}
