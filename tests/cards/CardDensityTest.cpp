// Cards on a screen of device-pixel ratio 2: they paint the library's 2x
// pictures pixel for pixel, and a library with 1x pictures only still gives
// every card its face.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "Card.h"
#include "CardPictures.h"
#include "PictureLibrary.h"
#include "PicturePack.h"

namespace {

// Every window of this program stands on a screen of twice the density: Qt
// reads the factor when the application object is made, after this runs.
const bool kTwiceDense = qputenv("QT_SCALE_FACTOR", "2");

// A checkerboard of single pixels: scaled up from a coarser picture, it would
// show as blocks of two.
QImage Checkers(int width, int height, QRgb a, QRgb b) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, (x + y) % 2 ? a : b);
    return image;
}

class CardDensityTest : public ::testing::Test {
protected:
    void SetUp() override {
        PictureLibrary::SetSearchFoldersForTesting({folder_.path()});
        table_.resize(200, 200);
        table_.show();
        for (int number = 1; number <= 104; ++number) {
            cards_.push_back(std::make_unique<TMCard>(&table_));
            cards_.back()->SetTag(number);
        }
    }
    void TearDown() override { PictureLibrary::SetSearchFoldersForTesting({}); }

    void WriteLibrary(bool withDensities) {
        QList<QPair<QString, QImage>> pictures;
        for (int value = 1; value <= 52; ++value) {
            const QString name = CardPictureName(uint8_t(value));
            pictures.append({name, Checkers(59, 80, qRgb(value, 0, 0), qRgb(0, 0, 255))});
            if (withDensities)
                pictures.append({name + "@2x", Checkers(118, 160, qRgb(value, 0, 0), Qt::white)});
        }
        QFile file(QDir(folder_.path()).filePath("c52.dll"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PackPictures(pictures));
    }
    CardLookup Lookup() {
        return [this](int number) -> TCard* {
            return number >= 1 && number <= int(cards_.size()) ? cards_[number - 1].get() : nullptr;
        };
    }
    // What the card puts on the screen, in the screen's pixels.
    QImage Painted(TMCard& card) {
        card.SetCardState(1);
        return card.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir folder_;
    QWidget table_;
    std::vector<std::unique_ptr<TMCard>> cards_;
};

TEST_F(CardDensityTest, PaintsTheTwiceDensePicturePixelForPixel) {
    ASSERT_TRUE(kTwiceDense);
    ASSERT_EQ(table_.devicePixelRatioF(), 2);
    WriteLibrary(true);
    ASSERT_EQ(LoadFaces(Lookup()), "");
    const QImage painted = Painted(*cards_[6]);  // value 7
    ASSERT_EQ(painted.size(), QSize(118, 160));
    EXPECT_EQ(painted,
              Checkers(118, 160, qRgb(7, 0, 0), Qt::white).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(cards_[58]->FacePicture().deviceIndependentSize(), QSizeF(59, 80)) << "second pack";
}

TEST_F(CardDensityTest, LibraryWithOnly1xPicturesGivesEveryCardItsFace) {
    WriteLibrary(false);
    ASSERT_EQ(LoadFaces(Lookup()), "");
    for (auto& card : cards_) {
        const QImage face = card->FacePicture();
        ASSERT_FALSE(face.isNull()) << card->Tag();
        EXPECT_EQ(face.size(), QSize(59, 80)) << card->Tag();
        EXPECT_EQ(face.pixel(1, 0), qRgb(card->Value(), 0, 0)) << card->Tag();
    }
    // Stretched to the card's place on the screen: covers it whole.
    EXPECT_EQ(Painted(*cards_[0]).size(), QSize(118, 160));
}

}  // namespace
