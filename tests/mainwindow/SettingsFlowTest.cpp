// The settings dialog as the main window uses it: the two options of the
// options word, the question and the dialog before a deal, and what OK and
// Cancel carry over to the table, the cards and the background library.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Card.h"
#include "ChampionsDialog.h"
#include "PaintedPanel.h"
#include "PicturePack.h"
#include "SettingsDialog.h"
#include "SettingsFile.h"
#include "TableScale.h"
#include "WindowFixture.h"
#include "support/AnswerModal.h"

using tarlen::TEngine;

namespace {

void ClickOk(TRubDlg* d) { QTest::mouseClick(d->BitBtn1, Qt::LeftButton); }
void ClickCancel(TRubDlg* d) { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); }

// Counts the showings of the settings dialog and answers each one, so a
// showing that should not happen is seen instead of hanging the test.
class SettingsAnswer : public QObject {
public:
    explicit SettingsAnswer(TRubDlg* dialog, std::function<void(TRubDlg*)> answer = ClickOk)
        : dialog_(dialog), answer_(std::move(answer)) {
        dialog_->installEventFilter(this);
    }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shown;
            QTimer::singleShot(0, dialog_, [this] { answer_(dialog_); });
        }
        return false;
    }

private:
    TRubDlg* dialog_;
    std::function<void(TRubDlg*)> answer_;
};

