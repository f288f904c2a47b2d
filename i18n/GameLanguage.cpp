#include "GameLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <iterator>
#include <optional>

#include "SettingsFile.h"

namespace {

// The own names are written here as each language writes itself, so they
// go through no translation.
const LanguageFacts kLanguages[] = {
    {GameLanguage::Russian, "ru", "Russian", "Русский", "tarlen.html"},
    {GameLanguage::English, "en", "English", "English", "tarlen_en.html"},
    {GameLanguage::Ukrainian, "uk", "Ukrainian", "Українська", "tarlen_uk.html"},
    {GameLanguage::German, "de", "German", "Deutsch", "tarlen_de.html"},
    {GameLanguage::French, "fr", "French", "Français", "tarlen_fr.html"},
    {GameLanguage::Spanish, "es", "Spanish", "Español", "tarlen_es.html"},
    {GameLanguage::Italian, "it", "Italian", "Italiano", "tarlen_it.html"},
    {GameLanguage::Polish, "pl", "Polish", "Polski", "tarlen_pl.html"},
    {GameLanguage::BrazilianPortuguese, "pt_BR", "BrazilianPortuguese", "Português (Brasil)",
     "tarlen_pt_BR.html"},
    {GameLanguage::SimplifiedChinese, "zh_CN", "SimplifiedChinese", "简体中文",
     "tarlen_zh_CN.html"},
};
static_assert(std::size(kLanguages) == std::size(kLanguageCodes),
              "the settings know every language the game speaks");

// The language of one desktop language tag ("de-AT", "pt_BR", "zh-Hans-CN"),
// if the game speaks it. Portuguese of any country reads the Brazilian
// translation, as the written language is the same but for a few spellings;
// Chinese written in traditional characters (Taiwan, Hong Kong, Macau, or
// "Hant") does not read the simplified one, and goes on to the next choice.
std::optional<GameLanguage> SpokenLanguage(const QString& tag) {
    const QStringList parts = QString(tag).replace('_', '-').toLower().split('-');
    const QString& language = parts.first();
    if (language == "zh") {
        if (parts.contains("hant")) return std::nullopt;
        if (parts.contains("hans")) return GameLanguage::SimplifiedChinese;
        for (const char* traditional : {"tw", "hk", "mo"})
            if (parts.contains(traditional)) return std::nullopt;
        return GameLanguage::SimplifiedChinese;
    }
    if (language == "pt") return GameLanguage::BrazilianPortuguese;
    for (const LanguageFacts& facts : kLanguages)
        if (language == facts.code) return facts.language;
    return std::nullopt;
}

}  // namespace

std::span<const LanguageFacts> GameLanguages() { return kLanguages; }

const LanguageFacts& FactsOf(GameLanguage language) {
    return kLanguages[static_cast<size_t>(language)];
}

GameLanguage ChooseLanguage(const QString& stored, const QStringList& desktopLanguages) {
    for (const LanguageFacts& facts : kLanguages)
        if (stored == facts.code) return facts.language;
    for (const QString& wanted : desktopLanguages)
        if (const std::optional<GameLanguage> language = SpokenLanguage(wanted)) return *language;
    return GameLanguage::Russian;
}

QStringList CommandLineLanguages() {
    // LANGUAGE counts only beside a locale other than C, as for gettext.
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty()) break;
    }
    // "de_DE.UTF-8@euro" names the language de_DE.
    locale = locale.section('.', 0, 0).section('@', 0, 0);
    if (locale.isEmpty() || locale == "C" || locale == "POSIX") return {};
    const QStringList listed = qEnvironmentVariable("LANGUAGE").split(':', Qt::SkipEmptyParts);
    return listed.isEmpty() ? QStringList{locale} : listed;
}

GameTranslators::GameTranslators(GameLanguage language)
    : language_(language), game_(std::make_unique<QTranslator>()) {
    installed_ = game_->load(QStringLiteral(":/i18n/tarlen_%1.qm").arg(FactsOf(language).code)) &&
                 QCoreApplication::installTranslator(game_.get());
}

GameTranslators::~GameTranslators() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    QCoreApplication::removeTranslator(game_.get());
}

bool GameTranslators::InstallQt() {
    // Qt speaks English by itself.
    if (language_ == GameLanguage::English) return true;
    if (qt_) return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_%1").arg(FactsOf(language_).code),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    qt_ = std::move(translator);
    return true;
}
