#pragma once
// "Параметры → Язык": the desktop's languages, or one the game speaks, each
// in its own name. The choice is kept in the settings and takes effect at the
// next start, when every text of the game is made in the language chosen.

#include <QString>
#include <array>
#include <functional>

#include "SettingsFile.h"

class QAction;
class QMenu;

// The entries "Как в системе" (named "LanguageSystem") and then every
// language in the order of GameLanguages(), named "Language" + its key
// ("LanguageRussian", "LanguageEnglish", ...), the first checked; choosing
// one calls `chosen` with its stored choice.
using LanguageEntries = std::array<QAction*, 1 + std::size(kLanguageCodes)>;
LanguageEntries AddLanguageMenu(QMenu* options, std::function<void(const QString& choice)> chosen);
// Checks the entry of stored choice `choice`.
void CheckLanguage(const LanguageEntries& entries, const QString& choice);

// The message shown when another language is chosen.
QString LanguageAtNextStart();
