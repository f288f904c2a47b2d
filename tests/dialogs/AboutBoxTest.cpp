// The About box: its texts, the card picture without a library, the links.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "AboutBox.h"
#include "ModalRun.h"
#include "PictureLibrary.h"

namespace {

bool AnyMessageBoxShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
    return false;
}

}  // namespace

TEST(AboutBox, ShowsItsTextsAndStaysSilentWithoutTheCardLibrary) {
    TAboutBox box;
    const int result = ExecWith(box, [&] {
        EXPECT_EQ(box.windowTitle(), QString("О программе"));
        EXPECT_EQ(box.findChild<QLabel*>("ProductName")->text(),
                  QString("Игрушка \"Tarlen\".   v1.1"));
        // Without c52.dll the picture stays empty and nothing is said; with it,
        // the ace of spades is shown.
        const bool library = PictureLibrary::Load("c52.dll").has_value();
        EXPECT_EQ(box.findChild<QLabel*>("ProgramIcon")->pixmap().isNull(), !library);
        EXPECT_FALSE(AnyMessageBoxShown());
        QTest::mouseClick(box.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Accepted);
}

TEST(AboutBox, LinksOpenTheHelpPageBesideTheProgramAndAMail) {
    struct Case {
        const char* label;
        QUrl url;
    };
    const Case cases[] = {
        {"Label2", QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + "/tarlen.html")},
        {"Label1", QUrl("mailto:tarlen-feedback@example.org")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TAboutBox box;
        QList<QUrl> opened;
        box.SetUrlOpener([&](const QUrl& url) { opened << url; });
        ExecWith(box, [&] {
            QTest::mouseClick(box.findChild<QLabel*>(c.label), Qt::LeftButton);
            EXPECT_TRUE(box.isVisible());  // a link leaves the box open
        });
        EXPECT_EQ(opened, QList<QUrl>{c.url});
    }
}
