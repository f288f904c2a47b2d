// The statistics file: counting games, its text, and damaged files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "StatisticsFile.h"

using tarlen::TStatistics;

TEST(StatisticsFile, CountsGamesAndStreaks) {
    TStatistics s;
    for (bool won : {true, true, false, true}) {
        s.GameStarted();
        if (won)
            s.GameWon();
        else
            s.GameLost();
    }
    EXPECT_EQ(s, (TStatistics{4, 3, 1, 2}));
    EXPECT_EQ(s.WinPercent(), 75);
    EXPECT_EQ((TStatistics{3, 2, 0, 1}).WinPercent(), 67);
    EXPECT_EQ(TStatistics{}.WinPercent(), 0);
}

TEST(StatisticsFile, TextRoundTripsAndLaterKeysArePassedOver) {
    const TStatistics s{12, 5, 2, 3};
    EXPECT_EQ(tarlen::DecodeStatistics(tarlen::EncodeStatistics(s)), s);
    EXPECT_EQ(tarlen::DecodeStatistics("Tarlen statistics 1\r\nPlayed=2\nWon=1\nLater=x\n"
                                       "Streak=1\nBestStreak=1"),
              (TStatistics{2, 1, 1, 1}));
}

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
    };
    for (const char* text : cases) EXPECT_FALSE(tarlen::DecodeStatistics(text)) << text;
    EXPECT_FALSE(tarlen::DecodeStatistics("Tarlen statistics 1\n" + QByteArray(5000, '\n')));
}

TEST(StatisticsFile, MissingReadsEmptyDamagedIsKeptAsideBeforeTheNextWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/tarlen.stat");
    const tarlen::StatisticsLoad none = tarlen::LoadStatistics(path);
    EXPECT_FALSE(none.Damaged);
    EXPECT_EQ(none.Statistics, TStatistics{});

    ASSERT_EQ(tarlen::SaveStatistics(path, {3, 1, 1, 1}, false, nullptr), "");
    EXPECT_EQ(tarlen::LoadStatistics(path).Statistics, (TStatistics{3, 1, 1, 1}));

    for (int round = 0; round < 2; ++round) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("garbage");
        file.close();
        ASSERT_TRUE(tarlen::LoadStatistics(path).Damaged);
        QString keptAs;
        ASSERT_EQ(tarlen::SaveStatistics(path, {1, 0, 0, 0}, true, &keptAs), "");
        EXPECT_EQ(keptAs, round == 0 ? path + ".damaged" : path + ".damaged.1");
        QFile aside(keptAs);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), "garbage");  // never written over
    }
}
