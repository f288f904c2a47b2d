#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "PictureLibrary.h"
#include "PicturePack.h"

namespace {

QImage Swatch(QRgb colour, int width = 3, int height = 2) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Overwrites the 32-bit little-endian field at `offset` of the central
// directory record of the `n`th entry.
void PatchCentralRecord(QByteArray& archive, int n, int offset, quint32 value) {
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i) at = archive.indexOf(QByteArray("PK\x01\x02", 4), at + 1);
    ASSERT_GE(at, 0);
    for (int b = 0; b < 4; ++b) archive[at + offset + b] = char((value >> (8 * b)) & 0xff);
}

class PictureLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(first_.isValid() && second_.isValid());
        PictureLibrary::SetSearchFoldersForTesting({first_.path(), second_.path()});
    }
    void TearDown() override { PictureLibrary::SetSearchFoldersForTesting({}); }

    QTemporaryDir first_, second_;
};

TEST_F(PictureLibraryTest, NamesAreMatchedWithoutRegardToCase) {
    auto library = PictureLibrary::FromBytes(
        PackFiles({{"2S.png", PngBytes(Swatch(qRgb(200, 0, 0)))},
                   {"bk1.PNG", PngBytes(Swatch(qRgb(0, 0, 200), 59, 80))},
                   {"cards/DT7.png", PngBytes(Swatch(qRgb(0, 200, 0)))}}));
    ASSERT_TRUE(library);
    EXPECT_EQ(library->Names(), QStringList({"2S", "BK1", "DT7"}));
    const struct {
        const char* name;
        QRgb colour;
        QSize size;
    } cases[] = {
        {"2S", qRgb(200, 0, 0), {3, 2}},    {"2s", qRgb(200, 0, 0), {3, 2}},
        {"BK1", qRgb(0, 0, 200), {59, 80}}, {"bk1", qRgb(0, 0, 200), {59, 80}},
        {"Dt7", qRgb(0, 200, 0), {3, 2}},
    };
    for (const auto& c : cases) {
        const QImage image = library->Picture(c.name);
        EXPECT_EQ(image.size(), c.size) << c.name;
        EXPECT_EQ(image.pixel(0, 0), c.colour) << c.name;
    }
    EXPECT_TRUE(library->Picture("bk6").isNull());
    EXPECT_TRUE(library->Picture("").isNull());
    EXPECT_TRUE(library->Picture("2S.png").isNull());
}

TEST_F(PictureLibraryTest, DamagedEntriesGiveEmptyPicturesAndSpareTheRest) {
    const QByteArray good = PngBytes(Swatch(qRgb(1, 2, 3)));
    const QByteArray crcVictim = PngBytes(Swatch(qRgb(9, 9, 9), 20, 20));
    QByteArray archive = PackFiles({{"GOOD.png", good},
                                    {"TEXT.png", "not a picture at all"},
                                    {"CRC.png", crcVictim},
                                    {"HUGE.png", good},
                                    {"WIDE.png", PngBytes(Swatch(qRgb(5, 5, 5), 5000, 1))}});
    // A flipped byte inside the stored data fails the entry's CRC.
    const qsizetype at = archive.indexOf(crcVictim);
    ASSERT_GT(at, 0);
    archive[at + crcVictim.size() / 2] = char(archive[at + crcVictim.size() / 2] ^ 0x55);
    // The fourth entry claims 4 GB once unpacked.
    PatchCentralRecord(archive, 3, 24, 0xfffffff0u);

    auto library = PictureLibrary::FromBytes(archive);
    ASSERT_TRUE(library);
    EXPECT_EQ(library->Picture("good").pixel(0, 0), qRgb(1, 2, 3));
    for (const char* name : {"TEXT", "CRC", "HUGE", "WIDE"})
        EXPECT_TRUE(library->Picture(name).isNull()) << name;
}

TEST_F(PictureLibraryTest, BytesThatAreNoArchiveCannotBeLoaded) {
    const QByteArray archive = PackPictures({{"AS", Swatch(qRgb(0, 0, 0))}});
    const QByteArray cases[] = {
        {},
        "MZ\x90\x00 this is not a zip archive",
        archive.left(archive.size() / 2),
        archive.left(archive.size() - 10),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(PictureLibrary::FromBytes(bytes)) << bytes.size() << " bytes";
}

TEST_F(PictureLibraryTest, LoadSearchesTheFoldersInOrder) {
    WriteFile(QDir(second_.path()).filePath("c52.dll"),
              PackPictures({{"AS", Swatch(qRgb(0, 0, 2))}}));
    WriteFile(QDir(second_.path()).filePath("dtop.dll"),
              PackPictures({{"DT1", Swatch(qRgb(0, 0, 3))}}));
    WriteFile(QDir(first_.path()).filePath("c52.dll"),
              PackPictures({{"AS", Swatch(qRgb(0, 0, 1))}}));
    WriteFile(QDir(first_.path()).filePath("broken.dll"), "PK\x03\x04 and then nothing");

    auto cards = PictureLibrary::Load("c52.dll");
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->Picture("as").pixel(0, 0), qRgb(0, 0, 1));
    auto backgrounds = PictureLibrary::Load("dtop.dll");
    ASSERT_TRUE(backgrounds);
    EXPECT_EQ(backgrounds->Picture("dt1").pixel(0, 0), qRgb(0, 0, 3));

    // A file that is there is never reported as not found.
    ASSERT_TRUE(QDir(first_.path()).mkdir("folder.dll"));
    using Failure = PictureLibrary::Failure;
    const struct {
        const char* name;
        Failure failure;
    } cases[] = {
        {"missing.dll", Failure::NotFound}, {"", Failure::NotFound},
        {".", Failure::NotFound},           {"..", Failure::NotFound},
        {"../c52.dll", Failure::NotFound},  {"sub/c52.dll", Failure::NotFound},
        {"..\\c52.dll", Failure::NotFound}, {"broken.dll", Failure::BadFormat},
        {"folder.dll", Failure::BadFormat},
    };
    for (const auto& c : cases) {
        Failure failure = Failure::None;
        EXPECT_FALSE(PictureLibrary::Load(c.name, &failure)) << c.name;
        EXPECT_EQ(failure, c.failure) << c.name;
    }
    EXPECT_EQ(PictureLibrary::FailureText("c52.dll", Failure::NotFound), "c52.dll not found");
    EXPECT_EQ(PictureLibrary::FailureText("c52.dll", Failure::BadFormat),
              "file c52.dll\nincorrect library format");
}

