// Every translation whole: each message of each language finished, its
// placeholders kept in every plural form, as many plural forms as the
// language has, and each language's files compiled into the game.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include "GameLanguage.h"
#include "SettingsFile.h"
#include "TsFile.h"

namespace {

// The build's lists: the languages, and each language's .ts files.
QStringList BuildLanguages() { return QString(TARLEN_LANGUAGES).split(','); }

QStringList TsFilesOf(const QString& code) {
    QStringList files;
    for (const QString& path : QString(TARLEN_TS_FILES).split(','))
        if (path.endsWith("_" + code + ".ts")) files << path;
    return files;
}

// The plural forms each language has (as Qt counts them).
int PluralForms(const QString& code) {
    if (code == "ru" || code == "uk" || code == "pl") return 3;
    if (code == "zh_CN") return 1;
    return 2;
}

// %1..%9 (and %L1..) and %n, as QString::arg and tr() fill them in.
QSet<QString> Placeholders(const QString& text) {
    static const QRegularExpression placeholder("%L?[1-9]|%n");
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text)) found << m.captured();
    return found;
}

}  // namespace

TEST(Translations, TheBuildTheSettingsAndTheGameKnowTheSameLanguages) {
    QStringList game;
    for (const LanguageFacts& facts : GameLanguages()) game << facts.code;
    QStringList settings;
    for (const char* code : kLanguageCodes) settings << code;
    EXPECT_EQ(game, settings);
    EXPECT_EQ(game, BuildLanguages());
    for (const QString& code : game) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_FALSE(TsFilesOf(code).isEmpty());
        GameTranslators translators(ChooseLanguage(code, {}));
        EXPECT_TRUE(translators.Installed());  // compiled into the resources
        EXPECT_TRUE(translators.InstallQt());  // Qt's own, for its dialogs
    }
}

TEST(Translations, EveryMessageIsFinishedWithItsPlaceholdersAndPluralForms) {
    for (const QString& code : BuildLanguages()) {
        for (const QString& path : TsFilesOf(code)) {
            SCOPED_TRACE(path.toStdString());
            const TsFile ts = ReadTsFile(path);
            ASSERT_EQ(ts.error.toStdString(), "");
            // lrelease takes the plural rules from the file's language.
            EXPECT_TRUE(ts.language == code || ts.language.startsWith(code + "_"))
                << ts.language.toStdString();
            QStringList unfinished;
            QStringList wrong;
            for (const TsMessage& m : ts.messages) {
                if (!m.type.isEmpty()) {
                    unfinished << m.type + " " + m.Where();
                    continue;
                }
                if (m.numerus && m.forms.size() != PluralForms(code))
                    wrong << QString("%1 plural forms: ").arg(m.forms.size()) + m.Where();
                // Every placeholder of the source, and no other: a plural text
                // may add its number ("(%n карты)") where the source has none.
                const QSet<QString> wanted = Placeholders(m.source);
                for (const QString& form : m.forms) {
                    if (form.trimmed().isEmpty()) wrong << "empty: " + m.Where();
                    QSet<QString> has = Placeholders(form);
                    if (m.numerus && !wanted.contains("%n")) has.remove("%n");
                    if (has != wanted)
                        wrong << "placeholders: " + m.Where() + " -> \"" + form + "\"";
                }
            }
            EXPECT_EQ(unfinished, QStringList{}) << unfinished.join('\n').toStdString();
            EXPECT_EQ(wrong, QStringList{}) << wrong.join('\n').toStdString();
        }
    }
}

// The checks themselves, on a file with one fault of each kind.
TEST(Translations, AFaultyFileIsReadWithEveryFault) {
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context><name>C</name>
<message><source>Ходов: %1</source><translation type="unfinished"></translation></message>
<message><source>old</source><translation type="vanished">stary</translation></message>
<message numerus="yes"><source>%n карт</source><comment>c</comment>
  <translation><numerusform>%n karta</numerusform><numerusform>%n karty</numerusform></translation></message>
</context>
</TS>
)");
    file.close();
    const TsFile ts = ReadTsFile(file.fileName());
    ASSERT_EQ(ts.error.toStdString(), "");
    EXPECT_EQ(ts.language, "pl_PL");
    ASSERT_EQ(ts.messages.size(), 3);
    EXPECT_EQ(ts.messages[0].type, "unfinished");
    EXPECT_EQ(ts.messages[1].type, "vanished");
    EXPECT_EQ(ts.messages[2].forms, QStringList({"%n karta", "%n karty"}));
    EXPECT_EQ(ts.messages[2].comment, "c");
    EXPECT_EQ(Placeholders("%1 из %L2, %n раз; 100%"), QSet<QString>({"%1", "%L2", "%n"}));
}
