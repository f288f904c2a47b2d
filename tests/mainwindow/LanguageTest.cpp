// The game's languages: which one shows, and the game under its English
// translation, where nothing Cyrillic may be left for the player to see or
// hear.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>

#include "AboutBox.h"
#include "CardNames.h"
#include "ChampionsDialog.h"
#include "DataFolders.h"
#include "GameLanguage.h"
#include "Hint.h"
#include "LanguageMenu.h"
#include "LibraryNames.h"
#include "PaintedPanel.h"
#include "PictureLibrary.h"
#include "SettingsDialog.h"
#include "Speech.h"
#include "StatisticsDialog.h"
#include "TableScale.h"
#include "TableText.h"
#include "WholeFile.h"
#include "WindowFixture.h"

namespace {

// Looks for one UTF-16 unit from U+0400 to U+04FF, the block that holds the Russian and Ukrainian
// letters; a single one is enough, and an empty text gives false.
bool Cyrillic(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

// Every text of `root` and of the widgets and actions under it that a player
// may see or a screen reader say, each with where it was found.
QStringList TextsUnder(QObject* root) {
    QStringList texts;
    // Empty texts are skipped, so a widget with no tip leaves no line. The rest begin with the
    // object's name, then the kind of text and a colon; the filter and the searches in the English
    // test below rely on that shape.
    auto add = [&](const QObject* where, const QString& what, const QString& text) {
        if (!text.isEmpty()) texts << where->objectName() + " " + what + ": " + text;
    };
    QList<QObject*> objects = root->findChildren<QObject*>();
    // findChildren goes down through the whole tree but leaves out its starting point, so the root
    // is put in by hand.
    objects.prepend(root);
    for (QObject* object : objects) {
        if (auto* w = qobject_cast<QWidget*>(object)) {
            add(w, "title", w->windowTitle());
            add(w, "tip", w->toolTip());
            add(w, "name", w->accessibleName());
            add(w, "description", w->accessibleDescription());
            if (auto* label = qobject_cast<QLabel*>(w)) add(w, "text", label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(w)) add(w, "text", button->text());
            if (auto* box = qobject_cast<QGroupBox*>(w)) add(w, "title", box->title());
            if (auto* menu = qobject_cast<QMenu*>(w)) add(w, "title", menu->title());
            if (auto* table = qobject_cast<QTableWidget*>(w))
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
                        add(w, "header", header->text());
            // Asks for the name a screen reader would get, which Qt may take from a widget's text
            // or label when accessibleName is empty.
            if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w))
                add(w, "spoken", spoken->text(QAccessible::Name));
        }
        if (auto* a = qobject_cast<QAction*>(object)) {
            add(a, "text", a->text());
            add(a, "tip", a->toolTip());
            add(a, "icon text", a->iconText());
        }
    }
    return texts;
}

QStringList WithCyrillic(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts)
        if (Cyrillic(text)) found << text;
    return found;
}

}  // namespace

// A stored code the game knows wins outright. With "system" the desktop's list is tried in order
// and the first language the game has is taken: ja-JP, en-GB, ru passes over Japanese and stops at
// English, though Russian follows. Codes count with a hyphen or an underscore, and a region
// matters where it changes the script, as with zh-TW.
TEST(Language, TheStoredChoiceElseTheDesktopsLanguagesElseRussian) {
    using L = GameLanguage;
    const struct {
        const char* stored;
        QStringList desktop;
        GameLanguage shown;
    } cases[] = {
        {"system", {"en-US", "en"}, L::English},
        {"system", {"ru-RU"}, L::Russian},
        {"system", {"ja-JP", "en-GB", "ru"}, L::English},  // the first it has
        {"system", {"ja-JP", "ru_RU", "en"}, L::Russian},
        {"system", {"ja-JP", "ko"}, L::Russian},  // none: its own Russian
        {"system", {"C"}, L::Russian},
        {"system", {}, L::Russian},
        {"system", {"de-AT", "en"}, L::German},
        {"system", {"uk-UA"}, L::Ukrainian},
        {"system", {"fr-CA"}, L::French},
        {"system", {"es-419"}, L::Spanish},
        {"system", {"it-CH"}, L::Italian},
        {"system", {"pl"}, L::Polish},
        {"system", {"pt-BR"}, L::BrazilianPortuguese},
        {"system", {"pt_BR"}, L::BrazilianPortuguese},
        // The same written language but for a few spellings.
        {"system", {"pt-PT", "en"}, L::BrazilianPortuguese},
        {"system", {"zh-CN"}, L::SimplifiedChinese},
        {"system", {"zh-Hans"}, L::SimplifiedChinese},
        {"system", {"zh-Hans-HK"}, L::SimplifiedChinese},
        {"system", {"zh-SG"}, L::SimplifiedChinese},
        {"system", {"zh"}, L::SimplifiedChinese},
        // Traditional characters are not the simplified ones: the next choice.
        {"system", {"zh-TW", "en"}, L::English},
        {"system", {"zh-Hant-CN", "en"}, L::English},
        {"system", {"zh_HK"}, L::Russian},
        {"ru", {"en-US"}, L::Russian},
        {"en", {"ru-RU"}, L::English},
        {"pt_BR", {"ru-RU"}, L::BrazilianPortuguese},
        {"zh_CN", {"en"}, L::SimplifiedChinese},
        {"fr-FR", {"en-US"}, L::English},  // an odd choice is the desktop's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + (" " + c.desktop.join(',')).toStdString());
        EXPECT_EQ(ChooseLanguage(c.stored, c.desktop), c.shown);
    }
}

