#include "HintWords.h"

#include <QTranslator>

#include "HintSentence.h"

namespace tarlen::tools {

namespace {

// The game's Russian, which the tool speaks whatever the desktop's language:
// the source texts, with the plural forms the game's Russian translation
// adds ("(3 карты)"). No application object holds translators here, so the
// tool keeps its own and fills in %n as QCoreApplication::translate would.
QString Russian(const char* context, const char* source, const char* disambiguation, int n) {
    static const QTranslator* const plurals = [] {
        auto* translator = new QTranslator;  // lives as long as the program
        (void)translator->load(QStringLiteral(":/i18n/tarlen_ru.qm"));
        return translator;
    }();
    QString text = plurals->translate(context, source, disambiguation, n);
    if (text.isEmpty()) text = QString::fromUtf8(source);
    if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

}  // namespace

std::string HintWords(const std::optional<solver::Move>& move, const TPiles& piles) {
    return HintSentence(ToHintMove(move), piles, &Russian).toStdString();
}

std::string MoveWords(const TMoveItem& move, const TPiles& piles) {
    return ::MoveWords(ToHintMove(move), piles, &Russian).toStdString();
}

}  // namespace tarlen::tools
