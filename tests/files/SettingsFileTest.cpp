#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "SettingsFile.h"

namespace {

QString WriteText(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath("tarlen.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

QByteArray ReadText(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace

TEST(SettingsFile, MissingFileGivesEveryDefault) {
    QTemporaryDir dir;
    const TSettings s = SettingsFile(dir.filePath("none.ini")).Read();
    EXPECT_EQ(s.DeskColor, 0u);
    EXPECT_EQ(s.BGround, 1);
    EXPECT_EQ(s.MyWords, 0u);
    EXPECT_EQ(s.DeskTop, 0);
    EXPECT_EQ(s.DTDll, "dtop.dll");
    EXPECT_EQ(s.GFin, 0u);
    EXPECT_EQ(s.GStart, 0u);
    EXPECT_EQ(s.RBright, 0);
    EXPECT_EQ(s.Rules, 367);
    EXPECT_EQ(s.Left, 100);
    EXPECT_EQ(s.Top, 50);
    EXPECT_EQ(s.Width, 600);
    EXPECT_EQ(s.Height, 450);
    EXPECT_EQ(s.State, 0);
    EXPECT_EQ(s.Scale, 100);
    EXPECT_FALSE(s.WinnableOnly);  // a file of an older version: deals as before
}

TEST(SettingsFile, OddValuesAreTruncatedOrTakeTheDefault) {
    QTemporaryDir dir;
    const QString path =
        WriteText(dir,
                  "[Settings]\nBGround=257\nRules=65903\nDeskColor=-16777201\nDeskTop=abc\n"
                  "MyWords=12x\n[Gradient]\nRBright=99999999999\n[Position]\nState=258\n");
    const TSettings s = SettingsFile(path).Read();
    EXPECT_EQ(s.BGround, 1);              // 257, low byte
    EXPECT_EQ(s.Rules & 0xFFFF, 367);     // 367 + 65536, low 16 bits
    EXPECT_EQ(s.DeskColor, 0xFF00000Fu);  // a system colour survives as its bits
    EXPECT_EQ(s.DeskTop, 0);              // a word where a number belongs
    EXPECT_EQ(s.MyWords, 0u);
    EXPECT_EQ(s.RBright, 0);  // beyond 32 bits
    EXPECT_EQ(s.State & 0xFF, 2);
}

// Five backs, 0..4: any other stored value would show no back at all, so it
// reads as the default, like any other bad setting.
TEST(SettingsFile, ABackOutsideTheFiveReadsAsTheDefault) {
    QTemporaryDir dir;
    for (auto [stored, read] :
         {std::pair{"0", 0}, {"4", 4}, {"5", 1}, {"255", 1}, {"-1", 1}, {"260", 4}, {"261", 1}}) {
        const QString path = WriteText(dir, QByteArray("[Settings]\nBGround=") + stored + "\n");
        EXPECT_EQ(SettingsFile(path).Read().BGround, read) << stored;
    }
}

TEST(SettingsFile, WritesInOrderAndKeepsUnknownKeys) {
    QTemporaryDir dir;
    const QString path = WriteText(dir, "[Settings]\nMine=keep me\nBGround=3\n[Extra]\nX=1\n");
    TSettings s;
    s.BGround = 2;
    s.DeskColor = 0xFF00000F;
    s.Rules = 1391;
    s.WinnableOnly = true;
    ASSERT_EQ(SettingsFile(path).Write(s, true).Error, "");
    const QByteArray text = ReadText(path);
    EXPECT_TRUE(text.contains("Mine=keep me"));
    EXPECT_TRUE(text.contains("[Extra]\nX=1"));
    EXPECT_TRUE(text.contains("BGround=2\n"));
    EXPECT_TRUE(text.contains("DeskColor=-16777201\n"));
    EXPECT_TRUE(text.contains("Rules=1391\n"));
    const TSettings back = SettingsFile(path).Read();
    EXPECT_EQ(back.DeskColor, 0xFF00000Fu);
    EXPECT_EQ(back.BGround, 2);
    EXPECT_TRUE(back.WinnableOnly);
}

TEST(SettingsFile, FreshFileHoldsSectionsAndKeysInWritingOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/tarlen.ini");
    ASSERT_EQ(SettingsFile(path).Write(TSettings{}, true).Error, "");
    EXPECT_EQ(ReadText(path).toStdString(),
              "[Settings]\nBGround=1\nDeskColor=0\nMyWords=0\nDeskTop=0\nRules=367\n"
              "DTDll=dtop.dll\nScale=100\nWinnableOnly=0\nLanguage=system\nResume=1\n"
              "AutoSuits=0\nSuits=4\nAnimation=1\nFitCards=1\n\n\n[Gradient]\nGStart=0\nGFin="
              "0\nRBright=0\n\n\n"
              "[Position]\nLeft=100\nTop=50\nWidth=600\nHeight=450\nState=0\n");
}

// The language: the desktop's and every language's code read back as
// written; anything else is the desktop's.
TEST(SettingsFile, LanguageReadsWritesAndFallsBackToTheDesktops) {
    QTemporaryDir dir;
    struct Case {
        const char* stored;
        const char* read;
    };
    std::vector<Case> cases = {{"system", "system"}, {"EN", "system"},    {"pt_PT", "system"},
                               {"pt-BR", "system"},  {"zh_TW", "system"}, {"", "system"}};
    for (const char* code : kLanguageCodes) cases.push_back({code, code});
    for (const Case& c : cases) {
        const QString path =
            WriteText(dir, QByteArray("[Settings]\nDTDll=dtop.dll\nLanguage=") + c.stored + "\n");
        const TSettings read = SettingsFile(path).Read();
        EXPECT_EQ(read.Language, c.read) << c.stored;
        ASSERT_EQ(SettingsFile(path).Write(read, true).Error, "");
        EXPECT_EQ(SettingsFile(path).Read().Language, c.read) << c.stored;
    }
}

// The deck: a path of any letters kept as written, even while no deck is
// there; our own deck again takes the keys out, as a file of before had none.
TEST(SettingsFile, DeckIsKeptAsWrittenAndOurOwnWritesNoDeckKeys) {
    QTemporaryDir dir;
    const QString path = WriteText(dir, "[Settings]\nDTDll=dtop.dll\nOther=1\n");
    TSettings settings = SettingsFile(path).Read();
    EXPECT_TRUE(settings.Deck.isEmpty());
    EXPECT_FALSE(settings.DeckBack);
    settings.Deck = "/media/диск с колодами/carddecks/svg-a=b";
    settings.DeckBack = true;
    ASSERT_EQ(SettingsFile(path).Write(settings, true).Error, "");
    const TSettings read = SettingsFile(path).Read();
    EXPECT_EQ(read.Deck, settings.Deck);
    EXPECT_TRUE(read.DeckBack);
    settings.Deck.clear();
    settings.DeckBack = false;
    ASSERT_EQ(SettingsFile(path).Write(settings, true).Error, "");
    const QByteArray text = ReadText(path);
    EXPECT_FALSE(text.contains("Deck")) << text.toStdString();
    EXPECT_TRUE(text.contains("Other=1"));
}

// A language of a later build reads as the desktop's and stays stored for
// that build, unless the player chooses another here.
TEST(SettingsFile, ALanguageOfALaterBuildIsKeptUnlessAnotherIsChosen) {
    QTemporaryDir dir;
    const QString path = WriteText(dir, "[Settings]\nDTDll=dtop.dll\nLanguage=ja\n");
    TSettings read = SettingsFile(path).Read();
    EXPECT_EQ(read.Language, kLanguageSystem);
    ASSERT_EQ(SettingsFile(path).Write(read, true).Error, "");
    EXPECT_TRUE(ReadText(path).contains("Language=ja\n")) << ReadText(path).toStdString();
    read.Language = "de";
    ASSERT_EQ(SettingsFile(path).Write(read, true).Error, "");
    read.Language = kLanguageSystem;  // from German back to the desktop's
    ASSERT_EQ(SettingsFile(path).Write(read, true).Error, "");
    EXPECT_EQ(SettingsFile(path).Read().Language, kLanguageSystem);
    EXPECT_TRUE(ReadText(path).contains("Language=system\n"));
}

// The suits of the next new game: one, two or four; anything else is four.
TEST(SettingsFile, SuitsReadAsOneTwoOrFour) {
    QTemporaryDir dir;
    for (auto [stored, read] : {std::pair{"1", 1},
                                {"2", 2},
                                {"4", 4},
                                {"3", 4},
                                {"0", 4},
                                {"-1", 4},
                                {"two", 4},
                                {"", 4}}) {
        const QString path =
            WriteText(dir, QByteArray("[Settings]\nDTDll=dtop.dll\nSuits=") + stored + "\n");
        EXPECT_EQ(SettingsFile(path).Read().Suits, read) << stored;
    }
}

// The window's scale: the six offered values read back as written; anything
// else, read or about to be written, is 100.
TEST(SettingsFile, ScaleReadsWritesAndFallsBackTo100) {
    QTemporaryDir dir;
    const struct {
        const char* stored;
        int32_t read;
    } cases[] = {{"100", 100},  {"125", 125},  {"150", 150}, {"200", 200},
                 {"250", 250},  {"300", 300},  {"175", 100}, {"0", 100},
                 {"-200", 100}, {"3000", 100}, {"2x", 100},  {"", 100}};
    for (const auto& c : cases) {
        const QString path =
            WriteText(dir, QByteArray("[Settings]\nDTDll=dtop.dll\nScale=") + c.stored + "\n");
        EXPECT_EQ(SettingsFile(path).Read().Scale, c.read) << c.stored;
    }
    const QString path = WriteText(dir, "[Settings]\nBGround=3\n");
    TSettings s;
    s.Scale = 250;
    ASSERT_EQ(SettingsFile(path).Write(s, true).Error, "");
    EXPECT_TRUE(ReadText(path).contains("DTDll=dtop.dll\nScale=250\n")) << "after the old keys";
    EXPECT_EQ(SettingsFile(path).Read().Scale, 250);
    s.Scale = 175;
    ASSERT_EQ(SettingsFile(path).Write(s, true).Error, "");
    EXPECT_EQ(SettingsFile(path).Read().Scale, 100);
}

TEST(SettingsFile, MaximizedWritesOnlyTheStateAmongPositionKeys) {
    QTemporaryDir dir;
    const QString path = WriteText(dir, "[Position]\nLeft=7\nTop=8\nWidth=900\nHeight=700\n");
    TSettings s;
    s.Left = 0;
    s.Width = 1280;
    s.State = 2;
    ASSERT_EQ(SettingsFile(path).Write(s, false).Error, "");
    const TSettings back = SettingsFile(path).Read();
    EXPECT_EQ(back.Left, 7);
    EXPECT_EQ(back.Width, 900);
    EXPECT_EQ(back.State, 2);
}

TEST(SettingsFile, UnwritablePlaceFailsAndChangesNothing) {
    QTemporaryDir dir;
    const QString blocker = WriteText(dir, "not a folder");
    EXPECT_NE(SettingsFile(blocker + "/tarlen.ini").Write(TSettings{}, true).Error, "");
    EXPECT_EQ(ReadText(blocker), "not a folder");
}

TEST(SettingsFile, OversizedFileIsReadAsMissing) {
    QTemporaryDir dir;
    const QByteArray head = "[Settings]\nBGround=3\n;";
    for (qint64 size : {SettingsFile::kMaxFileBytes, SettingsFile::kMaxFileBytes + 1}) {
        const QString path = WriteText(dir, head + QByteArray(size - head.size(), 'x'));
        EXPECT_EQ(SettingsFile(path).Read().BGround, size > SettingsFile::kMaxFileBytes ? 1 : 3)
            << size;
    }
}

// A text is settings when each line is blank, a comment, a section or
// key=value; one other line makes it some other file, whose keys are not
// taken and which is never written over.
TEST(SettingsFile, OnlyTextOfSettingsLinesIsSettings) {
    QTemporaryDir dir;
    const struct {
        const char* text;
        bool settings;
    } cases[] = {
        {"", true},
        {"\xEF\xBB\xBF[Settings]\r\nBGround=3\r\n", true},
        {"; a note\n# another\n\n  [Settings]  \n  BGround = 3 \n", true},
        {"[Empty]\n[Settings]\nBGround=3\n", true},
        {"[Settings]\nBGround=3\nroot:x:0:0:root:/root:/bin/bash\n", false},
        {"root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1::/usr/sbin:/bin/sh\n", false},
        {"[Settings]\nBGround=3\n=4\n", false},
        {"[Settings\nBGround=3\n", false},
        {"[Settings]\rBGround=3\r", true},
        {"[Settings]\nBGround=3\n[Half=open\nX]\n", false},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[Settings] =3\n", false},
        {"[Settings]\r\nBGround=3\r\n[Other\rX]\r\n", false},
        {"Dear diary,\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString path = WriteText(dir, c.text);
        const SettingsRead read = SettingsFile(path).Load();
        EXPECT_EQ(read.Damaged, !c.settings);
        EXPECT_EQ(read.Settings.BGround, c.settings && QByteArray(c.text).contains("3") ? 3 : 1);
        if (c.settings) continue;
        // Written over, it would lose its lines: it goes aside, whole.
        const SettingsWritten written = SettingsFile(path).Write(TSettings{}, true);
        EXPECT_EQ(written.Error, "");
        EXPECT_EQ(ReadText(written.KeptAside), c.text);
        EXPECT_FALSE(SettingsFile(path).Load().Damaged);
        QFile::remove(written.KeptAside);
    }
}

// What is read, written back over the same bytes and read again is the
// same settings; bytes that are no settings are written afresh.
TEST(SettingsFile, WrittenBackOverItsBytesASettingsFileReadsTheSame) {
    const QByteArray cases[] = {
        "[Settings]\nMine=keep me\nBGround=3\n[Extra]\nX=1\n",
        // A carriage return alone ends a line for the reader, so a section
        // cut by one is no settings text.
        QByteArray::fromBase64(
            "77u/W3NldHRpbmdzXQ0KYmdyb3VuZCA9IDB4dWxlcz02NTkwMw0KW01pPSAweHVsZXM9"
            "NjUKWzBNOTMNZmVdbg0KS2VlcD1tc2V0dGluZ3NdDQpiZ3JvdW5kID0gMHh1bGVzPT"
            "Y1OTAzDQpbTWZlXWVdbg0KS2VlcD1tZQ0K"),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        const std::optional<TSettings> read = SettingsFile::Parse(bytes);
        const TSettings settings = read.value_or(TSettings{});
        const std::optional<TSettings> again =
            SettingsFile::Parse(SettingsFile::Text(settings, true, read ? bytes : QByteArray()));
        ASSERT_TRUE(again.has_value());
        // Every value the game keeps, as it writes them.
        EXPECT_EQ(SettingsFile::Text(*again, true, {}).toStdString(),
                  SettingsFile::Text(settings, true, {}).toStdString());
    }
}
