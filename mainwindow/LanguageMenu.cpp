#include "LanguageMenu.h"

#include <QAction>
#include <QCoreApplication>

#include "ChoiceMenu.h"
#include "GameLanguage.h"

namespace {

// The stored choice of entry `i`.
QString StoredChoice(size_t i) {
    return i == 0 ? kLanguageSystem : QString::fromLatin1(GameLanguages()[i - 1].code);
}

}  // namespace

LanguageEntries AddLanguageMenu(QMenu* options, std::function<void(const QString& choice)> chosen) {
    std::array<MenuChoice, std::tuple_size_v<LanguageEntries>> choices;
    choices[0] = {"LanguageSystem", QCoreApplication::translate("TForm1", "Как в системе")};
    for (size_t i = 1; i < choices.size(); ++i) {
        const LanguageFacts& facts = GameLanguages()[i - 1];
        // A player looks for their language by the name they know it by.
        choices[i] = {QStringLiteral("Language") + facts.key, QString::fromUtf8(facts.ownName)};
    }
    return AddChoiceMenu(options, QCoreApplication::translate("TForm1", "Язык"), "Language",
                         choices, 0, [chosen](size_t i) { chosen(StoredChoice(i)); });
}

void CheckLanguage(const LanguageEntries& entries, const QString& choice) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (StoredChoice(i) == choice) entries[i]->setChecked(true);
}

QString LanguageAtNextStart() {
    return QCoreApplication::translate("TForm1", "Язык игры сменится при следующем её запуске.");
}