// Small on disk, huge once decoded: a library whose pictures together would
// take more than the bound is refused from their headers, before any decoding.
TEST_F(PictureLibraryTest, ALibraryBombIsRefusedWithinTheBound) {
    const QByteArray big = PngBytes(Swatch(qRgb(7, 7, 7), 4096, 4096));
    QList<QPair<QString, QByteArray>> files;
    for (int i = 1; i <= 57; ++i) files.append({QString("P%1.png").arg(i), big});
    const QByteArray bomb = PackFiles(files);
    ASSERT_LT(bomb.size(), 8 << 20);
    EXPECT_FALSE(PictureLibrary::FromBytes(bomb));

    // Within the bound the same pictures still serve.
    const qint64 each = qint64(4096) * 4096 * 4;
    files.resize(int(PictureLibrary::kMaxDecodedBytes / each));
    const auto fits = PictureLibrary::FromBytes(PackFiles(files));
    ASSERT_TRUE(fits);
    EXPECT_EQ(fits->Picture("P1").size(), QSize(4096, 4096));

    // Too many entries: refused, and as a file that is there.
    QList<QPair<QString, QByteArray>> many;
    for (int i = 0; i < PictureLibrary::kMaxEntries + 1; ++i)
        many.append({QString("E%1.png").arg(i), QByteArray("x")});
    WriteFile(QDir(first_.path()).filePath("many.dll"), PackFiles(many));
    PictureLibrary::Failure failure = PictureLibrary::Failure::None;
    EXPECT_FALSE(PictureLibrary::Load("many.dll", &failure));
    EXPECT_EQ(failure, PictureLibrary::Failure::BadFormat);
}

TEST_F(PictureLibraryTest, SearchFoldersComeBackAfterTesting) {
    PictureLibrary::SetSearchFoldersForTesting({});
    const QStringList folders = PictureLibrary::SearchFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QCoreApplication::applicationDirPath());
}

}  // namespace

// The density picked for a screen: the least stored one that covers its
// ratio, else the densest; a library of 1x pictures only serves any screen.
TEST(PictureLibraryDensity, PicksTheLeastDensityThatCoversTheScreen) {
    const struct {
        QList<qreal> stored;
        qreal ratio;
        qreal picked;
    } cases[] = {{{1, 1.5, 2, 3}, 1, 1},   {{1, 1.5, 2, 3}, 1.25, 1.5},
                 {{1, 1.5, 2, 3}, 2, 2},   {{1, 1.5, 2, 3}, 2.5, 3},
                 {{1, 1.5, 2, 3}, 4, 3},   {{1}, 2, 1},
                 {{1, 2}, 1.5, 2},         {{2}, 1, 2},
                 {{1, 1.5, 2, 3}, 0.5, 1}, {{1, 2}, 1.000001, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(PictureLibrary::BestDensity(c.stored, c.ratio), c.picked) << c.ratio;

    QImage plain(4, 3, QImage::Format_RGB32), dense(8, 6, QImage::Format_RGB32);
    plain.fill(Qt::red);
    dense.fill(Qt::blue);
    const auto library =
        PictureLibrary::FromBytes(PackPictures({{"bk1", plain}, {"BK1@2x", dense}}));
    ASSERT_TRUE(library);
    const QImage at2 = library->Picture("Bk1", 2);
    EXPECT_EQ(at2.size(), QSize(8, 6));
    EXPECT_EQ(at2.devicePixelRatio(), 2);
    EXPECT_EQ(at2.pixel(0, 0), QColor(Qt::blue).rgb());
    EXPECT_EQ(library->Picture("bk1", 1).size(), QSize(4, 3));
    EXPECT_EQ(library->Picture("bk1").size(), QSize(4, 3)) << "the plain name is the 1x picture";
    EXPECT_TRUE(library->Picture("bk2", 2).isNull());
}
