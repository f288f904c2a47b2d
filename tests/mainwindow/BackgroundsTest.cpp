// The table's ten looks through both menus, and the popup menu's thumbnails,
// on a real main window. Background libraries are small ones built here, each
// picture one plain colour so the table and the thumbnails can be read back.

#include <gtest/gtest.h>

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "PaintedPanel.h"
#include "PicturePack.h"
#include "WindowFixture.h"

namespace {

QRgb PictureColor(int n) { return QColor::fromHsv(n * 33, 200, 160).rgb(); }

QImage Plain(QRgb color, QSize size = {40, 24}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A window whose background library is ours: DT1..DT7 in seven colours,
// less the pictures named in `missing`.
struct LooksFixture : WindowFixture {
    QTemporaryDir libs;

    LooksFixture() {
        PictureLibrary::SetSearchFoldersForTesting({libs.path(), TARLEN_BUILD_DIR});
        WriteLibrary("looks.dll");
        form->Options().SetDTDll("looks.dll");
    }

    void WriteLibrary(const QString& name, QList<int> missing = {}, int shift = 0) {
        QList<QPair<QString, QImage>> pictures;
        for (int n = 1; n <= 7; ++n)
            if (!missing.contains(n))
                pictures.append({QString("DT%1").arg(n), Plain(PictureColor(n + shift))});
        QFile file(libs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PackPictures(pictures));
    }

    QAction* Entry(const QString& name) { return form->findChild<QAction*>(name); }
    void Choose(const QString& name) { Entry(name)->trigger(); }

    // The colour the table's picture strip starts with.
    QRgb TableTile() const { return form->Panel3->Strip().pixel(0, 0); }

    // The window loses the focus to another one and gets it back.
    void Reactivate() {
        QWidget other;
        other.show();
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QCoreApplication::processEvents();  // the rebuild follows the activation by one turn
    }
};

bool IsEmpty(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return false;
    return true;
}

}  // namespace

TEST(Backgrounds, PopupEntryRunsTheMainMenuEntryWhichAloneShowsTheCheck) {
    LooksFixture f;
    f.Choose("N31");
    EXPECT_TRUE(f.Entry("F3")->isChecked());
    EXPECT_FALSE(f.Entry("N31")->isChecked());
    EXPECT_FALSE(f.Entry("F0")->isChecked());
    EXPECT_EQ(f.form->Options().Settings().DeskTop, 3);
    EXPECT_EQ(f.form->Panel3->FillMode(), TOrvPanel::kFillPicture);
    EXPECT_EQ(f.TableTile(), PictureColor(3));

    // Each popup entry leads to the main-menu entry of its tag.
    const struct {
        const char* popup;
        const char* entry;
        int fill;
    } cases[] = {
        {"N7", "F0", TOrvPanel::kFillPlain},
        {"N16", "F8", TOrvPanel::kFillGradient},
        {"N17", "F9", TOrvPanel::kFillRainbow},
        {"N71", "F7", TOrvPanel::kFillPicture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        f.Choose(c.popup);
        EXPECT_TRUE(f.Entry(c.entry)->isChecked());
        EXPECT_EQ(f.form->Panel3->FillMode(), c.fill);
    }
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("; ").toStdString();
}

TEST(Backgrounds, GradientAndRainbowAreNotRebuiltWhenChosenAgain) {
    LooksFixture f;
    for (const char* name : {"F8", "F9"}) {
        SCOPED_TRACE(name);
        f.Choose(name);
        f.form->Panel3->grab();  // painted: the strip is built
        ASSERT_FALSE(f.form->Panel3->Dirty());
        f.Choose(name);
        EXPECT_FALSE(f.form->Panel3->Dirty());
    }
}

TEST(Backgrounds, PictureIsLoadedAgainWhenChosenAgain) {
    LooksFixture f;
    f.Choose("F2");
    EXPECT_EQ(f.TableTile(), PictureColor(2));
    f.WriteLibrary("looks.dll", {}, 3);  // the same name, other pictures
    f.Choose("F2");
    EXPECT_EQ(f.TableTile(), PictureColor(5));
}

TEST(Backgrounds, MissingLibraryMovesTheCheckButKeepsTheTable) {
    LooksFixture f;
    f.Choose("F1");
    f.form->Options().SetDTDll("gone.dll");
    f.Choose("F5");
    EXPECT_EQ(f.messages, QStringList{"gone.dll not found"});
    EXPECT_TRUE(f.Entry("F5")->isChecked());
    EXPECT_EQ(f.form->Options().Settings().DeskTop, 5);
    EXPECT_EQ(f.form->Panel3->FillMode(), TOrvPanel::kFillPicture);
    EXPECT_EQ(f.TableTile(), PictureColor(1));
}

TEST(Backgrounds, ElevenThumbnailsReplacedInPlaceAtEveryActivation) {
    LooksFixture f;
    f.Reactivate();
    ASSERT_EQ(f.form->Looks().ImageList1.size(), 11);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(f.form->Looks().ImageList1[k].pixel(16, 16), PictureColor(k));
    EXPECT_EQ(f.form->Looks().ImageList1[10],
              QImage(":/art/Tool.png").convertToFormat(f.form->Looks().ImageList1[10].format()));

    // The thumbnails follow the table at the next activation.
    f.form->Panel3->SetColor(RGBColor(10, 200, 30));
    f.Reactivate();
    ASSERT_EQ(f.form->Looks().ImageList1.size(), 11);
    EXPECT_EQ(f.form->Looks().ImageList1[0].pixel(0, 0), qRgb(10, 200, 30));
    EXPECT_EQ(f.form->Looks().ImageList1[0].size(), QSize(32, 32));
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("; ").toStdString();
}

TEST(Backgrounds, GradientThumbnailAtNineAndRainbowAtEightBehindTheirEntries) {
    LooksFixture f;
    f.form->Panel3->SetGradientStart(RGBColor(250, 0, 0));
    f.form->Panel3->SetGradientEnd(RGBColor(0, 0, 250));
    f.form->Panel3->SetBrightness(-10);
    f.form->Looks().MakeMenuPictures(100);
    const QImage gradient = f.form->Looks().ImageList1[9];
    const QImage rainbow = f.form->Looks().ImageList1[8];

    // The gradient runs from its start at the top toward its end.
    EXPECT_EQ(gradient.pixelColor(5, 0), QColor(250, 0, 0));
    EXPECT_GT(gradient.pixelColor(5, 31).blue(), 200);
    EXPECT_LT(gradient.pixelColor(5, 31).red(), 50);
    // The rainbow starts red, at the brightness of the table (-10: 155 at most),
    // and passes through green.
    EXPECT_EQ(rainbow.pixelColor(5, 0), QColor(155, 0, 0));
    EXPECT_EQ(rainbow.pixelColor(5, 14).red(), 0);
    EXPECT_EQ(rainbow.pixelColor(5, 14).green(), 155);

    const struct {
        const char* popup;
        int picture;
    } entries[] = {{"N16", 9}, {"N17", 8}, {"N13", 10}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.popup);
        const QImage icon = f.Entry(e.popup)->icon().pixmap(32, 32).toImage();
        EXPECT_EQ(icon.size(), QSize(32, 32));
        EXPECT_EQ(icon.pixelColor(5, 0), f.form->Looks().ImageList1[e.picture].pixelColor(5, 0));
    }
}

TEST(Backgrounds, LibraryWithoutAPictureLeavesTheLookAndItsThumbnailEmpty) {
    LooksFixture f;
    f.WriteLibrary("holes.dll", {4});
    f.form->Options().SetDTDll("holes.dll");
    f.Choose("F8");
    f.Choose("F4");
    EXPECT_TRUE(f.Entry("F4")->isChecked());
    EXPECT_EQ(f.form->Panel3->FillMode(), TOrvPanel::kFillGradient);
    f.form->Looks().MakeMenuPictures(100);
    ASSERT_EQ(f.form->Looks().ImageList1.size(), 11);
    EXPECT_TRUE(IsEmpty(f.form->Looks().ImageList1[4]));
    EXPECT_EQ(f.form->Looks().ImageList1[5].pixel(16, 16), PictureColor(5));
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("; ").toStdString();
}

TEST(Backgrounds, MissingLibraryIsReportedOnceAcrossActivations) {
    LooksFixture f;
    f.Reactivate();
    const QList<QImage> before = f.form->Looks().ImageList1;
    f.form->Panel3->SetColor(RGBColor(1, 2, 3));
    f.form->Options().SetDTDll("gone.dll");
    for (int i = 0; i < 3; ++i) f.Reactivate();
    EXPECT_EQ(f.messages, QStringList{"gone.dll not found"});
    EXPECT_EQ(f.form->Looks().ImageList1, before);  // not even the plain colour changed

    // Chosen by the player it is said again, and then no activation repeats it.
    f.Choose("F6");
    f.Reactivate();
    EXPECT_EQ(f.messages, QStringList({"gone.dll not found", "gone.dll not found"}));
}
