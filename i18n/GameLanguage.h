#pragma once
// The languages the game speaks: its own Russian, the source of every text,
// and the translations it carries. Which one shows follows the player's
// choice in the settings, or else the desktop's languages in order.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <span>

// In the order of the settings' kLanguageCodes, which is the order "Язык"
// lists them in.
enum class GameLanguage {
    Russian,
    English,
    Ukrainian,
    German,
    French,
    Spanish,
    Italian,
    Polish,
    BrazilianPortuguese,
    SimplifiedChinese,
};

struct LanguageFacts {
    GameLanguage language;
    const char* code;     // as stored in the settings and in the files' names
    const char* key;      // in the menu entries' object names: "Language" + key
    const char* ownName;  // in its own words, the same in every language
    const char* helpPage;
};

// Every language the game speaks, Russian first.
std::span<const LanguageFacts> GameLanguages();
const LanguageFacts& FactsOf(GameLanguage language);

// The language to show for a stored choice, given the desktop's languages
// most wanted first (QLocale::uiLanguages()): the first of them the game has
// a translation for, else its own Russian (also for the C locale).
GameLanguage ChooseLanguage(const QString& stored, const QStringList& desktopLanguages);

// The desktop's languages for a command-line program, most wanted first:
// LANGUAGE's list if set (as gettext reads it), else the first set of
// LC_ALL, LC_MESSAGES and LANG.
QStringList CommandLineLanguages();

// The translators of one language, installed in the application while this
// lives. The game's own go in at once, before any window makes its texts;
// Qt's for its own dialogs may wait (InstallQt), as nothing of them shows in
// the first frame.
class GameTranslators {
public:
    explicit GameTranslators(GameLanguage language);
    ~GameTranslators();
    GameTranslators(const GameTranslators&) = delete;
    GameTranslators& operator=(const GameTranslators&) = delete;

    // Qt's own dialogs (colours, files, message buttons) in the same
    // language; false when Qt's translation could not be loaded.
    bool InstallQt();
    GameLanguage Language() const { return language_; }
    // Whether the game's own translation was found and installed.
    bool Installed() const { return installed_; }

private:
    GameLanguage language_;
    bool installed_ = false;
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};