// A command-line program reads the desktop's languages as gettext does.
TEST(Language, ACommandLineProgramFollowsLanguageThenTheLocale) {
    // The locale is the first of LC_ALL, LC_MESSAGES and LANG that is not empty. LANGUAGE goes
    // before it as a list split at colons, unless that locale is C. Encoding and modifier are cut
    // off, so de_DE.UTF-8 gives de_DE and sr_RS@latin gives sr_RS.
    const struct {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        QStringList wanted;
    } cases[] = {
        {"", "", "", "de_DE.UTF-8", {"de_DE"}},
        {"", "", "uk_UA.UTF-8", "de_DE.UTF-8", {"uk_UA"}},
        {"", "pl_PL", "uk_UA.UTF-8", "de_DE.UTF-8", {"pl_PL"}},
        {"fr:de", "", "", "it_IT.UTF-8", {"fr", "de"}},
        {"fr:de", "C", "", "it_IT.UTF-8", {}},  // the C locale says no language
        {"", "", "", "sr_RS@latin", {"sr_RS"}},
        {"", "", "", "", {}},
    };
    // Same order as the values array in the loop below, since one index pairs a name with its
    // value.
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // The environment belongs to the whole process, so the old values are kept here and put back
    // once the cases are through.
    QList<QByteArray> before;
    for (const char* name : names) before << qgetenv(name);
    for (const auto& c : cases) {
        const char* values[] = {c.language, c.all, c.messages, c.lang};
        for (int i = 0; i < 4; ++i) qputenv(names[i], values[i]);
        EXPECT_EQ(CommandLineLanguages(), c.wanted) << c.language << " " << c.all << " " << c.lang;
    }
    // qgetenv gives a null array for a variable that was not set and an empty one for a variable
    // set to nothing, so isNull, not isEmpty, decides whether to remove it or write it back.
    for (int i = 0; i < 4; ++i)
        before[i].isNull() ? (void)qunsetenv(names[i]) : (void)qputenv(names[i], before[i]);
}

TEST(Language, ChoosingALanguageKeepsItForTheNextStart) {
    WindowFixture f;
    EXPECT_TRUE(f.form->findChild<QAction*>("LanguageSystem")->isChecked());
    // Every language in its own name, whatever the language shown.
    QStringList listed;
    for (QAction* entry : f.form->findChild<QMenu*>("Language")->actions()) listed << entry->text();
    EXPECT_EQ(listed, QStringList({"Как в системе", "Русский", "English", "Українська", "Deutsch",
                                   "Français", "Español", "Italiano", "Polski",
                                   "Português (Brasil)", "简体中文"}));
    f.form->findChild<QAction*>("LanguageSimplifiedChinese")->trigger();
    EXPECT_EQ(f.messages, QStringList{LanguageAtNextStart()});
    f.messages.clear();
    f.form->findChild<QAction*>("LanguageEnglish")->trigger();
    EXPECT_EQ(f.messages, QStringList{LanguageAtNextStart()});
    f.form->findChild<QAction*>("LanguageSystem")->trigger();  // back to the one in effect
    // Still the one message from choosing English: going back to the language already in effect
    // has nothing to announce.
    EXPECT_EQ(f.messages.size(), 1);
    f.form->findChild<QAction*>("LanguageRussian")->trigger();
    f.form->close();
    EXPECT_EQ(SettingsFile(f.IniPath()).Read().Language, kLanguageRussian);

    WindowFixture again("[Settings]\nLanguage=pt_BR\n");
    EXPECT_TRUE(again.form->findChild<QAction*>("LanguageBrazilianPortuguese")->isChecked());
}

