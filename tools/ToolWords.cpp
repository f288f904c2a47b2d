#include "ToolWords.h"

#include <QTranslator>
#include <memory>

#include "GameLanguage.h"

namespace tarlen::tools {

namespace {

// No application object holds translators in the tool, so it keeps its own.
std::unique_ptr<QTranslator>& Translator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

QString Translated(const char* source) {
    const std::unique_ptr<QTranslator>& translator = Translator();
    QString text = translator ? translator->translate("SolveTool", source) : QString();
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace

void UseLanguage(const QStringList& desktopLanguages) {
    // English, the tool's own, comes after every language the desktop names.
    const GameLanguage language = ChooseLanguage({}, desktopLanguages + QStringList{"en"});
    Translator().reset();
    if (language == GameLanguage::English) return;
    auto translator = std::make_unique<QTranslator>();
    // Without its file (a damaged build) the tool still speaks, in English.
    if (translator->load(QStringLiteral(":/i18n/tarlen_%1.qm").arg(FactsOf(language).code)))
        Translator() = std::move(translator);
}

std::string Say(const char* source) { return Translated(source).toStdString(); }

std::string Say(const char* source, const std::string& a1) {
    return Translated(source).arg(QString::fromStdString(a1)).toStdString();
}

std::string Say(const char* source, const std::string& a1, const std::string& a2) {
    return Translated(source)
        .arg(QString::fromStdString(a1), QString::fromStdString(a2))
        .toStdString();
}

}  // namespace tarlen::tools