// Picks `color` in the colour dialog that `button` opens.
void PickColour(TColBtn* button, const QColor& color) {
    AnswerModal<QColorDialog>([color](QColorDialog* colours) {
        colours->setCurrentColor(color);
        colours->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
}

// The whole table as numbers, to tell a new deal from an untouched game.
std::vector<std::vector<int>> Piles(TEngine& e) {
    std::vector<std::vector<int>> piles;
    for (const auto& pile : e.Piles()) {
        piles.emplace_back();
        for (const auto& kart : pile) piles.back().push_back(kart.Number);
    }
    return piles;
}

QImage LibraryPicture(const QString& library, const QString& name) {
    const auto opened = PictureLibrary::Load(library);
    return opened ? opened->Picture(name).convertToFormat(QImage::Format_RGB888) : QImage();
}

// Seven suits in the slots and the eighth, King to Ace, in column 1: one
// move from a won game.
void PrepareAlmostWon(TForm1& form) {
    tarlen::TPiles piles;
    int pile = 11;
    for (int pack = 0; pack < 2; ++pack)
        for (int suit = 1; suit <= 4; ++suit) {
            const int target = pack == 1 && suit == 4 ? 1 : pile++;
            for (int rank : {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 14})
                piles[static_cast<size_t>(target)].push_back(
                    tarlen::MakeKart(52 * pack + (rank - 2) * 4 + suit, tarlen::kFaceShown));
        }
    ASSERT_TRUE(form.Engine().SetUpTable(piles));
}

}  // namespace

TEST(SettingsFlow, TheTwoOptionsAreSetInTheDialogAndOutliveARestart) {
    const struct {
        const char* box;
        int rules;
    } cases[] = {{"RBox10", 1391}, {"RBox2", 363}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        WindowFixture f;
        SettingsAnswer answer(f.form->RubDlg, [&c](TRubDlg* d) {
            QTest::mouseClick(d->findChild<QCheckBox*>(c.box), Qt::LeftButton);
            ClickOk(d);
        });
        f.form->findChild<QAction*>("N3")->trigger();
        ASSERT_EQ(answer.shown, 1);
        EXPECT_EQ(f.engine().Rules(), c.rules);
        f.form->close();

        TForm1 again;
        again.SetSettingsPath(f.IniPath());
        again.SetMessageHook([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
        again.show();
        EXPECT_EQ(again.Engine().Rules(), c.rules);
        SettingsAnswer seen(again.RubDlg, ClickCancel);
        again.Options().N3Click();
        EXPECT_EQ(again.RubDlg->RBox2->isChecked(), (c.rules & 4) != 0);
        EXPECT_EQ(again.RubDlg->RBox10->isChecked(), (c.rules & 1024) != 0);
        again.close();
    }
}

TEST(SettingsFlow, DefaultOptionsShowTheDialogFirstAndAskBeforeTheSecondDeal) {
    for (auto* answer : {&ClickOk, &ClickCancel}) {  // the deal never depends on it
        WindowFixture f;
        SettingsAnswer settings(f.form->RubDlg, answer);
        f.form->findChild<QAction*>("N8")->trigger();
        EXPECT_EQ(settings.shown, 1);
        EXPECT_EQ(f.questions, 0);
        EXPECT_EQ(f.engine().Piles()[0].size(), 50u);
        EXPECT_FALSE(f.engine().NoGame());

        const auto game = Piles(f.engine());
        f.answerYes = false;
        f.form->findChild<QAction*>("N8")->trigger();
        EXPECT_EQ(f.questions, 1);
        EXPECT_EQ(settings.shown, 1);
        EXPECT_EQ(Piles(f.engine()), game);
    }
}

TEST(SettingsFlow, AfterAWonGameTheNextDealAsksNothing) {
    WindowFixture f("[Settings]\nRules=1391\n");  // the question, no dialog
    f.form->Form5->SetFolder(f.dir.path());
    f.form->Button2Click(tarlen::TDealMode::NewGame);
    PrepareAlmostWon(*f.form);

    // The winning move: the last suit onto the last slot. The card saver runs
    // until stopped, then the champions table takes the result.
    const auto targets = f.engine().FindTargets(1, 0);
    const auto slot =
        std::find_if(targets.begin(), targets.end(), [](const auto& t) { return t.Pile == 18; });
    ASSERT_NE(slot, targets.end());
    TMCard* king = f.Card(f.engine().Piles()[1][0].Number);
    QTimer::singleShot(50, f.form.get(), [&f] { f.form->Saver().Panel1Click(); });
    AnswerModal<TForm5>([](TForm5* champions) { champions->close(); });
    f.engine().MCard1BeginMove(king->Tag(), king->x(), king->y());
    king->Place(slot->X, slot->Y);
    f.engine().MCard1EndMove(slot->X, slot->Y);
    ASSERT_TRUE(f.engine().NoGame());

    f.answerYes = false;
    f.form->Button2Click(tarlen::TDealMode::NewGame);
    EXPECT_EQ(f.questions, 0);
    EXPECT_EQ(f.engine().Piles()[0].size(), 50u);
    EXPECT_TRUE(f.engine().Piles()[18].empty());
}

TEST(SettingsFlow, OkCarriesEveryChoiceToTheTableAndTheCards) {
    WindowFixture f;
    SettingsAnswer answer(f.form->RubDlg, [](TRubDlg* d) {
        QTest::mouseClick(d->Images[0], Qt::LeftButton);
        PickColour(d->ColBtn2, QColor(0, 100, 0));
        PickColour(d->ColBtn5, QColor(200, 0, 0));
        PickColour(d->ColBtn6, QColor(0, 0, 200));
        d->Brig->setFocus();
        QTest::keyClick(d->Brig, Qt::Key_Home);
        ClickOk(d);
    });
    f.form->Options().N3Click();
    ASSERT_EQ(answer.shown, 1);
    TOrvPanel& table = *f.form->Panel3;
    EXPECT_EQ(table.Color(), RGBColor(0, 100, 0));
    EXPECT_EQ(table.GradientStart(), RGBColor(200, 0, 0));
    EXPECT_EQ(table.GradientEnd(), RGBColor(0, 0, 200));
    EXPECT_EQ(table.Brightness(), -10);
    EXPECT_EQ(f.form->Options().Settings().BGround, 0);
    EXPECT_EQ(f.form->findChild<TMCard*>("Card7")->BackPicture(), LibraryPicture("c52.dll", "BK1"));
    // The thumbnails follow at once.
    EXPECT_EQ(f.form->Looks().ImageList1[0].pixel(0, 0), qRgb(0, 100, 0));
    EXPECT_EQ(f.form->Looks().ImageList1[9].pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(f.form->Looks().ImageList1[8].pixel(0, 0), qRgb(155, 0, 0));
}

TEST(SettingsFlow, CancelChangesNothingButTheCommentaryColour) {
    WindowFixture f;
    const QList<QImage> thumbnails = f.form->Looks().ImageList1;
    const QImage back = f.form->findChild<TMCard*>("Card7")->BackPicture();
    SettingsAnswer answer(f.form->RubDlg, [](TRubDlg* d) {
        QTest::mouseClick(d->RBox2, Qt::LeftButton);
        QTest::mouseClick(d->RBox10, Qt::LeftButton);
        QTest::mouseClick(d->Images[3], Qt::LeftButton);
        PickColour(d->ColBtn1, QColor(255, 0, 0));
        PickColour(d->ColBtn2, QColor(0, 100, 0));
        d->Brig->setFocus();
        QTest::keyClick(d->Brig, Qt::Key_Home);
        ClickCancel(d);
    });
    f.form->Options().N3Click();
    ASSERT_EQ(answer.shown, 1);
    EXPECT_EQ(f.engine().Rules(), 367);
    EXPECT_EQ(f.form->Options().Settings().BGround, 1);
    EXPECT_EQ(f.form->findChild<TMCard*>("Card7")->BackPicture(), back);
    EXPECT_EQ(f.form->Panel3->Color(), 0u);
    EXPECT_EQ(f.form->Panel3->Brightness(), 0);
    EXPECT_EQ(f.form->Options().Settings().DTDll, "dtop.dll");
    EXPECT_EQ(f.form->Looks().ImageList1, thumbnails);
    EXPECT_EQ(f.form->Options().Settings().MyWords, RGBColor(255, 0, 0));
    // And the line is painted in it.
    f.form->Label2->setText("Раздача успешно завершена");
    QLabel* line = f.form->Label2;
    const QImage shot =
        f.form->grab(QRect(line->mapTo(f.form.get(), QPoint()), line->size())).toImage();
    int red = 0, dark = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) ++dark;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(dark, 0);
}

TEST(SettingsFlow, NewLibraryReloadsOnlyAPictureLook) {
    QTemporaryDir libs;
    for (const auto& [name, color] : {std::pair{"dtopa.dll", Qt::red}, {"dtopb.dll", Qt::blue}}) {
        QList<QPair<QString, QImage>> pictures;
        for (int n = 1; n <= 7; ++n) {
            QImage picture(20, 20, QImage::Format_RGB32);
            picture.fill(color);
            pictures.append({QString("DT%1").arg(n), picture});
        }
        QFile file(libs.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(PackPictures(pictures));
    }
    const struct {
        const char* look;
        int fill;
    } cases[] = {{"F3", TOrvPanel::kFillPicture}, {"F8", TOrvPanel::kFillGradient}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        WindowFixture f;
        PictureLibrary::SetSearchFoldersForTesting({libs.path(), TARLEN_BUILD_DIR});
        f.form->Options().SetDTDll("dtopa.dll");
        f.form->findChild<QAction*>(c.look)->trigger();

        SettingsAnswer answer(f.form->RubDlg, [&libs](TRubDlg* d) {
            AnswerModal<QFileDialog>([&libs](QFileDialog* chooser) {
                chooser->findChild<QLineEdit*>("fileNameEdit")->setText(libs.filePath("dtopb.dll"));
                static_cast<QDialog*>(chooser)->accept();
            });
            QTest::mouseClick(d->Button1, Qt::LeftButton);
            ClickOk(d);
        });
        f.form->Options().N3Click();
        EXPECT_EQ(f.form->Options().Settings().DTDll, "dtopb.dll");
        EXPECT_EQ(f.form->Panel3->FillMode(), c.fill);
        if (c.fill == TOrvPanel::kFillPicture) {
            EXPECT_EQ(f.form->Panel3->Strip().pixel(0, 0), qRgb(0, 0, 255));
        }
        EXPECT_EQ(f.form->Looks().ImageList1[3].pixel(5, 5), qRgb(0, 0, 255));
        EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join("; ").toStdString();
    }
}

// "Масштаб": the stored scale is checked at start; a new one is kept for the
// next start, which the player is told (with a warning when it will not fit
// the screen), and written at closing; going back to the scale in effect
// says nothing.
TEST(ScaleMenu, ChoosingAScaleTellsItWorksAtTheNextStartAndStoresIt) {
    WindowFixture f("[Settings]\nScale=150\n");
    auto entry = [&](int percent) {
        return f.form->findChild<QAction*>(QString("Scale%1").arg(percent));
    };
    for (int percent : {100, 125, 150, 200, 250, 300}) ASSERT_TRUE(entry(percent)) << percent;
    EXPECT_TRUE(entry(150)->isChecked());
    entry(125)->trigger();
    EXPECT_TRUE(entry(125)->isChecked());
    EXPECT_EQ(f.messages, QStringList{ScaleAtNextStart()});
    entry(150)->trigger();
    EXPECT_EQ(f.messages.size(), 1) << "back to the scale in effect";
    // Twice the size the window runs at is more than the 800 x 600 screen of
    // the tests holds: the player is told, and the choice is kept all the same.
    entry(300)->trigger();
    EXPECT_EQ(f.messages.last(), ScaleWillNotFit(300));
    f.form->close();
    EXPECT_EQ(SettingsFile(f.IniPath()).Read().Scale, 300);
}

// The factor handed to Qt: the player's scale on top of the environment's.
TEST(ScaleMenu, FactorStacksOnTheEnvironmentsOwn) {
    const struct {
        int32_t percent;
        const char* environment;
        const char* factor;
    } cases[] = {{200, "", "2"},      {125, "", "1.25"}, {150, "2", "3"},
                 {250, "abc", "2.5"}, {300, "-1", "3"},  {175, "", "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaleFactorFor(c.percent, c.environment), c.factor) << c.percent;
}