// Gathers texts from the widgets, the piles, the commentary, the hints and the messages into one
// list and checks it once; a wording that comes from elsewhere has to be fed into this list to be
// covered.
TEST(Language, InEnglishNothingCyrillicIsLeftToSeeOrHear) {
    // Stands before the fixture, so the English is in force while the window is built and, as
    // locals go in reverse order, until after it is gone.
    const GameTranslators english(GameLanguage::English);
    WindowFixture f("[Settings]\nRules=1391\n");
    TForm1& form = *f.form;
    form.Button2Click(tarlen::TDealMode::NewGame);
    // Every pile holding something worth naming: face-down and open cards, a
    // complete suit, the stock.
    tarlen::test::PrepareTable(f.engine(), {"[9H] [2C] 8S 7S", "QD", ""}, 20, "H");
    f.engine().CursorToColumn(1);
    // Dialogs are built on first use. Fetching them here makes them exist before the walk, which
    // sees just the objects there are at that moment.
    for (QWidget* dialog :
         {static_cast<QWidget*>(form.RubDlg.get()), static_cast<QWidget*>(form.AboutBox.get()),
          static_cast<QWidget*>(form.Form5.get()), static_cast<QWidget*>(form.StatDlg.get())})
        ASSERT_NE(dialog, nullptr);
    form.Looks().MakeMenuPictures(TTableLooks::kAllPictures);
    QStringList texts = TextsUnder(&form);
    // The languages' own names under "Язык" are theirs in any language.
    texts.removeIf([](const QString& text) {
        // Lines begin with the object's name, so this drops those of the language entries. The
        // space after LanguageSystem marks the end of that name: its text is a phrase to
        // translate, not a language's own name, and stays in the check.
        return text.startsWith("Language") && !text.startsWith("LanguageSystem ");
    });

    // What the screen reader says of each pile, named and described.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form.Panel3);
    ASSERT_NE(table, nullptr);
    for (int pile = 0; pile < tarlen::kPileCount; ++pile)
        texts << table->child(pile)->text(QAccessible::Name)
              << table->child(pile)->text(QAccessible::Description);
    // The commentary's every wording, and the hints.
    for (int code = 0; code <= tarlen::kSpeechDealt; ++code)
        for (int r : {0, 21, 41, 61, 81}) texts << SpeechText(code, r).value_or(QString());
    const tarlen::TPiles& piles = f.engine().Piles();
    // The numbers are source column, target column and cards moved: 1, 2, 1 takes the 7S from
    // column 1 to the QD in column 2, and 1, 3, 2 takes 8S and 7S to the empty column 3.
    const QString ontoACard = HintSentence({HintMove::Kind::Run, 1, 2, 1}, piles);
    const QString intoAnEmptyColumn = HintSentence({HintMove::Kind::Run, 1, 3, 2}, piles);
    texts << THint::ThinkingWords() << HintSentence({}, piles)
          << HintSentence({HintMove::Kind::Deal}, piles) << ontoACard << intoAnEmptyColumn
          << HintSentence({HintMove::Kind::Suit, 1, 0, 13}, piles);
    // The messages.
    form.Options().ScaleClick(200);
    // The choice counts from the next start, so the texts gathered after it are still expected in
    // English.
    form.Options().LanguageClick(kLanguageRussian);
    // Adds the one bit and leaves the other rules as they are; with it set, the restart below asks
    // first.
    f.engine().SetRules(f.engine().Rules() | tarlen::kAskBeforeRestart);
    f.engine().Card1Click();
    form.Button2Click(tarlen::TDealMode::Restart);
    ASSERT_EQ(f.questions, 1);
    texts << f.messages << tarlen::KeptAsideText("The settings file", "x.damaged")
          << tarlen::WriteFailedText("x", "y") << LibraryNotFound(kCardLibrary)
          << PictureLibrary::FailureText(kCardLibrary, PictureLibrary::Failure::BadFormat)
          << SpokenCard(41) << SpokenCard(41, false);
    // Makes sure the messages did come up, since a text that was not gathered would pass
    // unnoticed.
    EXPECT_EQ(f.messages.size(), 2);

    EXPECT_EQ(WithCyrillic(texts), QStringList{}) << WithCyrillic(texts).join("\n").toStdString();
    // The walk reached the menus, every dialog, the cards and the piles.
    const QString all = texts.join('\n');
    // An empty list would hold no Cyrillic either, so these samples must be in it. The stock's 20
    // cards make 2 deals of ten, one card for each column; the 2 face down are the bracketed 9H
    // and 2C.
    for (const char* seen : {"title: Options", "title: Tweaks", "title: Champions", "text: Mail",
                             "Games played:", "name: queen of diamonds", "stock: 2 deals",
                             "2 face down, face up: seven of spades"})
        EXPECT_TRUE(all.contains(seen)) << seen;
    EXPECT_TRUE(HelpPage().endsWith("tarlen_en.html")) << HelpPage().toStdString();
    // A few that a player would write this way.
    EXPECT_EQ(SpokenCard(41), "queen of spades");
    EXPECT_EQ(ontoACard.toStdString(), "Hint: put the seven of spades on the queen of diamonds");
    EXPECT_EQ(intoAnEmptyColumn.toStdString(),
              "Hint: put the eight of spades into the empty column 3 (2 cards)");
    EXPECT_EQ(form.findChild<QLabel*>("StatusPanel0")->text(), "Moves:0");
    EXPECT_TRUE(form.findChild<QLabel*>("StatusPanel2")->text().startsWith("Game #"));
    EXPECT_EQ(form.findChild<QAction*>("N8")->text(), "New game");
}
