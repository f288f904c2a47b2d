// The statistics file: counting games, its text, and damaged files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "StatisticsFile.h"

using tarlen::TStatistics;
using tarlen::TSuitsStatistics;

namespace {
// The one- and two-suit sets stay zero, so comparing a whole result with this also checks that
// nothing leaked into them.
TSuitsStatistics Four(TStatistics s) {
    TSuitsStatistics all;
    all.Four = s;
    return all;
}
}  // namespace

TEST(StatisticsFile, CountsGamesAndStreaks) {
    TStatistics s;
    for (bool won : {true, true, false, true}) {
        s.GameStarted();
        if (won)
            s.GameWon();
        else
            s.GameLost();
    }
    // Played, won, current streak, best streak: two wins bring both streaks to 2, the loss resets
    // only the current one, and the last win makes it 1.
    EXPECT_EQ(s, (TStatistics{4, 3, 1, 2}));
    EXPECT_EQ(s.WinPercent(), 75);
    // 2 of 3 is 66.67 percent, so the share is rounded, not cut to 66.
    EXPECT_EQ((TStatistics{3, 2, 0, 1}).WinPercent(), 67);
    // With no games played there is nothing to divide by, and the answer is 0.
    EXPECT_EQ(TStatistics{}.WinPercent(), 0);
}

TEST(StatisticsFile, TextRoundTripsAndLaterKeysArePassedOver) {
    const TSuitsStatistics s = Four({12, 5, 2, 3});
    // A four-suit player's file is byte for byte what it always was.
    EXPECT_EQ(tarlen::EncodeStatistics(s),
              "Tarlen statistics 1\nPlayed=12\nWon=5\nStreak=2\nBestStreak=3\n");
    EXPECT_EQ(tarlen::DecodeStatistics(tarlen::EncodeStatistics(s)), s);
    // Three liberties at once: a carriage return after the header, an unknown key between known
    // ones, and no newline after the last value.
    EXPECT_EQ(tarlen::DecodeStatistics("Tarlen statistics 1\r\nPlayed=2\nWon=1\nLater=x\n"
                                       "Streak=1\nBestStreak=1"),
              Four({2, 1, 1, 1}));
}

TEST(StatisticsFile, EachNumberOfSuitsCountsApart) {
    TSuitsStatistics all;
    all.For(1).GameStarted();
    all.For(1).GameWon();
    all.For(2).GameStarted();
    all.For(7).GameStarted();  // anything else is four
    // The sets stand in the order one, two, four suits, so the game counted under 7 shows up in
    // the third.
    EXPECT_EQ(all, (TSuitsStatistics{{1, 1, 1, 1}, {1, 0, 0, 0}, {1, 0, 0, 0}}));

    const QByteArray text = tarlen::EncodeStatistics(all);
    EXPECT_TRUE(text.contains("\nPlayed1=1\nWon1=1\nStreak1=1\nBestStreak1=1\n"))
        << text.toStdString();
    EXPECT_EQ(tarlen::DecodeStatistics(text), all);
    // A set with no games is left out of the text altogether, which is what keeps a four-suit
    // player's file free of numbered keys.
    all.Two = {};
    EXPECT_FALSE(tarlen::EncodeStatistics(all).contains("Played2"));
}

// Counts must satisfy Streak <= BestStreak <= Won <= Played, and each set must have all four keys
// exactly once.
TEST(StatisticsFile, RefusesWhatTheGameNeverWrote) {
    const char* cases[] = {
        "",
        "Played=1\nWon=0\nStreak=0\nBestStreak=0\n",         // no header
        "Tarlen statistics 1\nPlayed=1\nWon=0\nStreak=0\n",  // a count missing
        "Tarlen statistics 1\nPlayed=1\nPlayed=1\nWon=0\nStreak=0\nBestStreak=0\n",
        "Tarlen statistics 1\nPlayed=-1\nWon=0\nStreak=0\nBestStreak=0\n",
        "Tarlen statistics 1\nPlayed=9999999999\nWon=0\nStreak=0\nBestStreak=0\n",
        "Tarlen statistics 1\nPlayed=1\nWon=2\nStreak=0\nBestStreak=0\n",  // more won than played
        "Tarlen statistics 1\nPlayed=5\nWon=2\nStreak=2\nBestStreak=1\n",  // streak above best
        "Tarlen statistics 1\nPlayed=5\nWon=2\nStreak=0\nBestStreak=3\n",  // best above won
        "Tarlen statistics 1\nPlayed\nWon=0\nStreak=0\nBestStreak=0\n",
        // a one-suit set in part, or one that could not come from play
        "Tarlen statistics 1\nPlayed=0\nWon=0\nStreak=0\nBestStreak=0\nPlayed1=2\n",
        "Tarlen statistics 1\nPlayed=0\nWon=0\nStreak=0\nBestStreak=0\n"
        "Played2=1\nWon2=2\nStreak2=0\nBestStreak2=0\n",
    };
    for (const char* text : cases) EXPECT_FALSE(tarlen::DecodeStatistics(text)) << text;
    // A good header is not enough: only blank lines follow it here, and no counts.
    EXPECT_FALSE(tarlen::DecodeStatistics("Tarlen statistics 1\n" + QByteArray(5000, '\n')));
}

TEST(StatisticsFile, MissingReadsEmptyDamagedIsKeptAsideBeforeTheNextWrite) {
    QTemporaryDir dir;
    // The folder "sub" does not exist yet, so the first update has to create it as well as the
    // file.
    const QString path = dir.filePath("sub/tarlen.stat");
    const tarlen::StatisticsLoad none = tarlen::LoadStatistics(path);
    EXPECT_FALSE(none.Damaged);
    EXPECT_EQ(none.Statistics, TSuitsStatistics{});

    // Replaces whatever counts the update loaded, so the expected contents do not depend on the
    // file's earlier state.
    const auto setTo = [](const TSuitsStatistics& counts) {
        return [counts](TSuitsStatistics& file) { file = counts; };
    };
    ASSERT_EQ(tarlen::UpdateStatistics(path, setTo(Four({3, 1, 1, 1}))).Error, "");
    EXPECT_EQ(tarlen::LoadStatistics(path).Statistics, Four({3, 1, 1, 1}));

    // The second round finds the name ".damaged" already taken by the first, so its copy must get
    // ".damaged.1".
    for (int round = 0; round < 2; ++round) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("garbage");
        // QFile buffers its writes; closing puts the bytes on disk before the file is read through
        // its path.
        file.close();
        ASSERT_TRUE(tarlen::LoadStatistics(path).Damaged);
        const tarlen::StatisticsSave save =
            tarlen::UpdateStatistics(path, setTo(Four({1, 0, 0, 0})));
        ASSERT_EQ(save.Error, "");
        const QString keptAs = save.KeptAside;
        EXPECT_EQ(keptAs, round == 0 ? path + ".damaged" : path + ".damaged.1");
        QFile aside(keptAs);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), "garbage");  // never written over
    }
}
