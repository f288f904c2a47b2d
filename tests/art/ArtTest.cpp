// The pictures the build draws: every one at every density at the right pixel
// size, and suit marks that tell spades from clubs at 1x.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cmath>
#include <functional>
#include <optional>

#include "PictureLibrary.h"

namespace {

std::optional<PictureLibrary> Library(const char* name) {
    QFile file(QString(TARLEN_BUILD_DIR) + "/" + name);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return PictureLibrary::FromBytes(file.readAll());
}

const struct {
    double scale;
    const char* suffix;
} kDensities[] = {{1, ""}, {1.5, "@1.5x"}, {2, "@2x"}, {3, "@3x"}};

int Side(int gamePixels, double scale) { return int(std::ceil(gamePixels * scale)); }

void ExpectEveryDensity(const QStringList& names, const std::function<QImage(QString)>& picture,
                        const std::function<QSize(QString)>& size) {
    for (const QString& name : names)
        for (const auto& density : kDensities) {
            const QImage image = picture(name + density.suffix);
            const QSize game = size(name);
            EXPECT_EQ(image.size(),
                      QSize(Side(game.width(), density.scale), Side(game.height(), density.scale)))
                << qPrintable(name + density.suffix);
        }
}

TEST(ArtTest, EveryPictureAtEveryDensityWithItsSize) {
    const auto cards = Library("c52.dll");
    ASSERT_TRUE(cards);
    QStringList pack;
    for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "D", "K", "A"})
        for (const char* suit : {"S", "C", "D", "H"}) pack << QString(rank) + suit;
    for (int design = 1; design <= 5; ++design) pack << "BK" + QString::number(design);
    ExpectEveryDensity(
        pack, [&](const QString& name) { return cards->Picture(name); },
        [](const QString&) { return QSize(59, 80); });

    // Table pictures have sizes of their own; each density is that size scaled.
    const auto tables = Library("dtop.dll");
    ASSERT_TRUE(tables);
    QStringList dt;
    for (int n = 1; n <= 7; ++n) dt << "DT" + QString::number(n);
    ExpectEveryDensity(
        dt, [&](const QString& name) { return tables->Picture(name); },
        [&](const QString& name) { return tables->Picture(name).size(); });

    const struct {
        const char* name;
        QSize size;
    } resources[] = {{"BASES", {63, 84}},
                     {"TARGET", {63, 84}},
                     {"ALLMAST", {63, 84}},
                     {"Tool", {32, 32}},
                     {"toolbar/0", {22, 20}},
                     {"toolbar/5", {22, 20}},
                     {"toolbar/3-disabled", {22, 20}}};
    for (const auto& r : resources)
        ExpectEveryDensity(
            {r.name}, [](const QString& name) { return QImage(":/art/" + name + ".png"); },
            [&](const QString&) { return r.size; });
}

// The ink of the suit mark in a face's top-left index at 1x: the mark stands
// right of the rank, so the columns from 12 on, in the top 15 rows.
QImage IndexMark(const QImage& face) {
    QImage mark(16, 15, QImage::Format_Grayscale8);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x) mark.scanLine(y)[x] = uchar(qGray(face.pixel(x + 11, y)));
    return mark;
}

TEST(ArtTest, SpadeAndClubIndexMarksDifferClearlyAt1x) {
    const auto cards = Library("c52.dll");
    ASSERT_TRUE(cards);
    for (const char* rank : {"2", "5", "9", "J", "D", "K"}) {
        const QImage spade = IndexMark(cards->Picture(QString(rank) + "S"));
        const QImage club = IndexMark(cards->Picture(QString(rank) + "C"));
        int inked = 0, differ = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) {
                const int a = spade.scanLine(y)[x], b = club.scanLine(y)[x];
                if (a < 128 || b < 128) ++inked;
                if (std::abs(a - b) >= 64) ++differ;  // a quarter of the grey range
            }
        ASSERT_GT(inked, 40) << rank;  // both marks are there
        // The marks drawn before differed in about 5% of their ink.
        EXPECT_GE(double(differ) / inked, 0.25) << rank << ": " << differ << " of " << inked;
    }
}

}  // namespace
